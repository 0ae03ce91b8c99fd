/*
 * Turns each Row, which compares a period with the one before, into the texts, alignment and
 * colours a table view shows, and into the plain grid of cells used for a CSV file or a page.
 * setRows replaces the whole list inside a model reset, so views read every row again. Both data
 * and cells go through the static text and columnTitle, so the screen, the saved file and the
 * header's tooltip use the same words. Colour is only added to a change that the text already puts
 * into words.
 */
#include "progress/SummaryTable.h"

#include "progress/ProgressTexts.h"

#include <QBrush>
#include <QColor>

#include <utility>

namespace progress {

namespace {

// Foreground colours of the two change columns: green for better, red for worse, set beside the
// words that already say the change.
const QColor betterColour(0, 112, 0);
const QColor worseColour(176, 0, 0);

// A period without rounds has no figure, so it shows a dash instead of the formatted value. For
// example, rounds 0 with medianLevel 0 gives "–" rather than a level of 0. Levels and decimals
// share this rule through the format function.
QString figureText(const scores::Figures& figures, double value, QString (*format)(double))
{
    return figures.rounds == 0 ? QStringLiteral("\u2013") : format(value);
}

// Any other Change gives an empty QVariant, so the view keeps its default text colour.
QVariant changeColour(scores::Change change)
{
    if (change == scores::Change::Better)
        return QBrush(betterColour);
    if (change == scores::Change::Worse)
        return QBrush(worseColour);
    return {};
}

} // namespace

void SummaryTable::setRows(std::vector<Row> rows)
{
    // The rows are swapped whole between begin and end, and views drop their cached rows and
    // selection. A row index taken before setRows may then point to a different row.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

// Any number outside the Column values gives an empty title.
QString SummaryTable::columnTitle(int column)
{
    switch (column) {
    case Exercise:
        return QStringLiteral("Übung");
    case Difficulty:
        return QStringLiteral("Schwierigkeit");
    case Rounds:
        return QStringLiteral("Runden");
    case RoundsBefore:
        return QStringLiteral("Runden davor");
    case Level:
        return QStringLiteral("Stufe (Median)");
    case LevelBefore:
        return QStringLiteral("Stufe davor");
    case LevelChange:
        return QStringLiteral("Stufe: Veränderung");
    case Errors:
        return QStringLiteral("Fehler je 100 Aufgaben");
    case ErrorsBefore:
        return QStringLiteral("Fehler davor");
    case ErrorsChange:
        return QStringLiteral("Fehler: Veränderung");
    case LatestLevel:
        return QStringLiteral("Letzte Stufe (Median der letzten 3 Runden)");
    case LastPlayed:
        return QStringLiteral("Zuletzt geübt");
    default:
        return {};
    }
}

// Rounds and RoundsBefore show their count even when it is zero, while every figure column shows a
// dash for a period without rounds.
QString SummaryTable::text(const Row& row, int column)
{
    const scores::Figures& now = row.comparison.now;
    const scores::Figures& before = row.comparison.before;
    switch (column) {
    case Exercise:
        return row.exerciseName;
    case Difficulty:
        return QString::number(row.difficulty);
    case Rounds:
        return QString::number(now.rounds);
    case RoundsBefore:
        return QString::number(before.rounds);
    case Level:
        return figureText(now, now.medianLevel, levelText);
    case LevelBefore:
        return figureText(before, before.medianLevel, levelText);
    case LevelChange:
        return levelChangeText(row.comparison);
    case Errors:
        return figureText(now, now.errorsPer100Tasks, decimalText);
    case ErrorsBefore:
        return figureText(before, before.errorsPer100Tasks, decimalText);
    case ErrorsChange:
        return errorChangeText(row.comparison);
    case LatestLevel:
        // Checked against the period's round count because the latest level is taken from the
        // rounds in the period.
        return figureText(now, row.latestLevel, levelText);
    case LastPlayed:
        return row.lastPlayed ? dateText(*row.lastPlayed) : QStringLiteral("\u2013");
    default:
        return {};
    }
}

// The first list is the header and each row follows in the order of rows_. firstColumn drops
// leading columns: with firstColumn = Difficulty (1) and ColumnCount 12, each list holds 11 cells.
std::vector<QStringList> SummaryTable::cells(int firstColumn) const
{
    std::vector<QStringList> table;
    QStringList& header = table.emplace_back();
    for (int column = firstColumn; column < ColumnCount; ++column)
        header << columnTitle(column);
    for (const Row& row : rows_) {
        QStringList& line = table.emplace_back();
        for (int column = firstColumn; column < ColumnCount; ++column)
            line << text(row, column);
    }
    return table;
}

int SummaryTable::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent would ask for children, and there are none.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int SummaryTable::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant SummaryTable::data(const QModelIndex& index, int role) const
{
    // A row past the end gives an empty value instead of reading outside rows_.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row& shown = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return text(shown, index.column());
    case Qt::TextAlignmentRole:
        // The exercise name is left-aligned; numbers and dates are right-aligned so their digits
        // line up.
        return index.column() == Exercise ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                          : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        // Only the two change columns are coloured, from the same comparison that levelChangeText
        // and errorChangeText put into words.
        if (index.column() == LevelChange)
            return changeColour(scores::levelChange(shown.comparison));
        if (index.column() == ErrorsChange)
            return changeColour(scores::errorChange(shown.comparison));
        return {};
    default:
        return {};
    }
}

QVariant SummaryTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The tooltip also gives the title, so a title that is wrapped or cut in a narrow column can
    // still be read whole. Vertical headers and other roles fall back to the base class.
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::ToolTipRole))
        return columnTitle(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace progress
