/*
 * Hands each record to the keeper and, if records are still waiting, has the pupil told why by a
 * message box.
 */
#include "app/ReportingScoreSink.h"

#include "ui/Dialogs.h"

#include <QTimer>

namespace app {

ReportingScoreSink::ReportingScoreSink(scores::ScoreKeeper& keeper, ui::Dialogs& dialogs)
    : keeper_(keeper)
    , dialogs_(dialogs)
{
}

void ReportingScoreSink::append(const std::string& record)
{
    keeper_.append(record);
    // A zero timeout waits until control is back in the event loop.
    if (keeper_.anyWaiting())
        QTimer::singleShot(0, this, &ReportingScoreSink::tellWhyRecordsWait);
}

void ReportingScoreSink::tellWhyRecordsWait()
{
    const std::string notice = keeper_.waitingNotice();
    if (!notice.empty())
        dialogs_.inform(QString::fromStdString(notice));
}

} // namespace app
