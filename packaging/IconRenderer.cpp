// Writes the program's icon for the icon theme: FOLDER/SIZE.png for every SIZE given, drawn
// afresh at each size from the same drawing as the window icon.
#include "app/StartPicture.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // Runs during the build, where there may be no display; the drawing's signs need fonts,
    // so a QGuiApplication all the same.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "Usage: %s FOLDER SIZE...\n", argv[0]);
        return 2;
    }
    const QDir folder(arguments[1]);
    for (const QString& sizeText : arguments.mid(2)) {
        bool isNumber = false;
        const int size = sizeText.toInt(&isNumber);
        const QString file = folder.filePath(sizeText + QStringLiteral(".png"));
        if (!isNumber || size <= 0 || !app::renderProgramIcon(size).save(file)) {
            std::fprintf(
                stderr, "Cannot write the %s px icon to %s\n", qPrintable(sizeText), qPrintable(file));
            return 1;
        }
    }
    return 0;
}
