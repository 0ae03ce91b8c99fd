#pragma once

namespace exercises {

// The fraction windows work with small whole numbers only (at most a few hundred).
struct Fraction {
    int numerator = 0;
    int denominator = 1;
    bool operator==(const Fraction&) const = default;
};

// The same fraction in lowest terms; numerator and denominator must be at least 1.
Fraction lowestTerms(Fraction fraction);

} // namespace exercises
