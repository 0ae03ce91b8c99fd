#pragma once

namespace exercises {

// The fraction windows work with small whole numbers only (at most a few hundred).
struct Fraction {
    int numerator = 0;
    int denominator = 1;
    bool operator==(const Fraction&) const = default;
};

// Euclid's algorithm on two whole numbers of at least 1, in either order.
int greatestCommonDivisor(int a, int b);

// The same fraction in lowest terms; numerator and denominator must be at least 1.
Fraction lowestTerms(Fraction fraction);

} // namespace exercises
