#pragma once
// What a calculation leaves for the window to show: the five result texts and the text
// colour of every installation box. The window passes in what its boxes show now, since a
// calculation during start-up reads Stromv without having written it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dim {

// Colour values as the window stores them: red in the low byte.
inline constexpr std::uint32_t Farg_Normal = 2066;  // RGB(18, 8, 0), every box not winning
inline constexpr std::uint32_t Farg_Vinnare = 255;  // pure red, the winning box

struct Resultat {
    std::string Stromv;
    std::string Forlsatt;
    std::string ResText;
    std::string StromInst;
    std::string RedtionFaktor;

    std::array<std::uint32_t, 16> DirLuft_Farg{};  // index 1..15
    std::array<std::uint32_t, 8> RorLuft_Farg{};   // index 1..7
    std::uint32_t Mark1_Farg = 0;
    std::uint32_t Mark2_Farg = 0;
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
