#pragma once

#include <string>
#include <string_view>

// Number text: how numbers are shown, typed and logged.
// Windows show and accept the German form (decimal comma, 15 significant digits);
// the round summary and the score log use the plain form ("." and a leading blank).
// All texts are UTF-8.
namespace drill {

std::string toLocaleText(double x);
std::string toPlainText(double x);
bool isLocaleNumber(std::string_view text);
double parseLocaleNumber(std::string_view text);
std::string spaces(int n);

} // namespace drill
