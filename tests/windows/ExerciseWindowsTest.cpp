// What every exercise window of the menu must do alike: keep one size, show every number
// whole, read clearly, answer to the keyboard and to screen readers.

#include "WindowFakes.h"
#include "drill/NumberText.h"
#include "ui/Announcer.h"
#include "ui/AnswerBox.h"
#include "ui/ExerciseWindow.h"
#include "ui/Marks.h"
#include "windows/Catalogue.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using testing_support::WindowTestServices;

// Every window of the catalogue, by its menu entry.
std::vector<const windows::ExerciseEntry*> catalogueEntries()
{
    // The entries are collected in catalogue order, and INSTANTIATE_TEST_SUITE_P runs one instance
    // of every test for each entry. Pointers rather than copies are kept, so each test parameter
    // refers to the catalogue's own entry.
    std::vector<const windows::ExerciseEntry*> entries;
    for (const windows::ExerciseEntry& entry : windows::catalogue())
        entries.push_back(&entry);
    return entries;
}

// An expected value as the pupil types it: a value that reads the same to ten and to twelve
// digits is an exact decimal, free of the floating-point noise of its computation. Any other
// (an estimate's 42,0289855072…) is never typed in full.
std::optional<QString> typedAnswer(double expected)
{
    // The value is rounded to 10 significant digits and to 12, and the two results are compared.
    // For example, 0.30000000000000004 becomes 0.3 both ways and is typed as 0.3. In contrast, 2/3
    // gives 0.6666666667 against 0.666666666667, so the pupil never types it and the function
    // returns nullopt.
    const double exact = QString::number(expected, 'g', 10).toDouble();
    if (exact != QString::number(expected, 'g', 12).toDouble())
        return std::nullopt;
    // The rounded value is formatted, not the raw double, so trailing noise such as …0000004 never
    // reaches the typed text.
    return QString::fromStdString(drill::toLocaleText(exact));
}

// The boxes the pupil fills in a row when every entry is right, in the order they open.
std::vector<int> askedBoxes(
    const drill::Exercise& exercise, const drill::Page& page, std::vector<std::string> texts, int row)
{
    // The replay starts at the box the exercise opens for this row. The right value is written
    // into the by-value copy of texts, so the caller's page stays untouched, and then judge
    // decides which box comes next.
    std::vector<int> asked { exercise.openingBox(page, row) };
    // The loop is bounded by one step per box. It stops at the first verdict that is not NextBox,
    // such as a finished row, and the box that gave that verdict stays in the list.
    for (std::size_t step = 0; step < texts.size(); ++step) {
        const int box = asked.back();
        const auto at = static_cast<std::size_t>(box);
        // The 12-digit rounding matches the upper bound in typedAnswer, so the text that is judged
        // is what a pupil would enter, not the raw double.
        texts[at] = drill::toLocaleText(QString::number(page.expected.at(at), 'g', 12).toDouble());
        const drill::Verdict verdict = exercise.judge(page, row, box, texts);
        if (verdict.kind != drill::Verdict::Kind::NextBox)
            break;
        asked.push_back(verdict.nextBox);
    }
    return asked;
}

