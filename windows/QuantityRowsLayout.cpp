/*
 * Lays out the Größen rows as two kinds over one area: single conversions, and the frame frmZeiten
 * holding a quantity in two units. A QStackedLayout holds both kinds, and a separate grid of marks
 * stands in the column beside them, shared by both. alignRows gives all three grids one row height
 * and spacing, so each mark stays level with its row whichever kind is shown. layOutQuantityRows
 * keeps a QuantityRows alive inside the whenPageShows callback. On each page, isFramePage picks
 * the kind, and switching kinds also rewrites every row's reading from the parts stored while
 * building.
 */
#include "windows/Layouts.h"

#include "exercises/quantities/GroessenBoxes.h"
#include "ui/AnswerBox.h"
#include "ui/Labels.h"
#include "ui/TaskRows.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QStackedLayout>

#include <algorithm>
#include <memory>

namespace windows {

namespace {
using exercises::QuantityLabel;

constexpr double numberPointSize = 18;
constexpr double unitPointSize = 13.5;
constexpr int rowSpacing = 10;

// The frame rows' " = " labels: `Label4_9` stands in row 0, `Label4_5` .. `Label4_8` below it.
int frameEqualsIndex(int row) { return row == 0 ? 9 : 4 + row; }

// The box's width comes from the widest texts it must hold, converted by shownTexts into the
// strings the widget measures.
void styleBox(ui::AnswerBox* box, const std::vector<std::string>& widestTexts)
{
    ui::styleAnswerBox(box, { .pointSize = numberPointSize, .widestTexts = shownTexts(widestTexts) });
}

// Ties a unit label to its page column and gives it a white background and the width of the widest
// unit name.
QLabel* unitLabel(ui::TaskRows& rows, QuantityLabel column, int row, const QString& name)
{
    QLabel* unit = rows.pageLabel(column, row, name, unitPointSize);
    ui::paintWhite(unit);
    // Every unit label has room for every unit, so the rows of all variants share their columns.
    ui::reserveWidthFor(unit, shownTexts(exercises::widestUnitNames()));
    return unit;
}

// The widgets take consecutive columns from 0. placeRow(grid, 2, {a, b, c}) puts them at (2, 0),
// (2, 1) and (2, 2), each centred vertically.
void placeRow(QGridLayout* grid, int row, std::initializer_list<QWidget*> widgets)
{
    int column = 0;
    for (QWidget* widget : widgets)
        grid->addWidget(widget, row, column++, Qt::AlignVCenter);
}

// The two kinds of rows over one area; the page decides which is shown.
class QuantityRows {
public:
    explicit QuantityRows(ui::TaskRows& rows);
    void showRowsOf(const drill::Page& page);

private:
    enum class Kind { SingleConversions, Frame };

    QWidget* buildSingleRows();
    QFrame* buildFrameRows();
    QWidget* buildMarks();
    void layOutSingleRow(QGridLayout* grid, int row);
    void layOutFrameRow(QGridLayout* grid, int row);
    void show(Kind kind);

