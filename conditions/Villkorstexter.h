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
    std::string Spanningsfall_Totalt;  // from the point of connection to the end, "2,31"
    std::string Ik1_Slut;              // "654"
    std::string Ik3_Borjan;            // Ik3 max at the start, "5678"
    std::string Ik3_Slut;
    std::string Ia;             // "320", "9,2"
    std::string Felstrom;       // the smallest I_dev, "983"
    std::string Felenergi;      // the largest cable energy, "437230"
    std::string Utlosningsvillkor;
    std::string Kortslutningsvillkor;
    std::string Spanningsfallsvillkor;
    std::string Storsta_Langd;  // "190"
    std::string Brytvillkor;    // "ja", "nej"
    std::string Selektivitet;   // "Selektivt upp till 1000 A"; empty on a row not fed from another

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
    {"Spänningsfall totalt %", &Villkorstexter::Spanningsfall_Totalt},
    {"Ik1 vid slutet", &Villkorstexter::Ik1_Slut},
    {"Ik3 max vid början", &Villkorstexter::Ik3_Borjan},
    {"Ik3 max vid slutet", &Villkorstexter::Ik3_Slut},
    {"Ia", &Villkorstexter::Ia},
    {"Felström i skyddet", &Villkorstexter::Felstrom},
    {"I²t vid fel", &Villkorstexter::Felenergi},
    {"Utlösningsvillkor", &Villkorstexter::Utlosningsvillkor},
    {"Kortslutningsvillkor", &Villkorstexter::Kortslutningsvillkor},
    {"Spänningsfallsvillkor", &Villkorstexter::Spanningsfallsvillkor},
    {"Största längd", &Villkorstexter::Storsta_Langd},
    {"Brytvillkor", &Villkorstexter::Brytvillkor},
    {"Selektivitet", &Villkorstexter::Selektivitet},
};
static_assert(std::size(Villkorsfalten) * sizeof(std::string) == sizeof(Villkorstexter),
              "a condition text without its column");

Villkorstexter Las_Villkorstexter(const Villkorsbedomning& b, char decimaltecken);

const char* Ja_Nej(bool uppfyllt);

}  // namespace dim
