/*
 * Prepares line data from parsed rounds and draws two charts: the level reached, and errors per
 * 100 tasks together with seconds per task. chartData keeps each line's rounds within the period
 * and picks one grouping from the period and the total number of rounds. It turns the grouped
 * points into x positions in milliseconds since the epoch. Both chart makers use the same date
 * axis for the period, so alignPlotAreas can then line up the plot edges of the two charts.
 * fitLevelLabels needs the level chart already laid out. The describe functions give the same
 * figures as sentences.
 */
#include "progress/ProgressCharts.h"

#include "drill/ScoreRecord.h"
#include "progress/ProgressTexts.h"
#include "ui/Labels.h"

#include <QChart>
#include <QDateTimeAxis>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QLegend>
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
constexpr qint64 msecsPerHour = 3'600'000;
constexpr qint64 msecsPerDay = 24 * msecsPerHour;
// A day's rounds are spread over these hours, clear of the day's edges even on a day with a
// clock change.
constexpr qint64 firstHour = 2;
constexpr qint64 spreadHours = 20;
// Periods shorter than this get a day of room on either side, so that a point stands clear of
// the edges and the axis does not show one date twice.
constexpr int fewestDaysShown = 3;
constexpr int mostDateTicks = 8;
constexpr QMargins chartMargins(4, 2, 4, 2);

QColor lineColour(int index)
{
    static const QColor colours[] = { QColor(0, 0, 192), QColor(0, 128, 0), QColor(192, 0, 0),
        QColor(192, 112, 0), QColor(128, 0, 160), QColor(0, 128, 144) };
    constexpr int count = static_cast<int>(std::size(colours));
    // The double modulo keeps negative indexes in range: index -1 with six colours gives
    // (-1%6+6)%6 = 5, and index 7 gives 1.
    return colours[(index % count + count) % count];
}

// The start of a day in local time, asked of the time zone once per day: that is slow.
class DayStarts {
public:
    qint64 operator()(const scores::CalendarDate& date)
    {
        // try_emplace inserts a placeholder only for a new date, and added says whether the real
        // start still has to be computed.
        const auto [known, added] = starts_.try_emplace(date, 0);
        if (added)
            known->second = toDate(date).startOfDay().toMSecsSinceEpoch();
        return known->second;
    }

private:
    std::map<scores::CalendarDate, qint64> starts_;
};

// Rounds shown one by one lie side by side within their day, in the order they were played; a
// week or a month lies in the middle of its days.
std::vector<qint64> pointMoments(const std::vector<scores::ChartPoint>& points, DayStarts& dayStart)
{
    std::vector<qint64> moments;
    moments.reserve(points.size());
    // Consecutive points with an equal span form one group. A multi-day span puts all its points
    // at the span's middle; a week starting at midnight lands 3.5 days later. Three single-day
    // rounds get shares 1/6, 3/6 and 5/6 of the 20 hours after 02:00, which is about 05:20, 12:00
    // and 18:40.
    for (std::size_t first = 0; first < points.size();) {
        std::size_t end = first;
        while (end < points.size() && points[end].span == points[first].span)
            ++end;
        const scores::Period& span = points[first].span;
        if (span.days() > 1) {
            moments.insert(moments.end(), end - first, dayStart(span.from) + span.days() * msecsPerDay / 2);
        } else {
            const qint64 start = dayStart(span.from) + firstHour * msecsPerHour;
            const double count = static_cast<double>(end - first);
            for (std::size_t point = first; point < end; ++point) {
                const double share = (static_cast<double>(point - first) + 0.5) / count;
                moments.push_back(start + static_cast<qint64>(share * spreadHours * msecsPerHour));
            }
        }
        // Each group adds exactly end - first moments, so the count of moments equals end here.
        first = moments.size();
    }
    return moments;
}

using PointValue = std::function<std::optional<double>(const scores::ChartPoint&)>;

QLineSeries* lineOf(const ChartLine& line, const PointValue& value, const QString& name, Qt::PenStyle style)
{
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(line.points.size()));
    // Points without a value are skipped, so the line joins its neighbours across the gap. points
    // and moments are read by the same index and must have equal sizes.
    for (std::size_t index = 0; index < line.points.size(); ++index) {
        if (const std::optional<double> y = value(line.points[index]))
            points.append(QPointF(static_cast<double>(line.moments[index]), *y));
    }
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPointsVisible(true);
    series->replace(points);
    series->setPen(QPen(lineColour(line.colourIndex), 2, style));
    return series;
}