// Each test opens the entry's window with fake services and waits until the window is exposed, so
// geometry and focus are real before the body runs. The helpers find widgets by object name, so a
// renamed widget comes back null.
class ExerciseWindows : public ::testing::TestWithParam<const windows::ExerciseEntry*> {
protected:
    void SetUp() override
    {
        // The unique_ptr takes ownership of the window openWindow returns and deletes it at
        // teardown.
        window.reset(windows::openWindow(*GetParam(), services.forWindow()));
        window->show();
        // An assertion failing in SetUp skips the test body, so no test runs against a window that
        // never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // findChild searches the whole widget tree and returns null when no child has that type and
    // name.
    template <typename Widget = QWidget> Widget* child(const QString& name) const
    {
        return window->findChild<Widget*>(name);
    }
    QPushButton* startStop() const { return child<QPushButton>(QStringLiteral("StartStop")); }
    ui::AnswerBox* box(int index) const
    {
        // The index is appended to the name, so box(2) looks up "Zahl3_2".
        return child<ui::AnswerBox>(QStringLiteral("Zahl3_%1").arg(index));
    }
    // The count comes from the exercise's declared page shape, not from counting widgets.
    int boxCount() const { return window->exercise().settings().pageShape.boxCount; }
    const drill::WindowView& view() const { return window->engine().view(); }
    // The timeout signal is invoked through the meta-object system, so one tick runs at once
    // without waiting for the timer's interval.
    void tick() const { QMetaObject::invokeMethod(child<QTimer>(QStringLiteral("Timer1")), "timeout"); }

    // The difficulties and variants the pupil can choose in this window.
    int difficulties() const { return child<QRadioButton>(QStringLiteral("Option4")) ? 4 : 3; }
    int variants() const
    {
        const auto* list = child<QComboBox>(QStringLiteral("cmbAuswahl"));
        // A missing or hidden list counts as one variant, so the loops over variants still run
        // once, with variant 0.
        return list && !list->isHidden() ? list->count() : 1;
    }
    void choose(int difficulty, int variant) const
    {
        // A real mouse click checks the button along the same path the pupil uses.
        QTest::mouseClick(child<QRadioButton>(QStringLiteral("Option%1").arg(difficulty)), Qt::LeftButton);
        if (variants() > 1) {
            auto* list = child<QComboBox>(QStringLiteral("cmbAuswahl"));
            // setCurrentIndex does not emit activated, because only a user's choice emits it, so
            // the signal is emitted by hand to run the window's reaction to a choice.
            list->setCurrentIndex(variant);
            emit list->activated(variant);
        }
    }
    // The text a right answer shows once Enter has normalised it.
    std::string rightAnswer(int index) const
    {
        // at() throws std::out_of_range for an index past the expected values, so a bad index
        // fails the test instead of reading out of range.
        return drill::toLocaleText(view().page.expected.at(static_cast<std::size_t>(index)));
    }

    // Types the right answer into each box the open row asks, as the pupil does.
    void answerOpenRowRight()
    {
        // The answers start from the engine's current row, so repeated calls carry on where the
        // round stands. The boxes come from the view's current texts, so numbers already given
        // stay in place.
        const int row = window->engine().state().rowIndex;
        for (const int index : askedBoxes(window->exercise(), view().page, view().boxTexts, row)) {
            // Each answer goes in as key clicks and is confirmed with Return, so both the key
            // filter and the Enter handling run.
            QTest::keyClicks(box(index), QString::fromStdString(rightAnswer(index)));
            QTest::keyClick(box(index), Qt::Key_Return);
        }
    }

    // Types a number far off into each box of the open row until the row is judged wrong.
    void answerOpenRowWrong()
    {
        // The error count is remembered, so the loop ends as soon as the engine registers one more
        // error. The loop is also capped at boxCount tries.
        const int errors = window->engine().state().errorCount;
        for (int box = 0; box < boxCount() && window->engine().state().errorCount == errors; ++box) {
            // The number is typed into whichever box is open after the previous Return, because a
            // wrong entry may open a different box.
            QTest::keyClicks(this->box(view().openBox), QStringLiteral("1234567"));
            QTest::keyClick(this->box(view().openBox), Qt::Key_Return);
        }
    }

    WindowTestServices services;
    std::unique_ptr<ui::ExerciseWindow> window;
};

// The function returns true when the text's advance width in the control's own font is at most the
// room for text. For a plain widget, that room is the width of the contents rectangle.
bool fits(const QWidget& control, const QString& text)
{
    int room = control.contentsRect().width();
    // For a line edit, the room is the style's contents rectangle for a default-width frame, less
    // the inner margins and the box's own text margins. For example, a rectangle 60 wide with text
    // margins of 1 and 1 leaves 60 − 4 − 2 = 54 pixels.
    if (const auto* box = qobject_cast<const QLineEdit*>(&control)) {
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
        // Two pixels on each side: the horizontal margin a line edit keeps inside its contents
        // rectangle.
        constexpr int innerMargins = 2 * 2;
        room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width() - innerMargins
            - box->textMargins().left() - box->textMargins().right();
    }
    return control.fontMetrics().horizontalAdvance(text) <= room;
}

// Keys typed into an open box of the windows of whole numbers: digits and backspace only.
struct TypedKeys {
    // The three fields are the keys typed in one go, the text the box must then hold, and that
    // text after one Backspace.
    QString keys;
    QString kept;
    QString afterBackspace;
};
// Only the windows named here get the written-out check. The key is the frame's window name: for
// GemZahl, typing "3,.-q1" must leave "31", and Backspace then leaves "3".
const std::map<QString, TypedKeys> typedKeysByWindow {
    { QStringLiteral("kuerzen"),
        { QStringLiteral("1,.-a2x 3"), QStringLiteral("123"), QStringLiteral("12") } },
    { QStringLiteral("GemZahl"), { QStringLiteral("3,.-q1"), QStringLiteral("31"), QStringLiteral("3") } },
};

TEST_P(ExerciseWindows, TypedKeysPassTheWindowsKeyFilter)
{
    // Start opens a box for typing.
    QTest::mouseClick(startStop(), Qt::LeftButton);
    ui::AnswerBox* open = box(view().openBox);
    const QString keys = QStringLiteral("1a.-,5 ");
    QString kept;
    // The expected text is built from the window's own key filter. For example, if only digits
    // pass and '.' and ',' both become commas, the expected text is "1,,5".
    for (const QChar key : keys) {
        switch (window->exercise().settings().keyFilter.classify(key.unicode()).action) {
        case drill::KeyAction::Pass:
            kept += key;
            break;
        case drill::KeyAction::TypeComma:
            kept += QLatin1Char(',');
            break;
        case drill::KeyAction::Discard:
            break;
        }
    }
    // Real key events must produce the same text, which shows the box applies exactly that filter.
    QTest::keyClicks(open, keys);
    EXPECT_EQ(open->text(), kept);

    // A window's own keys, written out: what the box holds then and after a backspace.
    const auto written = typedKeysByWindow.find(GetParam()->frame.windowName);
    // A window with no written-out entry ends the test here.
    if (written == typedKeysByWindow.end())
        return;
    // The box is emptied first, so the written keys are checked from a blank start.
    open->clear();
    QTest::keyClicks(open, written->second.keys);
    EXPECT_EQ(open->text().toStdString(), written->second.kept.toStdString());
    QTest::keyClick(open, Qt::Key_Backspace);
    EXPECT_EQ(open->text().toStdString(), written->second.afterBackspace.toStdString());
}

TEST_P(ExerciseWindows, StopRecordsTheRoundAndTheCloseBoxEndsOneOnlyWhereTheWindowSaysSo)
{
    // One row is answered right, so the round has something to record.
    QTest::mouseClick(startStop(), Qt::LeftButton);
    answerOpenRowRight();
    ASSERT_EQ(view().marks[0], drill::Mark::Right);
    // A second click on the same button stops the round.
    QTest::mouseClick(startStop(), Qt::LeftButton);
    for (int index = 0; index < boxCount(); ++index)
        EXPECT_FALSE(box(index)->isEnabled()) << "Zahl3_" << index;
    EXPECT_TRUE(child(QStringLiteral("Option1"))->isEnabled());
    // The label names the difficulty of the round just ended, which is 1 because no other
    // difficulty was chosen.
    EXPECT_EQ(child<QLabel>(QStringLiteral("TextSchluss"))->text(), QStringLiteral("Schwierigkeitsgrad 1"));
    const drill::WindowSettings& settings = window->exercise().settings();
    ASSERT_EQ(services.scores.records.size(), 1u);
    // A record must begin with the fake date, eight spaces, the score label and "1)". rfind at
    // position 0 tests only this prefix.
    const std::string recordStart
        = services.date.date + drill::spaces(8) + std::string(settings.scoreLabel) + "1)";
    EXPECT_EQ(services.scores.records[0].rfind(recordStart, 0), 0u) << services.scores.records[0];

    // A second round is started and left running, so the close decides its fate.
    QTest::mouseClick(startStop(), Qt::LeftButton);
    answerOpenRowRight();
    // The test owns the window, so closing must not delete it.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->close();
    // With closeEndsRound set, closing records the second round and stops it. Otherwise only the
    // first record exists and the round keeps running.
    EXPECT_EQ(services.scores.records.size(), settings.closeEndsRound ? 2u : 1u);
    EXPECT_EQ(window->engine().state().running, !settings.closeEndsRound);
}

TEST_P(ExerciseWindows, KeepOneSizeAndTheirButtonsInPlaceFromCreationToAfterTheSummary)
{
    // The size and the button's position are taken before the first Start, as the window was
    // created.
    const QSize created = window->size();
    const QPoint startStopPlace = startStop()->mapTo(window.get(), QPoint());
    QTest::mouseClick(startStop(), Qt::LeftButton);
    ASSERT_TRUE(window->engine().state().running);
    EXPECT_EQ(window->size(), created);
    EXPECT_EQ(startStop()->mapTo(window.get(), QPoint()), startStopPlace) << "Zurück hid";
    const int open = view().openBox;
    QTest::keyClicks(box(open), QString::fromStdString(rightAnswer(open)));
    QTest::keyClick(box(open), Qt::Key_Return);
    // The fake clock is moved far forward, so the summary reports a long time and its text is at
    // its widest.
    services.clock.advance(6001);
    QTest::mouseClick(startStop(), Qt::LeftButton);
    // The summary text must exist, so its layout has happened before the size is compared.
    ASSERT_FALSE(view().summary.levelTimeText.empty());
    EXPECT_EQ(window->size(), created) << "after a summary of a hundred minutes";
    EXPECT_EQ(startStop()->mapTo(window.get(), QPoint()), startStopPlace);
}

TEST_P(ExerciseWindows, ShowEveryNumberOfTheirPagesWhole)
{
    // The fixed seed produces the same pages on every run, so a failure repeats.
    drill::MersenneRandom random(5);
    constexpr int pagesPerChoice = 300;
    for (int difficulty = 1; difficulty <= difficulties(); ++difficulty)
        for (int variant = 0; variant < variants(); ++variant) {
            // Every pair of difficulty and variant is tried. A window with Option4 and three
            // variants measures 4 × 3 × 300 = 3600 pages.
            choose(difficulty, variant);
            // A round lays the window out for its variant.
            QTest::mouseClick(startStop(), Qt::LeftButton);
            // The round is stopped at once, so no running round changes the window while the test
            // generates pages itself.
            QTest::mouseClick(startStop(), Qt::LeftButton);
            for (int page = 0; page < pagesPerChoice; ++page) {
                // Pages come straight from the exercise with the test's random source. They are
                // only measured against the widgets and never shown through the engine.
                const drill::Page shown = window->exercise().generatePage({ difficulty, variant }, random);
                // labels maps each column to one text per row, and each text is measured against
                // the label at that column and row.
                for (const auto& [column, texts] : shown.labels)
                    for (int row = 0; row < drill::rowsPerPage; ++row) {
                        const QLabel* label = window->taskRows().pageLabelAt(column, row);
                        const QString text = QString::fromStdString(texts[static_cast<std::size_t>(row)]);
                        ASSERT_TRUE(fits(*label, text))
                            << label->objectName().toStdString() << " cuts off " << text.toStdString();
                    }
                for (int index = 0; index < boxCount(); ++index) {
                    const QString given
                        = QString::fromStdString(shown.boxTexts.at(static_cast<std::size_t>(index)));
                    ASSERT_TRUE(fits(*box(index), given))
                        << "Zahl3_" << index << " cuts off " << given.toStdString();
                }
                // For every row, each box the pupil would fill is checked against the answer as
                // typed. Answers that typedAnswer refuses are skipped, because nobody types them
                // whole.
                for (int row = 0; row < drill::rowsPerPage; ++row)
                    for (const int index : askedBoxes(window->exercise(), shown, shown.boxTexts, row)) {
                        const auto typed = typedAnswer(shown.expected.at(static_cast<std::size_t>(index)));
                        if (typed) {
                            ASSERT_TRUE(fits(*box(index), *typed))
                                << "Zahl3_" << index << " cuts off the answer " << typed->toStdString()
                                << " at difficulty " << difficulty << ", variant " << variant;
                        }
                    }
            }
        }
}

TEST_P(ExerciseWindows, ShowGivenNumbersAndConfirmedAnswersBlackOnWhite)
{
    QTest::mouseClick(startStop(), Qt::LeftButton);
    for (int index = 0; index < boxCount(); ++index) {
        // Given numbers and confirmed answers sit in disabled boxes, so it is the Disabled colours
        // that must be black on white.
        const QPalette& colours = box(index)->palette();
        EXPECT_EQ(colours.color(QPalette::Disabled, QPalette::Text), QColor(Qt::black)) << index;
        EXPECT_EQ(colours.color(QPalette::Disabled, QPalette::Base), QColor(Qt::white)) << index;
    }
}

TEST_P(ExerciseWindows, EnterOnTheFocusedStartStartsARound)
{
    // Nothing has been clicked yet, so the window itself must put the focus on Start.
    EXPECT_EQ(window->focusWidget(), startStop()) << "Start has the focus when the window opens";
    // Focus is set by hand, so Return reaches the button even if the check above fails.
    startStop()->setFocus();
    QTest::keyClick(startStop(), Qt::Key_Return);
    EXPECT_TRUE(window->engine().state().running);
    // Starting a round must move the keyboard focus into the open box.
    EXPECT_EQ(QApplication::focusWidget(), box(view().openBox));
}

TEST_P(ExerciseWindows, JudgeTextThatAScreenReaderPlacedAndNeverWriteOverIt)
{
    QTest::mouseClick(startStop(), Qt::LeftButton);
    const int open = view().openBox;
    // Text is inserted through the accessibility interface, as an assistive tool would insert it,
    // so no key event or key filter runs.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box(open));
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->editableTextInterface(), nullptr);
    const QString placed = QString::fromStdString(rightAnswer(open));
    accessible->editableTextInterface()->insertText(0, placed);
    ASSERT_EQ(box(open)->text(), placed);
    // A timer tick must leave the placed text as it is.
    tick();
    EXPECT_EQ(box(open)->text(), placed) << "a tick later";

