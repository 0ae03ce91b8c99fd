#pragma once

#include <string_view>

namespace exercises {

// The quantities of the unit tables, numbered as the window's variants 0 to 3 number them.
enum class Quantity { Length = 0, Area = 1, Volume = 2, Mass = 3, Time = 4 };

// How many units a quantity's table holds.
int unitCount(Quantity quantity);
// The unit's text as the pupil reads it: "km²", "m3", "liter", "Min".
std::string_view unitName(Quantity quantity, int unit);
// The unit's size in the base unit of its quantity (m, m², dm3, kg). Times have none: they
// step by 24 and 60.
double unitFactor(Quantity quantity, int unit);

} // namespace exercises
