#pragma once
// What the calculation reads of a case: the selected indexes, the options, the ticks and the
// texts of the number boxes, in the form the factor tables read them. It is never filled
// field by field from a window: Indata_For derives it from a Kabelfall, the one list of a
// case's inputs, whether the case comes from the window's controls or from a list row.

#include "common/Rutatext.h"

#include <array>

namespace dim {

struct Indata {
    // Selected indexes of the combo boxes, -1 while nothing is selected.
    int Ledning = 0;    // cable type (read directly by the duct grouping)
    int Material = 0;   // conductor material
    int Isol = 0;       // insulation (read directly by the free-air row)
    int LuftTemp = 4;
    int MarkTemp = 4;
    int Resistiv = 2;
    int ForlDjup = 0;
    int Antrann = 0;
    int Antsteg = 0;
    int InmatnBox = 0;

    // Option groups: true where the option is selected.
    bool Rannlok0 = true;   // "Horisontellt"
    bool Rannavst0 = true;  // trays "Utan avstånd"
    bool Stegavst0 = true;  // ladders "Utan avstånd"
    std::array<bool, 5> MarkAvst{true, false, false, false, false};
    std::array<bool, 4> RorAvst{true, false, false, false};

    // Check-box values (1 = ticked); index 0 of the two groups is unused.
    std::array<int, 16> DirLuft{};
    std::array<int, 8> RorLuft{};
    int Mark1 = 0;
    int Mark2 = 0;
    int Isolberor = 0;

    // Texts of the number boxes, read with Las_Tal where a number is needed.
    Rutatext InmatnText = "25";
    Rutatext Paraledn = "1";
    Rutatext Luftkab = "1";
    Rutatext Markkab = "1";
    Rutatext Markror = "1";

    int Sida = 0;  // page of SSTab1: 0 current value, 1 conductor area

    friend bool operator==(const Indata&, const Indata&) = default;
};

}  // namespace dim
