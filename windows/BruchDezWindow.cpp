/*
 * Builds the window where each task's share is written as fraction, decimal and percentage. The
 * constructor puts a panel frame `frmZeiten` with a grid into the first cell of rowGrid(), fills
 * the grid through layOutRow() for each of the drill::rowsPerPage rows and calls finishLayout()
 * once every row is in place. layOutRow() styles the row's four answer boxes, adds its static
 * labels, hint and mark across three grid rows and tells screen readers how to read the row and
 * what each box holds.
 */
#include "windows/BruchDezWindow.h"

#include "exercises/shares/BruchDez.h"
#include "ui/AnswerBox.h"
#include "ui/Labels.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace exercises {

namespace {
constexpr double fractionPointSize = 12;
constexpr double numberPointSize = 18;
constexpr double hintPointSize = 13.5;
constexpr int fractionWidth = 56;
constexpr int decimalWidth = 104;
constexpr int percentageWidth = 96;
constexpr int gridRowsPerTask = 3; // numerator, denominator, gap to the next task
// Minimum height in pixels of each task's third grid row, the space between two tasks.
constexpr int gapBetweenTasks = 10;

// The longest numbers a box shows: the pages' extremes (499/500 = 0,998 = 99,8 %) and an
// estimate to hundredths.
const QStringList widestNumerators { QStringLiteral("499") };
const QStringList widestDenominators { QStringLiteral("500") };
const QStringList widestDecimals { QStringLiteral("0,998"), QStringLiteral("0,008") };
const QStringList widestPercentages { QStringLiteral("99,8"), QStringLiteral("99,99") };
const QString estimateHint = QStringLiteral("Schätze (+-5%)!");
const QString widestReduceHint = QStringLiteral("Kürzen(998/1000)");

// Grid columns left to right; SpareColumn holds nothing and takes all the stretch, so spare width
// goes to the right of the marks.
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

// Every box gets Arial at the given size, a fixed width and centred text, and reserveWidthFor() is
// given the widest texts it will show.
void styleBox(ui::AnswerBox* box, double pointSize, int width, const QStringList& widestTexts)
{
    box->setFont(ui::arialFont(pointSize));
    box->setFixedWidth(width);
    box->setAlignment(Qt::AlignCenter);
    ui::reserveWidthFor(box, widestTexts);
}

// No variants, and a fourth option captioned "Schätzen"; the title keeps its leading blanks.
ui::FrameDescription bruchDezDescription()
{
    return {
        .windowName = QStringLiteral("BruchDez"),
        .caption = QStringLiteral("Bruch / Dezimalzahl / Prozent"),
        .titleName = QStringLiteral("Titel"),
        .titleText = QStringLiteral("   Wandle um!"),
        .option4Caption = QStringLiteral("Schätzen"),
        .variants = {},
        .variantsVisible = false,
        .initialVariant = 0,
    };
}
} // namespace

BruchDezWindow::BruchDezWindow(const ui::WindowServices& services, QWidget* parent)
    : ExerciseFrame(std::make_unique<BruchDezExercise>(), services, bruchDezDescription(), parent)
{
    auto* rows = new QFrame(this);
    rows->setObjectName(QStringLiteral("frmZeiten"));
    rows->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(rows);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    for (int row = 0; row < drill::rowsPerPage; ++row)
        layOutRow(grid, row);
    grid->setColumnStretch(SpareColumn, 1);
    rowGrid()->addWidget(rows, 0, 0);
    finishLayout();
}

void BruchDezWindow::layOutRow(QGridLayout* grid, int row)
{
    // Each task takes three grid rows, so row 2 uses grid rows 6 and 7 and the gap row 8.
    const int top = row * gridRowsPerTask;
    const auto box = [this, row](ShareBox group) { return answerBox(boxOf(group, row)); };
    styleBox(box(ShareBox::Numerator), fractionPointSize, fractionWidth, widestNumerators);
    styleBox(box(ShareBox::Denominator), fractionPointSize, fractionWidth, widestDenominators);
    styleBox(box(ShareBox::Decimal), numberPointSize, decimalWidth, widestDecimals);
    styleBox(box(ShareBox::Percentage), numberPointSize, percentageWidth, widestPercentages);

    const auto staticLabel = [this](int index, const QString& text) {
        return rowLabel(QStringLiteral("Label1"), index, text, numberPointSize);
    };
    // With five rows per page, row 1 gets `Label1_1`, `Label1_8`, `Label1_13` and `Label1_18`.
    QLabel* firstEquals = staticLabel(row, QStringLiteral("  ="));
    QLabel* secondEquals = staticLabel(reversedIndex(1, row), QStringLiteral("  ="));
    QLabel* hintPercent = staticLabel(reversedIndex(2, row), QStringLiteral("  %"));
    QLabel* percentSign = staticLabel(reversedIndex(3, row), QStringLiteral(" %"));
    QLabel* hint = hintLabel(QStringLiteral("Label2"), row, hintPointSize, estimateHint);
    // Room is reserved for the estimate hint and the longest reduce hint, the texts this label is
    // sized for.
    ui::reserveWidthFor(hint, { estimateHint, widestReduceHint });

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
    spanning(mark(row), MarkColumn);
    // No gap row follows the last task.
    if (row + 1 < drill::rowsPerPage)
        grid->setRowMinimumHeight(top + 2, gapBetweenTasks);

    // Screen readers get the row in reading order with "/" between numerator and denominator; the
    // second "  %" label is left out.
    describeRow(row,
        { box(ShareBox::Numerator), QStringLiteral("/"), box(ShareBox::Denominator), firstEquals,
            box(ShareBox::Decimal), secondEquals, box(ShareBox::Percentage), percentSign, hint });
    setBoxRole(boxOf(ShareBox::Numerator, row), QStringLiteral("Zähler"));
    setBoxRole(boxOf(ShareBox::Denominator, row), QStringLiteral("Nenner"));
    setBoxRole(boxOf(ShareBox::Decimal, row), QStringLiteral("Dezimalzahl"));
    setBoxRole(boxOf(ShareBox::Percentage, row), QStringLiteral("Prozent"));
}

} // namespace exercises
