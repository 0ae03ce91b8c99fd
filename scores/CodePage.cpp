/*
 * Converts between UTF-8 and the log's 8-bit code page, and makes text printable. Bytes below 0x80
 * and from 0xA0 up are their own code points; 0x80..0x9F go through one table, indexed to decode
 * and searched to encode. decodeUtf8 checks each sequence strictly. Where it fails, both
 * utf8ToWestern and printableText step over one byte, so broken input never stops them.
 */
#include "scores/CodePage.h"

#include <algorithm>
#include <array>
#include <optional>

namespace scores {

namespace {

// Code points of the bytes 0x80..0x9F. The five bytes the code page leaves undefined map to
// the C1 control of the same value, so every byte survives a decode/encode round trip.
constexpr std::array<char32_t, 32> westernHighControls = {
    U'\u20AC',
    U'\u0081',
    U'\u201A',
    U'\u0192',
    U'\u201E',
    U'\u2026',
    U'\u2020',
    U'\u2021',
    U'\u02C6',
    U'\u2030',
    U'\u0160',
    U'\u2039',
    U'\u0152',
    U'\u008D',
    U'\u017D',
    U'\u008F',
    U'\u0090',
    U'\u2018',
    U'\u2019',
    U'\u201C',
    U'\u201D',
    U'\u2022',
    U'\u2013',
    U'\u2014',
    U'\u02DC',
    U'\u2122',
    U'\u0161',
    U'\u203A',
    U'\u0153',
    U'\u009D',
    U'\u017E',
    U'\u0178',
};

constexpr char unmappable = '?';

char32_t westernToCodePoint(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F) {
        // The index is the byte minus 0x80: byte 0x85 reads entry 5.
        return westernHighControls[byte - 0x80];
    }
    return byte;
}

std::optional<unsigned char> codePointToWestern(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<unsigned char>(codePoint);
    }
    // Any other code point, a C1 control included, has a byte only if the table holds it; its
    // position gives the byte, so position 3 gives 0x83.
    const auto found = std::find(westernHighControls.begin(), westernHighControls.end(), codePoint);
    if (found == westernHighControls.end()) {
        return std::nullopt;
    }
    return static_cast<unsigned char>(0x80 + (found - westernHighControls.begin()));
}

void appendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        // Example: U+00E9 gives 0xC0|(0xE9>>6) = 0xC3, then 0x80|(0xE9&0x3F) = 0xA9.
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

struct DecodedChar {
    char32_t codePoint = 0;
    std::size_t length = 0;
};

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes the well-formed UTF-8 sequence at the front of text, rejecting overlong forms,
// surrogates and values beyond U+10FFFF, so that a broken sequence is never taken for a
// character of the code page.
std::optional<DecodedChar> decodeUtf8(std::string_view text)
{
    // text must not be empty, as front() is read unchecked; both callers loop only while text is
    // non-empty.
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) {
        return DecodedChar { lead, 1 };
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    // 0xC0 and 0xC1 could only start overlong two-byte forms, and 0x80..0xBF are continuation
    // bytes, so none of them is a lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // A sequence cut short by the end of text fails; the caller then moves on by one byte.
    if (text.size() < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!isContinuation(byte)) {
            return std::nullopt;
        }
        // Six bits per continuation byte: C3 A9 gives (0x03<<6)|0x29 = 0xE9.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // smallest rejects overlong forms: E0 80 80 decodes to 0, which is below 0x800.
    if (codePoint < smallest || surrogate || codePoint > 0x10FFFF) {
        return std::nullopt;
    }
    return DecodedChar { codePoint, length };
}

bool isControl(char32_t codePoint) { return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F); }

std::string escapedBytes(std::string_view bytes)
{
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string escaped;
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        // Every byte is escaped in upper-case hex: 0x1B becomes \x1B.
        escaped += "\\x";
        escaped += hexDigits[value >> 4];
        escaped += hexDigits[value & 0x0F];
    }
    return escaped;
}

// The first character of text as a message shows it, and how many bytes it took.
std::pair<std::string, std::size_t> printableFront(std::string_view text)
{
    const std::optional<DecodedChar> decoded = decodeUtf8(text);
    if (!decoded) {
        // Only the first bad byte is escaped, so decoding resumes at the next one.
        return { escapedBytes(text.substr(0, 1)), 1 };
    }
    const std::string_view bytes = text.substr(0, decoded->length);
    if (isControl(decoded->codePoint)) {
        // A control is escaped byte by byte: U+0085, held as C2 85, is shown as \xC2\x85.
        return { escapedBytes(bytes), bytes.size() };
    }
    return { std::string(bytes), bytes.size() };
}

} // namespace

std::string utf8ToWestern(std::string_view utf8)
{
    std::string western;
    // The result is never longer than the input: each step consumes at least one byte and writes
    // exactly one.
    western.reserve(utf8.size());
    while (!utf8.empty()) {
        const std::optional<DecodedChar> decoded = decodeUtf8(utf8);
        if (!decoded) {
            // A byte that starts no valid sequence becomes one '?', and only that byte is skipped.
            western += unmappable;
            utf8.remove_prefix(1);
            continue;
        }
        const std::optional<unsigned char> byte = codePointToWestern(decoded->codePoint);
        western += byte ? static_cast<char>(*byte) : unmappable;
        utf8.remove_prefix(decoded->length);
    }
    return western;
}

std::string westernToUtf8(std::string_view western)
{
    std::string utf8;
    // A starting guess, since each high byte grows to two or three; append grows past it when
    // needed.
    utf8.reserve(western.size() + western.size() / 8);
    while (!western.empty()) {
        // Runs of ASCII, nearly all of a record, read the same in both and are copied whole.
        const auto ascii = std::find_if(western.begin(), western.end(),
            [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
        const auto asciiLength = static_cast<std::size_t>(ascii - western.begin());
        utf8.append(western.substr(0, asciiLength));
        western.remove_prefix(asciiLength);
        if (!western.empty()) {
            appendUtf8(utf8, westernToCodePoint(static_cast<unsigned char>(western.front())));
            western.remove_prefix(1);
        }
    }
    return utf8;
}

std::string printableText(std::string_view utf8, std::size_t longest)
{
    std::string shown;
    while (!utf8.empty()) {
        const auto [piece, length] = printableFront(utf8);
        // A piece is added whole or not at all, so a cut never splits a character or an escape.
        // The shown part stays within longest, and the three dots come on top. Example: longest 5
        // and abcdef give abcde...
        if (shown.size() + piece.size() > longest) {
            return shown + "...";
        }
        shown += piece;
        utf8.remove_prefix(length);
    }
    return shown;
}

} // namespace scores
