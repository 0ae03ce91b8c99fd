#pragma once

#include "scores/ScoreFigures.h"

#include <QDate>
#include <QString>

#include <filesystem>

// The German texts of the progress view: dates, numbers and counts as tables and descriptions
// show them.
namespace progress {

QDate toDate(const scores::CalendarDate& date);
scores::CalendarDate calendarDate(QDate date);
QString dateText(const scores::CalendarDate& date); // "14.09.2026"
// One place after the comma, a half going to the even neighbour: "2,5".
QString decimalText(double value);
// A level or a median of levels: "7", "7,5".
QString levelText(double level);
// Which way the median level and the errors went against the period before, in words and with
// the difference: "höher (+1,5)", "weniger Fehler (−3,2)", "gleich", or "–" without a comparison.
QString levelChangeText(const scores::Comparison& comparison);
QString errorChangeText(const scores::Comparison& comparison);
QString difficultyText(int difficulty); // "Schwierigkeit 2"
QString roundsText(std::size_t rounds); // "1 Runde", "12 Runden"
QString linesText(std::size_t lines); // "1 Zeile", "3 Zeilen"

// A path as the system names it in bytes, shown as text, and back.
QString shownPath(const std::filesystem::path& path);
std::filesystem::path pathOfFile(const QString& file);

} // namespace progress
