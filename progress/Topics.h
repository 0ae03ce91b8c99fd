#pragma once

#include "app/ProgressViewPlugin.h"
#include "scores/ClassOverview.h"

#include <QStringList>

#include <vector>

namespace progress {

// The topics of the exercises, named as the catalogue names them, in the order the menu first
// shows each, and which exercise belongs to which.
struct TopicList {
    QStringList names;
    scores::TopicMap map;
};

TopicList topicsOf(const std::vector<app::ScoredExercise>& exercises);

// The labels a parser of the exercises' records takes, in the exercises' order, which is the
// order the topic map numbers them in.
std::vector<scores::RecordLabel> recordLabelsOf(const std::vector<app::ScoredExercise>& exercises);

} // namespace progress
