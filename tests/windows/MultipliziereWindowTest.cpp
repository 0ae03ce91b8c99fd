
/*
 * Tests the Multipliziere window straight through its widgets. Each row shows Zahl1_, the sign RZ_
 * and Zahl2_, takes its answer in Zahl3_ and shows a mark when its imgJN_ label holds a pixmap.
 * The fixture builds the window from services when it is constructed, and SetUp stops its timer
 * and shows it. The test clock moves only when services.clock.advance is called. Answers are
 * computed from the labels as shown, so each test works for any drawn page.
 */
#include "NamedChild.h"
#include "TypedNumbers.h"
#include "WindowFakes.h"
#include "drill/NumberText.h"
#include "ui/AnswerBox.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using drill::parseLocaleNumber;
using drill::toLocaleText;

QString indexed(const char* name, int index)
{
    // indexed("Zahl3", 2) gives "Zahl3_2".
    return QString::fromLatin1(name) + '_' + QString::number(index);
}

class MultipliziereWindowTest : public ::testing::Test {
protected:
    template <typename Widget = QWidget> Widget* child(const QString& name) const
    {
        return testing_support::namedChild<Widget>(*window, name);
    }
    QString text(const QString& name) const { return child<QLabel>(name)->text(); }
    ui::AnswerBox* focusedBox() const { return qobject_cast<ui::AnswerBox*>(window->focusWidget()); }
    bool markShown(int row) const { return !child<QLabel>(indexed("imgJN", row))->pixmap().isNull(); }

    // The answer of a row, worked out from its labels as the pupil sees them.
    double answerOf(int row) const
    {
        const double first = parseLocaleNumber(text(indexed("Zahl1", row)).toStdString());
        const double second = parseLocaleNumber(text(indexed("Zahl2", row)).toStdString());
        // Only the sign label "  / ", spaces included, means division; any other sign multiplies.
        return text(indexed("RZ", row)) == "  / " ? first / second : first * second;
    }
    QString answerTextOf(int row) const { return QString::fromStdString(toLocaleText(answerOf(row))); }
    // The answer as a pupil types it: always in decimals, as the boxes take no "E" and no "-".
    QString typedAnswerOf(int row) const { return testing_support::typedDecimals(answerOf(row)); }

    void type(const QString& typed)
    {
        // Keys go to whichever answer box has focus, as a pupil would type them.
        ui::AnswerBox* box = focusedBox();
        ASSERT_NE(box, nullptr);
        QTest::keyClicks(box, typed);
    }
    void answer(const QString& typed)
    {
        type(typed);
        QTest::keyClick(focusedBox(), Qt::Key_Return);
    }
    void select(const char* option) { QTest::mouseClick(child<QRadioButton>(option), Qt::LeftButton); }
    void startStop() { QTest::mouseClick(child<QPushButton>("StartStop"), Qt::LeftButton); }

    void SetUp() override
    {
        // The bar is refreshed by key presses alone, so a test reads exactly what a key did.
        child<QTimer>("Timer1")->stop();
        window->show();
    }

    // services is declared before window, so it is built first and openWindow can use it.
    testing_support::WindowTestServices services;
    std::unique_ptr<ui::ExerciseWindow> window
        = testing_support::openWindow(QStringLiteral("Multipliziere"), services);
};

TEST_F(MultipliziereWindowTest, NamesItsControlsAndOffersLargeNumbers)
{
    EXPECT_EQ(window->objectName(), "Multipliziere");
    EXPECT_EQ(window->windowTitle(), "Multiplizieren und Dividieren");
    EXPECT_EQ(text("Text3"), "Multiplizieren und Dividieren");
    EXPECT_EQ(child<QRadioButton>("Option4")->text(), "große Zahlen");
    EXPECT_TRUE(child<QRadioButton>("Option1")->isChecked());
    EXPECT_EQ(text("Label4_4"), " = ");
}