QChart* newChart(const QString& title)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setTitleFont(ui::sansFont(10, true));
    chart->setLocale(QLocale(QLocale::German, QLocale::Germany));
    chart->setLocalizeNumbers(true);
    chart->setBackgroundRoundness(0);
    chart->setMargins(chartMargins);
    // Zeroing the margins here lets alignPlotAreas add its own margins to a known base.
    chart->layout()->setContentsMargins(0, 0, 0, 0); // what alignPlotAreas() adds to
    // Below the plot, so that both charts keep the same width for their dates.
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(ui::sansFont(9));
    return chart;
}

void styleAxis(QAbstractAxis& axis, const QString& title)
{
    axis.setTitleText(title);
    axis.setTitleFont(ui::sansFont(9));
    axis.setLabelsFont(ui::sansFont(8));
}

// The period's days, the same in both charts whatever their lines hold.
QDateTimeAxis* dateAxis(const scores::Period& period)
{
    QDate first = toDate(period.from);
    QDate last = toDate(period.to);
    // Example: a one-day period has fewer than 3 days, so it is shown from the day before to the
    // day after. The range ends at the midnight after the last day, so that day is shown whole.
    // Those 3 days get 4 ticks, one at each midnight.
    if (period.days() < fewestDaysShown) {
        first = first.addDays(-1);
        last = last.addDays(1);
    }
    const auto days = static_cast<int>(first.daysTo(last)) + 1;
    auto* axis = new QDateTimeAxis;
    styleAxis(*axis, {}); // the dates speak for themselves, and the plot keeps the height
    axis->setFormat(QStringLiteral("dd.MM.yyyy"));
    axis->setRange(first.startOfDay(), last.addDays(1).startOfDay());
    // Ticks at least a day apart, so that no date is written twice.
    axis->setTickCount(std::min(days + 1, mostDateTicks));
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

double highestOf(const ChartData& data, const PointValue& value)
{
    // Starts at 0 and counts missing values as 0, so an empty or all-missing chart gets 0; the
    // callers raise the axis top to at least 10.
    double highest = 0;
    for (const ChartLine& line : data.lines)
        for (const scores::ChartPoint& point : line.points)
            highest = std::max(highest, value(point).value_or(0));
    return highest;
}

std::optional<double> levelOf(const scores::ChartPoint& point) { return point.medianLevel; }
std::optional<double> errorsOf(const scores::ChartPoint& point) { return point.errorsPer100Tasks; }
std::optional<double> secondsOf(const scores::ChartPoint& point) { return point.secondsPerTask; }

QString groupingText(scores::Grouping grouping)
{
    switch (grouping) {
    case scores::Grouping::Rounds:
        return QStringLiteral("je Runde");
    case scores::Grouping::Weeks:
        return QStringLiteral("je Woche");
    case scores::Grouping::Months:
        return QStringLiteral("je Monat");
    }
    return {};
}

QString describeEach(const ChartData& data, const std::function<QString(const ChartLine&)>& words)
{
    // With no lines there is one sentence in place of the per-line sentences.
    if (data.lines.empty())
        return QStringLiteral("Keine Runden im Zeitraum.");
    QStringList sentences;
    for (const ChartLine& line : data.lines)
        sentences << data.name + QStringLiteral(", ") + line.name + QStringLiteral(": ") + words(line)
                + QLatin1Char('.');
    return sentences.join(QLatin1Char(' '));
}

} // namespace

// Lines with no rounds in the period are dropped but keep their colourIndex, so each line keeps
// its colour. The grouping comes from the total across all lines, so every line is grouped the
// same way. A single DayStarts cache serves all lines.
ChartData chartData(const QString& name, const scores::Period& period, const std::vector<LineRounds>& lines)
{
    ChartData data { name, period, scores::Grouping::Rounds, {} };
    std::size_t roundsInPeriod = 0;
    for (const LineRounds& line : lines) {
        const std::span<const scores::ParsedRecord> rounds = scores::roundsIn(line.rounds, period);
        if (!rounds.empty())
            data.lines.push_back({ line.name, line.colourIndex, rounds, {}, {} });
        roundsInPeriod += rounds.size();
    }
    data.grouping = scores::groupingFor(period, roundsInPeriod);
    DayStarts dayStarts;
    for (ChartLine& line : data.lines) {
        line.points = scores::chartPoints(line.rounds, data.grouping);
        line.moments = pointMoments(line.points, dayStarts);
    }
    return data;
}

QChart* makeLevelChart(const ChartData& data)
{
    QChart* chart = newChart(QStringLiteral("Erreichte Stufe ") + groupingText(data.grouping)
        + (data.grouping == scores::Grouping::Rounds ? QString() : QStringLiteral(" (Median)")));
    if (data.lines.empty())
        return chart;
    QDateTimeAxis* dates = dateAxis(data.period);
    // Half a level of room above and below, so that a line at level 8 does not run along the edge.
    QValueAxis* levels = valueAxis(QStringLiteral("Stufe"), lowestLevel - 0.5, highestLevel + 0.5);
    levels->setTickType(QValueAxis::TicksDynamic);
    levels->setTickAnchor(lowestLevel);
    levels->setTickInterval(1);
    levels->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(dates, Qt::AlignBottom);
    chart->addAxis(levels, Qt::AlignLeft);
    for (const ChartLine& line : data.lines)
        addLine(*chart, lineOf(line, levelOf, line.name, Qt::SolidLine), dates, levels);
    return chart;
}

