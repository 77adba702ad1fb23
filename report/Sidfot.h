#pragma once
// The footer line of a printed page, which says where the page comes from when it lies on
// a desk: "Dimensionering av lågspänningsledning 0.1 – 2026-12-18 – Sida 1 av 1". A page
// of a longer printout passes its own number and the count.

#include "report/Rityta.h"

#include <string>

namespace dim {

// datum: the day of the printout as the user reads dates, "2026-12-18".
std::string Sidfotstext(const std::string& datum, int sida = 1, int sidor = 1);

// The line with its top at plats, in the surface's font.
void Rita_Sidfot(Rityta& yta, Punkt plats, const std::string& text);

}  // namespace dim
