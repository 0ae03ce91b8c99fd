/*
 * Gives each distinct topic name a number in the order it first appears among the exercises, and
 * records each exercise's number in the map.
 */
#include "progress/Topics.h"

namespace progress {

TopicList topicsOf(const std::vector<app::ScoredExercise>& exercises)
{
    TopicList topics;
    for (const app::ScoredExercise& exercise : exercises) {
        // Repeated names reuse their first index.
        qsizetype topic = topics.names.indexOf(exercise.topic);
        if (topic < 0) {
            topic = topics.names.size();
            topics.names << exercise.topic;
        }
        topics.map.topicOfExercise.push_back(static_cast<std::size_t>(topic));
    }
    topics.map.topicCount = static_cast<std::size_t>(topics.names.size());
    return topics;
}

} // namespace progress
