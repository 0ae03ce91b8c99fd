/*
 * Turns scores::PupilOverview values into a table model and sorts it through a proxy. setPupils
 * builds one Row of Cells per pupil ahead of time; each Cell holds the text shown, the key it
 * sorts by and whether it is marked, and data() only looks these up by role. Column numbers follow
 * the two enums: two fixed columns, then ColumnsPerTopic columns per topic, so topic t's k-th
 * figure sits at column FirstTopicColumn + t * ColumnsPerTopic + k. ClassTableSorting sorts by
 * SortRole and treats an invalid key as an empty cell that stays last.
 */
#include "progress/ClassTable.h"

#include "progress/ProgressTexts.h"

#include <QColor>

#include <algorithm>

namespace progress {

namespace {

// Behind the words that ask for a look; never the only sign.
const QColor warningRed(255, 208, 208);

// As errorChangeText() says "no comparison".
const QString noValue = QStringLiteral("–");

// The count is also the sort key, turned into a double so that count columns compare as numbers.
ClassTable::Cell countCell(std::size_t count)
{
    return { QString::number(count), static_cast<double>(count) };
}

ClassTable::Cell decimalCell(double value) { return { decimalText(value), value }; }

// The invalid QVariant sort key is what ClassTableSorting::lessThan treats as empty. The default
// text is the dash; marksCell passes an empty string instead, so a pupil without marks shows a
// blank cell.
ClassTable::Cell emptyCell(const QString& text = noValue) { return { text, {} }; }

// The words say which way the errors went; the difference sorts.
ClassTable::Cell errorChangeCell(const scores::Comparison& comparison)
{
    // An Unknown change gets no sort key and sorts as empty. Otherwise the key is the difference,
    // for example 15.5 now against 12.0 before gives 3.5, and the cell is marked only when
    // errorChange calls it Worse.
    const scores::Change change = scores::errorChange(comparison);
    if (change == scores::Change::Unknown)
        return emptyCell();
    return { errorChangeText(comparison),
        comparison.now.errorsPer100Tasks - comparison.before.errorsPer100Tasks,
        change == scores::Change::Worse };
}

QString idleText(const scores::PupilOverview& pupil)
{
    const std::optional<int> days = pupil.daysSinceLastPlayed();
    return days ? QStringLiteral("seit %1 Tagen nichts geübt").arg(*days)
                : QStringLiteral("noch nichts geübt");
}

// What asks for a look at the pupil, in words: "Fehler steigen (Brüche); seit 20 Tagen nichts geübt".
ClassTable::Cell marksCell(const scores::PupilOverview& pupil, const QStringList& topics)
{
    QStringList marks;
    QStringList rising;
    // Topic figures are matched to topic names by position; QStringList::value returns an empty
    // string if a pupil has more topics than there are names.
    for (std::size_t topic = 0; topic < pupil.topics.size(); ++topic)
        if (scores::errorChange(pupil.topics[topic].comparison) == scores::Change::Worse)
            rising << topics.value(static_cast<qsizetype>(topic));
    if (!rising.isEmpty())
        marks << QStringLiteral("Fehler steigen (%1)").arg(rising.join(QStringLiteral(", ")));
    if (pupil.idle())
        marks << idleText(pupil);
    // With no marks, the cell has no sort key, so pupils without marks sort after every marked
    // pupil in either direction.
    if (marks.isEmpty())
        return emptyCell(QString());
    const QString text = marks.join(QStringLiteral("; "));
    // The words themselves are the sort key, so marked pupils sort by their text,
    // case-insensitively and locale-aware through the proxy's settings.
    return { text, text, true };
}

// Appends exactly ColumnsPerTopic cells in TopicColumn order. That order must match the enum, or
// columnTitle and isText describe the wrong cells. Level and error rate are empty when the period
// has no rounds. A topic never played shows "nie" and sorts as empty.
void appendTopicCells(std::vector<ClassTable::Cell>& cells, const scores::TopicFigures& topic)
{
    const scores::Figures& now = topic.comparison.now;
    const bool played = now.rounds > 0;
    cells.push_back(countCell(now.rounds));
    cells.push_back(played ? ClassTable::Cell { levelText(now.medianLevel), now.medianLevel } : emptyCell());
    cells.push_back(played ? decimalCell(now.errorsPer100Tasks) : emptyCell());
    cells.push_back(errorChangeCell(topic.comparison));
    cells.push_back(topic.daysSinceLastPlayed
            ? ClassTable::Cell { QString::number(*topic.daysSinceLastPlayed), *topic.daysSinceLastPlayed }
            : emptyCell(QStringLiteral("nie")));
}

// Left-aligned columns are the two fixed columns and each topic's change column. With
// FirstTopicColumn 2 and five columns per topic, column 5 gives (5-2)%5 = 3, ErrorChange, so it is
// text; column 7 gives 0, Rounds, so it is right-aligned.
bool isText(int column)
{
    return column < ClassTable::FirstTopicColumn
        || (column - ClassTable::FirstTopicColumn) % ClassTable::ColumnsPerTopic == ClassTable::ErrorChange;
}

} // namespace

ClassTable::ClassTable(QStringList topics, QObject* parent)
    : QAbstractTableModel(parent)
    , topics_(std::move(topics))
{
}

void ClassTable::setPupils(const std::vector<scores::PupilOverview>& pupils)
{
    // The reset tells attached views and the sorting proxy that every row has been replaced.
    beginResetModel();
    rows_.clear();
    rows_.reserve(pupils.size());
    for (const scores::PupilOverview& pupil : pupils)
        rows_.push_back(rowOf(pupil));
    endResetModel();
}

ClassTable::Row ClassTable::rowOf(const scores::PupilOverview& pupil) const
{
    // Cells are pushed in column order: name, marks, then each topic. A pupil with fewer topic
    // figures than topic names gets a default TopicFigures for each missing one, so every row has
    // columnCount() cells and data() can index any column.
    Row row { pupil.pupil.log, {} };
    row.cells.reserve(static_cast<std::size_t>(columnCount()));
    const QString name = QString::fromStdString(pupil.pupil.name);
    row.cells.push_back({ name, name });
    row.cells.push_back(marksCell(pupil, topics_));
    for (qsizetype topic = 0; topic < topics_.size(); ++topic) {
        const auto index = static_cast<std::size_t>(topic);
        appendTopicCells(
            row.cells, index < pupil.topics.size() ? pupil.topics[index] : scores::TopicFigures {});
    }
    return row;
}

int ClassTable::rowOf(const std::filesystem::path& log) const
{
    // A linear search that returns the first row whose log path compares equal.
    const auto found
        = std::find_if(rows_.begin(), rows_.end(), [&](const Row& row) { return row.log == log; });
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

QString ClassTable::topicColumnTitle(int topicColumn)
{
    switch (topicColumn) {
    case Rounds:
        return QStringLiteral("Runden");
    case MedianLevel:
        return QStringLiteral("Stufe (Median)");
    case ErrorsPer100Tasks:
        return QStringLiteral("Fehler je 100 Aufgaben");
    case ErrorChange:
        return QStringLiteral("Veränderung");
    case DaysSincePlayed:
        return QStringLiteral("Tage seit zuletzt geübt");
    default:
        return {};
    }
}

QString ClassTable::columnTitle(int column) const
{
    if (column == Pupil)
        return QStringLiteral("Schüler");
    if (column == Marks)
        return QStringLiteral("Hinweis");
    // Example with topics "Brüche" and "Dezimalzahlen": column 8 gives topic (8-2)/5 = 1 and
    // figure 1%5... rather 6%5 = 1, so the title is "Dezimalzahlen: Stufe (Median)"; column 12
    // gives topic 2, past the list, so the title is empty. The column < 0 test is needed because
    // integer division rounds toward zero, so column -1 would give topic 0.
    const int topic = (column - FirstTopicColumn) / ColumnsPerTopic;
    if (column < 0 || topic >= topics_.size())
        return {};
    return topics_[topic] + QStringLiteral(": ")
        + topicColumnTitle((column - FirstTopicColumn) % ColumnsPerTopic);
}

QString ClassTable::text(int row, int column) const
{
    // There is no bounds check here, unlike data(); row and column must lie within rowCount() and
    // columnCount().
    return rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)].text;
}

