#pragma once

#include <string>
#include <string_view>

// Number text: how numbers are shown, typed and logged.
// Windows show and accept the German form (decimal comma, 15 significant digits);
// the round summary and the score log use the plain form ("." and a leading blank).
// All texts are UTF-8.
namespace drill {

// x rounded to 15 significant digits (to nearest). When its decimal exponent e (x = m * 10^e,
// 1 <= |m| < 10) lies in -4..14, it is written plain: "-" for a negative value, the integer
// digits (at least "0"), then "," and the fraction digits only when one of them is not zero,
// without trailing zeros. Otherwise the mantissa is written that way, followed by "E", the
// exponent's sign and at least two digits ("3,5E-05", "1E+15"). Zero, also -0, is "0". No blank,
// no "+" but the exponent's, no digit grouping. The nearest 15 digits of the largest doubles lie
// beyond every double, so magnitudes from 1,79769313486231E+308 up are written as that. Infinity
// and NaN are "inf", "-inf" and "nan", which isLocaleNumber rejects.
std::string toLocaleText(double x);

// toLocaleText's text with "." for "," and, for a value that is not negative, a blank in front.
std::string toPlainText(double x);

// The German number syntax: blanks (" ") around the number are ignored; one sign, "-" or "+",
// may stand first or last ("12-" is -12); at least one digit; at most one ",", which may stand
// first or last (",5", "5,"); "." only between two digits, where it groups and is ignored ("1.5"
// is 15); after the digits an exponent, "E" or "e" with an optional sign and at least one digit.
// Anything else is no number, and neither is a number beyond the range of a double.
bool isLocaleNumber(std::string_view text);

// The double nearest to the number the text names; 0 for a text isLocaleNumber rejects. Every
// text toLocaleText writes reads back as the value it was written from, rounded to its 15 digits.
double parseLocaleNumber(std::string_view text);

// n blanks; none for n <= 0.
std::string spaces(int n);

} // namespace drill