    QTest::keyClick(box(open), Qt::Key_Return);
    // Either the open box moved or the first row got a mark; both show that Enter used the placed
    // text.
    const bool judged = view().openBox != open || view().marks[0] != drill::Mark::Empty;
    EXPECT_TRUE(judged) << "Enter took the placed answer";
}

TEST_P(ExerciseWindows, NameTheirBoxesMarksLevelAndTimeForScreenReaders)
{
    QTest::mouseClick(startStop(), Qt::LeftButton);
    const int open = view().openBox;
    EXPECT_TRUE(box(open)->accessibleName().startsWith(QStringLiteral("Aufgabe 1: ")))
        << box(open)->accessibleName().toStdString();
    QTest::keyClicks(box(open), QStringLiteral("1234567"));
    // The clock advances and a tick follows, so the time bar has dropped below full.
    services.clock.advance(10);
    tick();
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(child(QStringLiteral("Picture1")));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->valueInterface(), nullptr);
    // The value is read the way a screen reader reads it. A value strictly between 0 and 100 means
    // some time has run down, but not all of it.
    const int left = bar->valueInterface()->currentValue().toInt();
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 100);
    EXPECT_EQ(child(QStringLiteral("NrSeite"))->accessibleName(), QStringLiteral("Erreichte Stufe 1"));

    // The text is cleared and typed again, then confirmed, so the row is judged.
    box(open)->clear();
    QTest::keyClicks(box(open), QStringLiteral("1234567"));
    QTest::keyClick(box(open), Qt::Key_Return);
    // Up to three more wrong entries go into whichever box opens, stopping once row 0 has a mark.
    for (int more = 0; more < 3 && view().marks[0] == drill::Mark::Empty; ++more) {
        QTest::keyClicks(box(view().openBox), QStringLiteral("1234567"));
        QTest::keyClick(box(view().openBox), Qt::Key_Return);
    }
    ASSERT_EQ(view().marks[0], drill::Mark::Wrong);
    EXPECT_EQ(child(QStringLiteral("imgJN_0"))->accessibleName(), QStringLiteral("falsch"));
}

