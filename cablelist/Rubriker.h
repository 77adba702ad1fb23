#pragma once
// The heading row of a cable list read against the columns, and a row's cells read into
// its inputs: shared by the list mode and by the window's open list.

#include "cablelist/Csv.h"
#include "cablelist/Kolumner.h"
#include "records/Radval.h"

#include <string>
#include <vector>

namespace dim {

// What one column of the file is to the list.
struct Plats {
    enum class Slag { Indata, Utdata, Dubblett, Okand, Utan_Rubrik } slag;
    std::string rubrik;  // as the file heads it, trimmed
    const Kolumn* kolumn = nullptr;
};

// bredd: the widest row of the file, so that a cell beyond the headings has its place too.
std::vector<Plats> Tolka_Rubriker(const Csvrad& rubriker, std::size_t bredd, const Kolumner& kolumner);

// The row's cells read into its inputs; every error they hold, or an empty text.
std::string Las_Rad(const Csvrad& rad, const std::vector<Plats>& platser, Radval& val);

// Every cell blank.
bool Ar_Tom(const Csvrad& rad);

}  // namespace dim
