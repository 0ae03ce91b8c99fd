#pragma once

#include "drill/Exercise.h"

#include <string>
#include <type_traits>
#include <vector>

namespace exercises {

// The 25 boxes shared by `kuerzen` and `GemZahl`: box k belongs to row k mod 5 and to
// group k div 5, so every group holds one box per row.
enum class BoxGroup {
    Whole = 0, // the mixed number's whole part, far left
    LeftNumerator = 1,
    LeftDenominator = 2,
    RightNumerator = 3, // right of "  ="
    RightDenominator = 4,
};

inline constexpr int fractionBoxCount = 5 * drill::rowsPerPage;
// The windows of shares (`BruchDez`, `AnteilProzent`, `AnteilBruch`) have four groups.
inline constexpr int shareBoxCount = 4 * drill::rowsPerPage;

// Both kinds of rows show their texts in boxes and fill no label columns.
inline constexpr drill::PageShape fractionRowsShape { .boxCount = fractionBoxCount };
inline constexpr drill::PageShape shareRowsShape { .boxCount = shareBoxCount };

// Any window whose boxes come in groups of five, one per row, names its groups by an enum
// numbered from 0 in the order of the groups' boxes.
template <typename Group>
concept BoxGroupEnum = std::is_enum_v<Group>;

template <BoxGroupEnum Group> constexpr int boxOf(Group group, int row)
{
    return static_cast<int>(group) * drill::rowsPerPage + row;
}

template <BoxGroupEnum Group = BoxGroup> constexpr Group groupOf(int box)
{
    return static_cast<Group>(box / drill::rowsPerPage);
}

// A page for the selection with every box empty and every box's number 0, for a generator to fill.
drill::Page emptyPage(drill::Selection selection, int boxCount);

// Writes the box's number into the box, as the pupil sees a given number.
void showBox(drill::Page& page, int box);

// Whole-number answers count only when they are exactly the box's number.
bool typedExactly(const drill::Page& page, const std::vector<std::string>& boxTexts, int box);

} // namespace exercises
