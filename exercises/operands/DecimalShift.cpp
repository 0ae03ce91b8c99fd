/*
 * Moves a decimal operand by powers of ten. The caption is parsed, multiplied or divided by 10
 * once per step, and written back with the locale formatter.
 */
#include "exercises/operands/DecimalShift.h"

#include "drill/NumberText.h"

#include <cstdlib>

namespace exercises {

double scaleUp(std::string_view caption, int n)
{
    double value = drill::parseLocaleNumber(caption);
    for (int step = 0; step < n; ++step)
        value *= 10;
    return value;
}

double scaleDown(std::string_view caption, int n)
{
    double value = drill::parseLocaleNumber(caption);
    for (int step = 0; step < n; ++step)
        value /= 10;
    return value;
}

std::string shiftedCaption(std::string_view caption, int shift)
{
    // Shift 0 takes scaleDown with no steps and leaves the value as read. A caption of 7 with
    // shift -2 becomes 0,07.
    const double value = shift >= 1 ? scaleUp(caption, shift) : scaleDown(caption, std::abs(shift));
    return drill::toLocaleText(value);
}

} // namespace exercises
