#include "progress/ProgressCharts.h"

#include "drill/ScoreRecord.h"
#include "progress/ProgressTexts.h"
#include "ui/Labels.h"

#include <QChart>
#include <QDateTimeAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace progress {

namespace {

constexpr int lowestLevel = 1;
constexpr int highestLevel = drill::finalLevel;
constexpr qsizetype mostRoundsWithMarkers = 60; // beyond, the markers would cover the line
// Two points for each pixel column of the widest chart, the one on the page.
constexpr qsizetype mostPointsPerLine = 2000;
constexpr qint64 msecsPerHour = 3'600'000;
// A day's rounds are spread over these hours, clear of the day's edges even on a day with a
// clock change.
constexpr qint64 firstHour = 2;
constexpr qint64 spreadHours = 20;

QColor difficultyColour(int difficulty)
{
    static const QColor colours[] = { QColor(0, 0, 192), QColor(0, 128, 0), QColor(192, 0, 0),
        QColor(192, 112, 0), QColor(128, 0, 160), QColor(0, 128, 144) };
    constexpr int count = static_cast<int>(std::size(colours));
    return colours[((difficulty - 1) % count + count) % count];
}

// The start of a day in local time, asked of the time zone once per day: that is slow.
class DayStarts {
public:
    qint64 operator()(const scores::CalendarDate& date)
    {
        const auto [known, added] = starts_.try_emplace(date, 0);
        if (added)
            known->second = toDate(date).startOfDay().toMSecsSinceEpoch();
        return known->second;
    }

private:
    std::map<scores::CalendarDate, qint64> starts_;
};

std::vector<qint64> roundMoments(const scores::RoundSeries& series, DayStarts& dayStart)
{
    const std::vector<scores::ParsedRecord>& rounds = series.rounds;
    std::vector<qint64> moments;
    moments.reserve(rounds.size());
    for (std::size_t first = 0; first < rounds.size();) {
        std::size_t end = first;
        while (end < rounds.size() && rounds[end].date == rounds[first].date)
            ++end;
        const qint64 start = dayStart(rounds[first].date) + firstHour * msecsPerHour;
        const double count = static_cast<double>(end - first);
        for (std::size_t round = first; round < end; ++round) {
            const double share = (static_cast<double>(round - first) + 0.5) / count;
            moments.push_back(start + static_cast<qint64>(share * spreadHours * msecsPerHour));
        }
        first = end;
    }
    return moments;
}

// A line of more rounds than its chart has pixel columns for goes through the lowest and the
// highest value of each column, in the order they were played: it looks the same, and a log of
// many thousand rounds still draws in a moment. The points come in order of time.
QList<QPointF> thinned(const QList<QPointF>& points)
{
    if (points.size() <= mostPointsPerLine)
        return points;
    constexpr qsizetype columns = mostPointsPerLine / 2;
    const double left = points.constFirst().x();
    const double columnWidth = std::max(1.0, (points.constLast().x() - left) / columns);
    const auto columnOf = [&](const QPointF& point) {
        return std::min(columns - 1, static_cast<qsizetype>((point.x() - left) / columnWidth));
    };
    QList<QPointF> kept;
    kept.reserve(mostPointsPerLine);
    for (qsizetype first = 0; first < points.size();) {
        const qsizetype column = columnOf(points[first]);
        qsizetype lowest = first;
        qsizetype highest = first;
        qsizetype end = first;
        for (; end < points.size() && columnOf(points[end]) == column; ++end) {
            if (points[end].y() < points[lowest].y())
                lowest = end;
            if (points[end].y() > points[highest].y())
                highest = end;
        }
        kept.append(points[std::min(lowest, highest)]);
        if (lowest != highest)
            kept.append(points[std::max(lowest, highest)]);
        first = end;
    }
    return kept;
}

using RoundValue = std::function<std::optional<double>(const scores::ParsedRecord&)>;

QLineSeries* lineOf(const scores::RoundSeries& series, const std::vector<qint64>& moments,
    const RoundValue& value, const QString& name)
{
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(moments.size()));
    for (std::size_t round = 0; round < moments.size(); ++round) {
        if (const std::optional<double> y = value(series.rounds[round]))
            points.append(QPointF(static_cast<double>(moments[round]), *y));
    }
    auto* line = new QLineSeries;
    line->setName(name);
    line->setPointsVisible(points.size() <= mostRoundsWithMarkers);
    line->replace(thinned(points));
    QPen pen(difficultyColour(series.difficulty), 2);
    line->setPen(pen);
    return line;
}

