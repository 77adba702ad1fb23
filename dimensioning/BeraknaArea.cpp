#include "dimensioning/BeraknaArea.h"

#include "common/LasTal.h"
#include "common/Talformer.h"
#include "dimensioning/Sokminne.h"
#include "dimensioning/Hangkabel.h"
#include "dimensioning/LagstaStrom.h"
#include "dimensioning/Parallella.h"
#include "dimensioning/Skyddssteg.h"
#include "records/Listindex.h"

#include <array>
#include <optional>

namespace dim {
namespace {

// The current value each cable must reach for the typed setting X. A fuse for each cable
// shares the setting among the N cables; one common fuse puts all of it on every cable.
void Krav_Per_Kabel(Berakningstillstand& t, const Kabelfall& fall)
{
    const double X = Las_Tal(fall.InmatnText);
    const double N = Antal_Parallella(fall);
    switch (fall.InmatnBox) {
    case Skyddstyp::Individuell_Sakring: Krav_Sakring(static_cast<float>(N > 1 ? X / N : X), t.Skydd_Varde); break;
    case Skyddstyp::Gemensam_Sakring: Krav_Sakring(static_cast<float>(X), t.Skydd_Varde); break;
    case Skyddstyp::Dvargbrytare: Krav_Dvarg(static_cast<float>(X / N), t.Skydd_Varde); break;
    case Skyddstyp::MCCB:
    case Skyddstyp::Effektbrytare: t.Skydd_Varde = static_cast<float>(X / N); break;
    default: break;
    }
}

// ALUS comes in three areas only. They are tried like any other list, so the area found
// carries the requirement after the air temperature factor as well.
constexpr std::array<float, 3> ALUS_Areor = {25, 50, 95};

struct Sokomrade {
    const float* lista;
    int forsta, sista;
};

std::optional<Sokomrade> Omrade(const Berakningstillstand& t, const Kabelfall& fall)
{
    const float* kabel = Areor.data();
    const float* luftledning = Areor_Luftledn.data();
    if (t.Ledningstyp == Ledningstyp::Hangspiral_ALUS)
        return Sokomrade{ALUS_Areor.data(), 0, static_cast<int>(ALUS_Areor.size()) - 1};
    if (t.Isoleringstyp == Isoleringstyp::Oisolerad) {
        switch (t.Ledarmaterial) {
        case Ledarmaterial::Cu_Cu: return Sokomrade{kabel, 4, 15};  // 10 to 300 mm²
        case Ledarmaterial::Al_Cu:
        case Ledarmaterial::Al_Al: return Sokomrade{luftledning, 2, 9};  // 99 to 910 mm², the areas rated for Al
        case Ledarmaterial::AlMg:
        case Ledarmaterial::FeAl: return Sokomrade{luftledning, 0, 9};  // 31 to 910 mm²
        default: return std::nullopt;
        }
    }
    if (t.Ledningstyp == Ledningstyp::Enledare_Plan && fall.DirLuft[15] == 1)
        return Sokomrade{kabel, 6, 18};                                             // 25 to 630 mm²
    if (t.Ledarmaterial == Ledarmaterial::Al_Al) return Sokomrade{kabel, 1, 15};  // 2.5 to 300 mm²
    return Sokomrade{kabel, 0, 15};                                               // 1.5 to 300 mm²
}

Indataandringar Sok(Berakningstillstand& t, const Kabelfall& fall, Resultat& r, char decimaltecken)
{
    // Said in the result box, so that the largest area tried, which the other boxes show,
    // is never taken for the answer.
    r.ResText = Ingen_Area_Racker;
    r.Area_Hittad = false;
    const std::optional<Sokomrade> omrade = Omrade(t, fall);
    if (!omrade) return {};
    // Only the area changes from one pass to the next.
    Sokminne minne(true);
    for (t.Area_Nr = static_cast<std::int16_t>(omrade->forsta); t.Area_Nr <= omrade->sista; ++t.Area_Nr) {
        const float area = omrade->lista[t.Area_Nr];
        t.Kabelarea = area;
        if (Indataandringar a = Lagsta_Strom(t, fall, r, minne); !a.empty()) return a;
        if (Strom_Per_Kabel(t) >= t.Skydd_Varde) {
            r.ResText = GenerelltTal(Varde(area), decimaltecken) + " mm²";
            r.Area_Hittad = true;
            break;
        }
    }
    return {};
}

// The changes that the search would meet, asked before it writes anything: ALUS first asks
// for its material and insulation; any other cable meets the changes of the first search pass,
// unless its materials give no range to search.
Indataandringar Andringar_Forst(const Berakningstillstand& t, const Kabelfall& fall)
{
    if (t.Ledningstyp == Ledningstyp::Hangspiral_ALUS) {
        if (Indataandringar a = Andringar_ALUS(fall); !a.empty()) return a;
    } else if (!Omrade(t, fall)) {
        return {};
    }
    return Lagsta_Strom_Andringar(t, fall);
}

}  // namespace

Indataandringar Berakna_Area_Andringar(const Berakningstillstand& t, const Kabelfall& fall)
{
    return Andringar_Forst(t, fall);
}

Indataandringar Berakna_Area(Berakningstillstand& t, const Kabelfall& fall, Resultat& r, char decimaltecken)
{
    // The forced inputs are asked for before anything is written.
    if (Indataandringar a = Andringar_Forst(t, fall); !a.empty()) return a;
    Krav_Per_Kabel(t, fall);
    return Sok(t, fall, r, decimaltecken);
}

}  // namespace dim
