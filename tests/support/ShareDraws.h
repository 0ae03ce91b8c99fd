#pragma once

#include "FractionDraws.h"
#include "ScriptedRandom.h"
#include "exercises/shares/BruchDez.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

namespace testing_support {

// The denominators in the order they are drawn; difficulty n draws from the first 5, 7 or 9.
inline const std::vector<int> drawnDenominators { 2, 4, 10, 20, 50, 8, 40, 200, 500 };

inline int denominatorChoices(int difficulty)
{
    return std::array { 5, 7, 9 }.at(static_cast<std::size_t>(difficulty - 1));
}

// The draws that make a row of `BruchDez` draw numerator/denominator before reducing.
inline void addFraction(
    testing_support::ScriptedRandom& random, int difficulty, int numerator, int denominator)
{
    if (difficulty == exercises::BruchDezExercise::estimating) {
        random.add({ drawFor(denominator, 90, 10) });
    } else {
        const auto position = std::find(drawnDenominators.begin(), drawnDenominators.end(), denominator);
        const int index = static_cast<int>(std::distance(drawnDenominators.begin(), position));
        if (index >= denominatorChoices(difficulty))
            throw std::invalid_argument("this difficulty never draws that denominator");
        random.add({ drawFor(index, denominatorChoices(difficulty), 0) });
    }
    random.add({ drawFor(numerator, denominator - 1, 1) });
}

// Estimating draws no row type: every row shows the fraction.
inline void addRowType(
    testing_support::ScriptedRandom& random, int difficulty, exercises::BruchDezExercise::RowType type)
{
    if (difficulty != exercises::BruchDezExercise::estimating)
        random.add({ drawFor(type, 3, 1) });
}

inline void addRow(testing_support::ScriptedRandom& random, int difficulty, int numerator, int denominator,
    exercises::BruchDezExercise::RowType type)
{
    addFraction(random, difficulty, numerator, denominator);
    addRowType(random, difficulty, type);
}

} // namespace testing_support
