/*
 * Checks lowestTerms against a table of fractions and their lowest-terms forms, with one gtest
 * case per table row, each named after both fractions through caseName.
 */
#include "exercises/fractions/Fractions.h"

#include "CaseNames.h"

#include <gtest/gtest.h>

namespace exercises {
namespace {

using testing_support::caseName;

struct ReduceCase {
    Fraction given;
    Fraction lowest;
};

class LowestTermsTable : public ::testing::TestWithParam<ReduceCase> { };

TEST_P(LowestTermsTable, DividesBothPartsByTheirDivisor)
{
    EXPECT_EQ(lowestTerms(GetParam().given), GetParam().lowest);
}

// Some rows are already reduced (3/4, 1/1, 17/5, 89/144) and must come back unchanged; 144/225
// shares the divisor 9 and becomes 16/25, and 210/225 shares 15 and becomes 14/15.
INSTANTIATE_TEST_SUITE_P(Cases, LowestTermsTable,
    ::testing::Values(ReduceCase { { 2, 4 }, { 1, 2 } }, ReduceCase { { 15, 25 }, { 3, 5 } },
        ReduceCase { { 3, 4 }, { 3, 4 } }, ReduceCase { { 6, 10 }, { 3, 5 } },
        ReduceCase { { 1, 1 }, { 1, 1 } }, ReduceCase { { 21, 28 }, { 3, 4 } },
        ReduceCase { { 17, 5 }, { 17, 5 } }, ReduceCase { { 144, 225 }, { 16, 25 } },
        ReduceCase { { 89, 144 }, { 89, 144 } }, ReduceCase { { 210, 225 }, { 14, 15 } }),
    [](const auto& info) {
        const ReduceCase& c = info.param;
        return caseName(c.given.numerator, "over", c.given.denominator, "is", c.lowest.numerator, "over",
            c.lowest.denominator);
    });

} // namespace
} // namespace exercises
