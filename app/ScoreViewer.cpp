#include "app/ScoreViewer.h"

#include "ui/Labels.h"

#include "scores/ScoreLog.h"
#include "ui/KeyButton.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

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
    button->setFont(ui::timesFont(buttonPointSize));
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, lightYellow);
    button->setPalette(palette);
    return button;
}
} // namespace

ScoreViewer::ScoreViewer(QWidget* parent)
    : PictureArea(lightYellow, parent)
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
    show();
    setFocus();
    clear();
    listing_ = ScoreListing(std::move(reading.records));
    notice_ = QString::fromStdString(reading.notice);
    drawScoreWindow();
}

void ScoreViewer::drawScoreWindow()
{
    clear();
    setPrintFont(ui::arialFont(textPointSize, true));
    printLine(QString::fromLatin1(viewerHeader));
    setPrintFont(ui::arialFont(textPointSize, false));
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
    drawScoreWindow();
}

void ScoreViewer::pageDown()
{
    listing_.pageDown();
    drawScoreWindow();
}

void ScoreViewer::showOldest()
{
    listing_.showOldest();
    drawScoreWindow();
}

void ScoreViewer::showNewest()
{
    listing_.showNewest();
    drawScoreWindow();
}

// Page Up and Page Down and the mouse wheel page as the two buttons do; Home and End, with or
// without Ctrl, go to the oldest and the newest records.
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
void ScoreViewer::closeViewer() { hide(); }

} // namespace app
