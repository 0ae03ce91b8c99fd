#include "FuzzCheck.h"
#include "ScratchFolder.h"

#include "app/Settings.h"
#include "scores/CodePage.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

// Holds the settings reader (app/Settings.h) to its promises for any file content: the first
// field comes from the first line alone and is text of that line, an unquoted field is cut at a
// comma and trimmed, the file reader gives the same field from its first settingsLineLimit
// bytes, and the log path made of any field can be named in a message without a control byte.

namespace {

using fuzz::require;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view withoutLeadingBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

void checkField(std::string_view content, const QString& field)
{
    const std::string_view firstLine = content.substr(0, content.find_first_of("\r\n"));
    require(field == app::firstField(firstLine), "only the first line counts");
    // Every byte of the code page survives the way into UTF-8 and back.
    const std::string bytes = scores::utf8ToWestern(field.toStdString());
    require(bytes.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos,
        "no line end and no NUL in the field");
    require(firstLine.find(bytes) != std::string_view::npos, "the field is text of the first line");
    const std::string_view start = withoutLeadingBlanks(firstLine);
    if (start.empty() || start.front() != '"') {
        require(bytes.find(',') == std::string::npos, "an unquoted field ends before a comma");
        require(bytes.empty() || (!isBlank(bytes.front()) && !isBlank(bytes.back())),
            "an unquoted field is trimmed");
    }
}

void checkFile(std::string_view content)
{
    const std::filesystem::path settings = fuzz::scratchFolder() / app::settingsFileName;
    const QString path = QString::fromStdString(settings.string());
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the scratch file can be written");
    file.write(content.data(), static_cast<qint64>(content.size()));
    file.close();
    const std::size_t read = std::min<std::size_t>(content.size(), app::settingsLineLimit);
    require(app::readScoreDirectory(path) == app::firstField(content.substr(0, read)),
        "the file gives the field of its first bytes");
}

bool isControlByte(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

void checkLogPath(const QString& field)
{
    const std::filesystem::path log = app::scoreLogPath(field, QStringLiteral("/daten"));
    require(log.filename() == "score.txt", "the log is score.txt in some folder");
    const std::string shown = scores::printableText(log.string(), 200);
    require(std::none_of(shown.begin(), shown.end(),
                [](char c) { return isControlByte(static_cast<unsigned char>(c)); }),
        "a message names the path without a control byte");
    for (std::size_t at = shown.find('\xC2'); at != std::string::npos; at = shown.find('\xC2', at + 1)) {
        const auto next = static_cast<unsigned char>(at + 1 < shown.size() ? shown[at + 1] : 0);
        require(next < 0x80 || next > 0x9F, "a message names the path without a C1 control");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view content = fuzz::asText(data, size);
    const QString field = app::firstField(content);
    checkField(content, field);
    checkFile(content);
    checkLogPath(field);
    return 0;
}
