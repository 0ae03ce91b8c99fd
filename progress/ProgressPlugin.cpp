// The module's entry: Qt's plugin loader finds the view through this class.
#include "app/ProgressViewPlugin.h"
#include "progress/ProgressWindow.h"
#include "progress/TeacherDialogs.h"

#include <QObject>

namespace progress {

class ProgressPlugin final : public QObject, public app::ProgressViewPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "example.gesamtschule_zorpelheim.mathezorpel.ProgressViewPlugin/2")
    Q_INTERFACES(app::ProgressViewPlugin)
public:
    QWidget* openView(const app::ProgressViewRequest& request, QWidget* parent) override
    {
        auto* window = new ProgressWindow(request, dialogs_, {}, parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
        return window;
    }

private:
    QtTeacherDialogs dialogs_;
};

} // namespace progress

#include "ProgressPlugin.moc"
