/*
 * Builds and updates the frame of an exercise window around its task area: the title, the time bar
 * beside the rows, the difficulty buttons and variant list, the level display with Start/Stop and
 * Zurück, and three summary lines. The constructor lays these out in one fixed-size column and
 * then reserves room for the longest texts a round can bring, so later calls to show only change
 * texts, colours, enabled states and visibility. What the pupil chooses or presses leaves as
 * signals, and fitRowsIntoRoom may afterwards turn the task area into a scrolled view.
 */
#include "ui/FrameChrome.h"

#include "drill/ScoreRecord.h"
#include "ui/KeyButton.h"
#include "ui/Labels.h"
#include "ui/Palette.h"
#include "ui/ScreenFit.h"
#include "ui/TimeBar.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace ui {

namespace {
constexpr double titlePointSize = 18;
constexpr double controlPointSize = 13.5;
// Point sizes for the frame's sans font; the variant list is set two points smaller than the other
// controls.
constexpr double variantPointSize = controlPointSize - 2;
constexpr double summaryPointSize = 13.5;
constexpr int gapBeforeTimeBar = 20;
constexpr int gapBeforeLevel = 32;
constexpr int levelMinimumWidth = 48;
constexpr int levelPadding = 6;
constexpr int buttonMinimumWidth = 110;
// A page has five rows: a fifth of the rows' height shows about one.
constexpr int rowsPerPage = 5;

QLabel* sansLabel(QWidget* parent, const QString& name, const QString& text, double pointSize,
    const QColor& colour = Qt::black)
{
    return makeLabel(parent, name, text, sansFont(pointSize), colour);
}

// The longest summary a round can bring: 99 minutes still fit one line, a second is kept for
// longer rounds; the counts are 16-bit.
drill::RoundSummary longestSummary()
{
    // 99 * 60 + 59 is 5999 seconds, 99 minutes 59 seconds; both counts become 32767, the largest
    // int16_t, so composeSummary yields the widest texts that reserveRoomForEveryRound then
    // measures.
    constexpr double longestOneLineRound = 99 * 60 + 59;
    drill::RoundResult longest;
    longest.level = drill::finalLevel;
    longest.duration = longestOneLineRound;
    longest.correctCount = longest.errorCount = std::numeric_limits<std::int16_t>::max();
    return drill::composeSummary(longest);
}
// "Schwierigkeitsgrad 2", or "Schwierigkeitsgrad 4: Schätzen" for a button with a word.
QString difficultyName(int difficulty, const QString& caption)
{
    QString name = QStringLiteral("Schwierigkeitsgrad %1").arg(difficulty);
    // A caption that is just its own number adds nothing to the name, so only a worded caption is
    // appended.
    if (caption != QString::number(difficulty))
        name += QStringLiteral(": ") + caption;
    return name;
}
} // namespace

FrameChrome::FrameChrome(QWidget* window, const FrameDescription& description, QWidget* taskArea)
    : QObject(window)
    , taskArea_(taskArea)
{
    // The fixed-size constraint makes the window take its layout's size hint; the rows and the
    // time bar share one row, with the time bar pinned to the top.
    auto* layout = new QVBoxLayout(window);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(
        sansLabel(window, description.titleName, description.titleText, titlePointSize, titleBlue));

    auto* rowsAndBar = new QHBoxLayout;
    rowsAndBar->addWidget(taskArea);
    rowsAndBar->addSpacing(gapBeforeTimeBar);
    timeBar_ = new TimeBar(window);
    rowsAndBar->addWidget(timeBar_, 0, Qt::AlignTop);
    layout->addLayout(rowsAndBar);

    auto* controls = new QHBoxLayout;
    controls->addWidget(buildSelection(window, description));
    controls->addSpacing(gapBeforeLevel);
    controls->addStretch();
    controls->addWidget(buildLevelAndButtons(window));
    layout->addLayout(controls);

    buildSummary(window);
    for (QLabel* line : summary_)
        layout->addWidget(line);
    reserveRoomForEveryRound();
}

