#pragma once

#include <string>
#include <string_view>

namespace exercises {

// The caption's value multiplied (scaleUp) or divided (scaleDown) by 10, n times, one
// floating-point step at a time; n <= 0 leaves the value as the caption reads.
double scaleUp(std::string_view caption, int n);
double scaleDown(std::string_view caption, int n);

// An operand moved by a power of ten and written back as it will be shown:
// scaled up for shift >= 1, otherwise scaled down |shift| times.
std::string shiftedCaption(std::string_view caption, int shift);

} // namespace exercises
