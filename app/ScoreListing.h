#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace app {

// Which records of the score log the viewer shows: the newest fifteen when it opens, then
// pages of fifteen up and down, never past either end.
class ScoreListing {
public:
    static constexpr int pageSize = 15;

    ScoreListing() = default;
    explicit ScoreListing(std::vector<std::string> records);

    void pageUp();
    void pageDown();
    // Where paging up or down as far as it goes ends: the oldest page, the newest page.
    void showOldest();
    void showNewest();

    // Indices into the records; lastShown is -1 for an empty log.
    int firstShown() const { return firstShown_; }
    int lastShown() const { return lastShown_; }
    int recordCount() const { return static_cast<int>(records_.size()); }
    std::span<const std::string> shownRecords() const;

private:
    std::vector<std::string> records_;
    int lastLine_ = -1;
    int firstShown_ = 0;
    int lastShown_ = -1;
};

// The records a printed report lists: the newest 31.
inline constexpr std::size_t printedRecords = 31;
std::span<const std::string> recordsToPrint(const std::vector<std::string>& records);

} // namespace app
