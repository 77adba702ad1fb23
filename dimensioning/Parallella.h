#pragma once
// The number N of parallel cables (or three-phase circuits) as both calculation modes count
// it. A count below 1, text in the box that does not begin with a number, or a count whose
// total current would be no finite number counts as one cable: the modes divide by N and
// multiply by it, and a cable is always there.

#include "records/Kabelfall.h"

#include <string_view>

namespace dim {

double Antal_Parallella(const Kabelfall& fall);
// The same for the text of the count box.
double Antal_Parallella(std::string_view paraledn);

}  // namespace dim