QChart* makePerTaskChart(const ChartData& data)
{
    QChart* chart = newChart(QStringLiteral("Fehler je 100 Aufgaben (Linie, links) und Sekunden je Aufgabe "
                                            "(gestrichelt, rechts) ")
        + groupingText(data.grouping));
    if (data.lines.empty())
        return chart;
    QDateTimeAxis* dates = dateAxis(data.period);
    QValueAxis* errors
        = valueAxis(QStringLiteral("Fehler je 100"), 0, std::max(10.0, highestOf(data, errorsOf)));
    QValueAxis* seconds
        = valueAxis(QStringLiteral("Sekunden"), 0, std::max(10.0, highestOf(data, secondsOf)));
    errors->applyNiceNumbers();
    seconds->applyNiceNumbers();
    errors->setLabelFormat(QStringLiteral("%.0f"));
    seconds->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(dates, Qt::AlignBottom);
    chart->addAxis(errors, Qt::AlignLeft);
    chart->addAxis(seconds, Qt::AlignRight);
    for (const ChartLine& line : data.lines) {
        addLine(*chart,
            lineOf(line, errorsOf, QStringLiteral("Fehler je 100 Aufgaben, ") + line.name, Qt::SolidLine),
            dates, errors);
        addLine(*chart,
            lineOf(line, secondsOf, QStringLiteral("Sekunden je Aufgabe, ") + line.name, Qt::DashLine), dates,
            seconds);
    }
    return chart;
}

// Example: upper plot from 40 to 500, lower from 55 to 510. Both become 55 to 500: the upper chart
// gets 15 more on the left and the lower chart 10 more on the right. The margins are reset first
// so that repeated calls do not pile up, and the charts must already have their sizes.
void alignPlotAreas(QChart& upper, QChart& lower)
{
    // Each chart lays out its plot for its own axes first; the one whose axes take less room on a
    // side then gets that much more margin there.
    for (QChart* chart : { &upper, &lower }) {
        chart->layout()->setContentsMargins(0, 0, 0, 0);
        chart->layout()->activate();
    }
    const QRectF upperArea = upper.plotArea();
    const QRectF lowerArea = lower.plotArea();
    const double left = std::max(upperArea.left(), lowerArea.left());
    const double right = std::min(upperArea.right(), lowerArea.right());
    for (auto [chart, area] : { std::pair { &upper, upperArea }, std::pair { &lower, lowerArea } }) {
        chart->layout()->setContentsMargins(left - area.left(), 0, area.right() - right, 0);
        chart->layout()->activate();
    }
}

void fitLevelLabels(QChart& levelChart)
{
    const QList<QAbstractAxis*> axes = levelChart.axes(Qt::Vertical);
    auto* levels = axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.constFirst());
    if (!levels)
        return;
    // Labels are spaced one level apart only when each level's share of the plot height fits a
    // label's line height; otherwise they are spaced every second level. A level chart without
    // lines has no axes and is left as it is.
    const double roomPerLevel = levelChart.plotArea().height() / (highestLevel - lowestLevel + 1);
    levels->setTickInterval(roomPerLevel >= QFontMetrics(levels->labelsFont()).height() ? 1 : 2);
}

QString describeLevels(const ChartData& data)
{
    return describeEach(data, [](const ChartLine& line) {
        // Works from all the line's rounds in the period, not from the grouped points, so the
        // median level and the latest level are given per round.
        const scores::Figures figures = scores::figuresOf(line.rounds);
        return roundsText(figures.rounds) + QStringLiteral(" im Zeitraum, Stufe im Median ")
            + levelText(figures.medianLevel) + QStringLiteral(", zuletzt ")
            + levelText(scores::latestLevel(line.rounds));
    });
}

QString describePerTask(const ChartData& data)
{
    return describeEach(data, [](const ChartLine& line) {
        const scores::Figures figures = scores::figuresOf(line.rounds);
        const QString errors
            = decimalText(figures.errorsPer100Tasks) + QStringLiteral(" Fehler je 100 Aufgaben");
        // The rounds may lack timings, and then the sentence says the time is unknown instead of
        // giving a number.
        if (!figures.secondsPerTask)
            return errors + QStringLiteral(", Zeit unbekannt");
        return errors + QStringLiteral(" und ") + decimalText(*figures.secondsPerTask)
            + QStringLiteral(" Sekunden je Aufgabe");
    });
}

} // namespace progress
