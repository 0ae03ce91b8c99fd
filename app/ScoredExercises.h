#pragma once

#include "app/ProgressViewPlugin.h"

#include <vector>

namespace app {

// Every exercise whose rounds the score log holds, in the order of the menu "Auswahl": its
// rules' score label and the menu's name for it.
std::vector<ScoredExercise> scoredExercises();

} // namespace app
