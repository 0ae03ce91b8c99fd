#pragma once

#include "drill/Exercise.h"
#include "exercises/BoxGroups.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace exercises {

// The 20 boxes that `AnteilProzent` and `AnteilBruch` share: box k belongs to row k mod 5 and
// to column k div 5. A row reads "share of whole gives part"; the share takes the first two
// columns (the percentage and its fixed "% von", or the numerator over the denominator).
enum class ShareColumn {
    Share = 0, // the percentage, or the numerator
    BelowShare = 1, // "% von", or the denominator
    Whole = 2, // Grundwert
    Part = 3, // Teil
};

constexpr ShareColumn columnOf(int box) { return groupOf<ShareColumn>(box); }

// What a row asks for; the other two quantities are shown.
enum class ShareQuestion { Part = 1, Whole = 2, Share = 3 };

// The variants below this index ask one question on every row, in the order of ShareQuestion;
// from it on, each row draws its own.
inline constexpr int firstMixedVariant = 3;

// The row's question: fixed by the variant, or drawn anew for each row of a mixed one.
ShareQuestion drawQuestion(int variant, drill::RandomSource& random);

// A row's question, as the page records it in its row type.
ShareQuestion questionOf(const drill::Page& page, int row);

// The box the pupil types the answer of a row asking `question` into first.
int answerBoxOf(ShareQuestion question, int row);

// The two quantities a row shows, as columns: the share stands for its first column only.
std::array<ShareColumn, 2> givenColumns(ShareQuestion question);

// Wholes move between sizes by this factor.
inline constexpr double tenfold = 10;

// The last step of the hardest difficulty: below 0.33 the whole shrinks tenfold, above 0.66
// it grows tenfold, in between it stays.
double scaleByDraw(double whole, float draw);

// Typed numbers within this distance (strictly) of the expected one count, as parts and
// wholes may have decimals.
inline constexpr double shareTolerance = 0.001;

// A single number typed into `box`: right when it is close to the box's expected number.
drill::Verdict judgeNumberBox(const drill::Page& page, int box, const std::vector<std::string>& boxTexts);

} // namespace exercises
