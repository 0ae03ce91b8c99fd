#include "exercises/fractions/Fractions.h"

#include <utility>

namespace exercises {

int greatestCommonDivisor(int a, int b)
{
    if (b > a)
        std::swap(a, b);
    int remainder = 0;
    do {
        remainder = a % b;
        a = b;
        b = remainder;
    } while (remainder > 0);
    return a;
}

Fraction lowestTerms(Fraction fraction)
{
    const int divisor = greatestCommonDivisor(fraction.numerator, fraction.denominator);
    return { fraction.numerator / divisor, fraction.denominator / divisor };
}

} // namespace exercises
