/*
 * Builds the window frame that every exercise shares and ties it to a round engine, which it owns
 * and which holds all round state. The user's inputs go to the engine: keys in the answer boxes,
 * Start/Stop, the difficulty buttons, the variant list and a one-second timer tick. After each of
 * them refresh() reads the engine's view and writes it into the widgets. A subclass first adds its
 * task rows through the protected helpers (addTaskFrame, rowLabel, hintLabel, describeRow,
 * setBoxRole) and then calls finishLayout. finishLayout fixes the window size and runs the first
 * refresh. Screen-reader names for marks, level and answer boxes are rebuilt from the shown texts
 * on every refresh.
 */
#include "ui/ExerciseFrame.h"

#include "ui/AnswerBox.h"
#include "ui/KeyButton.h"
#include "ui/Labels.h"
#include "ui/Marks.h"
#include "ui/TimeBar.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace ui {

namespace {
constexpr double titlePointSize = 18;
constexpr double buttonPointSize = 13.5;
constexpr double summaryPointSize = 13.5;
// The engine's tick runs once per second, each tick followed by a full refresh.
constexpr int tickMilliseconds = 1000;
const QColor titleBlue(0, 0, 192);
const QColor lightGrey(224, 224, 224);

// Joins a column name and a row or box index, e.g. "Zahl3" and 2 give "Zahl3_2"; showPage finds
// labels by the same scheme.
QString indexedName(const QString& name, int index)
{
    return name + QLatin1Char('_') + QString::number(index);
}

QLabel* arialLabel(QWidget* parent, const QString& name, const QString& text, double pointSize,
    const QColor& colour = Qt::black)
{
    return ui::makeLabel(parent, name, text, arialFont(pointSize), colour);
}

QPixmap markPicture(drill::Mark mark)
{
    switch (mark) {
    case drill::Mark::Right:
        return rightMarkPicture();
    case drill::Mark::Wrong:
        return wrongMarkPicture();
    case drill::Mark::Empty:
        break;
    }
    return {};
}

// A control that comes and goes keeps its room, so that its neighbours never move.
void keepRoomWhenHidden(QWidget* control)
{
    QSizePolicy keepRoom = control->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    control->setSizePolicy(keepRoom);
}

// An empty mark gets an empty accessible name, so a screen reader says nothing for a row not yet
// judged.
QString markName(drill::Mark mark)
{
    switch (mark) {
    case drill::Mark::Right:
        return QStringLiteral("richtig");
    case drill::Mark::Wrong:
        return QStringLiteral("falsch");
    case drill::Mark::Empty:
        break;
    }
    return {};
}

// Refresh runs on every key and tick, so text is only written where it differs; unchanged labels
// and boxes are left as they are.
template <typename Widget> void setTextIfChanged(Widget* widget, const std::string& text)
{
    const QString shown = QString::fromStdString(text);
    if (widget->text() != shown)
        widget->setText(shown);
}
} // namespace

// The engine gets references to *exercise_ and *random_, which works only because both members are
// declared before engine_ and so are built first.
ExerciseFrame::ExerciseFrame(std::unique_ptr<drill::Exercise> exercise, const WindowServices& services,
    const FrameDescription& description, QWidget* parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowCloseButtonHint)
    , exercise_(std::move(exercise))
    , random_(services.makeRandom())
    , engine_(std::make_unique<drill::RoundEngine>(*exercise_,
          drill::RoundServices {
              services.clock, services.date, *random_, services.session, services.scores }))
{
    setObjectName(description.windowName);
    setWindowTitle(description.caption);
    setAttribute(Qt::WA_DeleteOnClose);
    // The controls must exist before the engine is told the variant, since later refreshes index
    // into them.
    buildControls(description);
    // The combo box's activated signal fires only on a user choice, so setting its index in
    // buildSelection does not tell the engine; this call does.
    engine_->selectVariant(description.initialVariant);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(tickMilliseconds);
    connect(timer_, &QTimer::timeout, this, [this] {
        engine_->tick();
        refresh();
    });
    timer_->start();
}

ExerciseFrame::~ExerciseFrame() = default;

