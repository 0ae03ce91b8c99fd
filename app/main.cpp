/*
 * Creates the application before the program, starts the program, then runs the event loop until
 * it quits.
 */
#include "app/Program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    app::Program program;
    program.start();
    return application.exec();
}
