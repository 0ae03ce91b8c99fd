/*
 * Lays out the five fraction task rows used by both fraction windows. layOutFractionRows asks for
 * the task frame's grid, then gives each task a block of three grid rows: the numerator row, the
 * denominator row and a gap. The whole-number box and the "  =" label span the numerator and
 * denominator rows, and each fraction stacks its numerator over its denominator, with the mark at
 * the end. Each row also gets a screen-reader reading, with "/" spoken between numerator and
 * denominator, and a role for every box. When whole numbers are hidden, their boxes are still
 * styled and placed, and are hidden only afterwards.
 */
#include "windows/Layouts.h"

#include "exercises/BoxGroups.h"
#include "ui/AnswerBox.h"
#include "ui/Labels.h"
#include "ui/TaskRows.h"

#include <QGridLayout>
#include <QLabel>

namespace windows {

namespace {
using exercises::BoxGroup;

constexpr double wholePointSize = 18;
constexpr double fractionPointSize = 12;
constexpr double equalsPointSize = 18;
constexpr int wholeWidth = 56;
constexpr int leftFractionWidth = 48;
constexpr int rightFractionWidth = 72;
constexpr int gridRowsPerTask = 3; // numerator, denominator, gap to the next task
constexpr int gapBetweenTasks = 12;

// These are the grid columns of one task. SpareColumn is the first column after the mark, and it
// is the value layOutFractionRows hands to addTaskFrame.
enum Column { WholeColumn, LeftFractionColumn, EqualsColumn, RightFractionColumn, MarkColumn, SpareColumn };

void layOutRow(ui::TaskRows& rows, QGridLayout* grid, int row)
{
    // Task r starts at grid row r * 3. For row 2, the numerators sit in grid row 6, the
    // denominators in row 7, and row 8 is the gap.
    const int top = row * gridRowsPerTask;
    // Maps a box group to this row's box through boxOf, so every later call names the group
    // instead of the box number.
    const auto box = [&rows, row](BoxGroup group) { return rows.box(exercises::boxOf(group, row)); };
    const auto centred = [](double pointSize, int width) {
        return ui::BoxStyle { .pointSize = pointSize, .width = width, .alignment = Qt::AlignCenter };
    };
    // The right fraction is wider than the left one (72 against 48), while all boxes are centred.
    ui::styleAnswerBox(box(BoxGroup::Whole), centred(wholePointSize, wholeWidth));
    for (const BoxGroup left : { BoxGroup::LeftNumerator, BoxGroup::LeftDenominator })
        ui::styleAnswerBox(box(left), centred(fractionPointSize, leftFractionWidth));
    for (const BoxGroup right : { BoxGroup::RightNumerator, BoxGroup::RightDenominator })
        ui::styleAnswerBox(box(right), centred(fractionPointSize, rightFractionWidth));
    QLabel* equals = rows.fixedLabel(
        ui::indexedName(QStringLiteral("Label1"), row), QStringLiteral("  ="), equalsPointSize);

    // The whole number, the "=" and the mark each span two grid rows and are centred vertically,
    // so they stand level with the fraction bar.
    grid->addWidget(box(BoxGroup::Whole), top, WholeColumn, 2, 1, Qt::AlignVCenter);
    grid->addWidget(box(BoxGroup::LeftNumerator), top, LeftFractionColumn);
    grid->addWidget(box(BoxGroup::LeftDenominator), top + 1, LeftFractionColumn);
    grid->addWidget(equals, top, EqualsColumn, 2, 1, Qt::AlignVCenter);
    grid->addWidget(box(BoxGroup::RightNumerator), top, RightFractionColumn);
    grid->addWidget(box(BoxGroup::RightDenominator), top + 1, RightFractionColumn);
    grid->addWidget(rows.mark(row), top, MarkColumn, 2, 1, Qt::AlignVCenter);
    // Only rows that have a task below them get the gap row, so the last task ends the grid
    // without empty space.
    if (row + 1 < drill::rowsPerPage)
        grid->setRowMinimumHeight(top + 2, gapBetweenTasks);

    // The bar is a text part rather than a widget, so the reader says it between numerator and
    // denominator although no widget shows it.
    const QString bar = QStringLiteral("/");
    rows.describeRow(row,
        { box(BoxGroup::Whole), box(BoxGroup::LeftNumerator), bar, box(BoxGroup::LeftDenominator), equals,
            box(BoxGroup::RightNumerator), bar, box(BoxGroup::RightDenominator) });
    rows.setBoxRole(exercises::boxOf(BoxGroup::Whole, row), QStringLiteral("Ganze"));
    for (const BoxGroup numerator : { BoxGroup::LeftNumerator, BoxGroup::RightNumerator })
        rows.setBoxRole(exercises::boxOf(numerator, row), QStringLiteral("Zähler"));
    for (const BoxGroup denominator : { BoxGroup::LeftDenominator, BoxGroup::RightDenominator })
        rows.setBoxRole(exercises::boxOf(denominator, row), QStringLiteral("Nenner"));
}
} // namespace

// Whole-number boxes are hidden only after layOutRow has styled, placed and described them, so
// both windows share one layout path.
void layOutFractionRows(ui::TaskRows& rows, WholeNumbers wholeNumbers)
{
    QGridLayout* grid = rows.addTaskFrame(SpareColumn);
    for (int row = 0; row < drill::rowsPerPage; ++row) {
        layOutRow(rows, grid, row);
        if (wholeNumbers == WholeNumbers::Hidden)
            rows.box(exercises::boxOf(BoxGroup::Whole, row))->hide();
    }
}

} // namespace windows