QWidget* FrameChrome::buildSelection(QWidget* window, const FrameDescription& description)
{
    auto* selection = new QWidget(window);
    auto* column = new QVBoxLayout(selection);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(sansLabel(
        selection, QStringLiteral("Text1"), QStringLiteral("Schwierigkeitsgrad"), controlPointSize));

    auto* buttons = new QHBoxLayout;
    auto* group = new QButtonGroup(selection);
    // Three numbered difficulties always exist; a fourth appears only when the description gives
    // its caption, and each button's group id is its difficulty, 1 to 4.
    QStringList captions { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3") };
    if (!description.option4Caption.isEmpty())
        captions << description.option4Caption;
    for (int index = 0; index < captions.size(); ++index) {
        auto* option = new QRadioButton(captions[index], selection);
        option->setObjectName(QStringLiteral("Option") + QString::number(index + 1));
        option->setAccessibleName(difficultyName(index + 1, captions[index]));
        option->setFont(sansFont(controlPointSize));
        group->addButton(option, index + 1);
        buttons->addWidget(option);
        options_.push_back(option);
    }
    // Checked before the group's signal is connected, so the starting difficulty 1 emits no
    // difficultyChosen; for the same reason the focus policies are set here by hand.
    options_.front()->setChecked(true);
    keepTabOnCheckedDifficulty();
    // However a button becomes checked (mouse, keyboard, a screen reader's action or code), the
    // round follows it.
    connect(group, &QButtonGroup::idToggled, this, [this](int difficulty, bool checked) {
        keepTabOnCheckedDifficulty();
        if (checked)
            emit difficultyChosen(difficulty);
    });
    column->addLayout(buttons);

    // The caption over the list is shown or hidden together with the list, so neither stands
    // alone.
    const bool listShown = description.variantsVisible && !description.variants.empty();
    if (!description.variantsCaption.isEmpty()) {
        QLabel* caption
            = sansLabel(selection, QStringLiteral("Text4"), description.variantsCaption, controlPointSize);
        caption->setAlignment(Qt::AlignCenter);
        caption->setVisible(listShown);
        column->addWidget(caption);
    }
    variants_ = new QComboBox(selection);
    variants_->setObjectName(QStringLiteral("cmbAuswahl"));
    variants_->setAccessibleName(QStringLiteral("Aufgabenart"));
    variants_->setFont(sansFont(variantPointSize));
    for (const drill::NamedVariant& variant : description.variants)
        variants_->addItem(
            QString::fromUtf8(variant.caption.data(), static_cast<qsizetype>(variant.caption.size())),
            variant.id);
    // Selected before currentIndexChanged is connected, so the initial variant sends no
    // variantChosen; an id not in the list makes findData return -1 and leaves the list with no
    // current entry.
    variants_->setCurrentIndex(variants_->findData(description.initialVariant));
    variants_->setVisible(listShown);
    // Emits the id stored as the entry's data, not its position in the list.
    connect(variants_, &QComboBox::currentIndexChanged, this,
        [this](int index) { emit variantChosen(variants_->itemData(index).toInt()); });
    column->addWidget(variants_);
    return selection;
}

QWidget* FrameChrome::buildLevelAndButtons(QWidget* window)
{
    auto* panel = new QWidget(window);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(
        sansLabel(panel, QStringLiteral("Text2"), QStringLiteral("Erreichte  Stufe :"), controlPointSize), 0,
        0);
    // The level display stays empty until the first view arrives; its grey background needs
    // autoFillBackground, while showLevel later recolours only its text.
    level_ = sansLabel(panel, QStringLiteral("NrSeite"), {}, titlePointSize);
    level_->setAutoFillBackground(true);
    level_->setAlignment(Qt::AlignCenter);
    level_->setMinimumWidth(levelMinimumWidth);
    // One line high whatever the panel beside it needs, so the level reads as a small display.
    level_->setFixedHeight(level_->fontMetrics().height() + 2 * level_->frameWidth() + levelPadding);
    QPalette grey = level_->palette();
    grey.setColor(QPalette::Window, levelGrey);
    level_->setPalette(grey);
    grid->addWidget(level_, 0, 1);

    startStop_ = new KeyButton(QStringLiteral("Start"), panel);
    startStop_->setObjectName(QStringLiteral("StartStop"));
    back_ = new KeyButton(QStringLiteral("Zurück"), panel);
    back_->setObjectName(QStringLiteral("Zurück"));
    // Both buttons get the same font and a minimum width of 110 pixels.
    for (QPushButton* button : { startStop_, back_ }) {
        button->setFont(sansFont(controlPointSize));
        button->setMinimumWidth(buttonMinimumWidth);
    }
    grid->addWidget(startStop_, 1, 0);
    grid->addWidget(back_, 1, 1);
    // Clicks are passed on unchanged as the chrome's own signals.
    connect(startStop_, &QPushButton::clicked, this, &FrameChrome::startStopPressed);
    connect(back_, &QPushButton::clicked, this, &FrameChrome::backPressed);
    return panel;
}

void FrameChrome::buildSummary(QWidget* window)
{
    const std::array<QString, 3> names { QStringLiteral("TextSchluss"), QStringLiteral("Textschluss2"),
        QStringLiteral("Textschluss3") };
    for (std::size_t line = 0; line < summary_.size(); ++line)
        summary_[line] = sansLabel(window, names[line], {}, summaryPointSize, titleBlue);
}

// Room for the longest texts any round can bring, so that the window keeps one size for its
// whole life and nothing moves under the pupil's mouse.
void FrameChrome::reserveRoomForEveryRound()
{
    reserveWidthFor(level_, { QString::number(drill::finalLevel) });
    const drill::RoundSummary longest = longestSummary();
    reserveWidthFor(summary_[1], { QString::fromStdString(longest.levelTimeText) });
    reserveWidthFor(summary_[2], { QString::fromStdString(longest.countsText) });
    // A round of a hundred minutes or more wraps onto the second line kept for it. Empty or
    // not, each line keeps its height, so the controls above never shift.
    summary_[1]->setWordWrap(true);
    for (QLabel* line : summary_) {
        const int lines = line == summary_[1] ? 2 : 1;
        line->setFixedHeight(lines * line->fontMetrics().lineSpacing() + 2 * line->margin());
    }
    // Zurück is hidden in some views; keeping its room stops the grid from closing up around
    // Start/Stop.
    keepRoomWhenHidden(back_);
}

void FrameChrome::fitRowsIntoRoom(QSize roomLeft)
{
    // A negative room in a direction means the window is larger than the screen that way; with
    // both non-negative the rows stay as they are.
    const bool scrollsDown = roomLeft.height() < 0;
    const bool scrollsAcross = roomLeft.width() < 0;
    if (!scrollsDown && !scrollsAcross)
        return;
    const QSize rows = taskArea_->sizeHint();
    // The rows and the time bar share one layout row, so the height that row takes is that of the
    // taller.
    const int rowHeight = std::max(rows.height(), timeBar_->height());
    // A scroll bar in one direction takes room the other way, where there is room for it.
    const int bar = scrollBarExtent(taskArea_);
    // Worked example: rows 400×500, time bar 520 high, roomLeft (50, −120), bar 16: only
    // scrollsDown holds, so width is min(416, 450) = 416 and height min(500, 400) = 400.
    const QSize shown(std::min(rows.width() + (scrollsDown ? bar : 0), rows.width() + roomLeft.width()),
        std::min(rows.height() + (scrollsAcross ? bar : 0), rowHeight + roomLeft.height()));
    // Below a fifth of the rows' height, about one row of a page, or below half their width, the
    // rows are left unscrolled and the window falls back on scrolling as a whole.
    if (shown.height() < rows.height() / rowsPerPage || shown.width() < rows.width() / 2)
        return;
    // In the example the time bar shortens from 520 to 400, the height of the scrolled rows.
    timeBar_->fitHeight(std::min(timeBar_->height(), shown.height()));
    scrolledInPlace(taskArea_, shown);
}

// Tab enters the group of difficulty buttons at the checked one, so that a screen reader says
// the chosen difficulty once; the arrow keys move among them.
void FrameChrome::keepTabOnCheckedDifficulty()
{
    for (QRadioButton* option : options_)
        option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void FrameChrome::show(const drill::WindowView& view)
{
    timeBar_->display(view.timeLeft, view.colourLevel);
    showLevel(view);
    // The difficulty buttons and the variant list are enabled and disabled together from one flag
    // of the view.
    for (QRadioButton* option : options_)
        option->setEnabled(view.selectionEnabled);
    variants_->setEnabled(view.selectionEnabled);
    setTextIfChanged(startStop_, view.startStopCaption);
    // Its place stays reserved through keepRoomWhenHidden, so hiding it moves nothing.
    back_->setVisible(view.backVisible);
    setTextIfChanged(summary_[0], view.summary.selectionText);
    setTextIfChanged(summary_[1], view.summary.levelTimeText);
    setTextIfChanged(summary_[2], view.summary.countsText);
}

void FrameChrome::showLevel(const drill::WindowView& view)
{
    setTextIfChanged(level_, view.levelText);
    const QString levelName = QStringLiteral("Erreichte Stufe ") + QString::fromStdString(view.levelText);
    // Set only when it differs, for the same reason as setTextIfChanged: an unchanged name is not
    // announced again.
    if (level_->accessibleName() != levelName)
        level_->setAccessibleName(levelName);
    // The text colour follows the view's colour level on every call; the grey background set at
    // construction stays.
    QPalette palette = level_->palette();
    palette.setColor(QPalette::WindowText, levelColour(view.colourLevel));
    level_->setPalette(palette);
}

} // namespace ui