void ExerciseFrame::buildControls(const FrameDescription& description)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(
        arialLabel(this, description.titleName, description.titleText, titlePointSize, titleBlue));

    auto* rowsAndBar = new QHBoxLayout;
    rowGrid_ = new QGridLayout;
    rowGrid_->setHorizontalSpacing(6);
    rowGrid_->setVerticalSpacing(10);
    rowsAndBar->addLayout(rowGrid_);
    rowsAndBar->addSpacing(20);
    timeBar_ = new TimeBar(this);
    rowsAndBar->addWidget(timeBar_, 0, Qt::AlignTop);
    layout->addLayout(rowsAndBar);

    // One answer box per box the exercise's settings ask for; each stays disabled until the view
    // opens it.
    const int boxCount = exercise_->settings().boxCount;
    for (int box = 0; box < boxCount; ++box) {
        auto* answer = new AnswerBox(this);
        answer->setObjectName(indexedName(QStringLiteral("Zahl3"), box));
        answer->setEnabled(false);
        // The hook returns the engine's verdict to the box (pass, comma or discard) after the
        // window has shown the engine's new state.
        answer->setKeyHook([this, box](char32_t code) {
            const drill::KeyAction action = engine_->keyPressed(box, code);
            refresh();
            return action;
        });
        // Every change counts, not only typed ones: text placed by a screen reader, an on-screen
        // keyboard or dictation is what the pupil sees and so what Enter judges.
        connect(answer, &QLineEdit::textChanged, this,
            [this, box](const QString& text) { engine_->boxEdited(box, text.toStdString()); });
        boxes_.push_back(answer);
    }
    // Sized to the boxes here so that setBoxRole, which uses at(), throws for a box index the
    // exercise does not have.
    boxRoles_.assign(boxes_.size(), {});
    for (int row = 0; row < drill::rowsPerPage; ++row) {
        marks_[row] = new QLabel(this);
        marks_[row]->setObjectName(indexedName(QStringLiteral("imgJN"), row));
        // Every mark label takes the size of the right mark, so switching between right, wrong and
        // empty never resizes it.
        marks_[row]->setFixedSize(rightMarkPicture().deviceIndependentSize().toSize());
    }

    auto* controls = new QHBoxLayout;
    controls->addWidget(buildSelection(description));
    controls->addSpacing(32);
    controls->addStretch();
    controls->addWidget(buildLevelAndButtons());
    layout->addLayout(controls);

    const QStringList summaryNames { QStringLiteral("TextSchluss"), QStringLiteral("Textschluss2"),
        QStringLiteral("Textschluss3") };
    // summary_ holds three labels, matching the three names above.
    for (std::size_t line = 0; line < summary_.size(); ++line) {
        summary_[line]
            = arialLabel(this, summaryNames[static_cast<int>(line)], {}, summaryPointSize, titleBlue);
        layout->addWidget(summary_[line]);
    }

    // The picture sources of the marks, never shown themselves.
    const std::array<std::pair<const char*, QPixmap>, 3> sources { { { "imgJa", rightMarkPicture() },
        { "imgNein", wrongMarkPicture() }, { "imgLeer", QPixmap() } } };
    for (const auto& [name, picture] : sources) {
        auto* source = new QLabel(this);
        source->setObjectName(QString::fromLatin1(name));
        source->setPixmap(picture);
        source->hide();
    }
}

