#pragma once

#include "scores/ClassOverview.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QStringList>

#include <filesystem>
#include <vector>

namespace progress {

// The table of the class overview: one row per pupil whose log could be read, the marks that
// ask for a look in words, then a group of columns per topic. Every column carries its name,
// for the screen reader and for the exported copies.
class ClassTable final : public QAbstractTableModel {
    Q_OBJECT
public:
    // The value a cell sorts by: a number or a text; nothing for an empty cell ("–").
    static constexpr int SortRole = Qt::UserRole;
    enum Column { Pupil, Marks, FirstTopicColumn };
    enum TopicColumn {
        Rounds,
        MedianLevel,
        ErrorsPer100Tasks,
        ErrorChange,
        DaysSincePlayed,
        ColumnsPerTopic
    };

    explicit ClassTable(QStringList topics, QObject* parent = nullptr);

    // The pupils whose logs could be read, in the order given.
    void setPupils(const std::vector<scores::PupilOverview>& pupils);

    const QStringList& topics() const { return topics_; }
    const std::filesystem::path& logOf(int row) const { return rows_[static_cast<std::size_t>(row)].log; }
    // The row of the pupil with that log, or -1.
    int rowOf(const std::filesystem::path& log) const;

    // "Runden": a topic's column without the topic's name.
    static QString topicColumnTitle(int topicColumn);
    // "Brüche: Runden".
    QString columnTitle(int column) const;
    QString text(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    struct Cell {
        QString text;
        QVariant sortKey;
        bool marked = false; // shown in the warning colour, beside the words that say why
    };

private:
    struct Row {
        std::filesystem::path log;
        std::vector<Cell> cells;
    };

    Row rowOf(const scores::PupilOverview& pupil) const;

    QStringList topics_;
    std::vector<Row> rows_;
};

// Sorts the class table by the values of its cells, numbers as numbers, and keeps the empty cells
// at the end whichever way it sorts.
class ClassTableSorting final : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit ClassTableSorting(QObject* parent = nullptr);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

} // namespace progress
