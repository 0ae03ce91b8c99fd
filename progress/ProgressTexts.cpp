#include "progress/ProgressTexts.h"

#include <QFile>
#include <QLocale>

#include <cmath>

namespace progress {

namespace {
QString countText(std::size_t count, const QString& one, const QString& many)
{
    return QString::number(count) + QLatin1Char(' ') + (count == 1 ? one : many);
}
} // namespace

QDate toDate(const scores::CalendarDate& date) { return QDate(date.year, date.month, date.day); }

scores::CalendarDate calendarDate(QDate date) { return { date.year(), date.month(), date.day() }; }

QString dateText(const scores::CalendarDate& date)
{
    return toDate(date).toString(QStringLiteral("dd.MM.yyyy"));
}

QString decimalText(double value)
{
    const double tenths = std::nearbyint(value * 10) / 10;
    return QLocale(QLocale::German, QLocale::Germany).toString(tenths, 'f', 1);
}

QString difficultyText(int difficulty) { return QStringLiteral("Schwierigkeit %1").arg(difficulty); }

QString roundsText(std::size_t rounds)
{
    return countText(rounds, QStringLiteral("Runde"), QStringLiteral("Runden"));
}

QString linesText(std::size_t lines)
{
    return countText(lines, QStringLiteral("Zeile"), QStringLiteral("Zeilen"));
}

QString shownPath(const std::filesystem::path& path) { return QFile::decodeName(path.c_str()); }

std::filesystem::path pathOfFile(const QString& file) { return QFile::encodeName(file).toStdString(); }

} // namespace progress
