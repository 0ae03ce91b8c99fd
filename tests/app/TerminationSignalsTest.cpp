/*
 * Raises SIGTERM and then SIGHUP while an app::TerminationSignals object is alive. It checks that
 * the callback does not run inside the handler and runs once the event loop is spun. After the
 * object is destroyed, the signal must be back to its default disposition.
 */
#include "app/TerminationSignals.h"

#include <QTest>
#include <gtest/gtest.h>

#include <csignal>

// SIGTERM and SIGHUP reach the program as a call in its event loop, never inside the handler.
namespace {

class TerminationSignalsTest : public ::testing::TestWithParam<int> { };

TEST_P(TerminationSignalsTest, EndsTheProgramFromTheEventLoop)
{
    int calls = 0;
    {
        const app::TerminationSignals handled([&] { ++calls; });

        ASSERT_EQ(::raise(GetParam()), 0);

        EXPECT_EQ(calls, 0) << "not from within the handler";
        EXPECT_TRUE(QTest::qWaitFor([&] { return calls > 0; }, 5000));
        // A short extra wait gives a duplicate call time to show up before the count is checked.
        QTest::qWait(20);
        EXPECT_EQ(calls, 1);
    }
    struct sigaction action = {};
    ASSERT_EQ(::sigaction(GetParam(), nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_DFL) << "the handler there was is back";
}

INSTANTIATE_TEST_SUITE_P(App, TerminationSignalsTest, ::testing::Values(SIGTERM, SIGHUP),
    [](const ::testing::TestParamInfo<int>& info) {
        return std::string(info.param == SIGTERM ? "sigterm" : "sighup");
    });

} // namespace
