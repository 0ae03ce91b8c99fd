
/*
 * Drives the "Addiere" exercise window through its real widgets. The fixture opens the window with
 * fake services, clicks Start and types into whichever answer box has focus. answerOf recomputes
 * each row's answer from the Zahl1_, RZ_ and Zahl2_ labels, so the tests need no knowledge of the
 * drawn numbers. The tests cover a whole round played to page 8 and the accessible names that
 * screen readers hear. They also cover entries that are ignored or rejected, a trailing minus
 * sign, and the time bar shrinking as the fake clock moves on.
 */
#include "NamedChild.h"
#include "WindowFakes.h"
#include "drill/NumberText.h"
#include "ui/AnswerBox.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using drill::parseLocaleNumber;

class AddiereWindowTest : public ::testing::Test {
protected:
    // Looks up a widget of the window by object name through testing_support::namedChild, as the
    // given Widget type.
    template <typename Widget = QWidget> Widget* child(const QString& name) const
    {
        return testing_support::namedChild<Widget>(*window, name);
    }
    QString text(const QString& name) const { return child<QLabel>(name)->text(); }
    // Null whenever focus is not on an AnswerBox, for example when it rests on StartStop after a
    // round.
    ui::AnswerBox* focusedBox() const { return qobject_cast<ui::AnswerBox*>(window->focusWidget()); }

    // The answer of a row, computed from its labels as the pupil sees them.
    QString answerOf(int row) const
    {
        const auto value = [&](const QString& name) {
            // Labels such as "Zahl1_3" are parsed in the locale format, where a comma is the
            // decimal point.
            return parseLocaleNumber(text(name + QString("_%1").arg(row)).toStdString());
        };
        // RZ_ holds the row's sign. After trimming, anything other than "-" is treated as plus.
        const bool minus = text(QString("RZ_%1").arg(row)).trimmed() == "-";
        const double result = minus ? value("Zahl1") - value("Zahl2") : value("Zahl1") + value("Zahl2");
        // The result goes back through toLocaleText so the typed text has the form the box
        // expects.
        return QString::fromStdString(drill::toLocaleText(result));
    }
    void answer(const QString& typed)
    {
        ui::AnswerBox* box = focusedBox();
        // An ASSERT here only returns from this helper; the calling test carries on.
        ASSERT_NE(box, nullptr);
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Shown before each test, because the focus and visibility checks need a shown window.
    void SetUp() override { window->show(); }
    void start() { QTest::mouseClick(child<QPushButton>("StartStop"), Qt::LeftButton); }

    testing_support::WindowTestServices services;
    // gtest builds a fresh fixture for each test, so every test gets its own window and services.
    std::unique_ptr<ui::ExerciseWindow> window
        = testing_support::openWindow(QStringLiteral("Addiere"), services);
};

TEST_F(AddiereWindowTest, AWholeRoundPlayedWithTheKeyboardEndsAtLevelEight)
{
    // Option2 picks difficulty 2, which the closing text later reports as "Schwierigkeitsgrad 2".
    QTest::mouseClick(child<QRadioButton>("Option2"), Qt::LeftButton);
    start();
    EXPECT_FALSE(child<QRadioButton>("Option1")->isEnabled());
    EXPECT_TRUE(child("Zurück")->isHidden());
    // Seven pages of five rows make 35 answers. They take the round to page 8, where it ends.
    for (int page = 1; page <= 7; ++page) {
        EXPECT_EQ(text("NrSeite"), QString::number(page));
        for (int row = 0; row < 5; ++row) {
            // Only the current row's Zahl3_ box is enabled and focused. A right answer followed by
            // Enter moves focus to the next row's box.
            ASSERT_EQ(focusedBox(), child("Zahl3_" + QString::number(row)));
            for (int other = 0; other < 5; ++other)
                EXPECT_EQ(child("Zahl3_" + QString::number(other))->isEnabled(), other == row);
            answer(answerOf(row));
            if (row < 4) {
                EXPECT_FALSE(child<QLabel>("imgJN_" + QString::number(row))->pixmap().isNull());
            }
        }
    }
    EXPECT_EQ(text("NrSeite"), "8");
    EXPECT_EQ(child<QPushButton>("StartStop")->text(), "Start");
    EXPECT_EQ(window->focusWidget(), child("StartStop"));
    EXPECT_FALSE(child("Zurück")->isHidden());
    EXPECT_TRUE(child<QRadioButton>("Option1")->isEnabled());
    for (int box = 0; box < 5; ++box)
        EXPECT_FALSE(child("Zahl3_" + QString::number(box))->isEnabled());
    EXPECT_EQ(text("TextSchluss"), "Schwierigkeitsgrad 2");
    EXPECT_EQ(text("Textschluss3"), "Du hast 35 Aufgaben mit 0 Fehler(n) bearbeitet.");
    // The round writes one score record, holding the exercise name with its difficulty, 22 blanks,
    // then the level reached.
    ASSERT_EQ(services.scores.records.size(), 1u);
    EXPECT_NE(services.scores.records[0].find("Addieren (2)" + drill::spaces(22) + "8"), std::string::npos);
}

// The screen shows signs; speech would pass over them, so the name says them in words.
QString inWords(QString shown)
{
    // For example, "+" becomes "plus", "-" becomes "minus", "-12" becomes "minus 12", and any
    // other text is kept as it is.
    if (shown == "+")
        return "plus";
    if (shown.startsWith('-'))
        return shown.size() == 1 ? "minus" : "minus " + shown.mid(1);
    return shown;
}

TEST_F(AddiereWindowTest, ScreenReadersHearEachBoxsTask)
{
    start();
    for (int row = 0; row < 5; ++row) {
        const QString row_ = "_" + QString::number(row);
        // RZ_ may hold blanks around its sign, hence the trim.
        const QString sign = text("RZ" + row_).trimmed();
        ASSERT_TRUE(sign == "+" || sign == "-") << "the screen shows the sign: " << sign.toStdString();
        // For example, row 0 showing 5, "-" and -12 must be named "Aufgabe 1: 5 minus minus 12 =".
        const QString task
            = QString("Aufgabe %1: %2 %3 %4 =")
                  .arg(row + 1)
                  .arg(inWords(text("Zahl1" + row_)), inWords(sign), inWords(text("Zahl2" + row_)));
        // Compared as std::string so that gtest can print both sides on a mismatch.
        EXPECT_EQ(child("Zahl3" + row_)->accessibleName().toStdString(), task.toStdString());
    }
}

TEST_F(AddiereWindowTest, EnterOnALoneMinusDoesNothing)
{
    start();
    ui::AnswerBox* box = focusedBox();
    // A lone "-" is no number. Enter leaves the text as it is, shows no mark, counts no error and
    // keeps focus.
    QTest::keyClicks(box, "-");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), "-");
    EXPECT_TRUE(child<QLabel>("imgJN_0")->pixmap().isNull());
    EXPECT_EQ(window->engine().state().errorCount, 0);
    EXPECT_EQ(focusedBox(), box);
}

