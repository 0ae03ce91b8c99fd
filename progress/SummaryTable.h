#pragma once

#include "scores/ScoreHistory.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

namespace progress {

// The table of the progress view: one row per exercise and difficulty that has rounds. It is the
// screen reader's way into the view, so every column carries its name.
class SummaryTable final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        Exercise,
        Difficulty,
        Rounds,
        FirstDate,
        LatestDate,
        BestLevel,
        LatestLevel,
        ErrorsFirst,
        ErrorsLast,
        ColumnCount
    };

    struct Row {
        QString exercise;
        int difficulty = 0;
        scores::SeriesSummary summary;
    };

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<Row> rows);

    static QString columnTitle(int column);
    static QString text(const Row& row, int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<Row> rows_;
};

} // namespace progress
