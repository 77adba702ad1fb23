#pragma once
// The one record through which inputs, correction factors and results pass between the
// factor procedures, the lowest-current search, the calculation modes and the report.
// The window owns exactly one; every field starts empty (reads as 0).

#include "common/Varde.h"

#include <cstdint>

namespace dim {

// The lowest current value while no variant has given one. No shown current reaches it, so
// a value at or above it is no result.
inline constexpr double Inget_Resultat = 10000;

struct Berakningstillstand {
    // Control of the calculation
    std::int16_t Uppstart = 0;
    std::int16_t Area_Nr = 0;

    // Inputs stored by the window's handlers
    std::int16_t Ledningstyp = 0;
    std::int16_t Ledarmaterial = 0;
    std::int16_t Isoleringstyp = 0;
    Varde Kabelarea;

    // Correction factors, recomputed by every pass of the search
    Varde AFakt_Luft;
    Varde AFakt_Vagg;
    Varde AFakt_Tak;
    Varde TFakt_Luft;
    Varde TFakt_Mark;
    Varde VFakt_Direkt;
    Varde VFakt_Ror;
    Varde VFakt_Mark;
    Varde DFakt_Mark;
    Varde Fakt_Ranna;
    Varde Fakt_Stege;
    Varde AFakt_Mark;
    float AFakt_Markror = 0.0f;

    // Results of the search and the calculation modes
    Varde Lagsta_Varde;
    std::int16_t Vald_RorLuft = 0;
    std::int16_t Vald_DirLuft = 0;
    std::int16_t Vald_Mark1 = 0;
    std::int16_t Vald_Mark2 = 0;
    Varde Delfakt_Anh;
    float Tot_Faktor = 0.0f;
    float Skydd_Varde = 0.0f;

    // Kept by the report: the return conductor's area in the cable designation
    Varde Area_Aterledare;
};

}  // namespace dim
