/*
 * Takes one cable case to its result without widgets: the case is copied, calculated, and as long
 * as Berakna answers with input changes, these are applied to the copy and it is calculated again.
 * The caller's case stays untouched. The adjusted copy, the calculation state and the result texts
 * come back together.
 */
#include "dimensioning/Dimensionera.h"

#include "common/LasTal.h"
#include "dimensioning/Berakna.h"
#include "dimensioning/Fallregler.h"

#include <cstdint>

namespace dim {
namespace {

template <std::size_t N>
void avmarkera(std::array<int, N>& rutor, int index)
{
    // Index 0 and indexes past the end are ignored; the sign is tested before the cast, which
    // would turn -1 into a huge number.
    if (index >= 1 && static_cast<std::size_t>(index) < N) rutor[static_cast<std::size_t>(index)] = 0;
}

// What the window's handlers store of the cable before they calculate.
void lasKabel(Berakningstillstand& t, const Kabelfall& fall)
{
    t.Ledningstyp = static_cast<std::int16_t>(fall.Ledning);
    t.Ledarmaterial = static_cast<std::int16_t>(fall.Material);
    t.Isoleringstyp = static_cast<std::int16_t>(fall.Isol);
    // On page 1 the text is the device setting, and the area search replaces this value with each
    // area it tries.
    t.Kabelarea = Las_Tal(fall.InmatnText);
}

Resultat startvisning()
{
    Resultat r;
    r.ResText = "0";
    r.StromInst = "0";
    r.DirLuft_Farg.fill(Farg_Normal);
    r.RorLuft_Farg.fill(Farg_Normal);
    r.Mark1_Farg = r.Mark2_Farg = Farg_Normal;
    return r;
}

// Each round of changes leaves fewer boxes to untick and the materials in place; a few
// rounds always reach a case that asks for none.
constexpr int Storsta_Antal_Varv = 8;

}  // namespace

void Tillampa_Andring(Kabelfall& fall, const Indataandring& a)
{
    using Slag = Indataandring::Slag;
    switch (a.slag) {
    case Slag::AvmarkeraDirLuft: avmarkera(fall.DirLuft, a.index); break;
    case Slag::AvmarkeraRorLuft: avmarkera(fall.RorLuft, a.index); break;
    case Slag::AvmarkeraMark1: fall.Mark1 = 0; break;
    case Slag::AvmarkeraMark2: fall.Mark2 = 0; break;
    case Slag::Visa_Mark_Direkt: Borja_Om_Markavstand(fall); break;
    case Slag::Visa_Mark_Ror: Borja_Om_Roravstand(fall); break;
    case Slag::Visa_Ranna:
    case Slag::Visa_Stege: break;  // visibility only
    case Slag::ValjMaterial: fall.Material = a.index; break;
    case Slag::ValjIsol: fall.Isol = a.index; break;
    }
}

void Tillampa_Andringar(Kabelfall& fall, const Indataandringar& andringar)
{
    // Applied in list order, so the last of two changes to the same field holds.
    for (const Indataandring& a : andringar) Tillampa_Andring(fall, a);
}

Utfall Dimensionera(const Kabelfall& fall, char decimaltecken)
{
    Utfall u{fall, startvisning(), {}, {}};
    for (int varv = 0; varv < Storsta_Antal_Varv; ++varv) {
        // Repeated each round, since a change may have replaced the material or insulation in the
        // case, and the calculation reads them from the state.
        lasKabel(u.T, u.fall);
        const Indataandringar andringar = Berakna(u.T, u.fall, u.visat, decimaltecken);
        if (andringar.empty()) break;
        Tillampa_Andringar(u.fall, andringar);
    }
    return u;
}

}  // namespace dim
