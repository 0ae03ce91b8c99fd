/*
 * Reduces a fraction by the greatest common divisor of its two parts, so 6/8 is divided by 2 and
 * becomes 3/4.
 */
#include "exercises/fractions/Fractions.h"

#include <numeric>

namespace exercises {

Fraction lowestTerms(Fraction fraction)
{
    const int divisor = std::gcd(fraction.numerator, fraction.denominator);
    return { fraction.numerator / divisor, fraction.denominator / divisor };
}

} // namespace exercises
