#include "exercises/operands/OperandRows.h"

namespace exercises {

drill::Page operandRowsPage()
{
    drill::Page page;
    page.labels = { { "Zahl1", {} }, { "RZ", {} }, { "Zahl2", {} } };
    page.boxTexts.assign(drill::rowsPerPage, {});
    page.expected.assign(drill::rowsPerPage, 0.0);
    return page;
}

} // namespace exercises
