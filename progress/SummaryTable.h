#pragma once

#include "scores/ScoreFigures.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <optional>
#include <vector>

namespace progress {

// The table of the progress view: one row per exercise and difficulty with rounds in the period
// or the one before, the two side by side. It is the screen reader's way into the view, so every
// column carries its name, and a change is said in words, never by colour alone.
class SummaryTable final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        Exercise,
        Difficulty,
        Rounds,
        RoundsBefore,
        Level,
        LevelBefore,
        LevelChange,
        Errors,
        ErrorsBefore,
        ErrorsChange,
        LatestLevel,
        LastPlayed,
        ColumnCount
    };

    struct Row {
        std::size_t exercise = 0; // in the order of the exercises
        QString exerciseName;
        int difficulty = 0;
        scores::Comparison comparison;
        double latestLevel = 0; // of the rounds in the period
        std::optional<scores::CalendarDate> lastPlayed; // over all rounds
    };

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<Row> rows);
    const Row& row(int index) const { return rows_.at(static_cast<std::size_t>(index)); }

    static QString columnTitle(int column);
    static QString text(const Row& row, int column);
    // The header and every row as shown, for a CSV file or a page.
    std::vector<QStringList> cells(int firstColumn = Exercise) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<Row> rows_;
};

} // namespace progress
