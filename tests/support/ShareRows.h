#pragma once

#include "exercises/shares/Shares.h"

#include <string>
#include <vector>

namespace testing_support {

inline constexpr exercises::ShareColumn shareColumns[] { exercises::ShareColumn::Share,
    exercises::ShareColumn::BelowShare, exercises::ShareColumn::Whole, exercises::ShareColumn::Part };

// A row of a share page as the pupil sees it, left to right.
inline std::vector<std::string> shownRow(const drill::Page& page, int row)
{
    std::vector<std::string> texts;
    for (const exercises::ShareColumn column : shareColumns)
        texts.push_back(page.boxTexts[exercises::boxOf(column, row)]);
    return texts;
}

// The numbers that belong to the row's boxes, shown or asked.
inline std::vector<double> expectedRow(const drill::Page& page, int row)
{
    std::vector<double> numbers;
    for (const exercises::ShareColumn column : shareColumns)
        numbers.push_back(page.expected[exercises::boxOf(column, row)]);
    return numbers;
}

} // namespace testing_support
