#pragma once

#include "scores/ScoreHistory.h"

#include <QString>

#include <QtGlobal>

#include <vector>

class QChart;

namespace progress {

// The rounds of one exercise, one series per difficulty.
struct ExerciseRounds {
    QString name;
    std::vector<const scores::RoundSeries*> difficulties;
    // Where each round lies on the date axis (milliseconds since the epoch), per difficulty.
    std::vector<std::vector<qint64>> moments;
};

// The rounds of one day lie side by side within that day, in the order they were played.
ExerciseRounds exerciseRounds(const QString& name, std::vector<const scores::RoundSeries*> difficulties);

// The level reached round by round, one line per difficulty over a date axis.
QChart* makeLevelChart(const ExerciseRounds& rounds);
// Errors per task (solid, left axis) and seconds per task (dashed, right axis) round by round.
QChart* makePerTaskChart(const ExerciseRounds& rounds);

// What the charts show, in words, for a screen reader: per difficulty, for example
// "Addieren, Schwierigkeit 2: 12 Runden, zuletzt Stufe 8, beste Stufe 8".
QString describeLevels(const ExerciseRounds& rounds);
QString describePerTask(const ExerciseRounds& rounds);

} // namespace progress
