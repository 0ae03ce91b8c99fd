#pragma once

#include "NamedChild.h"
#include "WindowFakes.h"
#include "drill/NumberText.h"
#include "exercises/BoxGroups.h"
#include "ui/AnswerBox.h"
#include "ui/Marks.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace testing_support {

// Drives an exercise window through its widgets, as the pupil does; the group helpers serve the
// windows whose boxes come in groups of five.
class WindowDriver : public ::testing::Test {
protected:
    explicit WindowDriver(QString windowName)
        : windowName_(std::move(windowName))
    {
    }

    void open()
    {
        window = testing_support::openWindow(windowName_, services);
        window->show();
    }

    template <typename Widget = QWidget> Widget* child(const QString& name) const
    {
        return testing_support::namedChild<Widget>(*window, name);
    }

    ui::AnswerBox* box(int index) const
    {
        return child<ui::AnswerBox>(QStringLiteral("Zahl3_%1").arg(index));
    }
    // A box by its group of five and its row, for any window's group names.
    template <typename Group> ui::AnswerBox* box(Group group, int row) const
    {
        return box(exercises::boxOf(group, row));
    }
    template <typename Group> QString text(Group group, int row) const { return box(group, row)->text(); }
    template <typename Group> int number(Group group, int row) const { return text(group, row).toInt(); }
    int boxCount() const { return static_cast<int>(window->engine().view().boxTexts.size()); }
    QString label(const QString& name) const { return child<QLabel>(name)->text(); }

    // The box that takes input: the one enabled box, which must also hold the focus.
    int openBox() const
    {
        const std::vector<int> open = enabledBoxes();
        EXPECT_LE(open.size(), 1u) << "only one box may be enabled";
        if (open.size() != 1)
            return -1;
        EXPECT_EQ(window->focusWidget(), box(open.front())) << "the open box has the focus";
        return open.front();
    }

    std::vector<int> enabledBoxes() const
    {
        std::vector<int> enabled;
        for (int index = 0; index < boxCount(); ++index)
            if (box(index)->isEnabled())
                enabled.push_back(index);
        return enabled;
    }

    // Types into the open box and confirms; returns the box it typed into.
    int enter(const QString& typed)
    {
        const int index = openBox();
        if (index < 0) {
            ADD_FAILURE() << "no open box for " << typed.toStdString();
            return index;
        }
        QTest::keyClicks(box(index), typed);
        QTest::keyClick(box(index), Qt::Key_Return);
        return index;
    }

    // Whether the box shows `shown` whole: its advance fits the room the style leaves for text.
    static bool fitsInto(const ui::AnswerBox* answer, const QString& shown)
    {
        constexpr int innerMargin = 2; // QLineEdit keeps this much on each side of its text
        QStyleOptionFrame option;
        option.initFrom(answer);
        option.lineWidth = answer->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, answer);
        const QRect room = answer->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, answer)
                               .marginsRemoved(answer->textMargins());
        return answer->fontMetrics().horizontalAdvance(shown) <= room.width() - 2 * innerMargin;
    }

    enum class ShownMark { Empty, Right, Wrong };
    ShownMark mark(int row) const
    {
        const qint64 shown = child<QLabel>(QStringLiteral("imgJN_%1").arg(row))->pixmap().cacheKey();
        if (shown == ui::rightMarkPicture().cacheKey())
            return ShownMark::Right;
        if (shown == ui::wrongMarkPicture().cacheKey())
            return ShownMark::Wrong;
        return ShownMark::Empty;
    }

    void choose(const QString& option) { QTest::mouseClick(child<QRadioButton>(option), Qt::LeftButton); }
    // Picks an entry of `cmbAuswahl` with the keyboard, from the top of the list.
    void chooseVariant(int index)
    {
        auto* list = child<QComboBox>(QStringLiteral("cmbAuswahl"));
        QTest::keyClick(list, Qt::Key_Home);
        for (int step = 0; step < index; ++step)
            QTest::keyClick(list, Qt::Key_Down);
    }
    void startStop() { QTest::mouseClick(child<QPushButton>(QStringLiteral("StartStop")), Qt::LeftButton); }

    const drill::RoundState& state() const { return window->engine().state(); }

    // The start of the score record up to the level, which the window's label and gap decide.
    std::string recordStart(const std::string& labelWithSelection, int gap, int level) const
    {
        return services.date.date + drill::spaces(8) + labelWithSelection + drill::spaces(gap)
            + std::to_string(level) + " ";
    }

    WindowTestServices services;
    std::unique_ptr<ui::ExerciseWindow> window;

private:
    QString windowName_;
};

} // namespace testing_support
