#pragma once
// What a calculation leaves for the window to show: the result texts and the text colour of
// every installation box. The window passes in what its boxes show now, since a calculation
// during start-up reads Stromv without having written it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dim {

// Colour values as the window stores them: red in the low byte.
inline constexpr std::uint32_t Farg_Normal = 2066;  // RGB(18, 8, 0), every box not winning
inline constexpr std::uint32_t Farg_Vinnare = 255;  // pure red, the winning box

// The result texts, each named as the box that shows it. The window, the cable list and the
// tests all read and compare this one record: a new result box is a field here and its row
// in Resultatfalt below; the compiler then names each table that still lacks it.
struct Resultattexter {
    std::string Forlsatt;
    std::string RedtionFaktor;
    std::string Stromv;
    std::string ResText;
    std::string StromInst;

    friend bool operator==(const Resultattexter&, const Resultattexter&) = default;
};

struct Resultatfalt {
    std::string_view ruta;  // the box's own name
    std::string Resultattexter::*text;
};

inline constexpr Resultatfalt Resultatfalten[] = {
    {"Forlsatt", &Resultattexter::Forlsatt}, {"RedtionFaktor", &Resultattexter::RedtionFaktor},
    {"Stromv", &Resultattexter::Stromv},     {"ResText", &Resultattexter::ResText},
    {"StromInst", &Resultattexter::StromInst},
};

// A table that pairs each result text with something of its own has as many rows as the
// record has texts.
template <std::size_t Rader>
inline constexpr bool Alla_Resultattexter = Rader * sizeof(std::string) == sizeof(Resultattexter);
static_assert(Alla_Resultattexter<std::size(Resultatfalten)>, "a result text without its row in Resultatfalten");

// The texts and the colour of every installation box, and the figures behind two of the
// texts, each the number its box shows.
struct Resultat : Resultattexter {
    std::array<std::uint32_t, 16> DirLuft_Farg{};  // index 1..15
    std::array<std::uint32_t, 8> RorLuft_Farg{};   // index 1..7
    std::uint32_t Mark1_Farg = 0;
    std::uint32_t Mark2_Farg = 0;
    double Strom = 0;        // Stromv: the current value per cable in whole amperes
    double Skyddsvarde = 0;  // StromInst: per cable for a fuse on each of several cables, Max Ir for breakers
    bool Area_Hittad = false;  // page 1: ResText names an area, not Ingen_Area_Racker
};

// A change of the window's own inputs that the calculation asks for (a cable that can only
// hang in air, or the forced ALUS material and insulation). The window applies the list in
// order through its controls; each real change runs its handler and so a complete nested
// calculation, and the calculation that asked writes nothing.
struct Indataandring {
    enum class Slag {
        AvmarkeraDirLuft,  // untick DirLuft(index)
        AvmarkeraRorLuft,  // untick RorLuft(index)
        AvmarkeraMark1,
        AvmarkeraMark2,
        Visa_Ranna,
        Visa_Stege,
        Visa_Mark_Direkt,
        Visa_Mark_Ror,
        ValjMaterial,  // select index in Material
        ValjIsol,      // select index in Isol
    };
    Slag slag;
    int index = 0;

    friend bool operator==(const Indataandring&, const Indataandring&) = default;
};

using Indataandringar = std::vector<Indataandring>;

}  // namespace dim
