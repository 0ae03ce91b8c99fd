#include "exercises/operands/OperandRows.h"

#include "exercises/BoxGroups.h"

namespace exercises {

drill::Page operandRowsPage(drill::Selection selection)
{
    drill::Page page = emptyPage(selection, drill::rowsPerPage);
    for (const OperandLabel column : { OperandLabel::First, OperandLabel::Operator, OperandLabel::Second })
        page.labelsOf(column) = {};
    return page;
}

} // namespace exercises
