#pragma once

#include "drill/Exercise.h"
#include "exercises/BoxGroups.h"

#include <string>
#include <vector>

namespace testing_support {

// Typing a row box by box: the boxes that opened, whether each opening kept the row's hint,
// and how the last Enter was judged.
struct RowEntry {
    std::vector<int> boxes;
    std::vector<drill::Verdict::RowHint> stepHints;
    drill::Verdict verdict;
};

// Types the texts one by one into the box the row has open and confirms each, as the engine
// would, until a verdict other than the next box comes.
inline RowEntry enterRow(
    const drill::Exercise& exercise, const drill::Page& page, int row, const std::vector<std::string>& typed)
{
    std::vector<std::string> texts = page.boxTexts;
    RowEntry entry { { exercise.openingBox(page, row) }, {}, drill::Verdict::wrong() };
    for (const std::string& text : typed) {
        const int box = entry.boxes.back();
        texts[static_cast<std::size_t>(box)] = text;
        entry.verdict = exercise.judge(page, row, box, texts);
        if (entry.verdict.kind != drill::Verdict::Kind::NextBox)
            break;
        entry.boxes.push_back(entry.verdict.nextBox);
        entry.stepHints.push_back(entry.verdict.rowHint);
    }
    return entry;
}

// The boxes of `row` in the given groups, in that order.
template <typename Group> std::vector<int> boxesOf(const std::vector<Group>& groups, int row)
{
    std::vector<int> boxes;
    for (const Group group : groups)
        boxes.push_back(exercises::boxOf(group, row));
    return boxes;
}

} // namespace testing_support
