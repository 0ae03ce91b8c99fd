#include "ShownProbe.h"

#include <QApplication>
#include <QWidget>

// The yardstick: the smallest Qt Widgets program with one window.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Qt"));
    window.resize(600, 420);
    window.show();
    startup_bench::ShownProbe probe(window);
    return application.exec();
}
