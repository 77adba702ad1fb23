/*
 * Replays the inputs of one list row on the window's controls, so that the window's own rules can
 * react to them. Tillampa goes through the fields group by group and hands each to a helper for
 * its kind of control, while the laying boxes are set together as one group. An absent value
 * leaves its control as it stood, so the outcome also rests on the state the window was in before
 * the call.
 */
#include "lista/Radval.h"

#include "window/NyOverlast.h"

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
    // Only an absent value skips the box; an empty string is written and left like any other text.
    if (!text) return;
    ruta.setText(*text);
    ruta.tappaFokus();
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
    // Reached only when grupp holds none of the four values; without it that path would end with
    // no reference returned.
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
    // Boxes are matched by address, so one that the row lists twice is still ticked once.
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
    valj(f.Material, val.Material);
    valj(f.Isol, val.Isol);
    if (val.Isolberor) f.Isolberor.setVarde(*val.Isolberor);
    skriv(f.Paraledn, val.Paraledn);

    valj(f.LuftTemp, val.LuftTemp);
    skriv(f.Luftkab, val.Luftkab);
    // An empty list is not the same as an absent one: it unticks the boxes, while an absent one
    // leaves them alone.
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
    valj(f.Tid, val.Tid);
    valj(f.Karakteristik, val.Karakteristik);
    skriv(f.Momentan, val.Momentan);
    skriv(f.I2t, val.I2t);
    skriv(f.MaxFall, val.MaxFall);
}

}  // namespace dim
