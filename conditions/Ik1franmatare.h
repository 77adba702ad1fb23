#pragma once
// What the box of Ik1 min at the cable's start says on a fed row, where it takes no value:
// the figure the row's conditions start from instead, and the row it comes from.

#include "records/Natuppgifter.h"

#include <optional>
#include <string>
#include <string_view>

namespace dim {

struct Rutforval {
    std::string forval;  // "936 från ”UC1”", the empty box's placeholder
    std::string tips;
    bool operator==(const Rutforval&) const = default;
};

// matasFran: the row's own cell. None on a row that is not fed: the box keeps its own texts.
std::optional<Rutforval> Ik1_Fran_Matare(const Natuppgifter& n, std::string_view matasFran);

}  // namespace dim
