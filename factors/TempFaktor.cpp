#include "factors/TempFaktor.h"

#include "records/Listindex.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace dim {
namespace {

// A band past the last temperature the standard lists for an insulation: the cable has no
// rating there, so every variant that the factor applies to gives no candidate.
constexpr float Ingen_Faktor = 0.0f;

// Ambient air temperature factor, by LuftTemp index and insulation column
// (PVC, PEX/EPR, Mineral 70°C, Mineral 105°C).
constexpr float TTabell_Luft[18][4] = {
    {1.22f, 1.15f, 1.26f, 1.14f},                       // <11
    {1.17f, 1.12f, 1.2f, 1.11f},                        // 11-15
    {1.12f, 1.08f, 1.14f, 1.07f},                       // 16-20
    {1.06f, 1.04f, 1.07f, 1.04f},                       // 21-25
    {1, 1, 1, 1},                                       // 26-30
    {0.94f, 0.96f, 0.93f, 0.96f},                       // 31-35
    {0.87f, 0.91f, 0.85f, 0.92f},                       // 36-40
    {0.79f, 0.87f, 0.78f, 0.88f},                       // 41-45
    {0.71f, 0.82f, 0.67f, 0.84f},                       // 46-50
    {0.61f, 0.76f, 0.57f, 0.8f},                        // 51-55
    {0.5f, 0.71f, 0.45f, 0.75f},                        // 56-60
    {Ingen_Faktor, 0.65f, Ingen_Faktor, 0.7f},          // 61-65
    {Ingen_Faktor, 0.58f, Ingen_Faktor, 0.65f},         // 66-70
    {Ingen_Faktor, 0.5f, Ingen_Faktor, 0.6f},           // 71-75
    {Ingen_Faktor, 0.41f, Ingen_Faktor, 0.54f},         // 76-80
    {Ingen_Faktor, Ingen_Faktor, Ingen_Faktor, 0.47f},  // 81-85
    {Ingen_Faktor, Ingen_Faktor, Ingen_Faktor, 0.4f},   // 86-90
    {Ingen_Faktor, Ingen_Faktor, Ingen_Faktor, 0.32f},  // 91-95
};

// Ground temperature factor, by MarkTemp index and insulation (PVC, PEX/EPR).
constexpr float TTabell_Mark[18][2] = {
    {1.25f, 1.19f},        // <-4
    {1.2f, 1.15f},         // -4-0
    {1.15f, 1.11f},        // 1-5
    {1.1f, 1.07f},         // 6-10
    {1.05f, 1.04f},        // 11-15
    {1, 1},                // 16-20
    {0.95f, 0.96f},        // 21-25
    {0.89f, 0.93f},        // 26-30
    {0.84f, 0.89f},        // 31-35
    {0.77f, 0.85f},        // 36-40
    {0.71f, 0.8f},         // 41-45
    {0.63f, 0.76f},        // 46-50
    {0.55f, 0.71f},        // 51-55
    {0.45f, 0.65f},        // 56-60
    {Ingen_Faktor, 0.6f},  // 61-65
    {Ingen_Faktor, 0.53f}, // 66-70
    {Ingen_Faktor, 0.46f}, // 71-75
    {Ingen_Faktor, 0.38f}, // 76-80
};

// Soil thermal resistivity factor, by Resistiv index: ducts in ground, directly in ground.
constexpr float VTabell_Mark[7][2] = {
    {1.28f, 1.88f},  // 0,5
    {1.2f, 1.62f},   // 0,8
    {1.18f, 1.45f},  // 1,0
    {1.1f, 1.28f},   // 1,5
    {1.05f, 1.12f},  // 2,0
    {1, 1},          // 2,5
    {0.96f, 0.9f},   // 3,0
};

// Laying depth factor, by ForlDjup index.
constexpr float DTabell_Mark[4] = {1, 0.97f, 0.95f, 0.93f};

// A list with nothing selected (-1) or an index past its table has no factor: it stays 1.
bool Inom(int index, std::size_t antal) { return index >= 0 && static_cast<std::size_t>(index) < antal; }

// The air table's columns follow the insulation list; uninsulated conductors take the
// Mineral 105°C column.
int LuftKolumn(int isol) { return isol == Isoleringstyp::Oisolerad ? Isoleringstyp::Mineral_105 : isol; }

bool I_Listan(int isol) { return isol >= Isoleringstyp::PVC && isol <= Isoleringstyp::Oisolerad; }

// The ground tables hold the columns PVC and PEX/EPR, in the order of the list.
bool Har_Markkolumn(int isol) { return isol == Isoleringstyp::PVC || isol == Isoleringstyp::PEX_EPR; }

void MarkFaktorer(Berakningstillstand& t, const Kabelfall& fall, int isol)
{
    if (Inom(fall.MarkTemp, std::size(TTabell_Mark))) t.TFakt_Mark = TTabell_Mark[fall.MarkTemp][isol];
    if (Inom(fall.Resistiv, std::size(VTabell_Mark))) {
        t.VFakt_Ror = VTabell_Mark[fall.Resistiv][0];
        t.VFakt_Direkt = VTabell_Mark[fall.Resistiv][1];
    }
    if (Inom(fall.ForlDjup, std::size(DTabell_Mark))) t.DFakt_Mark = DTabell_Mark[fall.ForlDjup];
}

}  // namespace

void Temp_Faktor(Berakningstillstand& t, const Kabelfall& fall)
{
    const Varde ej_beraknad(std::int16_t{1});
    t.TFakt_Luft = t.TFakt_Mark = t.VFakt_Mark = t.VFakt_Direkt = t.VFakt_Ror = t.DFakt_Mark = ej_beraknad;

    const int isol = t.Isoleringstyp;
    const int kolumn = LuftKolumn(isol);
    if (I_Listan(isol) && Inom(fall.LuftTemp, std::size(TTabell_Luft)))
        t.TFakt_Luft = TTabell_Luft[fall.LuftTemp][kolumn];

    // Other insulations keep 1 in ground.
    const bool mark_vald = fall.Mark1 + fall.Mark2 > 0;
    if (mark_vald && Har_Markkolumn(isol)) MarkFaktorer(t, fall, isol);
}

}  // namespace dim
