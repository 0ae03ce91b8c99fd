/*
 * Builds the addition and subtraction window on ExerciseFrame, which gets an AddiereExercise and
 * the description below. Each of drill::rowsPerPage grid rows holds the first operand, the sign,
 * the second operand, an equals sign, the answer box and the row's mark, in that column order. The
 * variant list is hidden, so the window keeps variant 0. finishLayout runs only after every row is
 * in the grid.
 */
#include "exercises/AddiereWindow.h"

#include "exercises/Addiere.h"
#include "ui/AnswerBox.h"

#include <QGridLayout>
#include <QLabel>

namespace exercises {

namespace {
constexpr double operandPointSize = 18;
constexpr double equalsPointSize = 13.5;
constexpr int operandWidth = 110;
constexpr int answerWidth = 150;

ui::FrameDescription addiereDescription()
{
    return {
        .windowName = QStringLiteral("Addiere"),
        .caption = QStringLiteral("Addieren und Subtrahieren"),
        .titleName = QStringLiteral("Text3"),
        .titleText = QStringLiteral("Addieren und Subtrahieren"),
        .option4Caption = {},
        .variants = { QStringLiteral("nur positive Zahlen"), QStringLiteral("mit negativen Zahlen") },
        .variantsVisible = false,
        .initialVariant = 0,
    };
}

// Right-aligned operands on a white filled background of one fixed width line up numbers of
// different lengths by their last digit.
void makeOperand(QLabel* label)
{
    label->setAutoFillBackground(true);
    QPalette white = label->palette();
    white.setColor(QPalette::Window, Qt::white);
    label->setPalette(white);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFixedWidth(operandWidth);
}
} // namespace

AddiereWindow::AddiereWindow(const ui::WindowServices& services, QWidget* parent)
    : ExerciseFrame(std::make_unique<AddiereExercise>(), services, addiereDescription(), parent)
{
    for (int row = 0; row < drill::rowsPerPage; ++row) {
        QLabel* first = rowLabel(QStringLiteral("Zahl1"), row, {}, operandPointSize);
        QLabel* sign = rowLabel(QStringLiteral("RZ"), row, QStringLiteral("  "), operandPointSize);
        QLabel* second = rowLabel(QStringLiteral("Zahl2"), row, {}, operandPointSize);
        QLabel* equals = rowLabel(QStringLiteral("Label4"), row, QStringLiteral(" = "), equalsPointSize);
        makeOperand(first);
        makeOperand(second);
        sign->setMinimumWidth(40);
        ui::AnswerBox* answer = answerBox(row);
        answer->setFont(ui::arialFont(operandPointSize));
        answer->setFixedWidth(answerWidth);

        // Columns count from 0 in every row, so each row's six widgets share the same columns.
        int column = 0;
        for (QWidget* widget : std::initializer_list<QWidget*> { first, sign, second, equals, answer, mark(row) })
            rowGrid()->addWidget(widget, row, column++);
    }
    finishLayout();
}

} // namespace exercises
