/*
 * Builds empty operand-row pages with one box per row, and binds references to their three label
 * columns so generators can write operands and signs straight into the page.
 */
#include "exercises/operands/OperandRows.h"

#include "exercises/BoxGroups.h"

namespace exercises {

drill::Page operandRowsPage(drill::Selection selection)
{
    drill::Page page = emptyPage(selection, operandRowsShape.boxCount);
    operandTextsOf(page);
    return page;
}

OperandTexts operandTextsOf(drill::Page& page)
{
    return { page.labelsOf(OperandLabel::First), page.labelsOf(OperandLabel::Operator),
        page.labelsOf(OperandLabel::Second) };
}

} // namespace exercises
