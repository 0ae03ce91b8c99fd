#include "ShownProbe.h"
#include "app/Hauptseite.h"
#include "app/Program.h"

#include <QApplication>

// The program as app/main.cpp starts it, ending once its main window is shown.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    app::Program program;
    program.start();
    startup_bench::ShownProbe probe(program.mainWindow());
    return application.exec();
}
