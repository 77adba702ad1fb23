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

// A tray or ladder cell as it is stored: 1 as the 16-bit integer 1, others as 64-bit floats.
Varde Cellfaktor(double cell);

}  // namespace dim
