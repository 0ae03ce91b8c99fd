/*
 * Builds one entry for each catalogue exercise, in catalogue order, from its rules' score label
 * and gap, its menu text and its topic's name.
 */
#include "app/ScoredExercises.h"

#include "windows/Catalogue.h"

namespace app {

std::vector<ScoredExercise> scoredExercises()
{
    std::vector<ScoredExercise> scored;
    for (const windows::ExerciseEntry& entry : windows::catalogue()) {
        const drill::WindowSettings& settings = entry.rules()->settings();
        scored.push_back({ { std::string(settings.scoreLabel), settings.scoreGap }, entry.menuText,
            windows::topicName(entry.topic) });
    }
    return scored;
}

} // namespace app
