/*
 * Lays out the task rows of the fraction, decimal and percentage exercise on a ui::TaskRows.
 * layOutFractionDecimalPercentRows() asks the rows for one task frame with its grid and then calls
 * layOutRow() for each of the drill::rowsPerPage rows. layOutRow() styles the row's four answer
 * boxes with sizes taken from BruchDezExercise's widest texts, adds the static labels, hint and
 * mark across three grid rows and tells screen readers how to read the row and what each box
 * holds.
 */
#include "windows/Layouts.h"

#include "exercises/shares/BruchDez.h"
#include "ui/AnswerBox.h"
#include "ui/Labels.h"
#include "ui/TaskRows.h"

#include <QGridLayout>
#include <QLabel>

namespace windows {

namespace {
using exercises::BruchDezExercise;
using exercises::ShareBox;

constexpr double fractionPointSize = 12;
constexpr double numberPointSize = 18;
constexpr double hintPointSize = 13.5;
constexpr int fractionWidth = 56;
constexpr int decimalWidth = 104;
constexpr int percentageWidth = 96;
constexpr int gridRowsPerTask = 3; // numerator, denominator, gap to the next task
constexpr int gapBetweenTasks = 10;
// Pixels between grid columns and between grid rows.
constexpr ui::TaskFrameSpacing rowSpacing { .horizontal = 6, .vertical = 2 };

// Grid columns left to right; SpareColumn is the column handed to addTaskFrame().
enum Column {
    FractionColumn,
    FirstEquals,
    DecimalColumn,
    SecondEquals,
    PercentageColumn,
    PercentSign,
    HintPercent,
    HintColumn,
    MarkColumn,
    SpareColumn
};

// The static labels of a row: the first "  =" counts up with the rows, the other three
// groups of five count down, so row 0 holds `Label1_0`, `Label1_9`, `Label1_14` and `Label1_19`.
int reversedIndex(int group, int row) { return group * drill::rowsPerPage + (drill::rowsPerPage - 1 - row); }

// The widest texts come from the exercise for this box group, passed through shownTexts() before
// they size the box.
void styleBox(ui::AnswerBox* box, ShareBox group, double pointSize, int width)
{
    ui::styleAnswerBox(box,
        { .pointSize = pointSize,
            .width = width,
            .widestTexts = shownTexts(BruchDezExercise::widestTexts(group)),
            .alignment = Qt::AlignCenter });
}

void layOutRow(ui::TaskRows& rows, QGridLayout* grid, int row)
{
    // Three grid rows per task: row 2 uses grid rows 6 and 7 and the gap row 8.
    const int top = row * gridRowsPerTask;
    const auto box = [&rows, row](ShareBox group) { return rows.box(exercises::boxOf(group, row)); };
    styleBox(box(ShareBox::Numerator), ShareBox::Numerator, fractionPointSize, fractionWidth);
    styleBox(box(ShareBox::Denominator), ShareBox::Denominator, fractionPointSize, fractionWidth);
    styleBox(box(ShareBox::Decimal), ShareBox::Decimal, numberPointSize, decimalWidth);
    styleBox(box(ShareBox::Percentage), ShareBox::Percentage, numberPointSize, percentageWidth);

    const auto staticLabel = [&rows](int index, const QString& text) {
        return rows.fixedLabel(ui::indexedName(QStringLiteral("Label1"), index), text, numberPointSize);
    };
    QLabel* firstEquals = staticLabel(row, QStringLiteral("  ="));
    // With five rows per page, row 1 gets `Label1_1`, `Label1_8`, `Label1_13` and `Label1_18`.
    QLabel* secondEquals = staticLabel(reversedIndex(1, row), QStringLiteral("  ="));
    QLabel* hintPercent = staticLabel(reversedIndex(2, row), QStringLiteral("  %"));
    QLabel* percentSign = staticLabel(reversedIndex(3, row), QStringLiteral(" %"));
    // The hint is sized by the exercise's widest hints rather than by a fixed text.
    QLabel* hint = rows.hintLabel(ui::indexedName(QStringLiteral("Label2"), row), row, hintPointSize,
        shownTexts(BruchDezExercise::widestHints()));

    // Places a widget over both grid rows of the task, centred between numerator and denominator.
    const auto spanning = [grid, top](QWidget* widget, int column) {
        grid->addWidget(widget, top, column, 2, 1, Qt::AlignVCenter);
    };
    grid->addWidget(box(ShareBox::Numerator), top, FractionColumn);
    grid->addWidget(box(ShareBox::Denominator), top + 1, FractionColumn);
    spanning(firstEquals, FirstEquals);
    spanning(box(ShareBox::Decimal), DecimalColumn);
    spanning(secondEquals, SecondEquals);
    spanning(box(ShareBox::Percentage), PercentageColumn);
    spanning(percentSign, PercentSign);
    spanning(hintPercent, HintPercent);
    spanning(hint, HintColumn);
    spanning(rows.mark(row), MarkColumn);
    // No gap row follows the last task.
    if (row + 1 < drill::rowsPerPage)
        grid->setRowMinimumHeight(top + 2, gapBetweenTasks);

    // Read in this order, with "/" between numerator and denominator; the "  %" label in the
    // HintPercent column is left out.
    rows.describeRow(row,
        { box(ShareBox::Numerator), QStringLiteral("/"), box(ShareBox::Denominator), firstEquals,
            box(ShareBox::Decimal), secondEquals, box(ShareBox::Percentage), percentSign, hint });
    rows.setBoxRole(exercises::boxOf(ShareBox::Numerator, row), QStringLiteral("Zähler"));
    rows.setBoxRole(exercises::boxOf(ShareBox::Denominator, row), QStringLiteral("Nenner"));
    rows.setBoxRole(exercises::boxOf(ShareBox::Decimal, row), QStringLiteral("Dezimalzahl"));
    rows.setBoxRole(exercises::boxOf(ShareBox::Percentage, row), QStringLiteral("Prozent"));
}
} // namespace

void layOutFractionDecimalPercentRows(ui::TaskRows& rows)
{
    QGridLayout* grid = rows.addTaskFrame(SpareColumn, rowSpacing);
    for (int row = 0; row < drill::rowsPerPage; ++row)
        layOutRow(rows, grid, row);
}

} // namespace windows
