#pragma once

#include <QString>

namespace ui {

// The program's name, as its start picture, its messages and its reports carry it.
inline QString programName() { return QStringLiteral("Mathe-Zorpel 6"); }

} // namespace ui