QChart* newChart(const QString& title)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setTitleFont(ui::sansFont(10, true));
    chart->setLocale(QLocale(QLocale::German, QLocale::Germany));
    chart->setLocalizeNumbers(true);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 2, 4, 2));
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->legend()->setFont(ui::sansFont(9));
    return chart;
}

void styleAxis(QAbstractAxis& axis, const QString& title)
{
    axis.setTitleText(title);
    axis.setTitleFont(ui::sansFont(9));
    axis.setLabelsFont(ui::sansFont(8));
}

// From the start of the first day of any series to the end of the last.
QDateTimeAxis* dateAxis(const ExerciseRounds& rounds)
{
    scores::CalendarDate first = rounds.difficulties.front()->rounds.front().date;
    scores::CalendarDate last = first;
    for (const scores::RoundSeries* series : rounds.difficulties) {
        first = std::min(first, series->rounds.front().date);
        last = std::max(last, series->rounds.back().date);
    }
    auto* axis = new QDateTimeAxis;
    styleAxis(*axis, {}); // the dates speak for themselves, and the plot keeps the height
    axis->setFormat(QStringLiteral("dd.MM.yyyy"));
    axis->setRange(toDate(first).startOfDay(), toDate(last).addDays(1).startOfDay());
    return axis;
}

QValueAxis* valueAxis(const QString& title, double lowest, double highest)
{
    auto* axis = new QValueAxis;
    styleAxis(*axis, title);
    axis->setRange(lowest, highest);
    return axis;
}

void addLine(QChart& chart, QLineSeries* line, QAbstractAxis* dates, QAbstractAxis* values)
{
    chart.addSeries(line);
    line->attachAxis(dates);
    line->attachAxis(values);
}

// The largest value a series reaches, for the range of its axis.
double highestOf(const ExerciseRounds& rounds, const RoundValue& value)
{
    double highest = 0;
    for (const scores::RoundSeries* series : rounds.difficulties)
        for (const scores::ParsedRecord& round : series->rounds)
            highest = std::max(highest, value(round).value_or(0));
    return highest;
}

std::optional<double> levelOf(const scores::ParsedRecord& round) { return round.level; }
std::optional<double> errorsOf(const scores::ParsedRecord& round) { return scores::errorsPerTask(round); }
std::optional<double> secondsOf(const scores::ParsedRecord& round) { return scores::secondsPerTask(round); }

QString perTaskText(const scores::ParsedRecord& round)
{
    const QString errors = decimalText(scores::errorsPerTask(round)) + QStringLiteral(" Fehler");
    const std::optional<double> seconds = scores::secondsPerTask(round);
    if (!seconds)
        return errors + QStringLiteral(" je Aufgabe, Zeit unbekannt");
    return errors + QStringLiteral(" und ") + decimalText(*seconds) + QStringLiteral(" Sekunden je Aufgabe");
}

QString describeEach(
    const ExerciseRounds& rounds, const std::function<QString(const scores::RoundSeries&)>& words)
{
    QStringList sentences;
    for (const scores::RoundSeries* series : rounds.difficulties)
        sentences << rounds.name + QStringLiteral(", ") + difficultyText(series->difficulty)
                + QStringLiteral(": ") + words(*series) + QLatin1Char('.');
    return sentences.join(QLatin1Char(' '));
}

} // namespace

ExerciseRounds exerciseRounds(const QString& name, std::vector<const scores::RoundSeries*> difficulties)
{
    ExerciseRounds rounds { name, std::move(difficulties), {} };
    DayStarts dayStarts;
    for (const scores::RoundSeries* series : rounds.difficulties)
        rounds.moments.push_back(roundMoments(*series, dayStarts));
    return rounds;
}

