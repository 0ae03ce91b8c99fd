// The module's entry: Qt's plugin loader finds the teacher's views through this class.
#include "app/ProgressViewPlugin.h"
#include "progress/ClassOverviewWindow.h"
#include "progress/ProgressWindow.h"
#include "progress/TeacherDialogs.h"

#include <QFile>
#include <QObject>

namespace progress {

class ProgressPlugin final : public QObject, public app::ProgressViewPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "example.gesamtschule_zorpelheim.mathezorpel.ProgressViewPlugin/2")
    Q_INTERFACES(app::ProgressViewPlugin)
public:
    QWidget* openView(const app::ProgressViewRequest& request, QWidget* parent) override
    {
        auto* window = new ProgressWindow(request, dialogs_, classOpener(request), parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
        return window;
    }

    QWidget* openClassOverview(const app::ProgressViewRequest& request, QWidget* parent) override
    {
        // A pupil's log lies in the pupil's folder within the class's.
        return chooseAndOpenClass(request, request.log.parent_path().parent_path(), parent);
    }

private:
    // The class overview asks for its folder, then opens as a window of its own beside the one
    // it was asked from; each pupil's "Verlauf" opens beside it in turn.
    QWidget* chooseAndOpenClass(
        const app::ProgressViewRequest& request, const std::filesystem::path& startFolder, QWidget* parent)
    {
        const QString folder = dialogs_.chooseClassFolder(parent, QFile::decodeName(startFolder.c_str()));
        if (folder.isEmpty())
            return nullptr;
        auto* window = new ClassOverviewWindow(QFile::encodeName(folder).toStdString(), request.exercises,
            request.today, dialogs_, pupilOpener(request), parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
        return window;
    }

    OpenClassOverview classOpener(const app::ProgressViewRequest& request)
    {
        return [this, request](const std::filesystem::path& startFolder, QWidget* from) {
            if (QWidget* window = chooseAndOpenClass(request, startFolder, from))
                window->show();
        };
    }

    ClassOverviewWindow::OpenPupil pupilOpener(const app::ProgressViewRequest& request)
    {
        return [this, request](const std::filesystem::path& log, PeriodChoice choice,
                   const scores::Period& period, QWidget* overview) {
            app::ProgressViewRequest pupil = request;
            pupil.log = log;
            auto* window = new ProgressWindow(pupil, dialogs_, classOpener(request), overview);
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->choosePeriod(choice, period);
            window->show();
        };
    }

    QtTeacherDialogs dialogs_;
};

} // namespace progress

#include "ProgressPlugin.moc"
