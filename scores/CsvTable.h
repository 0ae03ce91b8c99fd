#pragma once

#include <string>
#include <vector>

namespace scores {

// A table as spreadsheets in Germany open it by a double click: UTF-8 with a byte order mark,
// fields separated by semicolons, lines ended by CR LF. A field that holds a semicolon, a quote
// or a line end is quoted, its quotes doubled. The first row is the header. Numbers are written
// by the caller, with decimal commas.
std::string csvDocument(const std::vector<std::vector<std::string>>& rows);

} // namespace scores