    // A reference to the TaskRows, so the TaskRows must outlive this object and its page callback.
    ui::TaskRows& rows_;
    QStackedLayout* area_ = nullptr;
    QWidget* singleRows_ = nullptr;
    QFrame* frameRows_ = nullptr;
    // Starts as SingleConversions, the same kind the constructor shows, so showRowsOf switches
    // only when a page needs the frame.
    Kind shown_ = Kind::SingleConversions;
    // Each row's reading parts for both kinds, kept so that show can hand describeRow the shown
    // kind's parts without rebuilding them.
    std::array<std::vector<ui::ReadingPart>, drill::rowsPerPage> singleReadings_;
    std::array<std::vector<ui::ReadingPart>, drill::rowsPerPage> frameReadings_;
};

// The cast relies on each widget passed here having been built with a QGridLayout, as all three
// built in this file are.
QGridLayout* gridOf(QWidget* rows) { return static_cast<QGridLayout*>(rows->layout()); }

// Both kinds of rows and the marks beside them stand at the same heights, whichever is shown.
void alignRows(const std::vector<QGridLayout*>& grids)
{
    // The tallest size hint among all items of all grids becomes every row's minimum height. Hints
    // of 30 and 34 give each row at least 34.
    int rowHeight = 0;
    for (const QGridLayout* grid : grids)
        for (int index = 0; index < grid->count(); ++index)
            rowHeight = std::max(rowHeight, grid->itemAt(index)->sizeHint().height());
    for (QGridLayout* grid : grids) {
        // Width to spare goes right of the rows, so each row stays together.
        grid->setColumnStretch(grid->columnCount(), 1);
        // With no margins and one vertical spacing, row r starts at the same height in all three
        // grids.
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setVerticalSpacing(rowSpacing);
        for (int row = 0; row < drill::rowsPerPage; ++row)
            grid->setRowMinimumHeight(row, rowHeight);
    }
}

// Both kinds of rows and the marks must be built before alignRows, which measures their filled
// grids. show comes last, so the first readings are those of the single conversions.
QuantityRows::QuantityRows(ui::TaskRows& rows)
    : rows_(rows)
{
    auto* area = new QWidget(rows.area());
    area_ = new QStackedLayout(area);
    singleRows_ = buildSingleRows();
    frameRows_ = buildFrameRows();
    area_->addWidget(singleRows_);
    area_->addWidget(frameRows_);
    // The rows' area goes in column 0 and the marks in column 1, both aligned to the top, so their
    // equal row heights line up.
    rows.grid()->addWidget(area, 0, 0, Qt::AlignTop);
    QWidget* marks = buildMarks();
    rows.grid()->addWidget(marks, 0, 1, Qt::AlignTop);
    alignRows({ gridOf(singleRows_), gridOf(frameRows_), gridOf(marks) });
    show(Kind::SingleConversions);
}

QWidget* QuantityRows::buildSingleRows()
{
    auto* single = new QWidget(rows_.area());
    auto* grid = new QGridLayout(single);
    for (int row = 0; row < drill::rowsPerPage; ++row)
        layOutSingleRow(grid, row);
    return single;
}

QFrame* QuantityRows::buildFrameRows()
{
    auto* frame = new QFrame(rows_.area());
    frame->setObjectName(QStringLiteral("frmZeiten"));
    auto* grid = new QGridLayout(frame);
    for (int row = 0; row < drill::rowsPerPage; ++row)
        layOutFrameRow(grid, row);
    return frame;
}

// The marks serve both kinds of rows, in a column of their own beside them.
QWidget* QuantityRows::buildMarks()
{
    auto* marks = new QWidget(rows_.area());
    auto* grid = new QGridLayout(marks);
    for (int row = 0; row < drill::rowsPerPage; ++row)
        grid->addWidget(rows_.mark(row), row, 0, Qt::AlignCenter);
    return marks;
}

void QuantityRows::layOutSingleRow(QGridLayout* grid, int row)
{
    QLabel* given = rows_.pageLabel(
        QuantityLabel::Given, row, ui::indexedName(QStringLiteral("Zahl1"), row), numberPointSize);
    ui::paintWhite(given);
    given->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The given number is right-aligned and keeps room for the widest given value, so the unit
    // beside it stays in one column.
    ui::reserveWidthFor(given, shownTexts(exercises::widestGivenNumbers()));
    QLabel* fromUnit
        = unitLabel(rows_, QuantityLabel::FromUnit, row, ui::indexedName(QStringLiteral("E1"), row));
    QLabel* equals = rows_.fixedLabel(
        ui::indexedName(QStringLiteral("Label4"), row), QStringLiteral(" = "), unitPointSize);
    // In single rows the answer box number equals the row number.
    ui::AnswerBox* answer = rows_.box(row);
    styleBox(answer, exercises::widestConversionAnswers());
    QLabel* toUnit = unitLabel(rows_, QuantityLabel::ToUnit, row, ui::indexedName(QStringLiteral("E2"), row));

    placeRow(grid, row, { given, fromUnit, equals, answer, toUnit });
    singleReadings_[static_cast<std::size_t>(row)] = { given, fromUnit, equals, answer, toUnit };
}

void QuantityRows::layOutFrameRow(QGridLayout* grid, int row)
{
    // A frame row uses three boxes picked by exercises' helpers: the larger unit's count, the
    // smaller unit's count and the result.
    const int largerBox = exercises::largerCountBox(row);
    const int smallerBox = exercises::smallerCountBox(row);
    ui::AnswerBox* larger = rows_.box(largerBox);
    ui::AnswerBox* smaller = rows_.box(smallerBox);
    ui::AnswerBox* result = rows_.box(exercises::resultBox(row));
    styleBox(larger, exercises::widestCounts());
    styleBox(smaller, exercises::widestCounts());
    styleBox(result, exercises::widestResults());
    // Unit labels carry the number of the box they follow; the result's unit that of the row's first box.
    const QString fromUnitName = QStringLiteral("E1");
    QLabel* largerUnit
        = unitLabel(rows_, QuantityLabel::LargerUnit, row, ui::indexedName(fromUnitName, largerBox));
    QLabel* smallerUnit
        = unitLabel(rows_, QuantityLabel::SmallerUnit, row, ui::indexedName(fromUnitName, smallerBox));
    // The " = " label's name comes from frameEqualsIndex: row 0 gets Label4_9, and row 2 gets
    // Label4_6.
    QLabel* equals = rows_.fixedLabel(ui::indexedName(QStringLiteral("Label4"), frameEqualsIndex(row)),
        QStringLiteral(" = "), unitPointSize);
    QLabel* resultUnit
        = unitLabel(rows_, QuantityLabel::ResultUnit, row, ui::indexedName(QStringLiteral("E2"), largerBox));

    placeRow(grid, row, { larger, largerUnit, smaller, smallerUnit, equals, result, resultUnit });
    frameReadings_[static_cast<std::size_t>(row)]
        = { larger, largerUnit, smaller, smallerUnit, equals, result, resultUnit };
    rows_.setBoxRole(largerBox, QStringLiteral("Anzahl der größeren Einheit"));
    rows_.setBoxRole(smallerBox, QStringLiteral("Anzahl der kleineren Einheit"));
    rows_.setBoxRole(exercises::resultBox(row), QStringLiteral("Ergebnis"));
}

void QuantityRows::show(Kind kind)
{
    // shown_ is set first, so later pages compare against the kind now in view.
    shown_ = kind;
    const bool frame = kind == Kind::Frame;
    area_->setCurrentWidget(frame ? static_cast<QWidget*>(frameRows_) : singleRows_);
    // Every row's reading is replaced, so the screen reader reads the kind now on screen.
    for (int row = 0; row < drill::rowsPerPage; ++row) {
        const auto index = static_cast<std::size_t>(row);
        rows_.describeRow(row, frame ? frameReadings_[index] : singleReadings_[index]);
    }
}

// The page tells which rows it fills: a new round of another kind switches them, while the
// end of a round leaves its last page in view.
void QuantityRows::showRowsOf(const drill::Page& page)
{
    // A page of the same kind leaves rows and readings untouched; only a change of kind calls
    // show.
    const Kind wanted = exercises::isFramePage(page) ? Kind::Frame : Kind::SingleConversions;
    if (wanted != shown_)
        show(wanted);
}
} // namespace

void layOutQuantityRows(ui::TaskRows& rows)
{
    // The callback's captured shared pointer is the only owner once this function returns, so
    // QuantityRows lives as long as the callback is kept.
    auto quantityRows = std::make_shared<QuantityRows>(rows);
    rows.whenPageShows([quantityRows](const drill::Page& page) { quantityRows->showRowsOf(page); });
}

} // namespace windows
