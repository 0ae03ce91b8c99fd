#pragma once

#include "app/ProgressViewPlugin.h"
#include "scores/ClassOverview.h"

#include <QStringList>

#include <vector>

namespace progress {

// The topics of the teacher's views, named as the catalogue names them, in the order in which
// they first come in the exercises' list, and the topic of each exercise by its place there.
struct TopicList {
    QStringList names;
    scores::TopicMap map;
};

TopicList topicsOf(const std::vector<app::ScoredExercise>& exercises);

} // namespace progress
