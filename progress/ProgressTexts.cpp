/*
 * Turns dates, numbers and counts into the German texts the progress view shows, and converts
 * between Qt's dates and paths and the score module's. Decimals are rounded to tenths before they
 * are formatted, and the change texts are built on these rounded texts.
 */
#include "progress/ProgressTexts.h"

#include <QFile>
#include <QLocale>

#include <cmath>

namespace progress {

namespace {
QString countText(std::size_t count, const QString& one, const QString& many)
{
    // Only a count of exactly 1 takes the singular; 0 takes the plural: "0 Runden".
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
    // Under the default rounding mode, halves go to the even neighbour: 2.25 becomes 22.5, then
    // 22, then "2,2".
    const double tenths = std::nearbyint(value * 10) / 10;
    return QLocale(QLocale::German, QLocale::Germany).toString(tenths, 'f', 1);
}

QString levelText(double level)
{
    // Whole levels show without a decimal place: 7.0 gives "7", while 7.5 gives "7,5".
    return level == std::floor(level) ? QString::number(static_cast<int>(level)) : decimalText(level);
}

namespace {
// "+1,5", "−3,2" (with the minus sign a screen reader says), "0,0".
QString differenceText(double difference)
{
    const QString size = decimalText(std::abs(difference));
    // The rounded texts are compared, so a difference such as 0.04, shown as "0,0", gets no sign.
    if (decimalText(difference) == decimalText(0))
        return size;
    return (difference > 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) + size;
}

QString changeText(scores::Change change, double difference, const QString& better, const QString& worse)
{
    switch (change) {
    case scores::Change::Unknown:
        return QStringLiteral("\u2013");
    case scores::Change::Same:
        return QStringLiteral("gleich");
    case scores::Change::Better:
    case scores::Change::Worse:
        break;
    }
    // Only Better and Worse reach this line. For example, a median level of 6 before and 7.5 now
    // gives "höher (+1,5)".
    return (change == scores::Change::Better ? better : worse) + QStringLiteral(" (")
        + differenceText(difference) + QLatin1Char(')');
}
} // namespace

QString levelChangeText(const scores::Comparison& comparison)
{
    return changeText(scores::levelChange(comparison),
        comparison.now.medianLevel - comparison.before.medianLevel, QStringLiteral("höher"),
        QStringLiteral("niedriger"));
}

QString errorChangeText(const scores::Comparison& comparison)
{
    return changeText(scores::errorChange(comparison),
        comparison.now.errorsPer100Tasks - comparison.before.errorsPer100Tasks,
        QStringLiteral("weniger Fehler"), QStringLiteral("mehr Fehler"));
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

// Qt's file-name encoding is used both ways, so pathOfFile turns the text back into the same
// bytes.
QString shownPath(const std::filesystem::path& path) { return QFile::decodeName(path.c_str()); }

std::filesystem::path pathOfFile(const QString& file) { return QFile::encodeName(file).toStdString(); }

} // namespace progress
