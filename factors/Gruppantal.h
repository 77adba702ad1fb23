#pragma once
// Column lookup shared by the grouping tables on trays, ladders and in ground. A row lists
// the counts that have a column of their own, from `forsta` to `over`, and ends with the
// column that holds every count above `over`.

#include "common/Varde.h"

#include <optional>
#include <span>

namespace dim {

// The cell the row's own rules give for n: an exact count forsta..over, or above over.
std::optional<double> Gruppcell(std::span<const double> rad, int forsta, int over, double n);

// As Gruppcell, but a count that falls between the columns (a fraction, or below forsta)
// takes the column of the next whole count at or above it, so a factor is always found.
double Gruppfaktor(std::span<const double> rad, int forsta, int over, double n);

// A row whose columns stand for the counts `antal` (ascending whole counts, not all of
// them): a count takes the first column at or above it, so a fraction or a count between
// two columns reads the next column up, and a count beyond the last reads the last.
double Kolumnfaktor(std::span<const int> antal, std::span<const double> rad, double n);

// The layout of the tray and ladder tables: multi-core rows have exact columns 1 to 8 when
// the cables touch and 1 to 5 when spaced; single-core rows 1 and 2.
inline constexpr int Fler_Taet_Over = 8;
inline constexpr int Fler_Gles_Over = 5;
inline constexpr int En_Over = 2;

// The row of a count list "1", "2", ">2" (trays, ladders): any other index is ">2".
int Antalsrad(int listindex);

// A tray or ladder cell as it is stored: 1 as the 16-bit integer 1, others as 64-bit floats.
Varde Cellfaktor(double cell);

}  // namespace dim
