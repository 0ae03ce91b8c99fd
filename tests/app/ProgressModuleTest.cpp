/*
 * Checks that the progress module opens its view from the first module file in its list that can
 * be loaded, and that it gives no view when none can be. Each call to open makes a new top-level
 * window owned by the given parent and deleted when closed. It also checks that the scored
 * exercises follow the menu catalogue entry by entry. Each exercise must have its own label and
 * its expected topic, and together they must carry the same labels as the set the log tests use.
 */
#include "app/ProgressModule.h"
#include "ProgramRecordLabels.h"
#include "app/ScoredExercises.h"
#include "windows/Catalogue.h"

#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

TEST(ProgressModule, OpensTheViewFromTheFirstModuleFileThere)
{
    QTemporaryDir folder;
    // A missing path comes first, so the view can only come from the second entry.
    app::ProgressModule module(
        { folder.filePath("lib/mathezorpel/missing.so"), QStringLiteral(PROGRESS_MODULE_FILE) });
    QWidget mainWindow;

    // The score file lies inside the empty temporary folder and is not created beforehand.
    QWidget* view = module.open(folder.filePath("score.txt").toStdString(), &mainWindow);

    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->objectName(), "Verlauf");
    EXPECT_EQ(view->windowTitle(), "Verlauf");
    EXPECT_TRUE(view->isWindow());
    // Although it is a separate window, the view has the main window as its parent, so Qt deletes
    // it along with that parent.
    EXPECT_EQ(view->parentWidget(), &mainWindow);
    EXPECT_TRUE(view->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_NE(module.open(folder.filePath("score.txt").toStdString(), &mainWindow), view)
        << "a new view each time";
}

TEST(ProgressModule, WithoutItsModuleThereIsNoView)
{
    QTemporaryDir folder;
    app::ProgressModule module({ folder.filePath("missing.so") });
    // With no loadable module, open gives null even when no parent is passed.
    EXPECT_EQ(module.open(folder.filePath("score.txt").toStdString(), nullptr), nullptr);
}

TEST(ScoredExercises, NameEveryExerciseOfTheMenuByItsCaptionWithItsRulesLabel)
{
    const std::vector<app::ScoredExercise> scored = app::scoredExercises();
    const std::vector<windows::ExerciseEntry>& menu = windows::catalogue();
    // The two lists must be the same length because entry i of one is compared with entry i of the
    // other.
    ASSERT_EQ(scored.size(), menu.size());
    std::set<std::string> labels;
    for (std::size_t index = 0; index < scored.size(); ++index) {
        EXPECT_EQ(scored[index].name, menu[index].menuText);
        // A label such as "Addieren (" ends with a space and an opening parenthesis.
        EXPECT_TRUE(scored[index].label.text.ends_with(" (")) << scored[index].label.text;
        labels.insert(scored[index].label.text);
    }
    // The set drops duplicates, so equal sizes mean no two exercises share a label text.
    EXPECT_EQ(labels.size(), scored.size()) << "each exercise has a label of its own";
}

// The teacher's views group the exercises by these topics, in German.
TEST(ScoredExercises, BelongToTheirTopic)
{
    // Comparing whole maps fails on a missing or extra exercise as well as on a wrong topic; two
    // exercises with the same name would collapse into one key.
    const std::map<QString, QString> expected {
        { "Kürzen und Erweitern", "Brüche" },
        { "Brüche in Prozent umwandeln", "Anteile und Prozent" },
        { "Gemischte Zahlen", "Brüche" },
        { "Anteil als Bruch", "Anteile und Prozent" },
        { "Anteile in %", "Anteile und Prozent" },
        { "Addieren von Dezimalbrüchen", "Dezimalbrüche" },
        { "Multiplizieren von Dezimalbrüchen", "Dezimalbrüche" },
        { "Größen", "Größen" },
    };
    std::map<QString, QString> topics;
    for (const app::ScoredExercise& exercise : app::scoredExercises())
        topics[exercise.name] = exercise.topic;
    EXPECT_EQ(topics, expected);
}

// The labels written out for the log's tests are the program's labels, none missing, none more.
TEST(ScoredExercises, CarryTheLabelsTheLogsTestsKnow)
{
    using LabelAndGap = std::pair<std::string, int>;
    // Both sides are sets of text and gap pairs, so order does not matter and repeated pairs count
    // once.
    std::set<LabelAndGap> program;
    for (const app::ScoredExercise& exercise : app::scoredExercises())
        program.insert({ exercise.label.text, exercise.label.gap });
    std::set<LabelAndGap> written;
    for (const scores::RecordLabel& label : testing_support::programRecordLabels())
        written.insert({ label.text, label.gap });
    EXPECT_EQ(program, written);
}

} // namespace
