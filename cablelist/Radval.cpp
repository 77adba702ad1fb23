#include "cablelist/Radval.h"

#include "cablelist/Radfall.h"
#include "window/NyOverlast.h"

#include <algorithm>

namespace dim {
namespace {

void valj(Kombinationsruta& ruta, const std::optional<int>& i)
{
    if (i) ruta.setValtIndex(*i);
}

void valj(Grupp<Alternativknapp>& grupp, const std::optional<int>& i)
{
    if (i) grupp(*i).valj();
}

// Typed, then left: leaving runs the refill rule of the count boxes.
void skriv(Textruta& ruta, const std::optional<std::string>& text)
{
    if (!text) return;
    ruta.setText(*text);
    if (!text->empty()) ruta.tappaFokus();
}

Kryssruta& ruta(NyOverlast& f, const Forlaggningsruta& r)
{
    using G = Forlaggningsruta::Grupp;
    switch (r.grupp) {
    case G::DirLuft: return f.DirLuft(r.index);
    case G::RorLuft: return f.RorLuft(r.index);
    case G::Mark1: return f.Mark1;
    case G::Mark2: return f.Mark2;
    }
    return f.Mark2;
}

std::vector<Kryssruta*> allaRutor(NyOverlast& f)
{
    std::vector<Kryssruta*> ut = f.DirLuft.alla();
    for (Kryssruta* k : f.RorLuft.alla()) ut.push_back(k);
    ut.push_back(&f.Mark1);
    ut.push_back(&f.Mark2);
    return ut;
}

// The boxes the row leaves out are unticked first, then its own are ticked in window order,
// so that a rule which unticks a box (a cable that only hangs in air) has the last word.
void sattForlaggning(NyOverlast& f, const std::vector<Forlaggningsruta>& valda)
{
    std::vector<Kryssruta*> markerade;
    for (const Forlaggningsruta& r : valda) markerade.push_back(&ruta(f, r));
    const auto vald = [&](Kryssruta* k) {
        for (Kryssruta* m : markerade)
            if (m == k) return true;
        return false;
    };
    const std::vector<Kryssruta*> rutor = allaRutor(f);
    for (Kryssruta* k : rutor)
        if (!vald(k)) k->setVarde(0);
    for (Kryssruta* k : rutor)
        if (vald(k)) k->setVarde(1);
}

}  // namespace

void Tillampa(const Radval& val, NyOverlast& f)
{
    if (val.Sida) f.SSTab1.setFlik(*val.Sida);
    skriv(f.InmatnText, val.InmatnText);
    valj(f.InmatnBox, val.InmatnBox);

    valj(f.Ledning, val.Ledning);
    // The hanging box before the material and insulation: with it ticked, ALUS and bare
    // conductors force both, without it they keep what the row says.
    if (val.Forlaggning) {
        const Forlaggningsruta hangkabel{Forlaggningsruta::Grupp::DirLuft, 15};
        const auto& valda = *val.Forlaggning;
        f.DirLuft(15).setVarde(std::find(valda.begin(), valda.end(), hangkabel) != valda.end() ? 1 : 0);
    }
    valj(f.Material, val.Material);
    valj(f.Isol, val.Isol);
    if (val.Isolberor) f.Isolberor.setVarde(*val.Isolberor);
    skriv(f.Paraledn, val.Paraledn);

    valj(f.LuftTemp, val.LuftTemp);
    skriv(f.Luftkab, val.Luftkab);
    if (val.Forlaggning) sattForlaggning(f, *val.Forlaggning);
    valj(f.Rannlok, val.Rannlok);
    valj(f.Rannavst, val.Rannavst);
    valj(f.Antrann, val.Antrann);
    valj(f.Stegavst, val.Stegavst);
    valj(f.Antsteg, val.Antsteg);

    valj(f.MarkTemp, val.MarkTemp);
    valj(f.Resistiv, val.Resistiv);
    valj(f.ForlDjup, val.ForlDjup);
    skriv(f.Markkab, val.Markkab);
    valj(f.MarkAvst, val.MarkAvst);
    skriv(f.Markror, val.Markror);
    valj(f.RorAvst, val.RorAvst);

    skriv(f.Langd, val.Langd);
    valj(f.Nat, val.Nat);
    skriv(f.Belastning, val.Belastning);
    skriv(f.Cosfi, val.Cosfi);
    skriv(f.Ik1, val.Ik1);
    valj(f.Krets, val.Krets);
    valj(f.Tid, val.Tid);
    valj(f.Karakteristik, val.Karakteristik);
    skriv(f.Momentan, val.Momentan);
    skriv(f.I2t, val.I2t);
    skriv(f.Vald, val.Vald);
    skriv(f.MaxFall, val.MaxFall);
}

// The window's case read as a row: one reading of the controls, shared with the document.
Radval Las_Radval(const NyOverlast& f) { return Radval_For(f.Las_Kabelfall()); }

std::vector<Kontroll*> Indatakontroller(NyOverlast& f)
{
    std::vector<Kontroll*> ut = {&f.SSTab1,    &f.InmatnText, &f.InmatnBox,     &f.Ledning,    &f.Material, &f.Isol,
                                 &f.Isolberor, &f.Paraledn,   &f.LuftTemp,      &f.Luftkab,    &f.Antrann,  &f.Antsteg,
                                 &f.MarkTemp,  &f.Resistiv,   &f.ForlDjup,      &f.Markkab,    &f.Markror,  &f.Mark1,
                                 &f.Mark2,     &f.Langd,      &f.Nat,           &f.Belastning, &f.Cosfi,    &f.Ik1,
                                 &f.Krets,     &f.Tid,        &f.Karakteristik, &f.Momentan,   &f.I2t,      &f.Vald,
                                 &f.MaxFall};
    for (Kryssruta* k : f.DirLuft.alla()) ut.push_back(k);
    for (Kryssruta* k : f.RorLuft.alla()) ut.push_back(k);
    for (Grupp<Alternativknapp>* g : {&f.Rannlok, &f.Rannavst, &f.Stegavst, &f.MarkAvst, &f.RorAvst})
        for (Alternativknapp* a : g->alla()) ut.push_back(a);
    return ut;
}

}  // namespace dim
