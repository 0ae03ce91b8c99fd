#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace scores {

// The score log's 8-bit Western code page (Windows-1252) against the UTF-8 the program works in.
// Every byte survives a decode/encode round trip; a character the code page lacks is written "?".
std::string utf8ToWestern(std::string_view utf8);
std::string westernToUtf8(std::string_view western);

// UTF-8 text made safe for a message on a terminal: control characters (C0, DEL, C1) and bytes
// that are no UTF-8 become "\xHH" escapes, and text beyond `longest` bytes is cut at a
// character and marked "...". A path read from the settings file may hold anything.
std::string printableText(std::string_view utf8, std::size_t longest);

} // namespace scores
