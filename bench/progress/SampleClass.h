#pragma once

// A class folder as a school's would be after two years: pupils with 5,000 rounds each, most of
// them in the archive of earlier cuts, the newest in the log. Written once, a record at a time,
// in the temporary folder, and removed when the benchmark ends; the readings then find it in the
// page cache, as a second opening would.

#include "ProgramRecordLabels.h"
#include "ScoreLogText.h"
#include "drill/ScoreRecord.h"
#include "scores/ClassOverview.h"
#include "scores/ScoreFigures.h"
#include "scores/ScoreRecordParser.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace bench_support {

inline constexpr int roundsPerPupil = 5'000;
inline constexpr int roundsLogged = 250; // the rest in the archive
inline const scores::CalendarDate sampleToday { 2026, 12, 13 };

// Seven rounds a day over the two years before today, in order by date.
inline std::string sampleDateOf(int round)
{
    const scores::CalendarDate date
        = scores::dateOfDay(scores::dayNumber(sampleToday) - (roundsPerPupil - 1 - round) / 7);
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
    return text;
}

inline std::string sampleRecord(int pupil, int round, const std::vector<scores::RecordLabel>& labels)
{
    const scores::RecordLabel& label = labels[static_cast<std::size_t>(round + pupil) % labels.size()];
    return drill::composeScoreRecord({ sampleDateOf(round), label.text, label.gap, 1 + round / 8 % 3,
        1 + (round + pupil) % 8, 120.0 + round % 500, 10 + round % 40, (round + pupil) % 9 });
}

inline void writeSamplePupil(
    const std::filesystem::path& folder, int pupil, const std::vector<scores::RecordLabel>& labels)
{
    std::filesystem::create_directories(folder);
    std::ofstream archive(folder / "scorearchiv.txt", std::ios::binary);
    std::ofstream log(folder / "score.txt", std::ios::binary);
    for (int round = 0; round < roundsPerPupil; ++round)
        (round < roundsPerPupil - roundsLogged ? archive : log)
            << testing_support::logText({ sampleRecord(pupil, round, labels) });
}

class SampleClass {
    static std::string folderName(int pupils)
    {
        return "class-overview-bench-" + std::to_string(::getpid()) + "-" + std::to_string(pupils);
    }

public:
    explicit SampleClass(int pupils)
        : folder_(std::filesystem::temp_directory_path() / folderName(pupils))
    {
        const std::vector<scores::RecordLabel> labels = testing_support::programRecordLabels();
        for (int pupil = 0; pupil < pupils; ++pupil) {
            char name[32];
            std::snprintf(name, sizeof name, "Kind %03d", pupil);
            writeSamplePupil(folder_ / name, pupil, labels);
        }
    }
    SampleClass(const SampleClass&) = delete;
    SampleClass& operator=(const SampleClass&) = delete;
    ~SampleClass()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

// The process's peak resident memory so far, in MB.
inline double peakMegabytes()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024; // kilobytes on Linux
}

} // namespace bench_support
