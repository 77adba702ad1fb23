/*
 * Builds the list of input changes that a hanging cable forces, without touching the case itself.
 * Andringar_Hangkabel handles the installation boxes and, for ALUS, the material and insulation;
 * Andringar_ALUS handles only the latter two. An empty list means the inputs can stand.
 */
#include "dimensioning/Hangkabel.h"

#include "records/Listindex.h"

namespace dim {
namespace {

bool Markerad(int v) { return v == 1; }

void Lagg_Till_ALUS(Indataandringar& a)
{
    a.push_back({Indataandring::Slag::ValjMaterial, Ledarmaterial::Al_Al});
    a.push_back({Indataandring::Slag::ValjIsol, Isoleringstyp::PEX_EPR});
}

bool ALUS_Ratt_Vald(const Kabelfall& fall)
{
    return fall.Material == Ledarmaterial::Al_Al && fall.Isol == Isoleringstyp::PEX_EPR;
}

}  // namespace

Indataandringar Andringar_Hangkabel(const Berakningstillstand& t, const Kabelfall& fall)
{
    const bool alus = t.Ledningstyp == Ledningstyp::Hangspiral_ALUS;
    // The cable type is read from the state but the insulation from the case, so both must
    // describe the same inputs.
    if (!Markerad(fall.DirLuft[15]) || !(alus || fall.Isol == Isoleringstyp::Oisolerad)) return {};

    using S = Indataandring::Slag;
    Indataandringar a;
    for (int i = 1; i <= 14; ++i)
        if (Markerad(fall.DirLuft[i])) a.push_back({S::AvmarkeraDirLuft, i});
    for (int i = 1; i <= 7; ++i)
        if (Markerad(fall.RorLuft[i])) a.push_back({S::AvmarkeraRorLuft, i});
    if (Markerad(fall.Mark1)) a.push_back({S::AvmarkeraMark1});
    if (Markerad(fall.Mark2)) a.push_back({S::AvmarkeraMark2});

    // ALUS with only box 15 ticked but copper selected still goes on, and gets the visibility
    // steps and both selections.
    if (a.empty() && !(alus && !ALUS_Ratt_Vald(fall))) return {};

    // The dependent controls follow the ticks, as after a click.
    a.push_back({S::Visa_Ranna});
    a.push_back({S::Visa_Stege});
    a.push_back({S::Visa_Mark_Direkt});
    a.push_back({S::Visa_Mark_Ror});
    if (alus) Lagg_Till_ALUS(a);
    return a;
}

Indataandringar Andringar_ALUS(const Kabelfall& fall)
{
    Indataandringar a;
    if (!ALUS_Ratt_Vald(fall)) Lagg_Till_ALUS(a);
    return a;
}

}  // namespace dim
