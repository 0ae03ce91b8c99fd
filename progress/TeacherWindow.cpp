/*
 * Base of the teacher's windows. The constructor names and paints the window; a subclass then
 * builds its content, hands it to setContent and places the row from buildButtonRow. The shared
 * save and print buttons call the virtuals tableAsShown, report and exportTitle, so each subclass
 * decides what is saved, while every dialog goes through the TeacherDialogs it was given.
 */
#include "progress/TeacherWindow.h"

#include "progress/ExportFiles.h"
#include "progress/TeacherDialogs.h"
#include "progress/TeacherLook.h"
#include "ui/ScreenFit.h"
#include "ui/WindowRole.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace progress {

namespace {
// What a window manager's frame and title bar take around a window, generously.
constexpr QSize windowDecoration(16, 48);
} // namespace

// The one name serves as both object name and window title.
TeacherWindow::TeacherWindow(const QString& name, TeacherDialogs& dialogs, QDate today, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , dialogs_(dialogs)
    , today_(today)
{
    setObjectName(name);
    setWindowTitle(name);
    paintTeacherWindow(this);
}

void TeacherWindow::setContent(QWidget* content, QSize preferred)
{
    ui::keepWindowMargins(content, this);
    auto* scrolled = new QScrollArea(this);
    scrolled->setObjectName(QStringLiteral("Bildlauf"));
    scrolled->setFrameShape(QFrame::NoFrame);
    // The scroll area takes no focus, so Tab moves straight into the content.
    scrolled->setFocusPolicy(Qt::NoFocus);
    // The content is stretched to fill the viewport; scroll bars appear only when the viewport is
    // smaller than the content's minimum.
    scrolled->setWidgetResizable(true);
    scrolled->setWidget(content);
    // The viewport paints its own background, so it is painted yellow as well; otherwise the
    // default colour would show around the content.
    paintTeacherWindow(scrolled->viewport());
    // On every focus change in the application, a newly focused widget inside this content is
    // scrolled into view; focus moving elsewhere is ignored. The scroll area is the context, so
    // the connection ends with it.
    connect(qApp, &QApplication::focusChanged, scrolled, [scrolled, content](QWidget*, QWidget* now) {
        if (now && content->isAncestorOf(now))
            scrolled->ensureWidgetVisible(now);
    });
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(scrolled);

    // Without a screen, the preferred size stands in for the screen's room. Example: preferred
    // 1200×800 with 1280×720 available gives a room of 1264×672 and a size of 1200×672, unless the
    // minimum is larger.
    const QSize screenRoom = screen() ? screen()->availableSize() - windowDecoration : preferred;
    // The content's minimum size, capped at the screen, so the window never asks for more than the
    // screen holds and the rest scrolls.
    setMinimumSize(content->minimumSizeHint().boundedTo(screenRoom));
    resize(preferred.boundedTo(screenRoom).expandedTo(minimumSize()));
}

QWidget* TeacherWindow::buildButtonRow(const std::vector<Button>& own)
{
    auto* buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("Knoepfe"));
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    // clicked is connected with this window as context, so an action is never called after the
    // window is gone.
    const auto add = [&](const Button& button) {
        QPushButton* made = makeTeacherButton(buttons, button.name, button.caption);
        connect(made, &QPushButton::clicked, this, button.action);
        row->addWidget(made);
        return made;
    };
    for (const Button& button : own)
        add(button);
    // Only the save and print buttons are kept, in this order, for exportButtons.
    exportButtons_ = {
        add({ QStringLiteral("cmdCsv"), QStringLiteral("Als CSV speichern …"),
            [this] { chooseAndSaveCsv(); } }),
        add({ QStringLiteral("cmdPdf"), QStringLiteral("Als PDF speichern …"),
            [this] { chooseAndSavePdf(); } }),
        add({ QStringLiteral("cmdDrucken"), QStringLiteral("Drucken …"), [this] { print(); } }),
    };
    // The stretch pushes the close button to the far end of the row.
    row->addStretch();
    add({ QStringLiteral("cmdSchliessen"), QStringLiteral("Fenster schließen"), [this] { close(); } });
    return buttons;
}

void TeacherWindow::saveCsv(const QString& file)
{
    // On failure the teacher is told, with the file's name.
    if (!progress::saveCsv(file, tableAsShown()))
        dialogs_.inform(this, QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(file));
}

void TeacherWindow::savePdf(const QString& file) { saveReportAsPdf(report(), file, dialogs_, this); }

void TeacherWindow::chooseAndSaveCsv()
{
    const QString file = dialogs_.chooseFileToSave(
        this, suggestedExportFile(exportTitle(), today_, QStringLiteral("csv")), SavedFileKind::Csv);
    // An empty name means the teacher cancelled, and nothing is saved.
    if (!file.isEmpty())
        saveCsv(file);
}

void TeacherWindow::chooseAndSavePdf()
{
    const QString file = dialogs_.chooseFileToSave(
        this, suggestedExportFile(exportTitle(), today_, QStringLiteral("pdf")), SavedFileKind::Pdf);
    if (!file.isEmpty())
        savePdf(file);
}

void TeacherWindow::print() { printReport(report(), dialogs_, this); }

void TeacherWindow::keyPressEvent(QKeyEvent* event)
{
    // Only a plain Escape closes the window; Escape with a modifier goes on to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace progress
