// Analysis H: frequencies, bar charts and univariate measures.
#pragma once

namespace zq {

struct Run;

/// Runs the frequencies on the current store range; routing key 254 first
/// shows the options prompt. Leaves its end key in r.cs.key.
void Frequencies(Run& r);
/// The options prompt "Grafik: "; returns 0 when the output is to follow,
/// else the end key (27 for Esc, 13 for Return) with the chart mode unchanged.
int ChartOptions(Run& r);
/// Number of bar symbols for a row: x rounded to the nearest integer, a half
/// going to the even neighbour.
int BarLength(double x);

}  // namespace zq
