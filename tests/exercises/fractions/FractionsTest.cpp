#include "exercises/fractions/Fractions.h"

#include "CaseNames.h"

#include <gtest/gtest.h>

#include <numeric>

namespace exercises {
namespace {

using testing_support::caseName;

struct DivisorCase {
    int a;
    int b;
    int divisor;
};

class GreatestCommonDivisorTable : public ::testing::TestWithParam<DivisorCase> { };

TEST_P(GreatestCommonDivisorTable, GivesTheDivisorInEitherOrder)
{
    const DivisorCase c = GetParam();
    EXPECT_EQ(greatestCommonDivisor(c.a, c.b), c.divisor);
    EXPECT_EQ(greatestCommonDivisor(c.b, c.a), c.divisor);
}

INSTANTIATE_TEST_SUITE_P(Cases, GreatestCommonDivisorTable,
    ::testing::Values(DivisorCase { 1, 1, 1 }, DivisorCase { 7, 7, 7 }, DivisorCase { 2, 4, 2 },
        DivisorCase { 6, 10, 2 }, DivisorCase { 15, 25, 5 }, DivisorCase { 17, 5, 1 },
        DivisorCase { 1, 13, 1 }, DivisorCase { 144, 225, 9 }, DivisorCase { 89, 144, 1 },
        DivisorCase { 210, 225, 15 }),
    [](const auto& info) {
        return caseName("of", info.param.a, "and", info.param.b, "is", info.param.divisor);
    });

TEST(GreatestCommonDivisor, AgreesWithTheStandardLibraryOverEveryNumberTheWindowsDraw)
{
    // 225 is the largest number a fraction window can show.
    for (int a = 1; a <= 225; ++a)
        for (int b = 1; b <= 225; ++b)
            ASSERT_EQ(greatestCommonDivisor(a, b), std::gcd(a, b)) << a << ", " << b;
}

struct ReduceCase {
    Fraction given;
    Fraction lowest;
};

class LowestTermsTable : public ::testing::TestWithParam<ReduceCase> { };

TEST_P(LowestTermsTable, DividesBothPartsByTheirDivisor)
{
    EXPECT_EQ(lowestTerms(GetParam().given), GetParam().lowest);
}

INSTANTIATE_TEST_SUITE_P(Cases, LowestTermsTable,
    ::testing::Values(ReduceCase { { 2, 4 }, { 1, 2 } }, ReduceCase { { 15, 25 }, { 3, 5 } },
        ReduceCase { { 3, 4 }, { 3, 4 } }, ReduceCase { { 6, 10 }, { 3, 5 } },
        ReduceCase { { 1, 1 }, { 1, 1 } }, ReduceCase { { 21, 28 }, { 3, 4 } }),
    [](const auto& info) {
        const ReduceCase& c = info.param;
        return caseName(c.given.numerator, "over", c.given.denominator, "is", c.lowest.numerator, "over",
            c.lowest.denominator);
    });

} // namespace
} // namespace exercises
