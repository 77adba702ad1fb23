#pragma once
// One row of the installation as the tree reads it: where it is fed from, what the supply
// gives where it is not fed from another row, and its cable and device as plain numbers,
// filled from the row's sizing and conditions.

#include "network/Skyddsgranser.h"

#include "conditions/Villkorsfall.h"

#include <optional>
#include <string_view>

namespace dim {

struct Natrad {
    std::string_view Beteckning;
    std::string_view Matas_Fran;  // the feeder's Beteckning; empty at a point of connection
    int Fasfaktor = 1;            // b: 1 three-phase, 2 single-phase
    // Given on the row: only where it starts at a point of connection.
    std::optional<double> Ik1_Min;  // A
    std::optional<double> Ik3_Max;  // A

    // The cable. Without a length, an area or a current value the rows it feeds cannot be
    // checked.
    std::optional<double> Langd;  // L, m
    std::optional<double> Area;   // S of each phase conductor, mm²
    bool Har_Stromvarde = false;
    double Z_Per_Meter = 0;  // z: the earth-fault loop of one cable, Ω/m
    double Parallella = 1;   // N, a whole number of 1 or more
    Ledarmetall Fas = Ledarmetall::Cu;
    double Spanningsfall = 0;  // the row's own drop at its own Ib, %
    double Belastning = 0;     // Ib, A

    Skyddsdata Skydd;

    // The row is refused for a cell of its own: the rows it feeds are not sized.
    bool Har_Fel = false;
    // A cable the conditions do not cover (an overhead line, bare conductors, AlMg or FeAl,
    // a device without a value): the rows it feeds cannot be checked.
    bool Utanfor = false;
};

}  // namespace dim
