/*
 * Drives the mixed-number window through its keyboard and checks what its rows show and accept.
 * Each row gives either a mixed number in the whole and left boxes and asks for the improper
 * fraction in the right boxes, or gives that fraction and asks for the mixed number. answerRow
 * reads the filled side and types the other, so tests pass on any drawn page. Boxes are numbered
 * group by group, five apart from one row to the next, which mixedBoxes and improperBoxes list.
 * openWithScriptedPage fixes the draws before the window opens, and typing waits for startStop().
 */
#include "ScriptedRandom.h"

#include "FractionDraws.h"
#include "WindowDriver.h"

namespace {

using exercises::BoxGroup;
using testing_support::drawFor;

class GemZahlWindowTest : public testing_support::WindowDriver {
protected:
    GemZahlWindowTest()
        : WindowDriver(QStringLiteral("GemZahl"))
    {
    }

    // Types the answer of a row box by box, computed from the side that is shown, and
    // returns the boxes it typed into.
    std::vector<int> answerRow(int row)
    {
        // The mixed side is given: 3 2/5 gives 5 * 3 + 2 = 17, typed before the denominator 5.
        if (!text(BoxGroup::Whole, row).isEmpty()) {
            const int denominator = number(BoxGroup::LeftDenominator, row);
            const int numerator
                = denominator * number(BoxGroup::Whole, row) + number(BoxGroup::LeftNumerator, row);
            return { enter(QString::number(numerator)), enter(QString::number(denominator)) };
        }
        // The improper fraction is given and split by integer division: 17/5 types 3, then 2, then
        // 5.
        const int numerator = number(BoxGroup::RightNumerator, row);
        const int denominator = number(BoxGroup::RightDenominator, row);
        return { enter(QString::number(numerator / denominator)),
            enter(QString::number(numerator % denominator)), enter(QString::number(denominator)) };
    }

    // Row 2 answers a mixed number into boxes 2, 7 and 12 and an improper fraction into 17 and 22.
    static std::vector<int> mixedBoxes(int row) { return { row, 5 + row, 10 + row }; }
    static std::vector<int> improperBoxes(int row) { return { 15 + row, 20 + row }; }

    // Difficulty 1: row 0 shows 17/5, row 1 shows 3 2/5, rows 2 to 4 show 2 1/5.
    void openWithScriptedPage()
    {
        // The factory is set before open() so the window draws from this script; each row queues
        // whole, denominator, numerator and type together, and the numerator's bound follows that
        // row's denominator.
        services.makeRandom = [] {
            auto random = std::make_unique<testing_support::ScriptedRandom>();
            const auto addRow = [&](int whole, int numerator, int denominator, int type) {
                random->add({ drawFor(whole, 5, 1), drawFor(denominator, 9, 2),
                    drawFor(numerator, denominator - 1, 1), drawFor(type, 2, 1) });
            };
            // Type 2 shows the improper fraction and type 1 the mixed number, as the checks on
            // rows 0 and 1 confirm.
            addRow(3, 2, 5, 2);
            addRow(3, 2, 5, 1);
            for (int row = 2; row < drill::rowsPerPage; ++row)
                addRow(2, 1, 5, 1);
            return random;
        };
        open();
    }
};

TEST_F(GemZahlWindowTest, ShowsItsTitleAndAllFiveGroups)
{
    open();
    EXPECT_EQ(window->objectName(), "GemZahl");
    EXPECT_EQ(window->windowTitle(), "Gemischte Zahlen");
    EXPECT_EQ(label("Titel"), "      Gemischte Zahlen");
    EXPECT_TRUE(enabledBoxes().empty()) << "all boxes are disabled until Start";
    for (int index = 0; index < exercises::fractionBoxCount; ++index)
        EXPECT_FALSE(box(index)->isHidden()) << index;
}

TEST_F(GemZahlWindowTest, AWholePageTypedAtTheKeyboardFillsTheAskedBoxes)
{
    open();
    choose("Option3");
    startStop();
    for (int page = 1; page <= 2; ++page) {
        for (int row = 0; row < drill::rowsPerPage; ++row) {
            const bool mixedShown = !text(BoxGroup::Whole, row).isEmpty();
            const std::vector<int> typedInto = answerRow(row);
            EXPECT_EQ(typedInto, mixedShown ? improperBoxes(row) : mixedBoxes(row))
                << "page " << page << " row " << row;
        }
    }
}

TEST_F(GemZahlWindowTest, FocusMovesByFiveThroughTheAskedSide)
{
    openWithScriptedPage();
    startStop();
    EXPECT_EQ(text(BoxGroup::RightNumerator, 0), "17");
    EXPECT_EQ(text(BoxGroup::Whole, 1), "3");

    // Row 0 takes boxes 0, 5 and 10, and row 1 takes boxes 16 and 21; row 2 shows a mixed number,
    // so its right numerator, box 17, opens next.
    EXPECT_EQ(answerRow(0), mixedBoxes(0));
    EXPECT_EQ(answerRow(1), improperBoxes(1));
    EXPECT_EQ(openBox(), 17);
}

TEST_F(GemZahlWindowTest, AWrongMixedNumberEmptiesItsThreeBoxesAndReopensTheWholeNumber)
{
    openWithScriptedPage();
    startStop();
    enter("3");
    enter("2");
    EXPECT_EQ(mark(0), ShownMark::Empty) << "no judgement before the last box";
    enter("7");

    EXPECT_EQ(mark(0), ShownMark::Wrong);
    EXPECT_EQ(state().errorCount, 1);
    for (const int index : mixedBoxes(0))
        EXPECT_EQ(box(index)->text(), "") << index;
    EXPECT_EQ(text(BoxGroup::RightNumerator, 0), "17");
    EXPECT_EQ(text(BoxGroup::RightDenominator, 0), "5");
    EXPECT_EQ(openBox(), 0);

    EXPECT_EQ(answerRow(0), mixedBoxes(0));
    EXPECT_EQ(mark(0), ShownMark::Right);
}

TEST_F(GemZahlWindowTest, AWrongImproperFractionEmptiesBothBoxesAndReopensTheNumerator)
{
    openWithScriptedPage();
    startStop();
    answerRow(0);
    // 34/10 has the value of 17/5 yet is marked wrong: the typed numbers are judged, not the value
    // they make.
    enter("34");
    enter("10");

    EXPECT_EQ(mark(1), ShownMark::Wrong);
    EXPECT_EQ(text(BoxGroup::RightNumerator, 1), "");
    EXPECT_EQ(text(BoxGroup::RightDenominator, 1), "");
    EXPECT_EQ(text(BoxGroup::Whole, 1), "3");
    EXPECT_EQ(openBox(), 16);
}

TEST_F(GemZahlWindowTest, EnterOnAnEmptyBoxDoesNotAdvanceTheRow)
{
    openWithScriptedPage();
    startStop();
    enter("3");
    // Return on the empty left numerator keeps focus there without judging the row.
    QTest::keyClick(box(BoxGroup::LeftNumerator, 0), Qt::Key_Return);
    EXPECT_EQ(openBox(), 5);
    EXPECT_EQ(mark(0), ShownMark::Empty);
    EXPECT_EQ(state().errorCount, 0);
}

TEST_F(GemZahlWindowTest, StopMidRowKeepsThePartialEntryOnScreen)
{
    open();
    choose("Option2");
    startStop();
    answerRow(0);
    const int firstBoxOfRow1 = enter("1");
    startStop();

    EXPECT_TRUE(enabledBoxes().empty());
    EXPECT_EQ(box(firstBoxOfRow1)->text(), "1");
}

} // namespace
