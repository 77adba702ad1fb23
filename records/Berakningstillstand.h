#pragma once
// The one record through which inputs, correction factors and results pass between the
// factor procedures, the lowest-current search, the calculation modes and the report.
// The window owns exactly one; every field starts empty (reads as 0).

#include "common/Varde.h"

#include <array>
#include <cstdint>

namespace dim {

// The lowest current value while no variant has given one. No shown current reaches it, so
// a value at or above it is no result.
inline constexpr double Inget_Resultat = 10000;

struct Berakningstillstand {
    // Control of the calculation
    std::int16_t Uppstart = 0;
    float Raknare = 0.0f;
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

    // Standard conductor areas (mm²); entries past the filled ones stay 0.
    static constexpr std::array<float, 21> Areor = {
        1.5f, 2.5f, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150, 185, 240, 300, 400, 500, 630, 0, 0};
    static constexpr int Areor_Antal = 19;
    // Bare overhead-line conductor areas of AlMg and FeAl (mm²).
    static constexpr std::array<float, 21> Areor_Luftledn = {
        31, 62, 99, 157, 234, 329, 454, 593, 774, 910, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    static constexpr int Areor_Luftledn_Antal = 10;

    // A band past the last temperature the standard lists for an insulation: the cable has
    // no rating there, so every variant that the factor applies to gives no candidate.
    static constexpr float Ingen_Faktor = 0.0f;

    // Ambient air temperature factor, by LuftTemp index and insulation column
    // (PVC, PEX/EPR, Mineral 70°C, Mineral 105°C).
    static constexpr float TTabell_Luft[18][4] = {
        {1.22f, 1.15f, 1.26f, 1.14f},                 // <11
        {1.17f, 1.12f, 1.2f, 1.11f},                  // 11-15
        {1.12f, 1.08f, 1.14f, 1.07f},                 // 16-20
        {1.06f, 1.04f, 1.07f, 1.04f},                 // 21-25
        {1, 1, 1, 1},                                 // 26-30
        {0.94f, 0.96f, 0.93f, 0.96f},                 // 31-35
        {0.87f, 0.91f, 0.85f, 0.92f},                 // 36-40
        {0.79f, 0.87f, 0.78f, 0.88f},                 // 41-45
        {0.71f, 0.82f, 0.67f, 0.84f},                 // 46-50
        {0.61f, 0.76f, 0.57f, 0.8f},                  // 51-55
        {0.5f, 0.71f, 0.45f, 0.75f},                  // 56-60
        {Ingen_Faktor, 0.65f, Ingen_Faktor, 0.7f},    // 61-65
        {Ingen_Faktor, 0.58f, Ingen_Faktor, 0.65f},   // 66-70
        {Ingen_Faktor, 0.5f, Ingen_Faktor, 0.6f},     // 71-75
        {Ingen_Faktor, 0.41f, Ingen_Faktor, 0.54f},   // 76-80
        {Ingen_Faktor, Ingen_Faktor, Ingen_Faktor, 0.47f},  // 81-85
        {Ingen_Faktor, Ingen_Faktor, Ingen_Faktor, 0.4f},   // 86-90
        {Ingen_Faktor, Ingen_Faktor, Ingen_Faktor, 0.32f},  // 91-95
    };

    // Ground temperature factor, by MarkTemp index and insulation (PVC, PEX/EPR).
    static constexpr float TTabell_Mark[18][2] = {
        {1.25f, 1.19f},          // <-4
        {1.2f, 1.15f},           // -4-0
        {1.15f, 1.11f},          // 1-5
        {1.1f, 1.07f},           // 6-10
        {1.05f, 1.04f},          // 11-15
        {1, 1},                  // 16-20
        {0.95f, 0.96f},          // 21-25
        {0.89f, 0.93f},          // 26-30
        {0.84f, 0.89f},          // 31-35
        {0.77f, 0.85f},          // 36-40
        {0.71f, 0.8f},           // 41-45
        {0.63f, 0.76f},          // 46-50
        {0.55f, 0.71f},          // 51-55
        {0.45f, 0.65f},          // 56-60
        {Ingen_Faktor, 0.6f},    // 61-65
        {Ingen_Faktor, 0.53f},   // 66-70
        {Ingen_Faktor, 0.46f},   // 71-75
        {Ingen_Faktor, 0.38f},   // 76-80
    };

    // Soil thermal resistivity factor, by Resistiv index: ducts in ground, directly in ground.
    static constexpr float VTabell_Mark[7][2] = {
        {1.28f, 1.88f},  // 0,5
        {1.2f, 1.62f},   // 0,8
        {1.18f, 1.45f},  // 1,0
        {1.1f, 1.28f},   // 1,5
        {1.05f, 1.12f},  // 2,0
        {1, 1},          // 2,5
        {0.96f, 0.9f},   // 3,0
    };

    // Laying depth factor, by ForlDjup index.
    static constexpr float DTabell_Mark[4] = {1, 0.97f, 0.95f, 0.93f};
};

}  // namespace dim