QWidget* ExerciseFrame::buildSelection(const FrameDescription& description)
{
    auto* selection = new QWidget(this);
    auto* column = new QVBoxLayout(selection);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(arialLabel(
        selection, QStringLiteral("Text1"), QStringLiteral("Schwierigkeitsgrad"), buttonPointSize));

    auto* buttons = new QHBoxLayout;
    auto* group = new QButtonGroup(selection);
    QStringList captions { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3") };
    if (!description.option4Caption.isEmpty())
        captions << description.option4Caption;
    // Button ids start at 1, so the id passed to selectDifficulty is the caption's number 1 to 3,
    // or 4 for the optional fourth button.
    for (int index = 0; index < captions.size(); ++index) {
        auto* option = new QRadioButton(captions[index], selection);
        option->setObjectName(QStringLiteral("Option") + QString::number(index + 1));
        option->setFont(arialFont(buttonPointSize));
        group->addButton(option, index + 1);
        buttons->addWidget(option);
        options_.push_back(option);
    }
    // Checking the first button emits no idClicked, so the engine is not told difficulty 1 by this
    // line.
    options_.front()->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this,
        [this](int difficulty) { engine_->selectDifficulty(difficulty); });
    column->addLayout(buttons);

    // The caption and the list are shown or hidden together; with no variants both are hidden.
    const bool listShown = description.variantsVisible && !description.variants.isEmpty();
    if (!description.variantsCaption.isEmpty()) {
        QLabel* caption
            = arialLabel(selection, QStringLiteral("Text4"), description.variantsCaption, buttonPointSize);
        caption->setAlignment(Qt::AlignCenter);
        caption->setVisible(listShown);
        column->addWidget(caption);
    }
    variants_ = new QComboBox(selection);
    variants_->setObjectName(QStringLiteral("cmbAuswahl"));
    variants_->setFont(arialFont(buttonPointSize - 2));
    variants_->addItems(description.variants);
    variants_->setCurrentIndex(description.initialVariant);
    variants_->setVisible(listShown);
    connect(variants_, &QComboBox::activated, this, [this](int index) { engine_->selectVariant(index); });
    column->addWidget(variants_);
    return selection;
}

QWidget* ExerciseFrame::buildLevelAndButtons()
{
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(
        arialLabel(panel, QStringLiteral("Text2"), QStringLiteral("Erreichte  Stufe :"), buttonPointSize), 0,
        0);
    level_ = arialLabel(panel, QStringLiteral("NrSeite"), {}, titlePointSize);
    level_->setAutoFillBackground(true);
    level_->setAlignment(Qt::AlignCenter);
    level_->setMinimumWidth(48);
    // One line high whatever the panel beside it needs, so the level reads as a small display.
    level_->setFixedHeight(level_->fontMetrics().height() + 2 * level_->frameWidth() + 6);
    QPalette grey = level_->palette();
    grey.setColor(QPalette::Window, lightGrey);
    level_->setPalette(grey);
    grid->addWidget(level_, 0, 1);

    startStop_ = new KeyButton(QStringLiteral("Start"), panel);
    startStop_->setObjectName(QStringLiteral("StartStop"));
    back_ = new KeyButton(QStringLiteral("Zurück"), panel);
    back_->setObjectName(QStringLiteral("Zurück"));
    for (QPushButton* button : { startStop_, back_ }) {
        button->setFont(arialFont(buttonPointSize));
        button->setMinimumWidth(110);
    }
    grid->addWidget(startStop_, 1, 0);
    grid->addWidget(back_, 1, 1);
    connect(startStop_, &QPushButton::clicked, this, [this] {
        engine_->startStop();
        refresh();
    });
    connect(back_, &QPushButton::clicked, this, &ExerciseFrame::goBack);
    return panel;
}

QGridLayout* ExerciseFrame::addTaskFrame(int spareColumn)
{
    auto* rows = new QFrame(this);
    rows->setObjectName(QStringLiteral("frmZeiten"));
    rows->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(rows);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(spareColumn, 1);
    // The frame takes the top-left cell of the row grid; the window adds its boxes and marks
    // around it.
    rowGrid_->addWidget(rows, 0, 0);
    return grid;
}

QLabel* ExerciseFrame::rowLabel(const QString& column, int index, const QString& text, double pointSize)
{
    QLabel* label = arialLabel(this, indexedName(column, index), text, pointSize);
    // Registered under its object name so that showPage can find it: column "Zahl1" with
    // firstIndex 5 shows its row 2 text in "Zahl1_7".
    rowLabels_.insert(label->objectName(), label);
    return label;
}

QLabel* ExerciseFrame::hintLabel(const QString& column, int row, double pointSize, const QString& widestHint)
{
    QLabel* label = arialLabel(this, indexedName(column, row), {}, pointSize);
    // Width of the widest hint in this font plus both margins and 2 pixels, so any shorter hint
    // fits without resizing.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(widestHint) + label->margin() * 2 + 2);
    keepRoomWhenHidden(label);
    label->hide();
    // Rows without a hint label keep a null entry, which showHints skips.
    hintLabels_[static_cast<std::size_t>(row)] = label;
    return label;
}

