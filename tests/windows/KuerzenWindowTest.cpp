
/*
 * Drives the kuerzen window, where each row shows a fraction and a target denominator and asks for
 * the numerator that makes both equal. The asked box is the right numerator, box 15 + row, and the
 * whole-number boxes are hidden. answerOf works the answer out from the shown numbers, so tests
 * need no scripted draws. SetUp opens the window, and each test presses Start before typing.
 */
#include "WindowDriver.h"

#include <QPointer>

namespace {

using exercises::BoxGroup;

class KuerzenWindowTest : public testing_support::WindowDriver {
protected:
    KuerzenWindowTest()
        : WindowDriver(QStringLiteral("kuerzen"))
    {
    }

    void SetUp() override { open(); }

    // The missing numerator, computed from the row as shown: num/den = answer/target.
    QString answerOf(int row) const
    {
        // Cross-multiplies with integer division: 3/4 to denominator 12 gives 3 * 12 / 4 = 9.
        const int answer = number(BoxGroup::LeftNumerator, row) * number(BoxGroup::RightDenominator, row)
            / number(BoxGroup::LeftDenominator, row);
        return QString::number(answer);
    }
    // With the denominator fixed only one numerator is right, so one more is always wrong.
    QString wrongAnswerOf(int row) const { return QString::number(answerOf(row).toInt() + 1); }
};

TEST_F(KuerzenWindowTest, ShowsItsTitleAndHidesTheWholeNumbers)
{
    EXPECT_EQ(window->objectName(), "kuerzen");
    EXPECT_EQ(window->windowTitle(), "Kürzen / Erweitern");
    EXPECT_EQ(label("Titel"), " Kürze/Erweitere auf den angegebenen Nenner!");
    EXPECT_TRUE(enabledBoxes().empty()) << "all boxes are disabled until Start";
    startStop();
    for (int row = 0; row < drill::rowsPerPage; ++row) {
        EXPECT_TRUE(box(BoxGroup::Whole, row)->isHidden());
        EXPECT_EQ(label(QStringLiteral("Label1_%1").arg(row)), "  =");
        EXPECT_FALSE(box(BoxGroup::RightNumerator, row)->isHidden());
        // Each right numerator sits inside the frmZeiten frame.
        EXPECT_TRUE(child(QStringLiteral("frmZeiten"))->isAncestorOf(box(BoxGroup::RightNumerator, row)));
    }
}

TEST_F(KuerzenWindowTest, ScreenReadersHearTheFractionsAndTheAskedPart)
{
    startStop();
    const int open = openBox();
    ASSERT_EQ(exercises::groupOf(open), BoxGroup::RightNumerator);
    const QString task = QString("Aufgabe 1: %1/%2 = ?/%3, Zähler")
                             .arg(text(BoxGroup::LeftNumerator, 0), text(BoxGroup::LeftDenominator, 0),
                                 text(BoxGroup::RightDenominator, 0));
    EXPECT_EQ(box(open)->accessibleName(), task);
    EXPECT_TRUE(box(BoxGroup::LeftDenominator, 0)->accessibleName().endsWith(", Nenner"));
}

TEST_F(KuerzenWindowTest, AWholePageTypedAtTheKeyboardFillsTheAskedBoxes)
{
    choose("Option3");
    startStop();
    for (int page = 1; page <= 2; ++page) {
        for (int row = 0; row < drill::rowsPerPage; ++row) {
            ASSERT_EQ(openBox(), 15 + row) << "page " << page;
            EXPECT_FALSE(text(BoxGroup::LeftNumerator, row).isEmpty());
            EXPECT_FALSE(text(BoxGroup::LeftDenominator, row).isEmpty());
            EXPECT_FALSE(text(BoxGroup::RightDenominator, row).isEmpty());
            EXPECT_EQ(enter(answerOf(row)), 15 + row);
        }
    }
    // After two full pages a fresh page shows, so row 0's answer box is empty again.
    EXPECT_EQ(text(BoxGroup::RightNumerator, 0), "");
}

TEST_F(KuerzenWindowTest, LeadingZerosAreDroppedOnEnter)
{
    startStop();
    // Leading zeros are accepted, and the box then shows the answer without them.
    EXPECT_EQ(enter("00" + answerOf(0)), 15);
    EXPECT_EQ(mark(0), ShownMark::Right);
    EXPECT_EQ(text(BoxGroup::RightNumerator, 0), answerOf(0));
}

TEST_F(KuerzenWindowTest, AWrongAnswerEmptiesTheBoxAndKeepsTheTask)
{
    startStop();
    ASSERT_EQ(enter(answerOf(0)), 15);
    const QString numerator = text(BoxGroup::LeftNumerator, 1);
    const QString target = text(BoxGroup::RightDenominator, 1);

    EXPECT_EQ(enter(wrongAnswerOf(1)), 16);

    EXPECT_EQ(mark(1), ShownMark::Wrong);
    EXPECT_EQ(text(BoxGroup::RightNumerator, 1), "");
    // After a wrong answer focus stays on the same box and the row keeps its given numbers.
    EXPECT_EQ(openBox(), 16);
    EXPECT_EQ(text(BoxGroup::LeftNumerator, 1), numerator);
    EXPECT_EQ(text(BoxGroup::RightDenominator, 1), target);
    EXPECT_EQ(state().errorCount, 1);
    EXPECT_EQ(enter(answerOf(1)), 16);
    EXPECT_EQ(mark(1), ShownMark::Right);
    EXPECT_EQ(openBox(), 17);
}

TEST_F(KuerzenWindowTest, EnterOnAnEmptyBoxDoesNothing)
{
    startStop();
    const double pageStart = state().pageStart;
    // Return on an empty box counts as nothing: no mark, no error and the page start time left
    // unchanged.
    QTest::keyClick(box(BoxGroup::RightNumerator, 0), Qt::Key_Return);
    EXPECT_EQ(mark(0), ShownMark::Empty);
    EXPECT_EQ(state().errorCount, 0);
    EXPECT_EQ(state().pageStart, pageStart) << "no time penalty";
    EXPECT_EQ(openBox(), 15);
}

} // namespace
