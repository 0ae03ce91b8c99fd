#pragma once

#include <filesystem>

namespace ui {
class Dialogs;
class Printer;
} // namespace ui

namespace app {

// Prints the newest records of the log under a bold header once the pupil says Yes; tells the
// pupil when there is no printer. A missing log prints as an empty one and is not created.
void printScoreLog(const std::filesystem::path& log, ui::Dialogs& dialogs, ui::Printer& printer);

} // namespace app