void ExerciseFrame::describeRow(int row, std::vector<ReadingPart> parts)
{
    rowReadings_[static_cast<std::size_t>(row)] = std::move(parts);
}

void ExerciseFrame::setBoxRole(int box, const QString& role)
{
    boxRoles_.at(static_cast<std::size_t>(box)) = role;
}

// The frame has no controls of its own beyond the shared ones, so this does nothing; windows
// override it.
void ExerciseFrame::showOwnControls(const drill::WindowView&) { }

void ExerciseFrame::finishLayout()
{
    // Room for the longest texts the round can bring, so that the window keeps one size for
    // its whole life and nothing moves under the pupil's mouse.
    reserveWidthFor(level_, { QStringLiteral("8") });
    reserveWidthFor(summary_[1],
        { QStringLiteral("Du hast die Stufe  8 in  99 Minute(n) und  59 Sekunde(n) erreicht.") });
    reserveWidthFor(
        summary_[2], { QStringLiteral("Du hast 32767 Aufgaben mit 32767 Fehler(n) bearbeitet.") });
    // A round of a hundred minutes or more wraps onto the second line kept for it. Empty or
    // not, each line keeps its height, so the controls above never shift.
    summary_[1]->setWordWrap(true);
    // Only the middle line, summary_[1], is given two lines of height.
    for (QLabel* line : summary_) {
        const int lines = line == summary_[1] ? 2 : 1;
        line->setFixedHeight(lines * line->fontMetrics().lineSpacing() + 2 * line->margin());
    }
    keepRoomWhenHidden(back_);
    // Refreshing before measuring makes the size hint include the first texts shown.
    refresh();
    layout()->activate();
    // SetFixedSize held the layout to its hint while controls were added; after the window is
    // fixed at that size, the constraint is relaxed.
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setFixedSize(sizeHint());
    // A pupil at the keyboard starts the first round with Enter.
    startStop_->setFocus();
}

// The order matters: texts, hints and the window's own controls are set before the boxes are
// named, because readRow reads those texts and skips hidden widgets. Focus comes last, after
// showPage has enabled the open box, since a disabled box cannot take focus.
void ExerciseFrame::refresh()
{
    const drill::WindowView& view = engine_->view();
    showPage(view);
    showMarks(view);
    showHints(view);
    showRoundControls(view);
    showOwnControls(view);
    nameBoxesForScreenReaders();
    applyFocus(view);
}

void ExerciseFrame::showPage(const drill::WindowView& view)
{
    for (const drill::LabelColumn& column : view.page.labels) {
        const QString name = QString::fromStdString(column.name);
        for (int row = 0; row < drill::rowsPerPage; ++row)
            if (QLabel* label = rowLabels_.value(indexedName(name, column.firstIndex + row)))
                setTextIfChanged(label, column.texts[row]);
    }
    for (std::size_t box = 0; box < boxes_.size(); ++box) {
        setTextIfChanged(boxes_[box], view.boxTexts[box]);
        // Only the open box is enabled; an openBox of -1 disables all of them.
        boxes_[box]->setEnabled(static_cast<int>(box) == view.openBox);
    }
}

void ExerciseFrame::showMarks(const drill::WindowView& view)
{
    for (int row = 0; row < drill::rowsPerPage; ++row) {
        const QPixmap picture = markPicture(view.marks[row]);
        // Pixmaps are compared by cache key, so an unchanged mark keeps its pixmap instead of
        // being set again each tick.
        if (marks_[row]->pixmap().cacheKey() != picture.cacheKey())
            marks_[row]->setPixmap(picture);
        const QString spoken = markName(view.marks[row]);
        if (marks_[row]->accessibleName() != spoken)
            marks_[row]->setAccessibleName(spoken);
    }
}

void ExerciseFrame::showHints(const drill::WindowView& view)
{
    for (int row = 0; row < drill::rowsPerPage; ++row) {
        QLabel* label = hintLabels_[static_cast<std::size_t>(row)];
        if (!label)
            continue;
        const std::string& hint = view.hints[static_cast<std::size_t>(row)];
        setTextIfChanged(label, hint);
        label->setVisible(!hint.empty());
    }
}

