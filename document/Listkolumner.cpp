/*
 * Turns one row of the cable list into the texts of the list window, driven by a constant table in
 * which each column holds a reader function and the member pointer that reader follows. A cell's
 * text comes from calling the column's reader with the column itself and the cell; the reader then
 * goes to the row's own text, its case, its condition texts or the tree. Readers of results first
 * ask visas, so that a blank or faulty row shows no figures. The cable and device texts can also
 * be had on their own, behind the same test.
 */
#include "document/Listkolumner.h"

#include "cablelist/Celltext.h"
#include "cablelist/Kolumner.h"
#include "conditions/Villkorstal.h"
#include "conditions/Villkorstexter.h"
#include "document/Kabelprojekt.h"
#include "document/Listtrad.h"
#include "records/Listindex.h"

#include <cctype>
#include <optional>

namespace dim {
namespace {

using K = Kabelfall;
using V = Villkorstexter;

// Both halves are needed: tom() looks only at the row's own cells, while felet() also gives the
// error the tree found.
bool visas(const Projektrad& rad) { return rad.felet().empty() && !rad.tom(); }

template <class T>
std::string falt(const Projektrad& rad, T Kabelfall::*f)
{
    return Falttext(f, rad.fall);
}

// Tells what InmatnText means: at Sida 1 it is the typed setting in A and the area is the result,
// otherwise it is the typed area in mm². Code that adds a unit to it must ask this first.
bool sidaForArea(const Projektrad& rad) { return rad.fall.Sida == 1; }

// The parallel count as typed, where it is a whole number above one: "2 × ".
std::string parallella(const Projektrad& rad)
{
    const std::string n = Trimmad(rad.fall.Paraledn);
    // At most three characters, so std::stoi below stays within int. "2" gives "2 × ", while "1",
    // "0", "2,5" and an empty text give nothing.
    if (n.empty() || n.size() > 3) return {};
    // The cast is needed because isdigit is undefined for a negative char, which a byte of a UTF-8
    // letter may be.
    for (char c : n)
        if (!std::isdigit(static_cast<unsigned char>(c))) return {};
    return std::stoi(n) > 1 ? n + " \u00D7 " : std::string();
}

std::string kabel(const Projektrad& rad)
{
    // On the page for the device setting the area is the result.
    const std::string area =
        sidaForArea(rad) ? rad.resultat.dimensionering.ResText : falt(rad, &K::InmatnText) + " mm²";
    return parallella(rad) + area + " " + falt(rad, &K::Material) + " " + falt(rad, &K::Isol) + " " +
           falt(rad, &K::Ledning);
}

std::string forlaggningssatt(const Projektrad& rad) { return rad.resultat.dimensionering.Forlsatt; }

// The main window's current: on the current page its result, the whole current of every
// cable together; on the area page the current value, per cable where there are several.
std::string strom(const Projektrad& rad)
{
    const Resultattexter& r = rad.resultat.dimensionering;
    if (!sidaForArea(rad)) return r.ResText;
    // Without this a missing current would leave the count and the unit standing alone, as in "2 ×
    // A".
    if (r.Stromv.empty()) return {};
    return parallella(rad) + r.Stromv + " A";
}

// The chosen device is the one the conditions judge, where they can read it.
std::optional<std::string> valtSkydd(const Projektrad& rad)
{
    // No value rather than an empty text, so that skydd can fall back on StromInst.
    if (sidaForArea(rad) || !Las_Villkorstal(rad.fall.Vald)) return std::nullopt;
    // Vald "63" for Individuell_Sakring with Paraledn "2" gives "63 A per kabel"; with Paraledn
    // "1" parallella is empty and it gives "63 A".
    const bool perKabel = rad.fall.InmatnBox == Skyddstyp::Individuell_Sakring && !parallella(rad).empty();
    return Trimmad(rad.fall.Vald) + (perKabel ? " A per kabel" : " A");
}

std::string skydd(const Projektrad& rad)
{
    const std::string typ = falt(rad, &K::InmatnBox);
    const std::string installning = sidaForArea(rad) ? falt(rad, &K::InmatnText) + " A"
                                                     : valtSkydd(rad).value_or(rad.resultat.dimensionering.StromInst);
    return typ.empty() ? installning : installning + " " + typ;
}

// An empty value stays empty, so that a row without a length does not read " m".
std::string medEnhet(const std::string& text, std::string_view enhet)
{
    return text.empty() ? text : text + std::string(enhet);
}

// The readers of a cell, by what the column shows.
std::string radensText(const Listkolumn& k, const Listcell& c) { return c.rad.*k.radtext; }
// As the tree reads it, on every row.
std::string dokumentetsCell(const Listkolumn& k, const Listcell& c)
{
    return c.projekt.celltext(c.rad, k.falt->rubrik);
}
std::string faltetsVarde(const Listkolumn& k, const Listcell& c)
{
    return visas(c.rad) ? medEnhet(Falttext(*k.falt, c.rad.fall), k.enhet) : std::string();
}
std::string villkorstexten(const Listkolumn& k, const Listcell& c)
{
    return visas(c.rad) ? medEnhet(c.rad.resultat.villkor.*k.villkor, k.enhet) : std::string();
}
// The text function is a template argument, so each such column gets a plain function pointer of
// the type Listkolumn::text wants, and kabel, strom and the others need not ask visas themselves.
template <std::string (*Text)(const Projektrad&)>
std::string resultatet(const Listkolumn&, const Listcell& c)
{
    return visas(c.rad) ? Text(c.rad) : std::string();
}
// Does not ask visas: the sum belongs to the rows below, so it is shown even where this row has an
// error of its own. The index c.i must be the row's place in c.trad.
std::string matadBelastning(const Listkolumn&, const Listcell& c)
{
    const std::optional<double> summa = c.trad.matadBelastning(c.i);
    return summa ? Belastningstext(*summa) : std::string();
}
std::string radensFel(const Listkolumn&, const Listcell& c) { return c.rad.felet(); }

// An exact match, so an empty verdict does not count as failing.
bool nej(std::string_view text) { return text == Underkant; }
bool ejSelektivt(std::string_view text) { return text == Ej_Selektivt; }

// Finds the field's entry from the member pointer while compiling, so that a column's heading and
// its falt come from the same entry.
constexpr const Kabelfalt& faltet(std::string Kabelfall::*text) { return Kabelfalten[Faltplats(text)]; }

constexpr Listkolumn radtext(std::string_view rubrik, std::string Projektrad::*text)
{
    return {.rubrik = rubrik, .text = radensText, .radtext = text, .redigering = Listredigering::Text};
}
// The row that feeds it, typed or chosen; the tree's.
constexpr Listkolumn matare(std::string Kabelfall::*text)
{
    return {.rubrik = faltet(text).rubrik,
            .text = dokumentetsCell,
            .falt = &faltet(text),
            .redigering = Listredigering::Matare,
            .natet = true};
}
constexpr Listkolumn varde(std::string Kabelfall::*text, std::string_view enhet)
{
    return {.rubrik = faltet(text).rubrik, .text = faltetsVarde, .falt = &faltet(text), .enhet = enhet};
}
template <std::string (*Text)(const Projektrad&)>
constexpr Listkolumn resultat(std::string_view rubrik)
{
    return {.rubrik = rubrik, .text = resultatet<Text>};
}
constexpr Listkolumn villkor(std::string_view rubrik, std::string V::*text, std::string_view enhet = {})
{
    return {.rubrik = rubrik, .text = villkorstexten, .villkor = text, .enhet = enhet};
}
constexpr Listkolumn bedomning(std::string_view rubrik, std::string V::*text, bool (*underkand)(std::string_view))
{
    return {.rubrik = rubrik, .text = villkorstexten, .villkor = text, .underkand = underkand};
}

// The order here is the order Listkolumner() gives. The readers follow falt, radtext and villkor
// without testing for null, so an entry must set the pointer its reader uses; the functions above
// pair them.
constexpr Listkolumn Kolumnerna[] = {
    radtext(Kolumn_Beteckning, &Projektrad::Beteckning),
    matare(&K::MatasFran),
    resultat<kabel>("Kabel"),
    resultat<forlaggningssatt>("Förläggningssätt"),
    resultat<strom>("Ström"),
    {.rubrik = Kolumn_Matad_Belastning,
     .text = matadBelastning,
     .forklaring = "Summan av Belastningsström för raderna som matas härifrån",
     .natet = true},
    resultat<skydd>("Skydd"),
    varde(&K::Langd, " m"),
    villkor("Ik1 vid slutet", &V::Ik1_Slut, " A"),
    villkor("Ik3 max vid början", &V::Ik3_Borjan, " A"),
    bedomning("Utlösning", &V::Utlosningsvillkor, nej),
    bedomning("Kortslutning", &V::Kortslutningsvillkor, nej),
    bedomning("Spänningsfall", &V::Spanningsfallsvillkor, nej),
    villkor("Δu %", &V::Spanningsfall),
    villkor("Δu totalt %", &V::Spanningsfall_Totalt),
    bedomning("Brytförmåga", &V::Brytvillkor, nej),
    bedomning("Selektivitet", &V::Selektivitet, ejSelektivt),
    radtext(Kolumn_Anteckning, &Projektrad::Anteckning),
    {.rubrik = Kolumn_Fel, .text = radensFel},
};

}  // namespace

std::string Kabeltext(const Projektrad& rad) { return visas(rad) ? kabel(rad) : std::string(); }
std::string Skyddstext(const Projektrad& rad) { return visas(rad) ? skydd(rad) : std::string(); }

// The span views a constant table that lives as long as the program, so it may be kept.
std::span<const Listkolumn> Listkolumner() { return Kolumnerna; }

}  // namespace dim