TEST_F(AddiereWindowTest, AWrongAnswerEmptiesTheBoxAndTheRowStaysOpen)
{
    start();
    ui::AnswerBox* box = focusedBox();
    const QString wrong
        = QString::fromStdString(drill::toLocaleText(parseLocaleNumber(answerOf(0).toStdString()) + 1));
    answer(wrong);
    EXPECT_EQ(box->text(), "");
    // The wrong answer empties the box, yet the mark picture is set.
    EXPECT_FALSE(child<QLabel>("imgJN_0")->pixmap().isNull());
    EXPECT_EQ(focusedBox(), box);
    // The right answer with "00" appended must be accepted, because focus then moves on to row 1.
    answer(answerOf(0) + "00");
    EXPECT_EQ(focusedBox(), child("Zahl3_1"));
}

TEST_F(AddiereWindowTest, ATrailingMinusIsReadAsTheSign)
{
    start();
    ui::AnswerBox* box = focusedBox();
    QString right = answerOf(0);
    // A negative answer such as "-3,5" is typed as "3,5-". The box must rewrite it as "-3,5" and
    // count it right. Positive answers are typed unchanged.
    if (right.startsWith('-'))
        right = right.mid(1) + "-";
    answer(right);
    EXPECT_EQ(box->text(), answerOf(0));
    EXPECT_EQ(window->engine().state().correctCount, 1);
}

TEST_F(AddiereWindowTest, TheVariantListStaysHiddenAndTheBarShrinksOnTicks)
{
    start();
    // cmbAuswahl is the variant list, which this exercise keeps hidden even after Start.
    EXPECT_FALSE(child("cmbAuswahl")->isVisible());
    QWidget* bar = child("Zeitbalken");
    EXPECT_EQ(bar->height(), 220);
    // The fake clock moves 45 s on, and qWait lets the window's tick run. The bar then shows half
    // of its 220 pixels.
    services.clock.advance(45);
    QTest::qWait(1100);
    EXPECT_EQ(bar->height(), 110);
}

} // namespace
