#pragma once

#include "app/ScoreListing.h"
#include "ui/PictureArea.h"

#include "scores/ScoreLog.h"

namespace app {

// The score log viewer `picErgebnis`: a bold header, fifteen records and the buttons to page
// through the log and to close the viewer. It lies over the start picture while it is shown.
class ScoreViewer final : public ui::PictureArea {
    Q_OBJECT
public:
    explicit ScoreViewer(QWidget* parent = nullptr);

    // Shows the newest of the records read (ScoreKeeper::openForViewer) and, below the room of
    // a full page, what is wrong, if anything.
    void open(scores::ViewerReading reading);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void buildButtons();
    void drawScoreWindow();
    void printNotice();
    void pageUp();
    void pageDown();
    void showOldest();
    void showNewest();
    void closeViewer();

    ScoreListing listing_;
    QString notice_;
};

} // namespace app
