#pragma once

// Names each parameterised case after its data, as the last argument of INSTANTIATE_TEST_SUITE_P:
//   [](const auto& info) { return testing_support::caseName("typed", info.param.typed, "Is",
//   verdictName(info.param.verdict)); }

#include "drill/Exercise.h"

#include <sstream>
#include <string>
#include <string_view>

namespace testing_support {

inline bool isNameCharacter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

// GoogleTest takes only ASCII letters, digits and '_' in a case name: every other run of characters
// becomes one '_' (none at either end). It refuses two equal names in a suite, so a clash shows at once.
inline std::string validCaseName(std::string_view text)
{
    std::string name;
    bool separates = false;
    for (const char c : text) {
        if (!isNameCharacter(static_cast<unsigned char>(c))) {
            separates = true;
            continue;
        }
        if (separates && !name.empty())
            name += '_';
        name += c;
        separates = false;
    }
    return name.empty() ? "empty" : name;
}

// The pieces (texts, numbers) written one after the other, made a valid name.
template <typename... Pieces> std::string caseName(const Pieces&... pieces)
{
    std::ostringstream text;
    (text << ... << pieces);
    return validCaseName(text.str());
}

// A word for a key, so that ',', '.' and '-' stay apart in names.
inline std::string keyName(char32_t code)
{
    switch (code) {
    case drill::keyBackspace:
        return "backspace";
    case drill::keyEnter:
        return "enter";
    case U' ':
        return "blank";
    case U',':
        return "comma";
    case U'.':
        return "point";
    case U'-':
        return "minus";
    case U'+':
        return "plus";
    default:
        break;
    }
    if (isNameCharacter(code))
        return std::string(1, static_cast<char>(code));
    std::ostringstream hex;
    hex << "U" << std::uppercase << std::hex << static_cast<unsigned long>(code);
    return hex.str();
}

inline std::string_view keyActionName(drill::KeyAction action)
{
    switch (action) {
    case drill::KeyAction::Pass:
        return "passes";
    case drill::KeyAction::TypeComma:
        return "typesComma";
    case drill::KeyAction::Discard:
        return "discarded";
    }
    return "unknown";
}

inline std::string_view verdictName(const drill::Verdict& verdict)
{
    switch (verdict.kind) {
    case drill::Verdict::Kind::Right:
        return "Right";
    case drill::Verdict::Kind::Wrong:
        return "Wrong";
    case drill::Verdict::Kind::NextBox:
        return "NextBox";
    case drill::Verdict::Kind::Hint:
        return "Hint";
    }
    return "Unknown";
}

} // namespace testing_support
