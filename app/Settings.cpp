#include "app/Settings.h"

#include "scores/CodePage.h"

#include <QFile>
#include <QFileInfo>

#include <iostream>

namespace app {

namespace {
constexpr char quote = '"';
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool isLineEnd(char byte) { return byte == '\r' || byte == '\n'; }
bool isBlank(char byte) { return byte == ' ' || byte == '\t'; }

// A NUL ends the field as well: no path can carry one, and the system would cut the path there.
std::size_t fieldEnd(std::string_view text, std::string_view terminators)
{
    for (std::size_t at = 0; at < text.size(); ++at)
        if (isLineEnd(text[at]) || text[at] == '\0' || terminators.find(text[at]) != std::string_view::npos)
            return at;
    return text.size();
}

std::string_view withoutLeadingBlanks(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    return text.substr(start);
}

std::string_view withoutTrailingBlanks(std::string_view text)
{
    std::size_t end = text.size();
    while (end > 0 && isBlank(text[end - 1]))
        --end;
    return text.substr(0, end);
}

std::string_view rawFirstField(std::string_view content)
{
    const std::string_view text = withoutLeadingBlanks(content);
    if (!text.empty() && text.front() == quote) {
        const std::string_view quoted = text.substr(1);
        return quoted.substr(0, fieldEnd(quoted, std::string_view(&quote, 1)));
    }
    return withoutTrailingBlanks(text.substr(0, fieldEnd(text, ",")));
}

// Whether the first field may go on beyond the bytes read: nothing but blanks follows it.
bool fieldMayGoOn(std::string_view content)
{
    if (content.starts_with(byteOrderMark))
        content.remove_prefix(byteOrderMark.size());
    const std::string_view field = rawFirstField(content);
    const auto after = static_cast<std::size_t>(field.data() + field.size() - content.data());
    return content.find_first_not_of(" \t", after) == std::string_view::npos;
}

// One line, as the score log reports its problems: the path may hold anything.
void reportProblem(const char* what, const QString& path, const QString& reason)
{
    constexpr std::size_t longestShownPath = 200;
    std::cerr << "settings: " << what << ' ' << scores::printableText(path.toStdString(), longestShownPath)
              << ": " << reason.toStdString() << ", using the default\n";
}

void createSettingsFile(const QString& path)
{
    QFile file(path);
    // NewOnly: a file that appeared meanwhile is the pupil's and stays as it is.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        file.write(QByteArray(1, quote) + defaultScoreDirectory().toLatin1() + QByteArray(1, quote) + "\r\n");
    else if (!QFileInfo::exists(path))
        reportProblem("cannot create", path, file.errorString());
}

std::filesystem::path toPath(const QString& text) { return std::filesystem::path(text.toStdU16String()); }

QString withSlashes(QString text) { return text.replace(QLatin1Char('\\'), QLatin1Char('/')); }

bool opensWithDriveLetter(const QString& text)
{
    return text.size() >= 2 && text[0].isLetter() && text[0].unicode() < 0x80 && text[1] == QLatin1Char(':');
}
} // namespace

QString defaultScoreDirectory() { return QStringLiteral("c:\\programme"); }

QString firstField(std::string_view content)
{
    if (content.starts_with(byteOrderMark))
        content.remove_prefix(byteOrderMark.size());
    return QString::fromStdString(scores::westernToUtf8(rawFirstField(content)));
}

QString readFirstField(QIODevice& source, const QString& name)
{
    // The field ends with the first line, so no more than a path's worth of the file is read.
    const QByteArray start = source.read(settingsLineLimit);
    const std::string_view read(start.constData(), static_cast<std::size_t>(start.size()));
    // Blanks or a path longer than the limit: the field is read as far as the limit, and said so.
    if (start.size() == settingsLineLimit && fieldMayGoOn(read)) {
        constexpr std::size_t longestShownPath = 200;
        std::cerr << "settings: read only the first " << settingsLineLimit << " bytes of "
                  << scores::printableText(name.toStdString(), longestShownPath)
                  << ": its first line goes on beyond them\n";
    }
    return firstField(read);
}

QString readScoreDirectory(const QString& settingsPath)
{
    if (!QFileInfo::exists(settingsPath)) {
        createSettingsFile(settingsPath);
        if (!QFileInfo::exists(settingsPath))
            return defaultScoreDirectory();
    }
    if (!QFileInfo(settingsPath).isFile()) {
        reportProblem("skipped", settingsPath, QStringLiteral("not a regular file"));
        return defaultScoreDirectory();
    }
    QFile file(settingsPath);
    // Unbuffered: the device reads no more than it is asked for.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        reportProblem("cannot read", settingsPath, file.errorString());
        return defaultScoreDirectory();
    }
    return readFirstField(file, settingsPath);
}

std::filesystem::path hostDirectory(const QString& directoryText, const QString& appDataFolder)
{
    if (!opensWithDriveLetter(directoryText))
        return toPath(withSlashes(directoryText));
    // Drive letters are case-blind where they come from, so "C:" and "c:" share one folder.
    const QString drive = directoryText.left(1).toLower();
    QString rest = withSlashes(directoryText.mid(2));
    while (rest.startsWith(QLatin1Char('/')))
        rest.remove(0, 1);
    const std::filesystem::path driveFolder = toPath(appDataFolder) / toPath(drive);
    return rest.isEmpty() ? driveFolder : driveFolder / toPath(rest);
}

std::filesystem::path scoreLogPath(const QString& directoryText, const QString& appDataFolder)
{
    constexpr char logFileName[] = "score.txt";
    if (directoryText.isEmpty())
        return logFileName;
    return hostDirectory(directoryText, appDataFolder) / logFileName;
}

} // namespace app
