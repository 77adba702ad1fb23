#pragma once
// A name for the printed or saved report, made from the case: "Kabel 95 mm2 Cu PVC", with
// the count of cables in parallel before the area, "Kabel 2x95 mm2 Al PEX-EPR". It is plain
// ASCII, with nothing a file name or a print queue cannot carry.

#include "dimensioning/Utfall.h"

#include <string>

namespace dim {

std::string Dokumentnamn(const Utfall& u, char decimaltecken);

}  // namespace dim
