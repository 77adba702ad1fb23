#pragma once
// The condition results as short texts, the same in the cable list, the window and the
// report: Δu with two decimals, Ik1 at the end in whole A (half up), Ia with one decimal and
// no ",0", "ja" or "nej", the longest length in whole metres. Empty where a condition is
// not checked.

#include "common/Talformer.h"
#include "conditions/Villkorsbedomning.h"

#include <string>
#include <string_view>

namespace dim {

struct Villkorstexter {
    std::string Overlastvillkor;
    std::string Spanningsfall;  // "1,05"
    std::string Ik1_Slut;       // "654"
    std::string Ia;             // "320", "9,2"
    std::string Felstrom;       // the smallest I_dev, "983"
    std::string Felenergi;      // the largest cable energy, "437230"
    std::string Utlosningsvillkor;
    std::string Kortslutningsvillkor;
    std::string Spanningsfallsvillkor;
    std::string Storsta_Langd;  // "190"

    friend bool operator==(const Villkorstexter&, const Villkorstexter&) = default;
};

struct Villkorsfalt {
    std::string_view rubrik;  // the cable list's heading
    std::string Villkorstexter::*text;
};

// In the order of the cable list's columns.
inline constexpr Villkorsfalt Villkorsfalten[] = {
    {"Överlastvillkor", &Villkorstexter::Overlastvillkor},
    {"Spänningsfall %", &Villkorstexter::Spanningsfall},
    {"Ik1 vid slutet", &Villkorstexter::Ik1_Slut},
    {"Ia", &Villkorstexter::Ia},
    {"Felström i skyddet", &Villkorstexter::Felstrom},
    {"I²t vid fel", &Villkorstexter::Felenergi},
    {"Utlösningsvillkor", &Villkorstexter::Utlosningsvillkor},
    {"Kortslutningsvillkor", &Villkorstexter::Kortslutningsvillkor},
    {"Spänningsfallsvillkor", &Villkorstexter::Spanningsfallsvillkor},
    {"Största längd", &Villkorstexter::Storsta_Langd},
};
static_assert(std::size(Villkorsfalten) * sizeof(std::string) == sizeof(Villkorstexter),
              "a condition text without its column");

Villkorstexter Las_Villkorstexter(const Villkorsbedomning& b, char decimaltecken);

const char* Ja_Nej(bool uppfyllt);

}  // namespace dim
