#include "ui/ExerciseWindow.h"

#include "ui/Announcer.h"
#include "ui/AnswerBox.h"
#include "ui/FixedWindow.h"
#include "ui/ScreenFit.h"
#include "ui/WindowRole.h"

#include <QCloseEvent>
#include <QLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace ui {

namespace {
constexpr int tickMilliseconds = 1000;
} // namespace

ExerciseWindow::ExerciseWindow(std::unique_ptr<drill::Exercise> rules, const WindowServices& services,
    const FrameDescription& description, const TaskLayout& layOut, QWidget* parent)
    : QWidget(parent, fixedWindowFlags)
    , exercise_(std::move(rules))
    , random_(services.makeRandom())
    , engine_(std::make_unique<drill::RoundEngine>(*exercise_,
          drill::RoundServices {
              services.clock, services.date, *random_, services.session, services.scores }))
    , content_(new QWidget(this))
    , rows_(content_, exercise_->settings().pageShape)
{
    presentAsWindow(staticMetaObject);
    setObjectName(description.windowName);
    setWindowTitle(description.caption);
    setAttribute(Qt::WA_DeleteOnClose);
    layOut(rows_);
    rows_.checkEveryPageLabelPlaced();
    chrome_ = new FrameChrome(content_, description, rows_.area());
    announcer_ = new Announcer(this);
    engine_->selectVariant(description.initialVariant);
    engine_->whenViewChanges(
        [this](const drill::WindowView& view, drill::ViewChange change) { showView(view, change); });
    forwardBoxEvents();
    forwardChoices();
    showView(engine_->view(), {});

    // The window keeps the size of its longest texts for its whole life, or of the screen where
    // that is smaller.
    keepWindowMargins(content_, this);
    chrome_->fitRowsIntoRoom(roomLeftOnScreen(content_, this));
    // Where even that is not enough, the whole window scrolls.
    QWidget* shown = fittedToScreen(content_, this);
    content_->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    content_->setFixedSize(content_->sizeHint());
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(shown);
    setFixedSize(sizeHint());
    // A pupil at the keyboard starts the first round with Enter.
    chrome_->startStop()->setFocus();
    startTicking();
}

ExerciseWindow::~ExerciseWindow() = default;

void ExerciseWindow::forwardBoxEvents()
{
    const std::vector<AnswerBox*>& boxes = rows_.boxes();
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        const int box = static_cast<int>(index);
        boxes[index]->setKeyHook([this, box](char32_t code) { return engine_->keyPressed(box, code); });
        // Every change the pupil's side makes counts, not only typed ones: text placed by a
        // screen reader, an on-screen keyboard or dictation is what Enter judges.
        connect(boxes[index], &QLineEdit::textChanged, this,
            [this, box](const QString& text) { engine_->boxEdited(box, text.toStdString()); });
    }
}

void ExerciseWindow::forwardChoices()
{
    connect(chrome_, &FrameChrome::difficultyChosen, this,
        [this](int difficulty) { engine_->selectDifficulty(difficulty); });
    connect(
        chrome_, &FrameChrome::variantChosen, this, [this](int variant) { engine_->selectVariant(variant); });
    connect(chrome_, &FrameChrome::startStopPressed, this, [this] { engine_->startStop(); });
    connect(chrome_, &FrameChrome::backPressed, this, &ExerciseWindow::goBack);
}

void ExerciseWindow::startTicking()
{
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(tickMilliseconds);
    connect(timer_, &QTimer::timeout, this, [this] { engine_->tick(); });
    timer_->start();
}

// The focus moves straight to its new place before the box that had it closes, so that a
// screen reader never passes through another control on the way.
void ExerciseWindow::showView(const drill::WindowView& view, drill::ViewChange change)
{
    const bool focusMoves = change.focusMoved && view.focus == drill::WindowView::Focus::AnswerBox
        && view.openBox >= 0 && focusWidget() != rows_.box(view.openBox);
    const AnswerBox* boxToFocus = focusMoves ? rows_.box(view.openBox) : nullptr;
    const QString textBefore = boxToFocus ? boxToFocus->text() : QString();
    chrome_->show(view);
    rows_.show(view);
    if (change.focusMoved)
        applyFocus(view);
    rows_.closeBoxesOtherThan(view.openBox);
    // A box emptied for a new page tells the screen reader of its new text before it takes the
    // focus; Orca then moves to it without a word. The box's reading is said with the news.
    const bool focusUnheard = boxToFocus && boxToFocus->text() != textBefore;
    announce(change.announced ? QString::fromStdString(view.announcement) : QString(),
        focusUnheard ? boxToFocus->accessibleName() : QString());
}

void ExerciseWindow::applyFocus(const drill::WindowView& view)
{
    QWidget* target = nullptr;
    if (view.focus == drill::WindowView::Focus::AnswerBox && view.openBox >= 0)
        target = rows_.box(view.openBox);
    else if (view.focus == drill::WindowView::Focus::StartStop)
        target = chrome_->startStop();
    if (!target)
        return;
    target->setFocus();
}

// Said after the focus has moved, so that the screen reader's reading of the newly focused
// control does not cut the words off.
void ExerciseWindow::announce(const QString& announcement, const QString& focusReading)
{
    QStringList words;
    if (!announcement.isEmpty())
        words << announcement;
    if (!focusReading.isEmpty())
        words << focusReading;
    if (!words.isEmpty())
        announcer_->say(words.join(QStringLiteral(", ")));
}

void ExerciseWindow::goBack()
{
    emit returnedToMain();
    hide();
}

void ExerciseWindow::closeEvent(QCloseEvent* event)
{
    engine_->closing();
    // The main window shows itself before this one goes, so there is always a window open.
    emit returnedToMain();
    event->accept();
}

} // namespace ui
