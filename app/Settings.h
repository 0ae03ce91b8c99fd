#pragma once

#include <QString>

class QIODevice;

#include <filesystem>
#include <string_view>

namespace app {

// The settings file in the working directory: one quoted line naming the score directory.
inline constexpr char settingsFileName[] = "mzorpel.ini";

// How much of the settings file is read: more than any path the system takes (4 KiB) with its
// quotes, so a megabyte-long first line costs no more than a short one.
inline constexpr int settingsLineLimit = 8 * 1024;

// What a created settings file holds, and what stands in when there is none to read.
QString defaultScoreDirectory();

// The first field of the settings file's content: a quoted text without its quotes (a quote
// left open ends with its line), or unquoted text up to the first comma or line end with its
// blanks trimmed. Decoded from the 8-bit Western code page. A leading UTF-8 byte order mark,
// which some editors write, is skipped.
QString firstField(std::string_view content);

// The first field of what the source gives, of which at most settingsLineLimit bytes are read.
// When the field may go on beyond them, one line on standard error says so, naming the source.
QString readFirstField(QIODevice& source, const QString& name);

// Creates the settings file with the default directory when there is none (never rewrites
// one), then reads its first field (readFirstField). Anything but a regular file, or a file
// that can be neither created nor read, gives the default directory, so the program always
// starts, and one line on standard error.
QString readScoreDirectory(const QString& settingsPath);

// The directory text as a path of this host. A text opening with a drive letter and a colon
// names a folder below appDataFolder ("c:\programme" is appDataFolder/c/programme); other
// texts are paths already. "\" is read as a separator in both.
std::filesystem::path hostDirectory(const QString& directoryText, const QString& appDataFolder);

// The score log: "score.txt" in the score directory, or in the working directory when the
// directory text is empty.
std::filesystem::path scoreLogPath(const QString& directoryText, const QString& appDataFolder);

} // namespace app
