#pragma once
// One case as one value: every input of the main window, as its controls hold it. Lists and
// option groups by the selected index (-1 while nothing is selected), boxes by their value
// (1 ticked), number boxes by their text as typed. A default value is the case the window
// shows when it opens.

#include <array>
#include <string>

namespace dim {

struct Kabelfall {
    int Sida = 0;  // page of SSTab1: 0 current value, 1 conductor area
    std::string InmatnText = "25";
    int InmatnBox = 0;

    int Ledning = 0;
    int Material = 0;
    int Isol = 0;
    int Isolberor = 0;
    std::string Paraledn = "1";

    int LuftTemp = 4;
    std::string Luftkab = "1";
    std::array<int, 16> DirLuft{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};  // index 1..15
    std::array<int, 8> RorLuft{};                                                 // index 1..7
    int Rannlok = 0;
    int Rannavst = 0;
    int Antrann = 0;
    int Stegavst = 0;
    int Antsteg = 0;

    int MarkTemp = 4;
    int Resistiv = 2;
    int ForlDjup = 0;
    int Mark1 = 0;
    std::string Markkab = "1";
    int MarkAvst = 0;
    int Mark2 = 0;
    std::string Markror = "1";
    int RorAvst = 0;

    // The other conditions, which the sizing does not read.
    std::string Langd;
    int Nat = 0;
    std::string Belastning;
    std::string Cosfi;
    std::string Ik1;
    int Krets = 0;
    int Tid = 0;
    int Karakteristik = 1;
    std::string Momentan;
    std::string I2t;
    std::string Vald;
    std::string MaxFall;
    // Where the case sits in an installation: the Beteckning of the row that feeds it (empty
    // at a point of connection), the supply's largest fault current there, and the breaking
    // capacity of its device in kA.
    std::string MatasFran;
    std::string Ik3;
    std::string Brytformaga;

    friend bool operator==(const Kabelfall&, const Kabelfall&) = default;
};

}  // namespace dim
