#pragma once
// The text of the report below the sketch: the notice, the inputs and results of the page
// in use, the details of the winning installation and its sentence. An empty text is a
// blank line.

#include "dimensioning/Utfall.h"

#include <string>
#include <vector>

namespace dim {

struct Kabelbeteckning;

std::vector<std::string> Rapportrader(const Utfall& u, const Kabelbeteckning& k, char decimaltecken);

// The lines of the winning installation's conditions and part factors; none without a result.
std::vector<std::string> Forlaggningsblock(const Utfall& u, char decimaltecken);

}  // namespace dim
