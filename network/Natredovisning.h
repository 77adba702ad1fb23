#pragma once
// The line that says where a fed row's start values come from, for the window "Övriga
// villkor" and the report: "Ik1 min vid början 1234 A och Ik3 max 5678 A, från slutet av
// ”UC1”", and which figure the point of connection lacks.

#include "network/Ledningsnat.h"

#include <cstddef>
#include <string>

namespace dim {

// Empty at a point of connection and on a row the tree does not check.
std::string Borjan_Fran_Matare(const Ledningsnat& nat, std::size_t rad);

}  // namespace dim
