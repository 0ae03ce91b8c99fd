#pragma once

#include <QString>

#include <string>

namespace app {

// A score record as a screen reader says it: "13.12.2026, Addieren von Dezimalbrüchen,
// Schwierigkeitsgrad 1, Stufe 8, 3 Minuten 7 Sekunden, 35 Aufgaben, 2 Fehler". The columns of
// the line itself are read as blanks and dots. A line that is no record the program writes is
// said as it stands.
QString recordSentence(const std::string& record);

} // namespace app
