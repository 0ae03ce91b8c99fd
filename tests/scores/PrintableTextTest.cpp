/*
 * Checks printableText against a table of cases, each giving raw text, a length limit and the
 * expected output, run one by one through a parameterized suite. The cases show that valid UTF-8
 * stays as it is, while control bytes, DEL, a C1 control and bytes that are not UTF-8 become \xNN
 * escapes. Text over the limit is cut and gets "...".
 */
#include "scores/CodePage.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

namespace scores {
namespace {

struct PrintableCase {
    const char* name;
    std::string text;
    // Limit on the shown length: "ab\x01" with 5 keeps only "ab", since 2 plus the 4-byte escape
    // would make 6.
    std::size_t longest;
    std::string shown;
};

// Names a failing case by its name, not its raw bytes.
void PrintTo(const PrintableCase& c, std::ostream* out) { *out << c.name; }

class PrintableText : public ::testing::TestWithParam<PrintableCase> { };

TEST_P(PrintableText, EscapesControlsAndCutsAtACharacter)
{
    EXPECT_EQ(printableText(GetParam().text, GetParam().longest), GetParam().shown);
}

// Each instance is named after its case's name, so every name must be unique and a valid test
// name.
INSTANTIATE_TEST_SUITE_P(Messages, PrintableText,
    ::testing::Values(
        PrintableCase { "plainStaysAsItIs", "/home/schule/score.txt", 200, "/home/schule/score.txt" },
        PrintableCase { "umlautsStay", "Sch\xC3\xBCler", 200, "Sch\xC3\xBCler" },
        PrintableCase { "terminalEscape", "a\x1B[31mb", 200, "a\\x1B[31mb" },
        PrintableCase { "lineEndsAndTab", "a\r\nb\tc", 200, "a\\x0D\\x0Ab\\x09c" },
        PrintableCase { "nul", std::string("a\0b", 3), 200, "a\\x00b" },
        PrintableCase { "delete", "a\x7F", 200, "a\\x7F" },
        PrintableCase { "c1Control",
            "a\xC2\x9B"
            "b",
            200, "a\\xC2\\x9Bb" },
        PrintableCase { "noUtf8", "a\xFF\xC3", 200, "a\\xFF\\xC3" },
        PrintableCase { "cutAfterTheLimit", "abcdef", 4, "abcd..." },
        PrintableCase { "exactlyTheLimit", "abcd", 4, "abcd" },
        PrintableCase { "neverHalfACharacter",
            "a\xC3\xBC"
            "b",
            2, "a..." },
        PrintableCase { "neverHalfAnEscape", "ab\x01", 5, "ab..." }),
    [](const ::testing::TestParamInfo<PrintableCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace scores
