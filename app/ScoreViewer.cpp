#include "app/ScoreViewer.h"

#include "app/RecordSentence.h"
#include "scores/ScoreLog.h"
#include "ui/Announcer.h"
#include "ui/KeyButton.h"
#include "ui/Labels.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace app {

namespace {
const QColor lightYellow(255, 255, 192);
constexpr double textPointSize = 10;
constexpr double buttonPointSize = 12;
constexpr char viewerHeader[]
    = "Datum....Programm(Schwierigkeit)....erreichte Stufe...Zeit..Aufgaben..Fehler";
const QColor noticeRed(160, 0, 0);

// The notice's lines as they fit the viewer's width, broken between words.
QStringList wrapped(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
    }
    return lines;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new ui::KeyButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(ui::serifFont(buttonPointSize));
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, lightYellow);
    button->setPalette(palette);
    return button;
}
} // namespace

ScoreViewer::ScoreViewer(QWidget* parent)
    : PictureArea(lightYellow, parent)
    // Beside the viewer rather than in it, so that a screen reader finds only lines and buttons there.
    , announcer_(new ui::Announcer(parent ? parent : this))
{
    setObjectName(QStringLiteral("picErgebnis"));
    setFocusPolicy(Qt::StrongFocus);
    buildButtons();
}

void ScoreViewer::buildButtons()
{
    QPushButton* up = makeButton(this, "cmdoben", QStringLiteral("nach oben"));
    QPushButton* away = makeButton(this, "cmdweg", QStringLiteral("Fenster schließen"));
    QPushButton* down = makeButton(this, "cmdunten", QStringLiteral("nach unten"));
    connect(up, &QPushButton::clicked, this, &ScoreViewer::pageUp);
    connect(away, &QPushButton::clicked, this, &ScoreViewer::closeViewer);
    connect(down, &QPushButton::clicked, this, &ScoreViewer::pageDown);

    auto* row = new QHBoxLayout;
    for (QPushButton* button : { up, away, down })
        row->addWidget(button);
    auto* column = new QVBoxLayout(this);
    column->addStretch();
    column->addLayout(row);
}

void ScoreViewer::open(scores::ViewerReading reading)
{
    clear();
    listing_ = ScoreListing(std::move(reading.records));
    notice_ = QString::fromStdString(reading.notice);
    readRecord_ = -1;
    drawScoreWindow();
    // Named before it takes the focus, so that the screen reader says what is shown.
    setAccessibleName(QStringLiteral("Leistungen, ") + shownRange());
    show();
    setFocus();
}

// Counted from the newest record, which the viewer shows first: "Einträge 16 bis 30 von 40".
QString ScoreViewer::shownRange() const
{
    const int count = listing_.recordCount();
    if (count == 0)
        return QStringLiteral("keine Einträge");
    return QStringLiteral("Einträge %1 bis %2 von %3")
        .arg(count - listing_.lastShown())
        .arg(count - listing_.firstShown())
        .arg(count);
}

void ScoreViewer::showPage()
{
    readRecord_ = -1;
    drawScoreWindow();
    setAccessibleName(QStringLiteral("Leistungen, ") + shownRange());
    announcer_->say(shownRange());
}

// Down starts at the top of the page, Up at its bottom; neither goes past the page's ends.
void ScoreViewer::readRecord(int step)
{
    const std::span<const std::string> shown = listing_.shownRecords();
    if (shown.empty()) {
        announcer_->say(shownRange());
        return;
    }
    const int last = static_cast<int>(shown.size()) - 1;
    readRecord_ = readRecord_ < 0 ? (step > 0 ? 0 : last) : std::clamp(readRecord_ + step, 0, last);
    announcer_->say(recordSentence(shown[static_cast<std::size_t>(readRecord_)]));
}

void ScoreViewer::drawScoreWindow()
{
    clear();
    setPrintFont(ui::sansFont(textPointSize, true));
    printLine(QString::fromLatin1(viewerHeader));
    setPrintFont(ui::sansFont(textPointSize, false));
    printLine({});
    for (const std::string& record : listing_.shownRecords())
        printLine(QString::fromStdString(record));
    printNotice();
}

// Below the room of a full page, so that it stays in one place while the pupil pages.
void ScoreViewer::printNotice()
{
    if (notice_.isEmpty())
        return;
    const QFontMetrics metrics(printFont(), this);
    const int shownRecords = static_cast<int>(listing_.shownRecords().size());
    const int nextLine = printedLines().back().position.y() + metrics.lineSpacing();
    const int pageEnd = nextLine + (ScoreListing::pageSize - shownRecords) * metrics.lineSpacing();
    setTextPosition(QPoint(0, pageEnd + metrics.lineSpacing() / 2));
    setTextColour(noticeRed);
    for (const QString& line : wrapped(notice_, metrics, width()))
        printLine(line);
    setTextColour(Qt::black);
}

void ScoreViewer::pageUp()
{
    listing_.pageUp();
    showPage();
}

void ScoreViewer::pageDown()
{
    listing_.pageDown();
    showPage();
}

void ScoreViewer::showOldest()
{
    listing_.showOldest();
    showPage();
}

void ScoreViewer::showNewest()
{
    listing_.showNewest();
    showPage();
}

// Page Up and Page Down and the mouse wheel page as the two buttons do; Home and End, with or
// without Ctrl, go to the oldest and the newest records; Escape closes.
void ScoreViewer::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageUp:
        pageUp();
        break;
    case Qt::Key_PageDown:
        pageDown();
        break;
    case Qt::Key_Home:
        showOldest();
        break;
    case Qt::Key_End:
        showNewest();
        break;
    case Qt::Key_Escape:
        closeViewer();
        break;
    case Qt::Key_Down:
        readRecord(1);
        break;
    case Qt::Key_Up:
        readRecord(-1);
        break;
    default:
        PictureArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ScoreViewer::wheelEvent(QWheelEvent* event)
{
    const int turn = event->angleDelta().y();
    if (turn > 0)
        pageUp();
    else if (turn < 0)
        pageDown();
    event->accept();
}

// The start picture lies beneath, so hiding the viewer shows it again.
void ScoreViewer::closeViewer()
{
    hide();
    emit closed();
}

} // namespace app