QString ExerciseFrame::readRow(int row) const
{
    QStringList pieces;
    for (const ReadingPart& part : rowReadings_[static_cast<std::size_t>(row)]) {
        // A part with a hidden widget, such as a hint label with no hint, is left out; fixed-text
        // parts have no widget and always count.
        if (part.widget && part.widget->isHidden())
            continue;
        QString piece = part.text;
        if (const auto* label = qobject_cast<const QLabel*>(part.widget))
            piece = label->text();
        else if (const auto* box = qobject_cast<const QLineEdit*>(part.widget))
            // The open box reads as asked whatever is typed so far, so its name stays put.
            piece = box->text().isEmpty() || box->isEnabled() ? QStringLiteral("?") : box->text();
        // simplified() collapses runs of whitespace, and a part that becomes empty adds no extra
        // blank.
        piece = piece.simplified();
        if (!piece.isEmpty())
            pieces << piece;
    }
    // Fraction bars are read without blanks around them: "3/4".
    return pieces.join(QLatin1Char(' ')).replace(QStringLiteral(" / "), QStringLiteral("/"));
}

void ExerciseFrame::nameBoxesForScreenReaders()
{
    std::array<QString, drill::rowsPerPage> rowTexts;
    for (int row = 0; row < drill::rowsPerPage; ++row)
        rowTexts[static_cast<std::size_t>(row)]
            = QStringLiteral("Aufgabe %1: %2").arg(row + 1).arg(readRow(row));
    for (std::size_t box = 0; box < boxes_.size(); ++box) {
        // Boxes beyond the first page of rows wrap round: with five rows per page, box 7 gets row
        // 2's text, "Aufgabe 3: …".
        QString name = rowTexts[box % drill::rowsPerPage];
        if (!boxRoles_[box].isEmpty())
            name += QStringLiteral(", ") + boxRoles_[box];
        if (boxes_[box]->accessibleName() != name)
            boxes_[box]->setAccessibleName(name);
    }
}

void ExerciseFrame::showRoundControls(const drill::WindowView& view)
{
    timeBar_->display(view.barHeight, view.barColour);
    setTextIfChanged(level_, view.levelText);
    const QString levelName = QStringLiteral("Erreichte Stufe ") + QString::fromStdString(view.levelText);
    if (level_->accessibleName() != levelName)
        level_->setAccessibleName(levelName);
    // The level digit takes the time bar's current colour.
    QPalette palette = level_->palette();
    palette.setColor(
        QPalette::WindowText, QColor(view.barColour.red, view.barColour.green, view.barColour.blue));
    level_->setPalette(palette);

    for (QRadioButton* option : options_)
        option->setEnabled(view.selectionEnabled);
    variants_->setEnabled(view.selectionEnabled);
    setTextIfChanged(startStop_, view.startStopCaption);
    back_->setVisible(view.backVisible);
    setTextIfChanged(summary_[0], view.summary.selectionText);
    setTextIfChanged(summary_[1], view.summary.levelTimeText);
    setTextIfChanged(summary_[2], view.summary.countsText);
}

void ExerciseFrame::applyFocus(const drill::WindowView& view)
{
    // The view raises focusRequest when it wants focus moved; acting only on a new value keeps
    // each refresh from pulling focus away from where the user put it.
    if (view.focusRequest == appliedFocusRequest_)
        return;
    appliedFocusRequest_ = view.focusRequest;
    if (view.focus == drill::WindowView::Focus::AnswerBox && view.openBox >= 0)
        answerBox(view.openBox)->setFocus();
    else if (view.focus == drill::WindowView::Focus::StartStop)
        startStop_->setFocus();
}

// The signal goes out before the window hides. hide() does not close the window, so it is neither
// deleted nor is the engine's closing() called.
void ExerciseFrame::goBack()
{
    emit returnedToMain();
    hide();
}

void ExerciseFrame::closeEvent(QCloseEvent* event)
{
    // The engine finishes the round before the last refresh, and the accepted close then deletes
    // the window through WA_DeleteOnClose.
    engine_->closing();
    refresh();
    // The main window shows itself before this one goes, so there is always a window open.
    emit returnedToMain();
    event->accept();
}

} // namespace ui
