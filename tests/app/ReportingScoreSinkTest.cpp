#include "app/ReportingScoreSink.h"

#include "ScoreLogText.h"
#include "ShellFakes.h"
#include "ShellFixture.h"
#include "scores/ScoreLog.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// A round's record goes to the keeper; one that has to wait is told of in a box, once the
// event that ended the round is handled.
class ReportingScoreSinkTest : public ::testing::Test {
protected:
    testing_support::TemporaryWorkingDirectory work;
    drill::Session session;
    scores::ScoreKeeper keeper { session.scoreFilePath };
    testing_support::ScriptedDialogs dialogs;
    app::ReportingScoreSink sink { keeper, dialogs };
};

TEST_F(ReportingScoreSinkTest, ARecordThatWaitsIsToldOfOnceTheEventIsHandled)
{
    session.scoreFilePath = "/proc/mz/score.txt";

    sink.append("Runde 1");
    EXPECT_TRUE(dialogs.informed.isEmpty()) << "not inside the handler that ended the round";
    QCoreApplication::processEvents();

    ASSERT_EQ(dialogs.informed.size(), 1);
    EXPECT_EQ(dialogs.informed.front().toStdString(), keeper.waitingNotice());
    EXPECT_TRUE(dialogs.informed.front().startsWith("Ein Ergebnis ist noch nicht gespeichert.\n"));
}

TEST_F(ReportingScoreSinkTest, AWrittenRecordIsNotToldOf)
{
    session.scoreFilePath = work.path("score.txt");

    sink.append("Runde 1");
    QCoreApplication::processEvents();

    EXPECT_TRUE(dialogs.informed.isEmpty());
    EXPECT_EQ(testing_support::recordsIn(session.scoreFilePath), std::vector<std::string> { "Runde 1" });
}

} // namespace
