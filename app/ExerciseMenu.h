#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace ui {
class ExerciseFrame;
struct WindowServices;
} // namespace ui

namespace app {

// Builds a new exercise window; the main window owns what it returns.
using ExerciseFactory = std::function<ui::ExerciseFrame*(const ui::WindowServices&)>;

// One entry of the menu "Auswahl".
struct ExerciseEntry {
    QString name; // the entry's objectName, e.g. "MnuAddiere"
    QString caption;
    ExerciseFactory open; // empty while its window is not built yet: the entry is shown disabled
};

// The entries of "Auswahl", top to bottom. A window joins the menu by giving its entry a factory.
std::vector<ExerciseEntry> exerciseEntries();

} // namespace app
