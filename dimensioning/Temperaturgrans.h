#pragma once
// Why a case has no current value when the reason is the temperature: a band past the
// insulation's limit has no factor in the tables, which reads as 0. The tooltip of the
// installation method and the report both say it.

#include "records/Berakningstillstand.h"
#include "records/Kabelfall.h"
#include "dimensioning/Utfall.h"

#include <string>

namespace dim {

// Empty where an installation method won (forlsatt names it) or no ticked box in air or in
// ground lost its factor to the temperature.
std::string Temperaturgrans(const Kabelfall& fall, const Berakningstillstand& t, const std::string& forlsatt);
std::string Temperaturgrans(const Utfall& u);

}  // namespace dim
