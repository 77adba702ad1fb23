/*
 * Compares the ticked boxes and selections with what a hanging-only cable allows and returns the
 * differences as a list of changes, writing nothing itself. Once they are applied, the next call
 * finds no difference and returns an empty list, so the calculation can go on.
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

bool ALUS_Ratt_Vald(const Indata& in) { return in.Material == Ledarmaterial::Al_Al && in.Isol == Isoleringstyp::PEX_EPR; }

}  // namespace

Indataandringar Andringar_Hangkabel(const Berakningstillstand& t, const Indata& in)
{
    const bool alus = t.Ledningstyp == Ledningstyp::Hangspiral_ALUS;
    if (!Markerad(in.DirLuft[15]) || !(alus || in.Isol == Isoleringstyp::Oisolerad)) return {};

    using S = Indataandring::Slag;
    Indataandringar a;
    for (int i = 1; i <= 14; ++i)
        if (Markerad(in.DirLuft[i])) a.push_back({S::AvmarkeraDirLuft, i});
    for (int i = 1; i <= 7; ++i)
        if (Markerad(in.RorLuft[i])) a.push_back({S::AvmarkeraRorLuft, i});
    if (Markerad(in.Mark1)) a.push_back({S::AvmarkeraMark1});
    if (Markerad(in.Mark2)) a.push_back({S::AvmarkeraMark2});

    // With no box to untick, only ALUS with another material or insulation goes on; its list is
    // then the four visibility entries and both selections, six in all.
    if (a.empty() && !(alus && !ALUS_Ratt_Vald(in))) return {};

    // The dependent controls follow the ticks, as after a click.
    a.push_back({S::Visa_Ranna});
    a.push_back({S::Visa_Stege});
    a.push_back({S::Visa_Mark_Direkt});
    a.push_back({S::Visa_Mark_Ror});
    // Both selections are added even when only an untick led here.
    if (alus) Lagg_Till_ALUS(a);
    return a;
}

Indataandringar Andringar_ALUS(const Indata& in)
{
    Indataandringar a;
    if (!ALUS_Ratt_Vald(in)) Lagg_Till_ALUS(a);
    return a;
}

}  // namespace dim
