#include "exercises/quantities/GroessenBoxes.h"

namespace exercises {

bool isFramePage(const drill::Page& page) { return page.rowType.front() != SingleConversion; }

drill::Page emptyQuantityPage()
{
    drill::Page page;
    page.boxTexts.assign(quantityBoxCount, {});
    page.expected.assign(quantityBoxCount, 0.0);
    return page;
}

} // namespace exercises