int ClassTable::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ClassTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FirstTopicColumn + static_cast<int>(topics_.size()) * ColumnsPerTopic;
}

QVariant ClassTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const Cell& cell
        = rows_[static_cast<std::size_t>(index.row())].cells[static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return cell.text;
    case Qt::ToolTipRole:
        // Only the marks column gets a tooltip, and only when it has words, so long marks can be
        // read in full.
        return index.column() == Marks && !cell.text.isEmpty() ? QVariant(cell.text) : QVariant();
    case SortRole:
        return cell.sortKey;
    case Qt::BackgroundRole:
        return cell.marked ? QVariant(warningRed) : QVariant();
    case Qt::TextAlignmentRole:
        return isText(index.column()) ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                      : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ClassTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Headers give the full "Topic: figure" title both as display text and as tooltip.
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::ToolTipRole))
        return columnTitle(section);
    // A first click on a title sorts up, whatever the style's habit.
    if (orientation == Qt::Horizontal && role == Qt::InitialSortOrderRole)
        return static_cast<int>(Qt::AscendingOrder);
    return QAbstractTableModel::headerData(section, orientation, role);
}

ClassTableSorting::ClassTableSorting(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setSortRole(ClassTable::SortRole);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setSortLocaleAware(true);
}

bool ClassTableSorting::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Trace for ascending order: a value on the left and an empty cell on the right returns
    // rightEmpty = true, so the value comes first. In descending order the proxy reverses the
    // comparison, so returning leftEmpty makes empty cells count as smaller and they again end up
    // last. Two empty cells are never less than each other.
    const bool leftEmpty = !left.data(sortRole()).isValid();
    const bool rightEmpty = !right.data(sortRole()).isValid();
    if (leftEmpty || rightEmpty) {
        // Sorting down compares the other way round; an empty cell stays last either way.
        if (leftEmpty == rightEmpty)
            return false;
        return sortOrder() == Qt::AscendingOrder ? rightEmpty : leftEmpty;
    }
    return QSortFilterProxyModel::lessThan(left, right);
}

} // namespace progress
