/*
 * Builds the share exercises' window. The ShareRowsWindow constructor creates the task frame,
 * places the headings in grid row 0, lays out one row per page row in the given shape, and only
 * then calls finishLayout. The per-row methods place the share columns themselves and hand the
 * whole, "ergibt", part and mark columns to layOutWholeAndPart, which both shapes use. Each task
 * spans three grid rows from topOf, and the third stays empty as a gap. Box widths are fixed from
 * the widest texts below, and every row registers box roles and a reading-order description.
 */
#include "windows/ShareRowsWindow.h"

#include "exercises/shares/Shares.h"
#include "ui/AnswerBox.h"
#include "ui/Labels.h"

#include <QGridLayout>
#include <QLabel>

namespace exercises {

namespace {
constexpr double headingPointSize = 13.5;
constexpr double rowPointSize = 18;
constexpr double fractionPointSize = 9.75;
constexpr double hintPointSize = 13.5;
constexpr int gridRowsPerTask = 3; // numerator, denominator, gap to the next task
constexpr int firstTaskGridRow = 1; // below the headings
constexpr int gapBetweenTasks = 8;

// The longest texts each box can show: the extreme rows of the generators. The percentage
// boxes share one size, the largest whole (5000..15000 at difficulty 3) deciding it.
const QStringList widestPercentRowTexts { QStringLiteral("15000"), QStringLiteral("% von") };
// Wholes go up to 1300 and parts to 1170; typed fractions such as 333/1000 still fit.
const QStringList widestFractionWholeTexts { QStringLiteral("1300") };
// Numerator and denominator share this width, smaller than the whole's because they are drawn at
// fractionPointSize.
const QStringList widestFractionTermTexts { QStringLiteral("1000") };
// Width reserved for each row's hint label in the hint column.
const QString widestHint = QStringLiteral("Kürze!(333/1000)");

// Grid column indices from left to right; SpareColumn (7), the last, is what addTaskFrame is
// given.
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

void styleBox(ui::AnswerBox* box, double pointSize, const QStringList& widestTexts)
{
    box->setFont(ui::arialFont(pointSize));
    box->setAlignment(Qt::AlignCenter);
    // Exactly that wide: a line edit would otherwise take the room of some twenty characters.
    ui::reserveWidthFor(box, widestTexts);
    // The minimum width set by reserveWidthFor becomes both the lower and the upper bound.
    box->setFixedWidth(box->minimumWidth());
}

QLabel* headingOnWhite(QLabel* heading)
{
    ui::paintWhite(heading);
    heading->setAlignment(Qt::AlignCenter);
    return heading;
}

// The fixed words of a row, `Label1` .. `Label10`: single controls, not an indexed array.
QLabel* rowWord(QWidget* parent, int number, const QString& word)
{
    return ui::makeLabel(parent, QStringLiteral("Label%1").arg(number), word, ui::arialFont(rowPointSize));
}

// First grid row of a task. For example, row 4 gives 1 + 4 * 3 = 13, so its numerator sits in 13
// and its denominator in 14.
int topOf(int row) { return firstTaskGridRow + row * gridRowsPerTask; }
} // namespace

ShareRowsWindow::ShareRowsWindow(std::unique_ptr<drill::Exercise> exercise,
    const ui::WindowServices& services, const ui::FrameDescription& description, ShareShape shape,
    QWidget* parent)
    : ExerciseFrame(std::move(exercise), services, description, parent)
{
    QGridLayout* grid = addTaskFrame(SpareColumn);
    layOutHeadings(grid, shape);
    for (int row = 0; row < drill::rowsPerPage; ++row) {
        if (shape == ShareShape::Percent)
            layOutPercentRow(grid, row);
        else
            layOutFractionRow(grid, row);
        // The gap row is set only between tasks, so none follows the last task.
        if (row + 1 < drill::rowsPerPage)
            grid->setRowMinimumHeight(topOf(row) + 2, gapBetweenTasks);
    }
    // Runs only after every heading and row is in the grid.
    finishLayout();
}

void ShareRowsWindow::layOutHeadings(QGridLayout* grid, ShareShape shape)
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
        // The heading names run L1 .. L4 in list order, and each is passed to rowLabel with index
        // 0.
        QLabel* heading = rowLabel(QStringLiteral("L%1").arg(number++), 0, text, headingPointSize);
        grid->addWidget(headingOnWhite(heading), 0, column);
    }
}

