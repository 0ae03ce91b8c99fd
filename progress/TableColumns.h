#pragma once

class QTableView;

namespace progress {

// Gives each column of the table the width its widest text needs, the longest word of its title
// included, so that no number or word is cut off, and the header the height of its most wrapped
// title. Where the table sorts, each title leaves room for the sort mark. Where the columns are
// wider than the table, it scrolls. Called again when the rows change.
void fitColumnsToTexts(QTableView& view);

} // namespace progress
