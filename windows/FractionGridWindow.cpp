/*
 * Lays out fraction tasks as a whole-number box, a left fraction, "=", a right fraction, a hidden
 * reduce hint and the row's mark. The constructor takes the exercise and frame texts from its
 * caller, adds a task frame, runs layOutRow() for every row, hides all whole-number boxes when
 * asked to and then calls finishLayout(). layOutRow() styles the five boxes, places them in three
 * grid rows per task and tells screen readers how to read them.
 */
#include "windows/FractionGridWindow.h"

#include "exercises/BoxGroups.h"
#include "ui/AnswerBox.h"
#include "ui/Labels.h"

#include <QGridLayout>
#include <QLabel>

namespace exercises {

namespace {
constexpr double wholePointSize = 18;
constexpr double fractionPointSize = 12;
constexpr double labelPointSize = 18;
constexpr int wholeWidth = 56;
constexpr int leftFractionWidth = 48;
constexpr int rightFractionWidth = 72;
constexpr int gridRowsPerTask = 3; // numerator, denominator, gap to the next task
// Minimum pixel height of the empty grid row between two tasks.
constexpr int gapBetweenTasks = 12;

enum Column {
    WholeColumn,
    LeftFractionColumn,
    EqualsColumn,
    RightFractionColumn,
    HintColumn,
    MarkColumn,
    SpareColumn
};

// Arial at the given size, a fixed width and centred text; no width is reserved for particular
// texts.
void styleBox(ui::AnswerBox* box, double pointSize, int width)
{
    box->setFont(ui::arialFont(pointSize));
    box->setFixedWidth(width);
    box->setAlignment(Qt::AlignCenter);
}
} // namespace

FractionGridWindow::FractionGridWindow(std::unique_ptr<drill::Exercise> exercise,
    const ui::WindowServices& services, const ui::FrameDescription& description, WholeNumbers wholeNumbers,
    QWidget* parent)
    : ExerciseFrame(std::move(exercise), services, description, parent)
{
    QGridLayout* grid = addTaskFrame(SpareColumn);
    for (int row = 0; row < drill::rowsPerPage; ++row)
        layOutRow(grid, row);

    // Hidden after the rows are built, so each whole box is still laid out and keeps its role.
    if (wholeNumbers == WholeNumbers::Hidden)
        for (int row = 0; row < drill::rowsPerPage; ++row)
            answerBox(boxOf(BoxGroup::Whole, row))->hide();
    finishLayout();
}

void FractionGridWindow::layOutRow(QGridLayout* grid, int row)
{
    // Row 2 uses grid rows 6 and 7 and the gap row 8.
    const int top = row * gridRowsPerTask;
    const auto box = [this, row](BoxGroup group) { return answerBox(boxOf(group, row)); };

    styleBox(box(BoxGroup::Whole), wholePointSize, wholeWidth);
    styleBox(box(BoxGroup::LeftNumerator), fractionPointSize, leftFractionWidth);
    styleBox(box(BoxGroup::LeftDenominator), fractionPointSize, leftFractionWidth);
    styleBox(box(BoxGroup::RightNumerator), fractionPointSize, rightFractionWidth);
    styleBox(box(BoxGroup::RightDenominator), fractionPointSize, rightFractionWidth);

    QLabel* equals = rowLabel(QStringLiteral("Label1"), row, QStringLiteral("  ="), labelPointSize);
    // Neither window ever asks the pupil to reduce first, so the hint stays hidden.
    QLabel* reduceHint = rowLabel(QStringLiteral("Label2"), row, QStringLiteral("Kürzen!"), labelPointSize);
    reduceHint->hide();

    // The whole box spans both grid rows, centred beside the fraction.
    grid->addWidget(box(BoxGroup::Whole), top, WholeColumn, 2, 1, Qt::AlignVCenter);
    grid->addWidget(box(BoxGroup::LeftNumerator), top, LeftFractionColumn);
    grid->addWidget(box(BoxGroup::LeftDenominator), top + 1, LeftFractionColumn);
    grid->addWidget(equals, top, EqualsColumn, 2, 1, Qt::AlignVCenter);
    grid->addWidget(box(BoxGroup::RightNumerator), top, RightFractionColumn);
    grid->addWidget(box(BoxGroup::RightDenominator), top + 1, RightFractionColumn);
    grid->addWidget(reduceHint, top, HintColumn, 2, 1, Qt::AlignVCenter);
    grid->addWidget(mark(row), top, MarkColumn, 2, 1, Qt::AlignVCenter);
    if (row + 1 < drill::rowsPerPage)
        grid->setRowMinimumHeight(top + 2, gapBetweenTasks);

    const QString bar = QStringLiteral("/");
    // The reduce hint and the mark are not read; "/" is spoken between each numerator and
    // denominator.
    describeRow(row,
        { box(BoxGroup::Whole), box(BoxGroup::LeftNumerator), bar, box(BoxGroup::LeftDenominator), equals,
            box(BoxGroup::RightNumerator), bar, box(BoxGroup::RightDenominator) });
    setBoxRole(boxOf(BoxGroup::Whole, row), QStringLiteral("Ganze"));
    // Both fractions' numerators share one role name, as their denominators do below.
    for (const BoxGroup numerator : { BoxGroup::LeftNumerator, BoxGroup::RightNumerator })
        setBoxRole(boxOf(numerator, row), QStringLiteral("Zähler"));
    for (const BoxGroup denominator : { BoxGroup::LeftDenominator, BoxGroup::RightDenominator })
        setBoxRole(boxOf(denominator, row), QStringLiteral("Nenner"));
}

} // namespace exercises
