#include "progress/SummaryTable.h"

#include "progress/ProgressTexts.h"

#include <utility>

namespace progress {

void SummaryTable::setRows(std::vector<Row> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

QString SummaryTable::columnTitle(int column)
{
    switch (column) {
    case Exercise:
        return QStringLiteral("Übung");
    case Difficulty:
        return QStringLiteral("Schwierigkeit");
    case Rounds:
        return QStringLiteral("Runden");
    case FirstDate:
        return QStringLiteral("Erste Runde");
    case LatestDate:
        return QStringLiteral("Letzte Runde");
    case BestLevel:
        return QStringLiteral("Beste Stufe");
    case LatestLevel:
        return QStringLiteral("Letzte Stufe");
    case ErrorsFirst:
        return QStringLiteral("Fehler je 100 Aufgaben, erste 5 Runden");
    case ErrorsLast:
        return QStringLiteral("Fehler je 100 Aufgaben, letzte 5 Runden");
    default:
        return {};
    }
}

QString SummaryTable::text(const Row& row, int column)
{
    const scores::SeriesSummary& summary = row.summary;
    switch (column) {
    case Exercise:
        return row.exercise;
    case Difficulty:
        return QString::number(row.difficulty);
    case Rounds:
        return QString::number(summary.rounds);
    case FirstDate:
        return dateText(summary.firstDate);
    case LatestDate:
        return dateText(summary.latestDate);
    case BestLevel:
        return QString::number(summary.bestLevel);
    case LatestLevel:
        return QString::number(summary.latestLevel);
    case ErrorsFirst:
        return decimalText(summary.errorsPer100TasksFirst);
    case ErrorsLast:
        return decimalText(summary.errorsPer100TasksLast);
    default:
        return {};
    }
}

int SummaryTable::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int SummaryTable::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant SummaryTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return text(rows_[static_cast<std::size_t>(index.row())], index.column());
    if (role == Qt::TextAlignmentRole)
        return index.column() == Exercise ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                          : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant SummaryTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::ToolTipRole))
        return columnTitle(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace progress