TEST_F(MultipliziereWindowTest, AWholePageAnsweredByKeyRaisesTheLevel)
{
    select("Option3");
    startStop();
    const QString firstPageRow0 = text("Zahl1_0") + text("RZ_0") + text("Zahl2_0");

    for (int row = 0; row < drill::rowsPerPage; ++row) {
        // Only the current row's box is enabled, checked before each answer.
        ASSERT_EQ(focusedBox(), child(indexed("Zahl3", row)));
        for (int other = 0; other < drill::rowsPerPage; ++other)
            EXPECT_EQ(child(indexed("Zahl3", other))->isEnabled(), other == row);
        const QString sign = text(indexed("RZ", row));
        EXPECT_TRUE(sign == "  * " || sign == "  / ") << sign.toStdString();

        answer(typedAnswerOf(row));

        // The fifth answer turns the page, so mark and text are checked on the other rows only.
        if (row < drill::rowsPerPage - 1) {
            EXPECT_TRUE(markShown(row)) << "row " << row;
            EXPECT_EQ(child<QLineEdit>(indexed("Zahl3", row))->text(), answerTextOf(row));
        }
    }

    // After five right answers page 2 shows, the marks are cleared, focus returns to row 0, and
    // row 0 holds a new task.
    EXPECT_EQ(text("NrSeite"), "2");
    EXPECT_EQ(window->engine().state().correctCount, 5);
    EXPECT_EQ(window->engine().state().errorCount, 0);
    EXPECT_EQ(focusedBox(), child(indexed("Zahl3", 0)));
    for (int row = 0; row < drill::rowsPerPage; ++row)
        EXPECT_FALSE(markShown(row)) << "row " << row;
    EXPECT_NE(text("Zahl1_0") + text("RZ_0") + text("Zahl2_0"), firstPageRow0);
}

TEST_F(MultipliziereWindowTest, OnlyThePointLeavesTheTimeBarAsItWas)
{
    startStop();
    ASSERT_DOUBLE_EQ(window->engine().state().pageBudget, 150);
    const auto barHeight = [this] { return child(QStringLiteral("Zeitbalken"))->height(); };
    services.clock.advance(60);

    type(".");
    // "." does not refresh the bar, so it stays full at 220 pixels, 3300 twips at 15 twips a
    // pixel, although 60 s have passed.
    EXPECT_EQ(barHeight(), 220) << "3300 twips";

    type("5");
    // "5" refreshes it: 3300 * (150 - 60) / 150 = 1980 twips, or 132 pixels.
    EXPECT_EQ(barHeight(), 132) << "60 of 150 s used: 1980 twips";

    services.clock.advance(15);
    // "-" is not taken into the box but still refreshes the bar: 3300 * 75 / 150 = 1650 twips, or
    // 110 pixels; the typed point shows as a comma.
    type("-");
    EXPECT_EQ(barHeight(), 110) << "75 of 150 s used: 1650 twips";
    EXPECT_EQ(focusedBox()->text(), ",5");
}

TEST_F(MultipliziereWindowTest, EnterOnTwoCommasJudgesNothing)
{
    startStop();
    ui::AnswerBox* box = focusedBox();

    // The points show as "1,5,", and with two commas Enter brings no mark, no error and no change
    // of focus.
    answer("1.5.");

    EXPECT_EQ(box->text(), "1,5,");
    EXPECT_FALSE(markShown(0));
    EXPECT_EQ(window->engine().state().errorCount, 0);
    EXPECT_EQ(focusedBox(), box);
}

TEST_F(MultipliziereWindowTest, AWrongAnswerEmptiesTheBoxAndKeepsTheRow)
{
    startStop();
    ui::AnswerBox* box = focusedBox();
    const QString task = text("Zahl1_0") + text("RZ_0") + text("Zahl2_0");

    // The right digits with one more: never the same text, whatever the task.
    answer(typedAnswerOf(0) + "1");

    // A wrong answer empties the box and shows the mark, and focus stays for another try.
    EXPECT_EQ(box->text(), "");
    EXPECT_TRUE(markShown(0));
    EXPECT_EQ(window->engine().state().errorCount, 1);
    EXPECT_EQ(focusedBox(), box);
    EXPECT_EQ(text("Zahl1_0") + text("RZ_0") + text("Zahl2_0"), task);

    answer(typedAnswerOf(0));
    EXPECT_EQ(focusedBox(), child(indexed("Zahl3", 1)));
    EXPECT_EQ(window->engine().state().correctCount, 1);
}

TEST_F(MultipliziereWindowTest, ScreenReadersSayTheOperationInWords)
{
    startStop();
    for (int row = 0; row < drill::rowsPerPage; ++row) {
        const bool division = text(indexed("RZ", row)) == "  / ";
        // The accessible name reads the sign as "mal" or "geteilt durch", while the screen shows *
        // or /.
        const QString task = QStringLiteral("Aufgabe %1: %2 %3 %4 =")
                                 .arg(row + 1)
                                 .arg(text(indexed("Zahl1", row)), division ? "geteilt durch" : "mal",
                                     text(indexed("Zahl2", row)));
        EXPECT_EQ(child(indexed("Zahl3", row))->accessibleName(), task);
        EXPECT_TRUE(text(indexed("RZ", row)).contains(division ? '/' : '*')) << "the screen shows the sign";
    }
}

} // namespace