TEST_P(ExerciseWindows, TabReachesTheCheckedDifficultyOnly)
{
    window->show();
    window->activateWindow();
    // Key clicks need an active window for Tab to move the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The lambda tabs on from Start for up to 40 steps and stops on coming back to Start. It
    // collects each radio button it reaches.
    const auto tabbedTo = [this] {
        std::vector<QString> reached;
        startStop()->setFocus();
        for (int step = 0; step < 40; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == startStop())
                break;
            if (qobject_cast<QRadioButton*>(QApplication::focusWidget()))
                reached.push_back(QApplication::focusWidget()->objectName());
        }
        return reached;
    };
    // Only the checked button of the group is a tab stop: Option1 at first, and Option2 once it
    // has been clicked.
    EXPECT_EQ(tabbedTo(), std::vector<QString> { QStringLiteral("Option1") });
    QTest::mouseClick(child<QRadioButton>(QStringLiteral("Option2")), Qt::LeftButton);
    EXPECT_EQ(tabbedTo(), std::vector<QString> { QStringLiteral("Option2") });
    // The arrow keys still move among the buttons, and check the one they reach.
    child(QStringLiteral("Option2"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), child(QStringLiteral("Option3")));
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("Option3"))->isChecked());
}

TEST_P(ExerciseWindows, ADifficultyCheckedByAScreenReadersToggleIsTheRoundsDifficulty)
{
    QAccessibleInterface* second = QAccessible::queryAccessibleInterface(child(QStringLiteral("Option2")));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->text(QAccessible::Name), QStringLiteral("Schwierigkeitsgrad 2"));
    ASSERT_NE(second->actionInterface(), nullptr);
    // The toggle action is what a screen reader triggers. The round that starts next must use
    // difficulty 2, both in the engine's state and on the generated page.
    second->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    ASSERT_TRUE(child<QRadioButton>(QStringLiteral("Option2"))->isChecked());

    QTest::mouseClick(startStop(), Qt::LeftButton);
    EXPECT_EQ(window->engine().state().difficulty, 2);
    EXPECT_EQ(view().page.selection.difficulty, 2);
}

