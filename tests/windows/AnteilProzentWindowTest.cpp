/*
 * Drives the "Anteile in Prozent" window, whose rows read "p % von G ergibt T" and ask one of the
 * three numbers. answerOf works the missing number out from the two that are shown.
 * openWithScriptedPages fixes the draws so the asked column changes from row to row. The tests
 * check the layout and variant list, a keyboard run over two pages and the focus path in
 * "Gemischt". They also check that a wrong answer empties only the asked box and that every number
 * a generated page can bring fits its box.
 */
#include "ScriptedRandom.h"

#include "FractionDraws.h"
#include "WindowDriver.h"
#include "exercises/shares/AnteilProzent.h"
#include "exercises/shares/Shares.h"

#include <QComboBox>
#include <QTimer>

#include <cmath>

namespace {

using exercises::ShareColumn;
using testing_support::drawFor;

class AnteilProzentWindowTest : public testing_support::WindowDriver {
protected:
    AnteilProzentWindowTest()
        : WindowDriver(QStringLiteral("AnteilProzent"))
    {
    }

    // Reads a box by column and row through exercises::boxOf.
    QString shown(ShareColumn column, int row) const { return box(exercises::boxOf(column, row))->text(); }
    double shownNumber(ShareColumn column, int row) const
    {
        return drill::parseLocaleNumber(shown(column, row).toStdString());
    }

    // The missing number of "p % von G ergibt T", worked out from the two the row shows.
    QString answerOf(int row) const
    {
        // Chooses the formula by which box is empty, shown here for 5 % von 500 ergibt 25. An
        // empty Part gives 5 × 500 / 100 = 25. An empty Whole gives 25 × 100 / 5 = 500. Otherwise
        // the percentage is 25 × 100 / 500 = 5.
        double answer = 0;
        if (shown(ShareColumn::Part, row).isEmpty())
            answer = shownNumber(ShareColumn::Share, row) * shownNumber(ShareColumn::Whole, row) / 100;
        else if (shown(ShareColumn::Whole, row).isEmpty())
            answer = shownNumber(ShareColumn::Part, row) * 100 / shownNumber(ShareColumn::Share, row);
        else
            answer = shownNumber(ShareColumn::Part, row) * 100 / shownNumber(ShareColumn::Whole, row);
        // Rounded to four decimals so floating-point leftovers do not reach the typed text.
        return QString::fromStdString(drill::toLocaleText(std::nearbyint(answer * 10000) / 10000));
    }

