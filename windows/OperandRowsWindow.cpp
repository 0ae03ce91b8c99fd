/*
 * Lays out the rows of the operand windows directly on an ExerciseFrame. The constructor builds
 * every row with layOutRow and calls finishLayout once, after the last row is in the grid. Each
 * row creates its labels through rowLabel, gives the operands a white, right-aligned look at a
 * fixed width, sets the answer box font and width, and places six widgets in columns 0 to 5 of
 * rowGrid. The row's reading is set through describeRow.
 */
#include "windows/OperandRowsWindow.h"

#include "ui/AnswerBox.h"
#include "ui/Labels.h"

#include <QGridLayout>
#include <QLabel>

namespace exercises {

namespace {
constexpr double operandPointSize = 18;
constexpr double equalsPointSize = 13.5;
constexpr int operandWidth = 110;
constexpr int signWidth = 40;
constexpr int answerWidth = 150;

// The shared look of both operands: a white background, right alignment and one width, so digits
// line up across rows.
void makeOperand(QLabel* label)
{
    ui::paintWhite(label);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFixedWidth(operandWidth);
}
} // namespace

OperandRowsWindow::OperandRowsWindow(std::unique_ptr<drill::Exercise> exercise,
    const ui::WindowServices& services, const ui::FrameDescription& description, QWidget* parent)
    : ExerciseFrame(std::move(exercise), services, description, parent)
{
    for (int row = 0; row < drill::rowsPerPage; ++row)
        layOutRow(row);
    // finishLayout runs only after every row's widgets are in the grid.
    finishLayout();
}

void OperandRowsWindow::layOutRow(int row)
{
    QLabel* first = rowLabel(QStringLiteral("Zahl1"), row, {}, operandPointSize);
    // Two blanks until the first page names the operator.
    QLabel* sign = rowLabel(QStringLiteral("RZ"), row, QStringLiteral("  "), operandPointSize);
    QLabel* second = rowLabel(QStringLiteral("Zahl2"), row, {}, operandPointSize);
    QLabel* equals = rowLabel(QStringLiteral("Label4"), row, QStringLiteral(" = "), equalsPointSize);
    makeOperand(first);
    makeOperand(second);
    // The sign's width is a minimum only, so longer operator text can widen its column.
    sign->setMinimumWidth(signWidth);
    ui::AnswerBox* answer = answerBox(row);
    answer->setFont(ui::arialFont(operandPointSize));
    answer->setFixedWidth(answerWidth);

    int column = 0;
    for (QWidget* widget : std::initializer_list<QWidget*> { first, sign, second, equals, answer, mark(row) })
        rowGrid()->addWidget(widget, row, column++);
    // Only the task is read; the answer box and mark are left out of the reading.
    describeRow(row, { first, sign, second, equals });
}

} // namespace exercises
