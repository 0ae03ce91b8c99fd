/*
 * Checks that an information box placed beside an area stays off that area and on the screen. The
 * helper arms a zero-delay timer before the modal box opens. The timer fires inside the box's own
 * event loop, records its frame and accepts it, so `informBeside` can return.
 */
#include "ui/Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Opens the box, notes where it stands and closes it again, as a pupil reading it would.
QRect placeOfBoxBeside(const QRect& keepReadable)
{
    QRect placed;
    // This must be queued before the call, because `informBeside` blocks until the box is closed.
    QTimer::singleShot(0, [&placed] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Bis zum nächsten Mal!");
        placed = box->frameGeometry();
        box->accept();
    });
    ui::MessageBoxDialogs("Mathe-Zorpel 6")
        .informBeside(QStringLiteral("Bis zum nächsten Mal!"), keepReadable);
    return placed;
}

TEST(MessageBoxDialogs, ABoxBesideAnAreaLeavesItReadable)
{
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    // One area near the top edge and one near the bottom edge, where the room on one side is
    // short.
    for (const QRect area : { QRect(screen.left() + 40, screen.top() + 100, 400, 40),
             QRect(screen.left() + 40, screen.bottom() - 60, 400, 40) }) {
        const QRect placed = placeOfBoxBeside(area);
        // An empty rectangle means the timer never found a box.
        ASSERT_FALSE(placed.isEmpty());
        EXPECT_FALSE(placed.intersects(area)) << "covers the area at y " << area.top();
        EXPECT_TRUE(screen.contains(placed)) << "stays on the screen";
    }
}

} // namespace
