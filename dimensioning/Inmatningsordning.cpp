/*
 * Carries a row's inputs to an Inmatningsmal in a fixed order, and turns a case back into such a
 * row. Ange_Radval passes on only what the row holds, so an input left out is not touched.
 * Radval_For fills the row from a case, and both directions walk the installation boxes through
 * the same forVarjeRuta.
 */
#include "dimensioning/Inmatningsordning.h"

#include <algorithm>

namespace dim {
namespace {

using K = Kabelfall;
using G = Forlaggningsruta::Grupp;

bool namnd(const std::vector<Forlaggningsruta>& valda, Forlaggningsruta r)
{
    return std::find(valda.begin(), valda.end(), r) != valda.end();
}

// Each box by its group and index, in window order.
template <class Gor>
void forVarjeRuta(Gor&& gor)
{
    for (int i = 1; i <= 15; ++i) gor(Forlaggningsruta{G::DirLuft, i});
    for (int i = 1; i <= 7; ++i) gor(Forlaggningsruta{G::RorLuft, i});
    gor(Forlaggningsruta{G::Mark1});
    gor(Forlaggningsruta{G::Mark2});
}

// The index is used only for the two array groups; the ground boxes are single values.
int varde(const Kabelfall& k, Forlaggningsruta r)
{
    switch (r.grupp) {
    case G::DirLuft: return k.DirLuft[static_cast<std::size_t>(r.index)];
    case G::RorLuft: return k.RorLuft[static_cast<std::size_t>(r.index)];
    case G::Mark1: return k.Mark1;
    case G::Mark2: return k.Mark2;
    }
    return 0;
}

// The steps of one row, each where the row sets it.
class Steg {
public:
    Steg(const Radval& val, Inmatningsmal& mal) : val_(val), mal_(mal) {}
    void valj(int K::*falt)
    {
        if (const std::optional<int> v = val_[falt]) mal_.valj(falt, *v);
    }
    void skriv(std::string K::*falt)
    {
        if (const std::optional<std::string> v = val_[falt]) mal_.skriv(falt, *v);
    }

private:
    const Radval& val_;
    Inmatningsmal& mal_;
};

}  // namespace

void Ange_Radval(const Radval& val, Inmatningsmal& mal)
{
    Steg s(val, mal);
    s.valj(&K::Sida);
    s.skriv(&K::InmatnText);
    s.valj(&K::InmatnBox);

    s.valj(&K::Ledning);
    // Sent even when the row leaves the box out, as 0, because choosing the cable type just before
    // may have ticked it.
    if (val.Forlaggning) mal.kryssa({G::DirLuft, 15}, namnd(*val.Forlaggning, {G::DirLuft, 15}) ? 1 : 0);
    s.valj(&K::Material);
    s.valj(&K::Isol);
    s.valj(&K::Isolberor);
    s.skriv(&K::Paraledn);

    s.valj(&K::LuftTemp);
    s.skriv(&K::Luftkab);
    if (val.Forlaggning) {
        // With DirLuft 3 and 15 named, the calls are 15 ticked above, then every other box
        // unticked, then 3 and 15 ticked. Ticking first would let a rule act on boxes still left
        // from before.
        forVarjeRuta([&](Forlaggningsruta r) {
            if (!namnd(*val.Forlaggning, r)) mal.kryssa(r, 0);
        });
        forVarjeRuta([&](Forlaggningsruta r) {
            if (namnd(*val.Forlaggning, r)) mal.kryssa(r, 1);
        });
    }
    s.valj(&K::Rannlok);
    s.valj(&K::Rannavst);
    s.valj(&K::Antrann);
    s.valj(&K::Stegavst);
    s.valj(&K::Antsteg);

    s.valj(&K::MarkTemp);
    s.valj(&K::Resistiv);
    s.valj(&K::ForlDjup);
    s.skriv(&K::Markkab);
    s.valj(&K::MarkAvst);
    s.skriv(&K::Markror);
    s.valj(&K::RorAvst);

    // Last the inputs the sizing does not read, in the table's order.
    for (const Kabelfalt& f : Kabelfalten) {
        // Inputs marked ovrig go through villkor instead of valj or skriv, and only where the row
        // has them.
        if (!f.ovrig || !val.har(f)) continue;
        if (f.index) mal.villkor(f.index, val.varden.*f.index);
        if (f.text) mal.villkor(f.text, val.varden.*f.text);
    }
}

Radval Radval_For(const Kabelfall& k)
{
    Radval val;
    // Every text as it is, and every list with an item selected.
    for (const Kabelfalt& f : Kabelfalten)
        if (f.text || (f.index && k.*f.index >= 0)) val.satt(f, k);
    // The page always, and the touch box ticked or not.
    val.satt(&K::Sida, k.Sida);
    // Any value but 1 is written as 0, so the row holds a plain tick or no tick.
    val.satt(&K::Isolberor, k.Isolberor == 1 ? 1 : 0);
    std::vector<Forlaggningsruta> ikryssade;
    forVarjeRuta([&](Forlaggningsruta r) {
        if (varde(k, r) == 1) ikryssade.push_back(r);
    });
    // Set even when no box is ticked: an empty list makes Ange_Radval untick every box, while an
    // unset one would leave them as they are.
    val.Forlaggning = std::move(ikryssade);
    return val;
}

}  // namespace dim
