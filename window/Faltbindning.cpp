/*
 * Ties the inputs of a Kabelfall to the controls of a NyOverlast through two tables of member
 * pointers, one for choices and one for texts. Reading, setting and listing look a field up there
 * and act on the control it names in the given window; the installation boxes are in neither table
 * and are reached by name. Bind_Kabelfall uses the reading to keep a case in step with the
 * controls. Folj_Regel runs a rule on a copy and sends the differences back through the controls.
 */
#include "window/Faltbindning.h"

#include "window/NyOverlast.h"

#include <stdexcept>
#include <variant>

namespace dim {
namespace {

using K = Kabelfall;
using N = NyOverlast;

using Valruta = std::variant<Kombinationsruta N::*, Grupp<Alternativknapp> N::*, Flikkontroll N::*, Kryssruta N::*>;

// The variant records which kind of control edits the field, so that std::visit can pick the
// matching overload of las, satt or kontroller.
struct Valbindning {
    int K::*falt;
    Valruta ruta;
};

struct Textbindning {
    std::string K::*falt;
    Textruta N::*ruta;
};

const Valbindning Valbindningar[] = {
    {&K::Sida, &N::SSTab1},
    {&K::InmatnBox, &N::InmatnBox},
    {&K::Ledning, &N::Ledning},
    {&K::Material, &N::Material},
    {&K::Isol, &N::Isol},
    {&K::Isolberor, &N::Isolberor},
    {&K::LuftTemp, &N::LuftTemp},
    {&K::Rannlok, &N::Rannlok},
    {&K::Rannavst, &N::Rannavst},
    {&K::Antrann, &N::Antrann},
    {&K::Stegavst, &N::Stegavst},
    {&K::Antsteg, &N::Antsteg},
    {&K::MarkTemp, &N::MarkTemp},
    {&K::Resistiv, &N::Resistiv},
    {&K::ForlDjup, &N::ForlDjup},
    {&K::MarkAvst, &N::MarkAvst},
    {&K::RorAvst, &N::RorAvst},
    {&K::Nat, &N::Nat},
    {&K::Krets, &N::Krets},
    {&K::Tid, &N::Tid},
    {&K::Karakteristik, &N::Karakteristik},
};

const Textbindning Textbindningar[] = {
    {&K::InmatnText, &N::InmatnText},
    {&K::Paraledn, &N::Paraledn},
    {&K::Luftkab, &N::Luftkab},
    {&K::Markkab, &N::Markkab},
    {&K::Markror, &N::Markror},
    {&K::Langd, &N::Langd},
    {&K::Belastning, &N::Belastning},
    {&K::Cosfi, &N::Cosfi},
    {&K::Ik1, &N::Ik1},
    {&K::Momentan, &N::Momentan},
    {&K::I2t, &N::I2t},
    {&K::Vald, &N::Vald},
    {&K::MaxFall, &N::MaxFall},
    {&K::MatasFran, &N::MatasFran},
    {&K::Ik3, &N::Ik3},
    {&K::Brytformaga, &N::Brytformaga},
};

// The search goes by member pointer, so the order of the table has no effect; a field without an
// entry throws at the lookup.
const Valruta& valruta(int K::*falt)
{
    for (const Valbindning& b : Valbindningar)
        if (b.falt == falt) return b.ruta;
    throw std::invalid_argument("a field without a control in the window");
}

Textruta N::*textruta(std::string K::*falt)
{
    for (const Textbindning& b : Textbindningar)
        if (b.falt == falt) return b.ruta;
    throw std::invalid_argument("a box without a control in the window");
}

int las(const Kombinationsruta& r) { return r.valtIndex(); }
int las(const Flikkontroll& r) { return r.flik(); }
int las(const Kryssruta& r) { return r.varde(); }
// The answer is the group's own index of the first selected option, not its position in the group.
int las(const Grupp<Alternativknapp>& g)
{
    for (int i : g.index())
        if (g(i).vald()) return i;
    return -1;
}

void satt(Kombinationsruta& r, int i) { r.setValtIndex(i); }
void satt(Flikkontroll& r, int i) { r.setFlik(i); }
void satt(Kryssruta& r, int i) { r.setVarde(i); }
// The index must belong to a member: the group throws out_of_range for any other, -1 included,
// while a Kombinationsruta ignores an index that names no item.
void satt(Grupp<Alternativknapp>& g, int i) { g(i).valj(); }

std::vector<Kontroll*> kontroller(Kontroll& k) { return {&k}; }
std::vector<Kontroll*> kontroller(Grupp<Alternativknapp>& g) { return {g.alla().begin(), g.alla().end()}; }

std::vector<Kontroll*> forlaggningsrutor(NyOverlast& f)
{
    std::vector<Kontroll*> ut(f.DirLuft.alla().begin(), f.DirLuft.alla().end());
    for (Kryssruta* k : f.RorLuft.alla()) ut.push_back(k);
    ut.push_back(&f.Mark1);
    ut.push_back(&f.Mark2);
    return ut;
}

// N is the array's length here and hides the alias for NyOverlast. The group's indexes are used
// unchecked, so each must be below N; elements without a member in the group keep their value.
template <std::size_t N>
void lasRutor(const Grupp<Kryssruta>& grupp, std::array<int, N>& ut)
{
    for (int i : grupp.index()) ut[static_cast<std::size_t>(i)] = grupp(i).varde();
}

void lasFalt(const NyOverlast& f, const Kabelfalt& falt, Kabelfall& k)
{
    switch (falt.slag) {
    case Faltslag::Lista: k.*falt.index = Las_Val(f, falt.index); break;
    case Faltslag::Text:
    case Faltslag::Villkorstal:
    case Faltslag::Namn: k.*falt.text = Textruta_For(f, falt.text).text(); break;
    case Faltslag::Forlaggning:
        lasRutor(f.DirLuft, k.DirLuft);
        lasRutor(f.RorLuft, k.RorLuft);
        k.Mark1 = f.Mark1.varde();
        k.Mark2 = f.Mark2.varde();
        break;
    }
}

// The controls of the fields in which the two cases differ brought to the second, as read
// before the first is changed: a handler that runs on the way may change more, and what it
// changes stands.
void visaSkillnad(NyOverlast& f, const Kabelfall& fore, const Kabelfall& efter)
{
    // A field the rule left alone is skipped even when an earlier handler in this loop has just
    // changed its control, since fore and efter still agree on it.
    for (const Kabelfalt& falt : Kabelfalten) {
        switch (falt.slag) {
        case Faltslag::Lista:
            if (fore.*falt.index != efter.*falt.index) Satt_Val(f, falt.index, efter.*falt.index);
            break;
        case Faltslag::Text:
        case Faltslag::Villkorstal:
        case Faltslag::Namn:
            // setText runs Change but not LostFocus, so what leaving a box sets off does not run
            // here.
            if (fore.*falt.text != efter.*falt.text) Textruta_For(f, falt.text).setText(efter.*falt.text);
            break;
        case Faltslag::Forlaggning:
            // Element 0 is not compared. The group needs a member for each index that differs, or
            // the access throws.
            for (int i = 1; i <= 15; ++i)
                if (fore.DirLuft[static_cast<std::size_t>(i)] != efter.DirLuft[static_cast<std::size_t>(i)])
                    f.DirLuft(i).setVarde(efter.DirLuft[static_cast<std::size_t>(i)]);
            for (int i = 1; i <= 7; ++i)
                if (fore.RorLuft[static_cast<std::size_t>(i)] != efter.RorLuft[static_cast<std::size_t>(i)])
                    f.RorLuft(i).setVarde(efter.RorLuft[static_cast<std::size_t>(i)]);
            if (fore.Mark1 != efter.Mark1) f.Mark1.setVarde(efter.Mark1);
            if (fore.Mark2 != efter.Mark2) f.Mark2.setVarde(efter.Mark2);
            break;
        }
    }
}

}  // namespace

void Bind_Kabelfall(NyOverlast& f, Kabelfall& fall)
{
    for (const Kabelfalt& falt : Kabelfalten) {
        lasFalt(f, falt, fall);
        // The binding keeps the address of the table entry and references to f and fall, so all
        // three must live as long as the controls can change value.
        const Kabelfalt* bunden = &falt;
        // Each option of a group rereads the whole field: going from option 0 to 2, clearing 0
        // writes -1 and selecting 2 then writes 2.
        for (Kontroll* k : Kontroller_For(f, falt)) k->bindVarde([&f, &fall, bunden] { lasFalt(f, *bunden, fall); });
    }
}

bool Folj_Regel(NyOverlast& f, const std::function<bool(Kabelfall&)>& regel)
{
    const Kabelfall fore = f.Las_Kabelfall();
    Kabelfall efter = fore;
    // The rule works on a copy, so no handler runs until it has returned, and a rule that throws
    // leaves the controls as they were.
    const bool svar = regel(efter);
    visaSkillnad(f, fore, efter);
    return svar;
}

int Las_Val(const NyOverlast& f, int Kabelfall::*falt)
{
    return std::visit([&f](auto ruta) { return las(f.*ruta); }, valruta(falt));
}

void Satt_Val(NyOverlast& f, int Kabelfall::*falt, int index)
{
    std::visit([&f, index](auto ruta) { satt(f.*ruta, index); }, valruta(falt));
}

Textruta& Textruta_For(NyOverlast& f, std::string Kabelfall::*falt) { return f.*textruta(falt); }
const Textruta& Textruta_For(const NyOverlast& f, std::string Kabelfall::*falt) { return f.*textruta(falt); }

Kryssruta& Kryssruta_For(NyOverlast& f, Forlaggningsruta r)
{
    // The cast to const selects the other overload; without it this function would call itself.
    // The const_cast only takes off what was added here, as f came in non-const.
    return const_cast<Kryssruta&>(Kryssruta_For(static_cast<const NyOverlast&>(f), r));
}

const Kryssruta& Kryssruta_For(const NyOverlast& f, Forlaggningsruta r)
{
    using G = Forlaggningsruta::Grupp;
    switch (r.grupp) {
    case G::DirLuft: return f.DirLuft(r.index);
    case G::RorLuft: return f.RorLuft(r.index);
    case G::Mark1: return f.Mark1;
    case G::Mark2: break;
    }
    return f.Mark2;
}

std::vector<Kontroll*> Kontroller_For(NyOverlast& f, const Kabelfalt& falt)
{
    switch (falt.slag) {
    case Faltslag::Lista: return std::visit([&f](auto ruta) { return kontroller(f.*ruta); }, valruta(falt.index));
    case Faltslag::Text:
    case Faltslag::Villkorstal:
    case Faltslag::Namn: return {&Textruta_For(f, falt.text)};
    case Faltslag::Forlaggning: break;
    }
    return forlaggningsrutor(f);
}

}  // namespace dim
