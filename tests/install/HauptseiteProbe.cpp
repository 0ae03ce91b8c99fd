// A Qt plugin the test loads into the installed program through Qt's own hook for generic
// plugins (QT_QPA_GENERIC_PLUGINS), so the program needs no test option of its own. Once the
// main window has painted itself it prints its name and title, then ends the program with
// exit(), not quit(): quit() would close the window first and run its farewell.
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QTimer>

#include <cstdio>

namespace {

class PaintProbe final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !reported_ && watched->isWidgetType()
            && watched->objectName() == QStringLiteral("Hauptseite")) {
            reported_ = true;
            const QString title = watched->property("windowTitle").toString();
            std::printf("%s shown: %s\n", qPrintable(watched->objectName()), qPrintable(title));
            std::fflush(stdout);
            // Queued, so the paint in progress finishes first.
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    bool reported_ = false;
};

} // namespace

class HauptseiteProbePlugin final : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "HauptseiteProbe.json")
public:
    QObject* create(const QString&, const QString&) override
    {
        auto* probe = new PaintProbe;
        QCoreApplication::instance()->installEventFilter(probe);
        return probe;
    }
};

#include "HauptseiteProbe.moc"
