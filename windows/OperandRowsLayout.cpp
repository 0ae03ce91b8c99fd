/*
 * Lays out the operand rows in the task grid, one grid row per task. The columns are first
 * operand, operator, second operand, " = ", answer box and mark. Operands are white, right-aligned
 * labels of one fixed width, so their digits line up across the rows. Each row's reading says
 * "mal" and "geteilt durch" in place of the "*" and "/" signs.
 */
#include "windows/Layouts.h"

#include "exercises/operands/OperandRows.h"
#include "ui/AnswerBox.h"
#include "ui/Labels.h"
#include "ui/TaskRows.h"

#include <QGridLayout>
#include <QLabel>

namespace windows {

namespace {
constexpr double operandPointSize = 18;
constexpr double equalsPointSize = 13.5;
constexpr int operandWidth = 110;
constexpr int operatorWidth = 40;
constexpr int answerWidth = 150;

// Ties the label to its column of the page and names it after the row, e.g. "Zahl1" with row 3,
// and then gives it the operand look.
QLabel* operand(ui::TaskRows& rows, exercises::OperandLabel column, const QString& name, int row)
{
    QLabel* label = rows.pageLabel(column, row, ui::indexedName(name, row), operandPointSize);
    ui::paintWhite(label);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFixedWidth(operandWidth);
    return label;
}

void layOutRow(ui::TaskRows& rows, int row)
{
    using exercises::OperandLabel;
    QLabel* first = operand(rows, OperandLabel::First, QStringLiteral("Zahl1"), row);
    QLabel* sign = rows.pageLabel(
        OperandLabel::Operator, row, ui::indexedName(QStringLiteral("RZ"), row), operandPointSize);
    // Two blanks until the first page names the operator.
    sign->setText(QStringLiteral("  "));
    // The operator width is a minimum, not a fixed width, so a wider sign can still widen its
    // column.
    sign->setMinimumWidth(operatorWidth);
    QLabel* second = operand(rows, OperandLabel::Second, QStringLiteral("Zahl2"), row);
    QLabel* equals = rows.fixedLabel(
        ui::indexedName(QStringLiteral("Label4"), row), QStringLiteral(" = "), equalsPointSize);
    ui::AnswerBox* answer = rows.box(row);
    ui::styleAnswerBox(answer, { .pointSize = operandPointSize, .width = answerWidth });

    // The widgets take columns 0 to 5 in list order, so the mark always ends up in column 5.
    int column = 0;
    for (QWidget* widget :
        std::initializer_list<QWidget*> { first, sign, second, equals, answer, rows.mark(row) })
        rows.grid()->addWidget(widget, row, column++);
    // Speech says "Stern" and "Schrägstrich" for the signs; the pupil hears the operation.
    const ui::SpokenSigns operations { { QStringLiteral("*"), QStringLiteral("mal") },
        { QStringLiteral("/"), QStringLiteral("geteilt durch") } };
    // The reading holds only the task itself; the answer box and the mark are left out of it.
    rows.describeRow(row, { first, ui::ReadingPart(sign, operations), second, equals });
}
} // namespace

void layOutOperandRows(ui::TaskRows& rows)
{
    for (int row = 0; row < drill::rowsPerPage; ++row)
        layOutRow(rows, row);
}

} // namespace windows