TEST_P(ExerciseWindows, NameTheirChoicesForScreenReaders)
{
    for (int difficulty = 1; difficulty <= difficulties(); ++difficulty) {
        const QString name = child(QStringLiteral("Option%1").arg(difficulty))->accessibleName();
        // Each name must start with its difficulty's number and may say more after it.
        EXPECT_TRUE(name.startsWith(QStringLiteral("Schwierigkeitsgrad %1").arg(difficulty)))
            << name.toStdString();
    }
    // Only a visible list with more than one entry needs a name.
    if (variants() > 1) {
        EXPECT_FALSE(child(QStringLiteral("cmbAuswahl"))->accessibleName().isEmpty());
    }
}

TEST_P(ExerciseWindows, AreWindowsToScreenReaders)
{
    // The top-level window must report the Window role to screen readers.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.get())->role(), QAccessible::Window);
}

// A round answered right at the keyboard: every row is marked right once done, every page raises
// the level by one and starts without marks, and the seventh ends the round at level 8 with the
// focus on Start and the boxes closed.
TEST_P(ExerciseWindows, ARoundAnsweredRightClimbsAPageALevelToLevelEight)
{
    // The pixmap cache keys are compared, so the check holds only when the label shows the
    // right-mark picture itself.
    const auto markedRight = [this](int row) {
        const QLabel* mark = child<QLabel>(QStringLiteral("imgJN_%1").arg(row));
        return mark->pixmap().cacheKey() == ui::rightMarkPicture().cacheKey();
    };
    QTest::mouseClick(startStop(), Qt::LeftButton);
    for (int page = 1; page <= 7; ++page) {
        EXPECT_EQ(child<QLabel>(QStringLiteral("NrSeite"))->text(), QString::number(page));
        for (int row = 0; row < drill::rowsPerPage; ++row) {
            answerOpenRowRight();
            // The last row of a page is not checked, because finishing it turns the page and
            // clears the marks.
            if (row < drill::rowsPerPage - 1) {
                EXPECT_TRUE(markedRight(row)) << "page " << page << " row " << row;
            }
        }
        if (page < 7) {
            EXPECT_FALSE(markedRight(0)) << "page " << page + 1 << " starts without marks";
        }
    }
    EXPECT_EQ(child<QLabel>(QStringLiteral("NrSeite"))->text(), "8");
    // 35 is the number of rows answered: seven pages of rowsPerPage rows each.
    EXPECT_EQ(window->engine().state().correctCount, 35);
    EXPECT_EQ(window->engine().state().errorCount, 0);
    EXPECT_EQ(startStop()->text(), "Start");
    EXPECT_EQ(window->focusWidget(), startStop());
    EXPECT_FALSE(child(QStringLiteral("Zurück"))->isHidden());
    for (int index = 0; index < boxCount(); ++index)
        EXPECT_FALSE(box(index)->isEnabled()) << "box " << index;
}

