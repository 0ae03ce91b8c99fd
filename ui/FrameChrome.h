#pragma once

#include "drill/Exercise.h"
#include "drill/RoundEngine.h"

#include <QObject>
#include <QString>

#include <array>
#include <span>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ui {

class TimeBar;

// What sets one exercise window's frame apart from the others.
struct FrameDescription {
    QString windowName; // objectName, e.g. "Addiere"
    QString caption; // window title
    // The title label's objectName: "Titel", but "Text3" in the windows of operand rows, whose
    // controls have always been named so.
    QString titleName = QStringLiteral("Titel");
    QString titleText;
    QString option4Caption = {}; // empty when the window has three difficulties
    std::span<const drill::NamedVariant> variants = {}; // the entries of `cmbAuswahl`; none for no list
    QString variantsCaption = {}; // a caption over the list (`Text4`); empty for none
    bool variantsVisible = true;
    int initialVariant = 0;
};

// Everything of an exercise window around its task rows: the title, the time bar, the choice
// of difficulty and variant, the level, Start/Stop and Zurück, and the three summary lines.
// It lays them out around the rows' area and shows the round's state; what the pupil chooses
// or presses goes out through its signals.
class FrameChrome final : public QObject {
    Q_OBJECT
public:
    FrameChrome(QWidget* window, const FrameDescription& description, QWidget* taskArea);

    QPushButton* startStop() const { return startStop_; }
    void show(const drill::WindowView& view);
    // On a screen too small for the whole window, where `roomLeft` is negative: the task rows
    // scroll and the time bar beside them shortens by as much as the window is too large, so
    // that the title, the choices, the level and the buttons stay in view. Nothing changes
    // where the rows would have to shrink below one row for that.
    void fitRowsIntoRoom(QSize roomLeft);

signals:
    void difficultyChosen(int difficulty);
    void variantChosen(int variant);
    void startStopPressed();
    void backPressed();

private:
    void keepTabOnCheckedDifficulty();
    QWidget* buildSelection(QWidget* window, const FrameDescription& description);
    QWidget* buildLevelAndButtons(QWidget* window);
    void buildSummary(QWidget* window);
    void reserveRoomForEveryRound();
    void showLevel(const drill::WindowView& view);

    QWidget* taskArea_;
    TimeBar* timeBar_ = nullptr;
    std::vector<QRadioButton*> options_;
    QComboBox* variants_ = nullptr;
    QLabel* level_ = nullptr;
    QPushButton* startStop_ = nullptr;
    QPushButton* back_ = nullptr;
    std::array<QLabel*, 3> summary_ {};
};

} // namespace ui
