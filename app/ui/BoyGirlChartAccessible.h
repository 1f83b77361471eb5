#pragma once

namespace qorvane {

class BoyGirlChartView;

// Teaches the accessibility layer the chart sheets: each is a table whose
// rows are the lunar months and whose columns are the mother's ages, with a
// header row of ages and a header column of months, as drawn. Its children
// are the drawn grid's cells, row by row, the header row first; each data
// cell is named 男 or 女 and described by its age and month. Safe to call
// more than once.
void InstallBoyGirlChartAccessibility();

// The child index of the cell of `month` (1-12) and `age` among the sheet's
// accessible children.
int BoyGirlChartChildIndex(const BoyGirlChartView& view, int month, int age);

}  // namespace qorvane