TEST_P(ExerciseWindows, TheFocusGoesStraightFromBoxToBoxAndToStartAtTheEnd)
{
    QTest::mouseClick(startStop(), Qt::LeftButton);
    std::vector<QWidget*> focused;
    const QObject listening; // ends the connection with the test's own variables
    // Each widget that gains the focus is recorded, in order.
    QObject::connect(qApp, &QApplication::focusChanged, &listening,
        [&focused](QWidget*, QWidget* now) { focused.push_back(now); });
    answerOpenRowRight();
    QTest::mouseClick(startStop(), Qt::LeftButton);
    ASSERT_FALSE(focused.empty());
    // The last focus change must go to Start, and every earlier one to an answer box, so no other
    // control took the focus in between.
    EXPECT_EQ(focused.back(), startStop());
    focused.pop_back();
    for (QWidget* widget : focused)
        EXPECT_TRUE(qobject_cast<ui::AnswerBox*>(widget))
            << "the focus passed " << widget->objectName().toStdString();
}

// What a screen reader says at once, wherever the focus is; the desktop tests hear Orca say it.
TEST_P(ExerciseWindows, SayEveryVerdictNewLevelAndTheEndOfTheRound)
{
    // lastSaid returns the most recent announcement.
    const auto said = [this] { return window->findChild<ui::Announcer*>()->lastSaid().toStdString(); };
    QTest::mouseClick(startStop(), Qt::LeftButton);
    answerOpenRowWrong();
    ASSERT_EQ(window->engine().state().errorCount, 1);
    // Where the row starts again at another box, emptied, that box's reading comes along.
    const std::string verdict = "falsch, noch einmal, Zeit verkürzt";
    const std::string reading = box(view().openBox)->accessibleName().toStdString();
    // The announcement is either the bare verdict or the verdict followed by the reading of the
    // box now open.
    EXPECT_TRUE(said() == verdict || said() == verdict + ", " + reading) << said();
    // Answering every row right finishes the page and raises the level to 2.
    for (int row = 0; row < drill::rowsPerPage; ++row)
        answerOpenRowRight();
    ASSERT_EQ(window->engine().state().level, 2);
    // The new page's first task comes with the new level: the screen reader does not say the
    // box's name when the box takes the focus, because its text was emptied just before.
    const QString firstTask = box(view().openBox)->accessibleName();
    EXPECT_TRUE(firstTask.startsWith(QStringLiteral("Aufgabe 1: "))) << firstTask.toStdString();
    EXPECT_EQ(said(), "richtig, Stufe 2, " + firstTask.toStdString());
    QTest::mouseClick(startStop(), Qt::LeftButton);
    ASSERT_EQ(window->focusWidget(), startStop());
    const QString summary
        = QString::fromStdString(view().summary.levelTimeText + " " + view().summary.countsText);
    // Stopping the round must announce the level and time text and the counts text, joined by a
    // single space.
    EXPECT_EQ(said(), summary.toStdString());
}

