#pragma once
// The head of a page that belongs to a list: the page's name (the circuit's, or
// "Sammanställning") at the left and the list's file at the right, over a line, above the
// margin where the report begins. A case printed on its own has none.

#include "report/Rityta.h"

#include <functional>
#include <string>

namespace dim {

struct Sidhuvud {
    std::string namn;
    std::string fil;
    bool tomt() const { return namn.empty() && fil.empty(); }
};

// bredd: between the margins; textbredd: a text's width on the surface, both in twips.
void Rita_Sidhuvud(Rityta& yta, const Sidhuvud& huvud, int bredd,
                   const std::function<int(const std::string&)>& textbredd);

// The report's name for a page of a list's row: the circuit's name first, then the case's
// ("K1 Kabel 95 mm2 Cu PVC"), keeping of the name what a file name can carry.
std::string Dokumentnamn_For_Rad(const std::string& beteckning, const std::string& dokumentnamn);

}  // namespace dim
