#pragma once
// The columns of the list window: what a designer checks of each circuit at a glance. The
// row that feeds it, the cable with its parallel count ("2 × 95 mm² Al/Al PEX/EPR Enledare triangel"), the total
// current as the main window shows it, the device as chosen, the length and Ik1 at the end,
// every verdict, and the note. Each text is the row's inputs and results as written; none
// is read back as a number.

#include "document/Sammanfattning.h"

#include <string>
#include <vector>

namespace dim {

class Kabelprojekt;

// The texts of a result stay empty for a blank row and for one the file could not read; the
// name and the note are the row's own.
std::vector<Sammanfattningskolumn> Listkolumner(const Kabelprojekt& projekt);

// A verdict that fails, shown in the failing colour.
inline constexpr const char* Underkant = "nej";
inline constexpr const char* Ej_Selektivt = "Ej selektivt";

}  // namespace dim
