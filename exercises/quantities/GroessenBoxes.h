#pragma once

#include "drill/Exercise.h"

#include <string>
#include <vector>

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

// The widest texts each kind of control can show, taken from the generators' extreme rows, so
// that a window keeps room for them.
std::vector<std::string> widestGivenNumbers(); // 100 times 100; a mass of 9,9 divided by 100
std::vector<std::string> widestConversionAnswers(); // 10000 m3 in mm3
std::vector<std::string> widestCounts(); // 200 m given with its leading blank; two digits typed
std::vector<std::string> widestResults(); // 22 km² 22 cm² in cm², in dm² and in km²
std::vector<std::string> widestUnitNames(); // every unit, so that all variants share their columns

// Whether the page fills the frame rows rather than the single-conversion rows.
bool isFramePage(const drill::Page& page);

// The label columns of `Größen`: the single conversions' given number and its two units, and
// the frame rows' units of the larger count, the smaller count and the result.
enum class QuantityLabel { Given, FromUnit, ToUnit, LargerUnit, SmallerUnit, ResultUnit, Last = ResultUnit };

inline constexpr drill::PageShape quantityRowsShape { .boxCount = quantityBoxCount,
    .labelColumns = drill::labelColumnCount<QuantityLabel>() };

} // namespace exercises
