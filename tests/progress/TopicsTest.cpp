/*
 * Tests that topicsOf lists the distinct topics of a list of exercises in the order each first
 * appears, and maps every exercise to the index of its topic in that list. One table-driven test
 * builds exercises that carry nothing but a topic, and a second test checks the program's own
 * exercises.
 */
#include "progress/Topics.h"

#include "app/ScoredExercises.h"

#include <gtest/gtest.h>

#include <vector>

// The topics of the teacher's views, as the catalogue names them, in the order of the exercises.
namespace {

// One case: the topic of each exercise in order, the names expected back, and each exercise's
// expected index into those names.
struct TopicCase {
    const char* name;
    QStringList topicOfEachExercise;
    QStringList topics;
    std::vector<std::size_t> topicOfExercise;
};

// Leaves the first two fields of each ScoredExercise empty and sets only its topic, the field
// topicsOf reads here.
std::vector<app::ScoredExercise> exercisesOf(const QStringList& topics)
{
    std::vector<app::ScoredExercise> exercises;
    for (const QString& topic : topics)
        exercises.push_back({ {}, {}, topic });
    return exercises;
}

TEST(Topics, TakeTheOrderInWhichTheyFirstComeAndNumberEachExercisesTopic)
{
    // In backAndForth, Brüche takes index 0, Größen 1 and Dezimalbrüche 2 as they first appear, so
    // the five exercises map to 0, 1, 0, 2, 1 and repeats add no names.
    const TopicCase cases[] = {
        { "none", {}, {}, {} },
        { "one", { "Brüche", "Brüche" }, { "Brüche" }, { 0, 0 } },
        { "backAndForth", { "Brüche", "Größen", "Brüche", "Dezimalbrüche", "Größen" },
            { "Brüche", "Größen", "Dezimalbrüche" }, { 0, 1, 0, 2, 1 } },
    };
    for (const TopicCase& topics : cases) {
        SCOPED_TRACE(topics.name);
        const progress::TopicList list = progress::topicsOf(exercisesOf(topics.topicOfEachExercise));
        EXPECT_EQ(list.names, topics.topics);
        EXPECT_EQ(list.map.topicOfExercise, topics.topicOfExercise);
        // topicCount must equal the number of names, also 0 for no exercises.
        EXPECT_EQ(list.map.topicCount, static_cast<std::size_t>(topics.topics.size()));
    }
}

// The menu begins with "Kürzen und Erweitern", of fractions, and ends with "Größen".
TEST(Topics, OfTheProgramsExercisesInTheMenusOrder)
{
    const progress::TopicList list = progress::topicsOf(app::scoredExercises());
    EXPECT_EQ(list.names, (QStringList { "Brüche", "Anteile und Prozent", "Dezimalbrüche", "Größen" }));
    EXPECT_EQ(list.map.topicOfExercise, (std::vector<std::size_t> { 0, 1, 0, 1, 1, 2, 2, 3 }));
}

} // namespace
