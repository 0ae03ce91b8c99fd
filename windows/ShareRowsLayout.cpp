/*
 * Lays out the rows of the share exercises on a ui::TaskRows. layOutPercentShareRows and
 * layOutFractionShareRows both hand a shape to layOutShareRows, which asks the rows for a grid
 * frame, puts the headings in grid row 0 and then fills one task per page row. Each task takes
 * three grid rows: two for its widgets and a third as a gap before the next task. Both shapes
 * place the whole, "ergibt", part and mark through one shared helper, so the shape decides only
 * the share columns and the fraction hint. Box widths come from the exercises' widest texts, and
 * each row registers its box roles and a reading-order description on the rows.
 */
#include "windows/Layouts.h"

#include "exercises/shares/AnteilBruch.h"
#include "exercises/shares/AnteilProzent.h"
#include "exercises/shares/Shares.h"
#include "ui/AnswerBox.h"
#include "ui/Labels.h"
#include "ui/TaskRows.h"

#include <QGridLayout>
#include <QLabel>

namespace windows {

namespace {
using exercises::ShareColumn;

constexpr double headingPointSize = 13.5;
constexpr double rowPointSize = 18;
// Numerator and denominator get one grid row each, where other boxes span two, and they are drawn
// at this smaller size.
constexpr double fractionPointSize = 9.75;
constexpr double hintPointSize = 13.5;
constexpr int gridRowsPerTask = 3; // numerator, denominator, gap to the next task
constexpr int firstTaskGridRow = 1; // below the headings
constexpr int gapBetweenTasks = 8;
// The fixed words are single controls numbered down the rows: "ergibt" `Label1` .. `Label5`,
// "von" `Label6` .. `Label10`.
constexpr int firstGivesLabel = 1;
constexpr int firstOfLabel = 6;

// The enumerator values are the grid column indices given to addWidget, from left to right; the
// last one, SpareColumn (7), is also what addTaskFrame receives.
enum Column {
    ShareColumnIndex,
    OfColumn,
    WholeColumn,
    GivesColumn,
    PartColumn,
    HintColumn,
    MarkColumn,
    SpareColumn
};

enum class ShareShape { Percent, Fraction };

// Gives the first grid row of a task. For example, row 2 gives 1 + 2 * 3 = 7, so its numerator
// sits in grid row 7, its denominator in 8 and its gap in 9.
int topOf(int row) { return firstTaskGridRow + row * gridRowsPerTask; }

ui::AnswerBox* boxAt(ui::TaskRows& rows, ShareColumn column, int row)
{
    return rows.box(exercises::boxOf(column, row));
}

void styleBox(ui::AnswerBox* box, double pointSize, const std::vector<std::string>& widestTexts)
{
    ui::styleAnswerBox(box,
        { .pointSize = pointSize, .widestTexts = shownTexts(widestTexts), .alignment = Qt::AlignCenter });
}

// The number becomes the control's suffix, so row 0's "ergibt" is Label1 and its "von" is Label6.
QLabel* rowWord(ui::TaskRows& rows, int number, const QString& word)
{
    return rows.fixedLabel(QStringLiteral("Label%1").arg(number), word, rowPointSize);
}

// Only the share heading depends on the shape. The four headings are named L1_0 .. L4_0 in the
// order listed, and the gives, hint and mark columns get no heading.
void layOutHeadings(ui::TaskRows& rows, QGridLayout* grid, ShareShape shape)
{
    const QString shareHeading
        = shape == ShareShape::Percent ? QStringLiteral("...%") : QStringLiteral(".../...");
    const std::pair<QString, int> headings[] {
        { shareHeading, ShareColumnIndex },
        { QStringLiteral("von"), OfColumn },
        { QStringLiteral("Grundwert"), WholeColumn },
        { QStringLiteral("Teil"), PartColumn },
    };
    int number = 1;
    for (const auto& [text, column] : headings) {
        QLabel* heading = rows.fixedLabel(QStringLiteral("L%1_0").arg(number++), text, headingPointSize);
        ui::paintWhite(heading);
        heading->setAlignment(Qt::AlignCenter);
        grid->addWidget(heading, 0, column);
    }
}

// The columns both shapes share, from the whole to the mark; returns the row's "ergibt".
QWidget* layOutWholeAndPart(
    ui::TaskRows& rows, QGridLayout* grid, int row, const std::vector<std::string>& widestTexts)
{
    ui::AnswerBox* whole = boxAt(rows, ShareColumn::Whole, row);
    ui::AnswerBox* part = boxAt(rows, ShareColumn::Part, row);
    for (ui::AnswerBox* box : { whole, part })
        styleBox(box, rowPointSize, widestTexts);
    QLabel* gives = rowWord(rows, firstGivesLabel + row, QStringLiteral("ergibt"));
    // Each of these spans the task's two grid rows and is centred vertically, so it sits level
    // with the middle of a stacked fraction.
    grid->addWidget(whole, topOf(row), WholeColumn, 2, 1, Qt::AlignVCenter);
    grid->addWidget(gives, topOf(row), GivesColumn, 2, 1, Qt::AlignVCenter);
    grid->addWidget(part, topOf(row), PartColumn, 2, 1, Qt::AlignVCenter);
    grid->addWidget(rows.mark(row), topOf(row), MarkColumn, 2, 1, Qt::AlignVCenter);
    rows.setBoxRole(exercises::boxOf(ShareColumn::Whole, row), QStringLiteral("Grundwert"));
    rows.setBoxRole(exercises::boxOf(ShareColumn::Part, row), QStringLiteral("Teil"));
    return gives;
}

void layOutPercentRow(ui::TaskRows& rows, QGridLayout* grid, int row)
{
    using exercises::AnteilProzentExercise;
    ui::AnswerBox* percent = boxAt(rows, ShareColumn::Share, row);
    ui::AnswerBox* percentOf = boxAt(rows, ShareColumn::BelowShare, row);
    styleBox(percent, rowPointSize, AnteilProzentExercise::widestTexts(ShareColumn::Share));
    styleBox(percentOf, rowPointSize, AnteilProzentExercise::widestTexts(ShareColumn::BelowShare));
    grid->addWidget(percent, topOf(row), ShareColumnIndex, 2, 1, Qt::AlignVCenter);
    grid->addWidget(percentOf, topOf(row), OfColumn, 2, 1, Qt::AlignVCenter);
    QWidget* gives
        = layOutWholeAndPart(rows, grid, row, AnteilProzentExercise::widestTexts(ShareColumn::Whole));

    // The row is described in reading order. In this shape the of-column holds a box, so there is
    // no "von" label to list.
    rows.describeRow(row,
        { percent, percentOf, boxAt(rows, ShareColumn::Whole, row), gives,
            boxAt(rows, ShareColumn::Part, row) });
    // Only the share box gets a role here; the box beside it gets none in the percent shape.
    rows.setBoxRole(exercises::boxOf(ShareColumn::Share, row), QStringLiteral("Prozent"));
}

void layOutFractionRow(ui::TaskRows& rows, QGridLayout* grid, int row)
{
    using exercises::AnteilBruchExercise;
    ui::AnswerBox* numerator = boxAt(rows, ShareColumn::Share, row);
    ui::AnswerBox* denominator = boxAt(rows, ShareColumn::BelowShare, row);
    styleBox(numerator, fractionPointSize, AnteilBruchExercise::widestTexts(ShareColumn::Share));
    styleBox(denominator, fractionPointSize, AnteilBruchExercise::widestTexts(ShareColumn::BelowShare));
    QLabel* of = rowWord(rows, firstOfLabel + row, QStringLiteral("von"));
    // Numerator and denominator take one grid row each, which stacks the fraction in the share
    // column.
    grid->addWidget(numerator, topOf(row), ShareColumnIndex);
    grid->addWidget(denominator, topOf(row) + 1, ShareColumnIndex);
    grid->addWidget(of, topOf(row), OfColumn, 2, 1, Qt::AlignVCenter);
    QWidget* gives
        = layOutWholeAndPart(rows, grid, row, AnteilBruchExercise::widestTexts(ShareColumn::Whole));
    // The hint is named by indexing "lbl" with the row, and its width is reserved for the
    // exercise's widest hints.
    QLabel* hint = rows.hintLabel(ui::indexedName(QStringLiteral("lbl"), row), row, hintPointSize,
        shownTexts(AnteilBruchExercise::widestHints()));
    grid->addWidget(hint, topOf(row), HintColumn, 2, 1, Qt::AlignVCenter);

    // The literal "/" stands between the two terms in the description, because no placed widget
    // carries it.
    rows.describeRow(row,
        { numerator, QStringLiteral("/"), denominator, of, boxAt(rows, ShareColumn::Whole, row), gives,
            boxAt(rows, ShareColumn::Part, row) });
    rows.setBoxRole(exercises::boxOf(ShareColumn::Share, row), QStringLiteral("Zähler"));
    rows.setBoxRole(exercises::boxOf(ShareColumn::BelowShare, row), QStringLiteral("Nenner"));
}

void layOutShareRows(ui::TaskRows& rows, ShareShape shape)
{
    QGridLayout* grid = rows.addTaskFrame(SpareColumn);
    layOutHeadings(rows, grid, shape);
    for (int row = 0; row < drill::rowsPerPage; ++row) {
        if (shape == ShareShape::Percent)
            layOutPercentRow(rows, grid, row);
        else
            layOutFractionRow(rows, grid, row);
        // The gap is set only between tasks, so no empty grid row follows the last one.
        if (row + 1 < drill::rowsPerPage)
            grid->setRowMinimumHeight(topOf(row) + 2, gapBetweenTasks);
    }
}
} // namespace

void layOutPercentShareRows(ui::TaskRows& rows) { layOutShareRows(rows, ShareShape::Percent); }

void layOutFractionShareRows(ui::TaskRows& rows) { layOutShareRows(rows, ShareShape::Fraction); }

} // namespace windows