void ShareRowsWindow::layOutPercentRow(QGridLayout* grid, int row)
{
    ui::AnswerBox* percent = answerBox(boxOf(ShareColumn::Share, row));
    ui::AnswerBox* percentOf = answerBox(boxOf(ShareColumn::BelowShare, row));
    for (ui::AnswerBox* box : { percent, percentOf })
        styleBox(box, rowPointSize, widestPercentRowTexts);
    grid->addWidget(percent, topOf(row), ShareColumnIndex, 2, 1, Qt::AlignVCenter);
    grid->addWidget(percentOf, topOf(row), OfColumn, 2, 1, Qt::AlignVCenter);
    QWidget* gives = layOutWholeAndPart(grid, row, widestPercentRowTexts);

    describeRow(row,
        { percent, percentOf, answerBox(boxOf(ShareColumn::Whole, row)), gives,
            answerBox(boxOf(ShareColumn::Part, row)) });
    // Only the share box gets a role in this shape; the "% von" box beside it gets none.
    setBoxRole(boxOf(ShareColumn::Share, row), QStringLiteral("Prozent"));
}

void ShareRowsWindow::layOutFractionRow(QGridLayout* grid, int row)
{
    ui::AnswerBox* numerator = answerBox(boxOf(ShareColumn::Share, row));
    ui::AnswerBox* denominator = answerBox(boxOf(ShareColumn::BelowShare, row));
    for (ui::AnswerBox* box : { numerator, denominator })
        styleBox(box, fractionPointSize, widestFractionTermTexts);
    // Adding 6 puts the "von" labels after the "ergibt" labels: row 0 gets Label6, row 4 gets
    // Label10.
    QLabel* of = rowWord(this, row + 6, QStringLiteral("von"));
    // These two are the only widgets that take one grid row each, which stacks the fraction.
    grid->addWidget(numerator, topOf(row), ShareColumnIndex);
    grid->addWidget(denominator, topOf(row) + 1, ShareColumnIndex);
    grid->addWidget(of, topOf(row), OfColumn, 2, 1, Qt::AlignVCenter);
    QWidget* gives = layOutWholeAndPart(grid, row, widestFractionWholeTexts);
    grid->addWidget(hintLabel(QStringLiteral("lbl"), row, hintPointSize, widestHint), topOf(row), HintColumn,
        2, 1, Qt::AlignVCenter);

    // The "/" string stands between the terms in the description, because no placed widget carries
    // it.
    describeRow(row,
        { numerator, QStringLiteral("/"), denominator, of, answerBox(boxOf(ShareColumn::Whole, row)), gives,
            answerBox(boxOf(ShareColumn::Part, row)) });
    setBoxRole(boxOf(ShareColumn::Share, row), QStringLiteral("Zähler"));
    setBoxRole(boxOf(ShareColumn::BelowShare, row), QStringLiteral("Nenner"));
}

// The columns both shapes share, from the whole to the mark; returns the row's "ergibt".
QWidget* ShareRowsWindow::layOutWholeAndPart(QGridLayout* grid, int row, const QStringList& widestTexts)
{
    ui::AnswerBox* whole = answerBox(boxOf(ShareColumn::Whole, row));
    ui::AnswerBox* part = answerBox(boxOf(ShareColumn::Part, row));
    for (ui::AnswerBox* box : { whole, part })
        styleBox(box, rowPointSize, widestTexts);
    // Adding 1 makes the numbering start at 1: row 0 gets Label1.
    QLabel* gives = rowWord(this, row + 1, QStringLiteral("ergibt"));
    // Everything from here on spans the task's two grid rows, centred vertically against the
    // stacked or single share column.
    grid->addWidget(whole, topOf(row), WholeColumn, 2, 1, Qt::AlignVCenter);
    grid->addWidget(gives, topOf(row), GivesColumn, 2, 1, Qt::AlignVCenter);
    grid->addWidget(part, topOf(row), PartColumn, 2, 1, Qt::AlignVCenter);
    grid->addWidget(mark(row), topOf(row), MarkColumn, 2, 1, Qt::AlignVCenter);
    setBoxRole(boxOf(ShareColumn::Whole, row), QStringLiteral("Grundwert"));
    setBoxRole(boxOf(ShareColumn::Part, row), QStringLiteral("Teil"));
    return gives;
}

} // namespace exercises
