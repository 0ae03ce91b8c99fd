/*
 * Turns the rules' std::string texts into a QStringList, keeping their order.
 */
#include "windows/Layouts.h"

namespace windows {

QStringList shownTexts(const std::vector<std::string>& texts)
{
    QStringList shown;
    for (const std::string& text : texts)
        shown << QString::fromStdString(text);
    return shown;
}

} // namespace windows
