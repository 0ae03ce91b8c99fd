#pragma once

#include "drill/Exercise.h"

namespace exercises {

// An empty page of rows that read "Zahl1 RZ Zahl2 =" with one answer box each;
// the label columns are, in this order, "Zahl1", "RZ" and "Zahl2".
drill::Page operandRowsPage();

} // namespace exercises
