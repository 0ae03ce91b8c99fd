#include "drill/Clock.h"
#include "drill/Random.h"
#include "drill/ScoreLog.h"
#include "drill/Session.h"
#include "exercises/AddiereWindow.h"

#include <QApplication>

#include <chrono>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const drill::SteadyClock clock;
    const drill::SystemDate date;
    drill::Session session;
    drill::FileScoreSink scores(session);
    const ui::WindowServices services { clock, date, session, scores, [] {
        const auto seed = std::chrono::system_clock::now().time_since_epoch().count();
        return std::make_unique<drill::MersenneRandom>(static_cast<std::uint64_t>(seed));
    } };
    auto* window = new exercises::AddiereWindow(services);
    QObject::connect(window, &ui::ExerciseFrame::returnedToMain, &app, &QApplication::quit, Qt::QueuedConnection);
    window->show();
    return app.exec();
}
