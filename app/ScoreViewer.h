#pragma once

#include "app/ScoreListing.h"
#include "ui/PictureArea.h"

#include "scores/ScoreLog.h"

namespace ui {
class Announcer;
}

namespace app {

// The score log viewer `picErgebnis`: a bold header, fifteen records and the buttons to page
// through the log and to close the viewer. It lies over the start picture while it is shown.
// A screen reader hears which records are shown, counted from the newest, when the viewer opens
// and at every page; the arrow keys read the shown records one by one as sentences, the picture
// unchanged. Escape closes it as "Fenster schließen" does.
class ScoreViewer final : public ui::PictureArea {
    Q_OBJECT
public:
    explicit ScoreViewer(QWidget* parent = nullptr);

    // Shows the newest of the records read (ScoreKeeper::openForViewer) and, below the room of
    // a full page, what is wrong, if anything.
    void open(scores::ViewerReading reading);

signals:
    // By "Fenster schließen" or Escape; the window then gives the focus to what lies beneath.
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void buildButtons();
    void drawScoreWindow();
    void showPage();
    void readRecord(int step);
    QString shownRange() const;
    void printNotice();
    void pageUp();
    void pageDown();
    void showOldest();
    void showNewest();
    void closeViewer();

    ScoreListing listing_;
    QString notice_;
    ui::Announcer* announcer_;
    int readRecord_ = -1; // the shown record the arrow keys last read, -1 for none on this page
};

} // namespace app
