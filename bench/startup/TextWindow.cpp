#include "ShownProbe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

// A second yardstick: the smallest window that shows text, a menu bar and a label. Any window
// with text pays for the font system, which the bare window never wakes.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Qt"));
    window.menuBar()->addMenu(QStringLiteral("Datei"))->addAction(QStringLiteral("Beenden"));
    window.setCentralWidget(new QLabel(QStringLiteral("Hallo"), &window));
    window.resize(600, 420);
    window.show();
    startup_bench::ShownProbe probe(window);
    return application.exec();
}
