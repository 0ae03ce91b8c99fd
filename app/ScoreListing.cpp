/*
 * Tracks which pageSize-long window of score records a viewer page shows, and which newest records
 * a printed report lists. Each paging call moves the window a page and then clamps it to the ends;
 * shownRecords turns the two indices into a span.
 */
#include "app/ScoreListing.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace app {

namespace {
std::span<const std::string> newest(const std::vector<std::string>& records, std::size_t count)
{
    // Clamped so that last() never asks for more than the vector holds: 10 records and a count of
    // 31 give all 10.
    const std::size_t kept = std::min(count, records.size());
    return std::span<const std::string>(records).last(kept);
}
} // namespace

ScoreListing::ScoreListing(std::vector<std::string> records)
    : records_(std::move(records))
    , lastLine_(static_cast<int>(records_.size()) - 1)
    , firstShown_(std::max(0, lastLine_ - (pageSize - 1)))
    , lastShown_(lastLine_)
{
}

void ScoreListing::pageUp()
{
    if (firstShown_ > 0) {
        // With 40 records the window opens at 25..39; Up gives 10..24, and a second Up gives -5,
        // which is clamped to 0..14.
        firstShown_ -= pageSize;
        lastShown_ = firstShown_ + pageSize - 1;
    }
    if (firstShown_ < 0) {
        firstShown_ = 0;
        lastShown_ = pageSize - 1;
    }
}

void ScoreListing::pageDown()
{
    if (lastShown_ < lastLine_) {
        lastShown_ += pageSize;
        firstShown_ = lastShown_ - (pageSize - 1);
    }
    if (lastShown_ > lastLine_) {
        lastShown_ = lastLine_;
        firstShown_ = lastShown_ - (pageSize - 1);
    }
}

void ScoreListing::showOldest()
{
    if (firstShown_ > 0) {
        firstShown_ = 0;
        lastShown_ = pageSize - 1;
    }
}

void ScoreListing::showNewest()
{
    if (lastShown_ < lastLine_) {
        lastShown_ = lastLine_;
        firstShown_ = lastShown_ - (pageSize - 1);
    }
}

std::span<const std::string> ScoreListing::shownRecords() const
{
    // An empty log leaves lastShown at -1, below firstShown at 0.
    if (lastShown_ < firstShown_)
        return {};
    return std::span<const std::string>(records_).subspan(
        static_cast<std::size_t>(firstShown_), static_cast<std::size_t>(lastShown_ - firstShown_ + 1));
}

std::span<const std::string> recordsToPrint(const std::vector<std::string>& records)
{
    return newest(records, printedRecords);
}

} // namespace app
