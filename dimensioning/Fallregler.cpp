/*
 * Changes one input of a Kabelfall at a time and lets the consequences follow. The setters compare
 * first, so an unchanged value runs no rule and returns false. A changed cable type, material,
 * insulation, page or installation box ends in Tvinga, which asks Berakna_Andringar for forced
 * changes and applies them round by round. The parallel count takes another path: it feeds the
 * grouping counts and does not reach Tvinga.
 */
#include "dimensioning/Fallregler.h"

#include "common/LasTal.h"
#include "dimensioning/Berakna.h"
#include "dimensioning/Dimensionera.h"
#include "records/Listindex.h"

#include <cstdint>

namespace dim {
namespace {

// Each round leaves fewer boxes to untick and the materials in place.
constexpr int Storsta_Antal_Varv = 8;

// Every forced change needs ALUS, or a bare conductor with "hängkabel, isolator" ticked;
// without either the calculation asks for none, and nothing need be read.
bool kanTvingas(const Kabelfall& f)
{
    return f.Ledning == Ledningstyp::Hangspiral_ALUS || (f.DirLuft[15] == 1 && f.Isol == Isoleringstyp::Oisolerad);
}

template <std::size_t N>
bool kryssa(std::array<int, N>& rutor, int index, int varde)
{
    // Boxes count from 1, so slot 0 is refused along with anything past the array; false therefore
    // means either no such box or no change.
    if (index < 1 || static_cast<std::size_t>(index) >= N) return false;
    int& v = rutor[static_cast<std::size_t>(index)];
    if (v == varde) return false;
    v = varde;
    return true;
}

bool valj(Kabelfall& fall, int Kabelfall::*falt, int varde)
{
    if (fall.*falt == varde) return false;
    fall.*falt = varde;
    Tvinga(fall);
    return true;
}

}  // namespace

// Relies on the list order: any index from ALUS upwards gives 1, and a negative index for no
// selection gives 0.
int Hangkabel_For(int ledning) { return ledning >= Ledningstyp::Hangspiral_ALUS ? 1 : 0; }

void Tvinga(Kabelfall& fall)
{
    // The condition is tested again each round because the applied changes alter the case it
    // reads; the bound ends the loop even if changes were still being asked for.
    for (int varv = 0; varv < Storsta_Antal_Varv && kanTvingas(fall); ++varv) {
        Berakningstillstand t;
        // Copied afresh each round, since the previous round may have changed the material and
        // insulation.
        t.Ledningstyp = static_cast<std::int16_t>(fall.Ledning);
        t.Ledarmaterial = static_cast<std::int16_t>(fall.Material);
        t.Isoleringstyp = static_cast<std::int16_t>(fall.Isol);
        const Indataandringar a = Berakna_Andringar(t, fall);
        if (a.empty()) return;
        Tillampa_Andringar(fall, a);
    }
}

bool Valj_Ledning(Kabelfall& fall, int ledning)
{
    if (fall.Ledning == ledning) return false;
    fall.Ledning = ledning;
    // Must come before Tvinga, which reads the hanging box to decide whether anything can be
    // forced.
    Folj_Ledning(fall);
    Tvinga(fall);
    return true;
}

void Folj_Ledning(Kabelfall& fall) { fall.DirLuft[15] = Hangkabel_For(fall.Ledning); }

bool Valj_Material(Kabelfall& fall, int material) { return valj(fall, &Kabelfall::Material, material); }
bool Valj_Isol(Kabelfall& fall, int isol) { return valj(fall, &Kabelfall::Isol, isol); }
bool Valj_Sida(Kabelfall& fall, int sida) { return valj(fall, &Kabelfall::Sida, sida); }

bool Kryssa_DirLuft(Kabelfall& fall, int index, int varde)
{
    if (!kryssa(fall.DirLuft, index, varde)) return false;
    Tvinga(fall);
    return true;
}

bool Kryssa_RorLuft(Kabelfall& fall, int index, int varde)
{
    if (!kryssa(fall.RorLuft, index, varde)) return false;
    Tvinga(fall);
    return true;
}

bool Kryssa_Mark1(Kabelfall& fall, int varde)
{
    if (fall.Mark1 == varde) return false;
    fall.Mark1 = varde;
    Borja_Om_Markavstand(fall);
    Tvinga(fall);
    return true;
}

bool Kryssa_Mark2(Kabelfall& fall, int varde)
{
    if (fall.Mark2 == varde) return false;
    fall.Mark2 = varde;
    Borja_Om_Roravstand(fall);
    Tvinga(fall);
    return true;
}

bool Isolberor_Beraknas(const Kabelfall& fall) { return fall.Isol == Isoleringstyp::Mineral_70; }

bool Skriv_Paraledn(Kabelfall& fall, const std::string& text)
{
    if (fall.Paraledn == text) return false;
    // An emptied count is stored too, but then the result is false and the grouping counts keep
    // their earlier values.
    fall.Paraledn = text;
    return Folj_Paraledn(fall);
}

bool Folj_Paraledn(Kabelfall& fall)
{
    if (fall.Paraledn.empty()) return false;
    // Overwrites grouping counts typed separately: with "3" here, all three become "3".
    fall.Luftkab = fall.Markkab = fall.Markror = fall.Paraledn;
    return true;
}

bool Aterfyll_Paraledn(Kabelfall& fall)
{
    if (!fall.Paraledn.empty()) return false;
    fall.Paraledn = "1";
    return true;
}

bool Aterfyll_Anhopning(Kabelfall& fall, std::string Kabelfall::*antal)
{
    std::string& text = fall.*antal;
    if (!text.empty()) return false;
    // Copies the parallel count as it stands, so when both are empty Aterfyll_Paraledn has to run
    // first.
    text = fall.Paraledn;
    return true;
}

void Borja_Om_Markavstand(Kabelfall& fall) { fall.MarkAvst = 0; }
void Borja_Om_Roravstand(Kabelfall& fall) { fall.RorAvst = 0; }

}  // namespace dim
