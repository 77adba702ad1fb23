#pragma once
// The typed inputs of the conditions are read strictly, unlike the sizing's: a value that
// is no number, or out of its range, checks nothing and says why, so that a mistyped length
// is never taken for 0 m. Blanks around the number are allowed, and a decimal comma or point.

#include "records/Kabelfalt.h"

#include <optional>
#include <string>
#include <string_view>

namespace dim {

// The number, or none for a text that is blank or no plain decimal number.
std::optional<double> Las_Villkorstal(std::string_view text);

bool Ar_Tom(std::string_view text);

// Why a text is no value of the field's box ("är inget tal", "ska vara större än 0", or
// above the largest value its table entry gives); empty for a blank text or a value the box
// takes.
std::string Villkorsfel(const Kabelfalt& falt, std::string_view text);

// Why a chosen device is refused on the page "Beräkning av kabelarea", where the typed
// setting already is the device.
std::string Vald_Pa_Areasidan(std::string_view text);

}  // namespace dim
