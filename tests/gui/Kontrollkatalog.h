/*
 * Gathers pointers to the controls of a window model in one list per kind, so that a test can loop
 * over a kind and expect the same widget class for each entry. katalog() fills the lists from
 * single members and, through laggTill(), from the control groups. The pointers are borrowed: the
 * model must outlive the catalogue.
 */
#pragma once
// Every control of the window model, by kind, so that a test can hold each one against
// its widget.

#include "window/NyOverlast.h"

#include <vector>

namespace dim::test {

struct Kontrollkatalog {
    std::vector<Etikett*> etiketter;
    std::vector<Ram*> ramar;
    std::vector<Knapp*> knappar;
    std::vector<Kryssruta*> kryssrutor;
    std::vector<Alternativknapp*> alternativ;
    std::vector<Kombinationsruta*> kombinationsrutor;
    std::vector<Textruta*> textrutor;
};

template <class T>
void laggTill(std::vector<T*>& ut, const Grupp<T>& grupp)
{
    for (T* k : grupp.alla()) ut.push_back(k);
}

// A control missing from these lists is passed over without a failure, so a control added to the
// model needs an entry here.
inline Kontrollkatalog katalog(NyOverlast& m)
{
    Kontrollkatalog k;
    k.etiketter = {&m.Label8, &m.Label9, &m.Omgivgrad, &m.Rannant,  &m.Stegant,
                   &m.Label4, &m.Label5, &m.Label7,    &m.Alusregel};
    // Groups are appended after the assignment above, which replaces the whole list and would drop
    // them.
    for (Grupp<Etikett>* g : {&m.Label1, &m.Label2, &m.Label3, &m.Anhop}) laggTill(k.etiketter, *g);
    k.ramar = {&m.Frame2, &m.Frame1, &m.Ledn0, &m.Ledn1, &m.Ledn2, &m.Luft0,     &m.Luft1,
               &m.Perforer, &m.Stege, &m.Luft2, &m.Mark0, &m.Mavstand, &m.Roravstand};
    k.knappar = {&m.Granska, &m.Villkor, &m.SkrivUt, &m.Avbryt, &m.Command2};
    k.kryssrutor = {&m.Isolberor, &m.Mark1, &m.Mark2};
    laggTill(k.kryssrutor, m.DirLuft);
    laggTill(k.kryssrutor, m.RorLuft);
    for (Grupp<Alternativknapp>* g : {&m.Rannlok, &m.Rannavst, &m.Stegavst, &m.MarkAvst, &m.RorAvst})
        laggTill(k.alternativ, *g);
    k.kombinationsrutor = {&m.InmatnBox, &m.Ledning,  &m.Material, &m.Isol,    &m.LuftTemp,
                           &m.Antrann,   &m.Antsteg,  &m.MarkTemp, &m.Resistiv, &m.ForlDjup};
    k.textrutor = {&m.InmatnText, &m.ResText,  &m.StromInst, &m.Paraledn, &m.Forlsatt,
                   &m.RedtionFaktor, &m.Stromv, &m.Luftkab,   &m.Markkab,  &m.Markror};
    return k;
}

}  // namespace dim::test
