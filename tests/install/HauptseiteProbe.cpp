// A Qt plugin the test loads into the installed program through Qt's own hook for generic
// plugins (QT_QPA_GENERIC_PLUGINS), so the program needs no test option of its own. Once the
// main window has painted itself it prints its name and title and chooses "Verlauf anzeigen";
// once the progress view, loaded from its module, has painted itself, the probe prints that too
// and ends the program with exit(), not quit(): quit() would close the windows first and run the
// farewell.
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int longestWaitMs = 20'000;

void report(const QObject& window)
{
    const QString title = window.property("windowTitle").toString();
    std::printf("%s shown: %s\n", qPrintable(window.objectName()), qPrintable(title));
    std::fflush(stdout);
}

class PaintProbe final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        if (!mainShown_ && watched->objectName() == QStringLiteral("Hauptseite")) {
            mainShown_ = true;
            report(*watched);
            // Queued, so the paint in progress finishes first.
            if (auto* verlauf = watched->findChild<QAction*>(QStringLiteral("mnuVerlauf")))
                QTimer::singleShot(0, verlauf, &QAction::trigger);
            QTimer::singleShot(longestWaitMs, [] {
                std::printf("no progress view\n");
                std::fflush(stdout);
                QCoreApplication::exit(1);
            });
        } else if (mainShown_ && !progressShown_ && watched->objectName() == QStringLiteral("Verlauf")) {
            progressShown_ = true;
            report(*watched);
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    bool mainShown_ = false;
    bool progressShown_ = false;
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
