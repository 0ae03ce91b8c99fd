#pragma once

#include <filesystem>

namespace drill {

// The program-wide settings every exercise window reads: the timing switch of the
// main window's menu and the score log's location from the settings file.
struct Session {
    bool timingEnabled = true;
    std::filesystem::path scoreFilePath = "score.txt";
};

} // namespace drill
