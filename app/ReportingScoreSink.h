#pragma once

#include "drill/ScoreSink.h"
#include "scores/ScoreLog.h"

#include <QObject>

namespace ui {
class Dialogs;
}

namespace app {

// The sink the exercise windows hand their records to. Records go to the keeper; when one has
// to wait, the pupil is told why in a message box. The box opens once the event that ended the
// round is handled, so that no window's handler runs again inside the box's event loop.
class ReportingScoreSink final : public QObject, public drill::ScoreSink {
    Q_OBJECT
public:
    ReportingScoreSink(scores::ScoreKeeper& keeper, ui::Dialogs& dialogs);

    void append(const std::string& record) override;

private:
    void tellWhyRecordsWait();

    scores::ScoreKeeper& keeper_;
    ui::Dialogs& dialogs_;
};

} // namespace app