// On any screen, however small or scaled, the window stays within it and every control can
// be scrolled into view. Run on small screens by CTest; on the usual test screen nothing scrolls.
TEST_P(ExerciseWindows, ShowsEverythingOnTheScreenItOpensOn)
{
    // The available geometry leaves out the screen's reserved areas. The frame, including its
    // decorations, must fit inside it.
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_LE(window->frameGeometry().width(), screen.width());
    EXPECT_LE(window->frameGeometry().height(), screen.height());
    QTest::mouseClick(startStop(), Qt::LeftButton);
    EXPECT_TRUE(testing_support::isInView(box(view().openBox))) << "the open box is in view";
    for (const char* name : { "Titel", "Text3", "StartStop", "Textschluss3", "Picture1", "imgJN_4" }) {
        QWidget* control = child(QString::fromLatin1(name));
        // A control this window lacks is skipped by the null check.
        EXPECT_TRUE(!control || testing_support::canBeShownWhole(control))
            << name << " cannot be brought into view";
    }
}

// Where the screen is too small for the whole window, only the task rows scroll: the title, the
// time bar, the choice of difficulty, the level and the buttons stay on the screen all round.
TEST_P(ExerciseWindows, KeepsItsControlsInViewWhileTheRowsScroll)
{
    QTest::mouseClick(startStop(), Qt::LeftButton);
    const QRect screen = window->screen()->availableGeometry();
    for (const char* name : { "Titel", "Text3", "Picture1", "Option1", "NrSeite", "StartStop", "Zurück" }) {
        // fromUtf8 is used because "Zurück" has a non-ASCII letter. Each fixed control must lie
        // outside the scrolling part and sit wholly on the available screen.
        const QWidget* control = child(QString::fromUtf8(name));
        if (!control)
            continue;
        EXPECT_FALSE(testing_support::scrolls(control)) << name << " can scroll out of view";
        EXPECT_TRUE(screen.contains(QRect(control->mapToGlobal(QPoint()), control->size())))
            << name << " is not on the screen";
    }
}

// Each test is named after its entry's action text, so a failure names the menu action. Google
// Test requires these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Menu, ExerciseWindows, ::testing::ValuesIn(catalogueEntries()),
    [](const auto& info) { return info.param->action.toStdString(); });

} // namespace
