#include "drill/ScoreLog.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <system_error>

namespace drill {

namespace {

    // ---------------------------------------------------------------------------------------
    // Windows-1252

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
            return westernHighControls[byte - 0x80];
        }
        return byte;
    }

    std::optional<unsigned char> codePointToWestern(char32_t codePoint)
    {
        if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
            return static_cast<unsigned char>(codePoint);
        }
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
        const auto lead = static_cast<unsigned char>(text.front());
        if (lead < 0x80) {
            return DecodedChar { lead, 1 };
        }
        std::size_t length = 0;
        char32_t codePoint = 0;
        char32_t smallest = 0;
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
        if (text.size() < length) {
            return std::nullopt;
        }
        for (std::size_t i = 1; i < length; ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            if (!isContinuation(byte)) {
                return std::nullopt;
            }
            codePoint = (codePoint << 6) | (byte & 0x3F);
        }
        const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
        if (codePoint < smallest || surrogate || codePoint > 0x10FFFF) {
            return std::nullopt;
        }
        return DecodedChar { codePoint, length };
    }

    // ---------------------------------------------------------------------------------------
    // Log lines

    // One short line: a path read from the settings file can be megabytes long.
    void reportFailure(const char* what, const std::filesystem::path& path, const std::string& reason)
    {
        constexpr std::size_t longestShownPath = 200;
        std::string shown = path.string();
        if (shown.size() > longestShownPath)
            shown = shown.substr(0, longestShownPath) + "...";
        std::cerr << "score log: " << what << ' ' << shown << ": " << reason << '\n';
    }

    void appendLogLine(std::string& out, std::string_view record)
    {
        out += '"';
        out += utf8ToWestern(record);
        out += "\"\r\n";
    }

    std::error_code createParentFolders(const std::filesystem::path& path)
    {
        std::error_code error;
        const std::filesystem::path parent = path.parent_path();
        if (!parent.empty()) {
            std::filesystem::create_directories(parent, error);
        }
        return error;
    }

    bool writeWholeFile(const std::filesystem::path& path, const std::string& bytes, std::ios::openmode mode)
    {
        std::ofstream out(path, mode | std::ios::binary);
        if (!out) {
            return false;
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        return !out.fail();
    }

    bool isBlankLine(std::string_view line)
    {
        return line.find_first_not_of(" \r") == std::string_view::npos;
    }

    // The record of one log line: the text between the first quote and the next one. A quote
    // left open ends with its line, so one damaged line cannot swallow the records after it.
    std::string_view recordOfLine(std::string_view line)
    {
        const std::size_t open = line.find('"');
        if (open == std::string_view::npos) {
            return line;
        }
        const std::size_t close = line.find('"', open + 1);
        if (close == std::string_view::npos) {
            return line.substr(open + 1);
        }
        return line.substr(open + 1, close - open - 1);
    }

    std::vector<std::string> parseLog(std::string_view content)
    {
        std::vector<std::string> records;
        records.reserve(static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n')) + 1);
        std::size_t start = 0;
        while (start < content.size()) {
            std::size_t end = content.find('\n', start);
            if (end == std::string_view::npos) {
                end = content.size();
            }
            std::string_view line = content.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
            if (!isBlankLine(line)) {
                records.push_back(westernToUtf8(recordOfLine(line)));
            }
            start = end + 1;
        }
        return records;
    }

    std::optional<std::string> readWholeFile(const std::filesystem::path& path)
    {
        std::error_code error;
        const auto size = std::filesystem::file_size(path, error);
        if (error) {
            return std::nullopt;
        }
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            return std::nullopt;
        }
        std::string content(static_cast<std::size_t>(size), '\0');
        in.read(content.data(), static_cast<std::streamsize>(content.size()));
        content.resize(static_cast<std::size_t>(in.gcount()));
        return content;
    }

    std::filesystem::path temporaryPathBeside(const std::filesystem::path& path)
    {
        std::filesystem::path temporary = path;
        temporary += ".tmp";
        return temporary;
    }

    // Only a file is ours to delete: a folder of that name was there before and stays.
    void discardTemporary(const std::filesystem::path& temporary)
    {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(temporary, ignored)) {
            std::filesystem::remove(temporary, ignored);
        }
    }

} // namespace

std::string utf8ToWestern(std::string_view utf8)
{
    std::string western;
    western.reserve(utf8.size());
    while (!utf8.empty()) {
        const std::optional<DecodedChar> decoded = decodeUtf8(utf8);
        if (!decoded) {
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
    utf8.reserve(western.size() + western.size() / 8);
    for (const char byte : western) {
        appendUtf8(utf8, westernToCodePoint(static_cast<unsigned char>(byte)));
    }
    return utf8;
}

bool ensureScoreLog(const std::filesystem::path& path)
{
    try {
        if (const std::error_code error = createParentFolders(path)) {
            reportFailure("cannot create the folder of", path, error.message());
            return false;
        }
        if (!writeWholeFile(path, {}, std::ios::app)) {
            reportFailure("cannot create", path, "open for appending failed");
            return false;
        }
        return true;
    } catch (const std::exception& exception) {
        reportFailure("cannot create", path, exception.what());
        return false;
    }
}

bool appendScoreRecord(const std::filesystem::path& path, std::string_view record)
{
    try {
        if (const std::error_code error = createParentFolders(path)) {
            reportFailure("cannot create the folder of", path, error.message());
            return false;
        }
        std::string line;
        appendLogLine(line, record);
        if (!writeWholeFile(path, line, std::ios::app)) {
            reportFailure("cannot append to", path, "record dropped");
            return false;
        }
        return true;
    } catch (const std::exception& exception) {
        reportFailure("cannot append to", path, exception.what());
        return false;
    }
}

std::vector<std::string> readScoreRecords(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return {};
    }
    const std::optional<std::string> content = readWholeFile(path);
    if (!content) {
        reportFailure("cannot read", path, "not a readable file");
        return {};
    }
    return parseLog(*content);
}

bool rewriteScoreLog(const std::filesystem::path& path, const std::vector<std::string>& records)
{
    const std::filesystem::path temporary = temporaryPathBeside(path);
    try {
        std::string content;
        content.reserve(records.size() * 96);
        for (const std::string& record : records) {
            appendLogLine(content, record);
        }
        if (!writeWholeFile(temporary, content, std::ios::trunc)) {
            discardTemporary(temporary);
            reportFailure("cannot write the replacement for", path, "log left unchanged");
            return false;
        }
        std::error_code error;
        std::filesystem::rename(temporary, path, error);
        if (error) {
            discardTemporary(temporary);
            reportFailure("cannot replace", path, error.message());
            return false;
        }
        return true;
    } catch (const std::exception& exception) {
        discardTemporary(temporary);
        reportFailure("cannot replace", path, exception.what());
        return false;
    }
}

FileScoreSink::FileScoreSink(const Session& session)
    : session_(session)
{
}

void FileScoreSink::append(const std::string& record) { appendScoreRecord(session_.scoreFilePath, record); }

} // namespace drill