    // Difficulty 1, "Gemischt": every row is 5 % von 500 ergibt 25, asking part, base value,
    // percentage, base value, part; the next page asks the percentage first.
    void openWithScriptedPages()
    {
        services.makeRandom = [] {
            auto random = std::make_unique<testing_support::ScriptedRandom>();
            // Each list entry sets which column one row asks, so ten rows script two pages.
            for (const int question : { 1, 2, 3, 2, 1, 3, 1, 1, 1, 1 })
                random->add({ drawFor(5, 8, 2), drawFor(5, 8, 2), 0.2, drawFor(question, 3, 1) });
            return random;
        };
        open();
    }
};

TEST_F(AnteilProzentWindowTest, ShowsItsTitleHeadingsAndVariants)
{
    open();
    EXPECT_EQ(window->objectName(), "AnteilProzent");
    EXPECT_EQ(window->windowTitle(), "Anteile in Prozent");
    EXPECT_EQ(label("Titel"), "Anteile in Prozent");
    const QStringList headings { "...%", "von", "Grundwert", "Teil" };
    for (int column = 0; column < headings.size(); ++column) {
        auto* heading = child<QLabel>(QStringLiteral("L%1_0").arg(column + 1));
        EXPECT_EQ(heading->text(), headings[column]);
        EXPECT_EQ(heading->font().pointSizeF(), 13.5);
        EXPECT_TRUE(heading->autoFillBackground());
        EXPECT_EQ(heading->palette().color(QPalette::Window), QColor(Qt::white));
    }
    for (int row = 0; row < drill::rowsPerPage; ++row)
        EXPECT_EQ(label(QStringLiteral("Label%1").arg(row + 1)), "ergibt");
    auto* variants = child<QComboBox>("cmbAuswahl");
    const QStringList entries { "Berechne den Teil", "Berechne den Grundwert", "Berechne den Prozentsatz",
        "Gemischt" };
    ASSERT_EQ(variants->count(), entries.size());
    for (int index = 0; index < entries.size(); ++index)
        EXPECT_EQ(variants->itemText(index), entries[index]);
    EXPECT_EQ(variants->currentIndex(), 3);
    EXPECT_EQ(state().variant, 3);
    EXPECT_TRUE(enabledBoxes().empty()) << "all boxes are disabled until Start";
    for (int index = 0; index < boxCount(); ++index)
        EXPECT_EQ(box(index)->font().pointSizeF(), 18) << "all twenty boxes alike";
}

TEST_F(AnteilProzentWindowTest, AWholePageTypedAtTheKeyboardFillsTheAskedBoxes)
{
    open();
    choose("Option3");
    startStop();
    for (int page = 1; page <= 2; ++page) {
        for (int row = 0; row < drill::rowsPerPage; ++row) {
            // The BelowShare column shows the fixed text "% von" in every row.
            EXPECT_EQ(shown(ShareColumn::BelowShare, row), "% von");
            const int asked = window->engine().view().openBox;
            // The box typed into must be the one the engine had open for that row.
            EXPECT_EQ(enter(answerOf(row)), asked) << "page " << page << " row " << row;
        }
    }
}

TEST_F(AnteilProzentWindowTest, InGemischtTheFocusMovesBetweenColumnsFromRowToRow)
{
    openWithScriptedPages();
    startStop();
    std::vector<int> path;
    const QString answers[] { "25", "500", "5", "500", "25" };
    for (const QString& answer : answers)
        path.push_back(enter(answer));
    // A box index is column × 5 + row. Part in row 0 is 3 × 5 + 0 = 15, base value in row 1 is 2 ×
    // 5 + 1 = 11, and percentage in row 2 is 0 × 5 + 2 = 2. Base value in row 3 gives 13 and part
    // in row 4 gives 19.
    EXPECT_EQ(path, (std::vector<int> { 15, 11, 2, 13, 19 }));
    EXPECT_EQ(openBox(), 0) << "the next page opens at row 0's asked box, the percentage";
    EXPECT_EQ(label("NrSeite"), "2");
}

TEST_F(AnteilProzentWindowTest, AWrongAnswerEmptiesOnlyTheAskedBox)
{
    openWithScriptedPages();
    startStop();
    enter("25");
    // Row 1 asks the base value 500. "50" is wrong, and the same box 11 stays open.
    EXPECT_EQ(enter("50"), 11);

    EXPECT_EQ(mark(1), ShownMark::Wrong);
    EXPECT_EQ(state().errorCount, 1);
    EXPECT_EQ(shown(ShareColumn::Whole, 1), "");
    EXPECT_EQ(shown(ShareColumn::Share, 1), "5");
    EXPECT_EQ(shown(ShareColumn::Part, 1), "25");
    EXPECT_EQ(openBox(), 11);
    // "500,0004" is accepted as right for 500 and kept exactly as typed.
    EXPECT_EQ(enter("500,0004"), 11);
    EXPECT_EQ(mark(1), ShownMark::Right);
    EXPECT_EQ(shown(ShareColumn::Whole, 1), "500,0004") << "the answer stays as typed";
}

TEST_F(AnteilProzentWindowTest, EveryNumberAPageCanBringFitsItsBox)
{
    open();
    const exercises::AnteilProzentExercise exercise;
    drill::MersenneRandom random(5);
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        for (int pageNumber = 0; pageNumber < 400; ++pageNumber) {
            const drill::Page page = exercise.generatePage({ difficulty, 3 }, random);
            for (int index = 0; index < boxCount(); ++index) {
                const std::string& given = page.boxTexts[index];
                // A box with given text, such as "% von", is checked with that text; every other
                // box with its expected number.
                const QString text = QString::fromStdString(
                    given.empty() ? drill::toLocaleText(page.expected[index]) : given);
                ASSERT_TRUE(fitsInto(box(index), text)) << text.toStdString() << " in box " << index;
            }
        }
    }
    // A five-digit base value and the "% von" text are also checked on their own.
    EXPECT_TRUE(fitsInto(box(10), "15000"));
    EXPECT_TRUE(fitsInto(box(5), "% von"));
}

} // namespace
