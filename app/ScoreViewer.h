#pragma once

#include "app/ScoreListing.h"
#include "ui/PictureArea.h"

#include <filesystem>

namespace app {

// The score log viewer `picErgebnis`: a bold header, fifteen records and the buttons to page
// through the log and to close the viewer. It lies over the start picture while it is shown.
class ScoreViewer final : public ui::PictureArea {
    Q_OBJECT
public:
    explicit ScoreViewer(QWidget* parent = nullptr);

    // Shows the newest records of the log (created when missing), then cuts a long log.
    void open(const std::filesystem::path& log);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void buildButtons();
    void drawScoreWindow();
    void pageUp();
    void pageDown();
    void closeViewer();

    ScoreListing listing_;
};

} // namespace app
