#pragma once

#include "drill/Exercise.h"

namespace exercises {

// The label columns of rows that read "Zahl1 RZ Zahl2 =": two operands around their operator.
enum class OperandLabel { First, Operator, Second, Last = Second };

// Operand rows hold one answer box each.
inline constexpr drill::PageShape operandRowsShape { .boxCount = drill::rowsPerPage,
    .labelColumns = drill::labelColumnCount<OperandLabel>() };

// An empty page of operand rows.
drill::Page operandRowsPage(drill::Selection selection);

// The texts of a page's operand rows, for a generator to fill.
struct OperandTexts {
    drill::RowTexts& first;
    drill::RowTexts& sign;
    drill::RowTexts& second;
};
OperandTexts operandTextsOf(drill::Page& page);

} // namespace exercises
