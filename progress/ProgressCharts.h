#pragma once

#include "scores/ScoreFigures.h"

#include <QColor>
#include <QString>

#include <QtGlobal>

#include <span>
#include <vector>

class QChart;

namespace progress {

// The rounds one line of the charts stands for: one difficulty of an exercise, or one exercise of
// a topic. The rounds are in order by date and outlive the line.
struct LineRounds {
    QString name;
    int colourIndex = 0;
    std::span<const scores::ParsedRecord> rounds;
};

// One line of the charts: its points over the period, and where each lies on the date axis
// (milliseconds since the epoch).
struct ChartLine {
    QString name;
    int colourIndex = 0;
    std::span<const scores::ParsedRecord> rounds; // in the period
    std::vector<scores::ChartPoint> points;
    std::vector<qint64> moments;
};

// What the two charts of the progress view show of a choice (an exercise or a topic) over a period.
struct ChartData {
    QString name;
    scores::Period period;
    scores::Grouping grouping = scores::Grouping::Rounds;
    std::vector<ChartLine> lines; // only lines with rounds in the period
};

// Each round alone while the period holds few, else one point per week or month: the grouping
// is the same for every line, so that the lines can be compared.
ChartData chartData(const QString& name, const scores::Period& period, const std::vector<LineRounds>& lines);

// The median level of each point, one line each, over the period's dates.
QChart* makeLevelChart(const ChartData& data);
// Errors per 100 tasks (solid, left axis) and seconds per task (dashed, right axis).
QChart* makePerTaskChart(const ChartData& data);

// Gives both charts the plot area they have in common, so that a date lies at the same place in
// both. The charts are laid out at their sizes first.
void alignPlotAreas(QChart& upper, QChart& lower);

// Labels every level where the plot is high enough for them, every other level where it is not:
// crowded labels would be cut to "…".
void fitLevelLabels(QChart& levelChart);

// What the charts show, in words, for a screen reader: per line, for example
// "Addieren von Dezimalbrüchen, Schwierigkeit 2: 12 Runden, Stufe im Median 7, zuletzt 8".
QString describeLevels(const ChartData& data);
QString describePerTask(const ChartData& data);

} // namespace progress
