#pragma once

#include "ui/ExerciseWindow.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace windows {

// The topics the exercises belong to, as the teacher's views group them; topicName() gives each
// its German name.
enum class Topic { DecimalNumbers, Fractions, Shares, Quantities };
inline constexpr int topicCount = 4;
QString topicName(Topic topic);

// Everything that makes one exercise a window of the menu "Auswahl", in one row: its menu
// entry, the frame's texts and choices, the rules it runs and the layout of its task rows.
struct ExerciseEntry {
    QString action; // the menu entry's objectName, e.g. "MnuAddiere"
    QString menuText;
    QChar menuKey; // the letter of menuText that Alt and the key choose the entry by
    Topic topic;
    ui::FrameDescription frame;
    std::function<std::unique_ptr<drill::Exercise>()> rules;
    ui::TaskLayout layout;
};

// The rows of "Auswahl", top to bottom.
const std::vector<ExerciseEntry>& catalogue();

// The row of the window whose objectName is `windowName`; throws std::out_of_range for none.
const ExerciseEntry& entryOfWindow(const QString& windowName);

// A new window of the row's exercise, with no parent: the caller owns it.
ui::ExerciseWindow* openWindow(const ExerciseEntry& entry, const ui::WindowServices& services);

} // namespace windows
