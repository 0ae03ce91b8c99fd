#pragma once

#include <QStringList>

#include <string>
#include <vector>

namespace ui {
class TaskRows;
}

// How the exercise windows arrange their task rows. Each layout fills the rows it is handed:
// where every box, label and mark stands, the room it keeps, and how a screen reader reads a row.
namespace windows {

// "Zahl1 RZ Zahl2 = Zahl3 imgJN": two operands around an operator, one answer box per row
// (`Addiere`, `Multipliziere`).
void layOutOperandRows(ui::TaskRows& rows);

// Inside the frame `frmZeiten`, five rows of whole number, fraction, "  =" and fraction, built
// from the 25 boxes `Zahl3_0` .. `Zahl3_24` (box k in row k mod 5, group k div 5); `kuerzen`
// asks no whole numbers and hides their boxes, `GemZahl` shows them.
enum class WholeNumbers { Shown, Hidden };
void layOutFractionRows(ui::TaskRows& rows, WholeNumbers wholeNumbers);

// `BruchDez`: inside `frmZeiten`, numerator `Zahl3_(i+5)` over denominator `Zahl3_(i+10)`,
// "  =", the decimal `Zahl3_i`, "  =", the percentage `Zahl3_(i+15)`, " %", a further "  %",
// the hint `Label2_i` and the row's mark.
void layOutFractionDecimalPercentRows(ui::TaskRows& rows);

// `AnteilProzent` and `AnteilBruch`: the headings `L1_0` .. `L4_0` over four columns and,
// inside `frmZeiten`, five rows "share of whole gives part" in the 20 boxes (box k in row k mod 5,
// column k div 5), then the row's mark. The share is a percentage beside its fixed "% von", or
// a numerator over a denominator followed by "von" and a hint `lbl_i` after the part.
void layOutPercentShareRows(ui::TaskRows& rows);
void layOutFractionShareRows(ui::TaskRows& rows);

// `Größen`: five single-conversion rows "Zahl1 E1 = Zahl3 E2" and, over the same area, the
// frame `frmZeiten` with five rows of a quantity in two units. Each page shows the rows it fills;
// between rounds the last page stays as it was.
void layOutQuantityRows(ui::TaskRows& rows);

// The rules' texts as the widgets take them.
QStringList shownTexts(const std::vector<std::string>& texts);

} // namespace windows
