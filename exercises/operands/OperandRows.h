#pragma once

#include "drill/Exercise.h"

namespace exercises {

// The label columns of rows that read "Zahl1 RZ Zahl2 =": two operands around their operator.
enum class OperandLabel { First, Operator, Second };
inline constexpr int operandLabelColumns = 3;

// An empty page of operand rows with one answer box each.
drill::Page operandRowsPage(drill::Selection selection);

} // namespace exercises
