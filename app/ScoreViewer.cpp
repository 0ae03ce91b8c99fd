#include "app/ScoreViewer.h"

#include "ui/Labels.h"

#include "drill/ScoreLog.h"
#include "ui/KeyButton.h"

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

void ScoreViewer::open(const std::filesystem::path& log)
{
    show();
    setFocus();
    clear();
    drill::ensureScoreLog(log);
    listing_ = ScoreListing(drill::readAndCutScoreLog(log));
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

// Page Up and Page Down and the mouse wheel page as the two buttons do.
void ScoreViewer::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageUp:
        pageUp();
        break;
    case Qt::Key_PageDown:
        pageDown();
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