QChart* makeLevelChart(const ExerciseRounds& rounds)
{
    QChart* chart = newChart(QStringLiteral("Erreichte Stufe je Runde"));
    if (rounds.difficulties.empty())
        return chart;
    QDateTimeAxis* dates = dateAxis(rounds);
    // Half a level of room above and below, so that a line at level 8 does not run along the edge.
    QValueAxis* levels = valueAxis(QStringLiteral("Stufe"), lowestLevel - 0.5, highestLevel + 0.5);
    levels->setTickType(QValueAxis::TicksDynamic);
    levels->setTickAnchor(lowestLevel);
    levels->setTickInterval(1);
    levels->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(dates, Qt::AlignBottom);
    chart->addAxis(levels, Qt::AlignLeft);
    for (std::size_t index = 0; index < rounds.difficulties.size(); ++index) {
        const scores::RoundSeries& series = *rounds.difficulties[index];
        addLine(*chart, lineOf(series, rounds.moments[index], levelOf, difficultyText(series.difficulty)),
            dates, levels);
    }
    return chart;
}

QChart* makePerTaskChart(const ExerciseRounds& rounds)
{
    QChart* chart = newChart(
        QStringLiteral("Fehler je Aufgabe (Linie, links) und Sekunden je Aufgabe (gestrichelt, rechts)"));
    if (rounds.difficulties.empty())
        return chart;
    QDateTimeAxis* dates = dateAxis(rounds);
    QValueAxis* errors = valueAxis(QStringLiteral("Fehler"), 0, std::max(1.0, highestOf(rounds, errorsOf)));
    QValueAxis* seconds
        = valueAxis(QStringLiteral("Sekunden"), 0, std::max(10.0, highestOf(rounds, secondsOf)));
    errors->applyNiceNumbers();
    seconds->applyNiceNumbers();
    errors->setLabelFormat(QStringLiteral("%.1f"));
    seconds->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(dates, Qt::AlignBottom);
    chart->addAxis(errors, Qt::AlignLeft);
    chart->addAxis(seconds, Qt::AlignRight);
    // The legend names each difficulty once, by the colour both its lines share.
    for (std::size_t index = 0; index < rounds.difficulties.size(); ++index) {
        const scores::RoundSeries& series = *rounds.difficulties[index];
        const std::vector<qint64>& moments = rounds.moments[index];
        const QString difficulty = difficultyText(series.difficulty);
        QLineSeries* mistakes
            = lineOf(series, moments, errorsOf, QStringLiteral("Fehler je Aufgabe, ") + difficulty);
        addLine(*chart, mistakes, dates, errors);
        chart->legend()->markers(mistakes).constFirst()->setLabel(difficulty);
        QLineSeries* time
            = lineOf(series, moments, secondsOf, QStringLiteral("Sekunden je Aufgabe, ") + difficulty);
        QPen dashed = time->pen();
        dashed.setStyle(Qt::DashLine);
        time->setPen(dashed);
        addLine(*chart, time, dates, seconds);
        chart->legend()->markers(time).constFirst()->setVisible(false);
    }
    return chart;
}

QString describeLevels(const ExerciseRounds& rounds)
{
    if (rounds.difficulties.empty())
        return QStringLiteral("Keine Runden.");
    return describeEach(rounds, [](const scores::RoundSeries& series) {
        const scores::SeriesSummary summary = scores::summarize(series);
        return roundsText(summary.rounds)
            + QStringLiteral(", zuletzt Stufe %1, beste Stufe %2")
                  .arg(summary.latestLevel)
                  .arg(summary.bestLevel);
    });
}

QString describePerTask(const ExerciseRounds& rounds)
{
    if (rounds.difficulties.empty())
        return QStringLiteral("Keine Runden.");
    return describeEach(rounds, [](const scores::RoundSeries& series) {
        const scores::ParsedRecord& first = series.rounds.front();
        const scores::ParsedRecord& latest = series.rounds.back();
        if (series.rounds.size() == 1)
            return QStringLiteral("eine Runde mit ") + perTaskText(latest);
        return QStringLiteral("zuletzt ") + perTaskText(latest) + QStringLiteral(", in der ersten Runde ")
            + perTaskText(first);
    });
}

} // namespace progress
