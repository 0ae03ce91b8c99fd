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

// The labels a parser of the exercises' records takes, in the exercises' order, which is the
// order the topic map numbers them in.
std::vector<scores::RecordLabel> recordLabelsOf(const std::vector<app::ScoredExercise>& exercises);

} // namespace progress
