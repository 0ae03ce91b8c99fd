#pragma once

#include "scores/CodePage.h"
#include "scores/ScoreLog.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace testing_support {

inline constexpr std::size_t everyRecord = std::numeric_limits<std::size_t>::max();

// A log as the program writes it: each record quoted on a line of its own, CR LF, code page.
inline std::string logText(const std::vector<std::string>& records)
{
    std::string text;
    for (const std::string& record : records)
        text += "\"" + scores::utf8ToWestern(record) + "\"\r\n";
    return text;
}

// Writes a whole log at once, without the program's lock: for a test's starting state.
inline void writeLogOf(const std::filesystem::path& log, const std::vector<std::string>& records)
{
    std::filesystem::create_directories(log.parent_path());
    std::ofstream(log, std::ios::binary) << logText(records);
}

// Every record the log holds, read by the program.
inline std::vector<std::string> recordsIn(const std::filesystem::path& log)
{
    return scores::readScoreRecords(log, everyRecord).records;
}

} // namespace testing_support
