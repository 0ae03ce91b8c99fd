#pragma once

#include "drill/Exercise.h"

namespace exercises {

// The twenty boxes of `Größen`: `Zahl3_0` .. `Zahl3_4` answer the single conversions, one per
// row; the frame rows hold three boxes each, `Zahl3_5` .. `Zahl3_19`, box k in row k mod 5.
inline constexpr int quantityBoxCount = 4 * drill::rowsPerPage;

// The count of the larger unit, of the smaller unit, and the quantity in one unit.
constexpr int largerCountBox(int row) { return drill::rowsPerPage + row; }
constexpr int smallerCountBox(int row) { return 2 * drill::rowsPerPage + row; }
constexpr int resultBox(int row) { return 3 * drill::rowsPerPage + row; }

// What a row asks. The page's rows are all of one layout: single conversions or frame rows.
enum QuantityRowType {
    SingleConversion = 0, // number and unit given, the number in another unit asked
    CountsGiven = 1, // e.g. 3 h 25 Min given, 205 Min asked
    ResultGiven = 2, // e.g. 205 Min given, 3 h 25 Min asked
};

// Whether the page fills the frame rows rather than the single-conversion rows.
bool isFramePage(const drill::Page& page);

// A page with every box empty, for a generator to fill.
drill::Page emptyQuantityPage();

} // namespace exercises
