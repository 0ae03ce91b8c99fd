/*
 * Tests csvDocument's bytes: a UTF-8 byte order mark first, then each row with fields joined by
 * semicolons and ended by CRLF. A field is quoted only when it holds a quote, a semicolon or a CR
 * or LF, and inner quotes are doubled. Decimal commas and umlauts pass unquoted and unchanged.
 * With no rows only the byte order mark is written, and an empty row gives a bare CRLF.
 */
#include "scores/CsvTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The bytes of a table as spreadsheets in Germany open it.
namespace scores {
namespace {

struct CsvCase {
    const char* name;
    std::vector<std::vector<std::string>> rows;
    std::string bytes;
};

TEST(CsvTable, WritesTheBytesASpreadsheetInGermanyOpens)
{
    const CsvCase cases[] = {
        { "noRows", {}, "\xEF\xBB\xBF" },
        { "headerAndARowWithDecimalCommas",
            { { "Schüler", "Runden", "Fehler je 100 Aufgaben", "Stufe" }, { "Anna", "12", "3,5", "6,5" } },
            "\xEF\xBB\xBF"
            "Sch\xC3\xBCler;Runden;Fehler je 100 Aufgaben;Stufe\r\n"
            "Anna;12;3,5;6,5\r\n" },
        { "quotesInAFolderName", { { "Name" }, { "Anna \"Nanni\" B." } },
            "\xEF\xBB\xBFName\r\n\"Anna \"\"Nanni\"\" B.\"\r\n" },
        { "aSemicolonInAFolderName", { { "Name", "Runden" }, { "Ben; Carl", "3" } },
            "\xEF\xBB\xBFName;Runden\r\n\"Ben; Carl\";3\r\n" },
        { "lineEndsInAField", { { "a\nb", "c\r\nd", "e\rf" } },
            "\xEF\xBB\xBF\"a\nb\";\"c\r\nd\";\"e\rf\"\r\n" },
        { "umlautsAsTheyAre", { { "Größen", "Zoë", "Kürzen" } },
            "\xEF\xBB\xBFGr\xC3\xB6\xC3\x9F"
            "en;Zo\xC3\xAB;K\xC3\xBCrzen\r\n" },
        { "emptyFields", { { "", "x", "" }, {} }, "\xEF\xBB\xBF;x;\r\n\r\n" },
        { "aQuoteAlone", { { "\"" } }, "\xEF\xBB\xBF\"\"\"\"\r\n" },
    };
    for (const CsvCase& table : cases) {
        SCOPED_TRACE(table.name);
        // Compared as whole byte strings, so the byte order mark and every line end are checked
        // too.
        EXPECT_EQ(csvDocument(table.rows), table.bytes);
    }
}

} // namespace
} // namespace scores
