/*
 * Builds the table as one string: the byte order mark, then each row's fields joined by semicolons
 * and ended by CR LF. A field is quoted only when it holds a semicolon, a quote, a CR or an LF. No
 * rows give just the mark.
 */
#include "scores/CsvTable.h"

#include <string_view>

namespace scores {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr char separator = ';';
constexpr std::string_view rowEnd = "\r\n";

bool needsQuotes(std::string_view field) { return field.find_first_of(";\"\r\n") != std::string_view::npos; }

void appendField(std::string& document, std::string_view field)
{
    if (!needsQuotes(field)) {
        document += field;
        return;
    }
    document += '"';
    for (const char byte : field) {
        // Each quote is doubled inside the quotes: a"b becomes "a""b".
        if (byte == '"')
            document += '"';
        document += byte;
    }
    document += '"';
}

} // namespace

std::string csvDocument(const std::vector<std::vector<std::string>>& rows)
{
    std::string document(byteOrderMark);
    for (const std::vector<std::string>& row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (column > 0)
                document += separator;
            appendField(document, row[column]);
        }
        document += rowEnd;
    }
    return document;
}

} // namespace scores
