#pragma once

#include "FractionDraws.h"
#include "ScriptedRandom.h"
#include "drill/Exercise.h"
#include "drill/NumberText.h"
#include "drill/Random.h"
#include "exercises/quantities/Groessen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace testing_support {

// The draw that makes round(r * 90) + 10 come out as n (10..100).
inline double numberDrawFor(int n) { return (n - 10) / 90.0; }

// A page of `Größen` whose five rows come from the same draws.
inline drill::Page quantityPage(int variant, int difficulty, const std::vector<double>& rowDraws)
{
    testing_support::ScriptedRandom random;
    for (int row = 0; row < drill::rowsPerPage; ++row)
        for (const double draw : rowDraws)
            random.add({ draw });
    drill::Page page = exercises::GroessenExercise().generatePage({ difficulty, variant }, random);
    EXPECT_EQ(random.remaining(), 0u) << "every scripted draw is used, and no more";
    return page;
}

// The text an expected number must be typed as, e.g. "0,45" or "5E-05".
inline std::string answerText(const drill::Page& page, int box)
{
    return drill::toLocaleText(page.expected.at(static_cast<std::size_t>(box)));
}

// Many seeded pages of one variant and difficulty, for the rules every page keeps.
inline void forSeededPages(
    int variant, int difficulty, const std::function<void(const drill::Page&)>& check, int pages = 400)
{
    drill::MersenneRandom random(static_cast<std::uint64_t>(variant * 10 + difficulty));
    const exercises::GroessenExercise exercise;
    for (int page = 0; page < pages; ++page)
        check(exercise.generatePage({ difficulty, variant }, random));
}

// A test run once for each pair of variant and difficulty.
class VariantAndDifficultyTest : public ::testing::TestWithParam<std::tuple<int, int>> {
protected:
    int variant() const { return std::get<0>(GetParam()); }
    int difficulty() const { return std::get<1>(GetParam()); }
};

inline std::string variantAndDifficultyName(const ::testing::TestParamInfo<std::tuple<int, int>>& info)
{
    return "Variant" + std::to_string(std::get<0>(info.param)) + "Difficulty"
        + std::to_string(std::get<1>(info.param));
}

} // namespace testing_support
