#include "cablelist/Kolumner.h"

#include "common/Talgrammatik.h"
#include "cablelist/Celltext.h"
#include "cablelist/Talceller.h"
#include "conditions/Villkorstal.h"
#include "conditions/Villkorstexter.h"
#include "records/Kabelfalt.h"

#include <algorithm>
#include <optional>
#include <span>

namespace dim {
namespace {

using Poster = std::span<const std::string_view>;

std::string giltiga(Poster poster)
{
    std::string ut;
    for (std::string_view p : poster) ut += (ut.empty() ? "" : ", ") + Citerad(p);
    return ut;
}

std::string okant(std::string_view kolumn, const std::string& cell, Poster poster)
{
    return std::string(kolumn) + ": okänt värde " + Citerad(cell) + " (giltiga: " + giltiga(poster) + ").";
}

std::optional<int> indexI(Poster poster, const std::string& cell)
{
    const auto it = std::find(poster.begin(), poster.end(), cell);
    if (it == poster.end()) return std::nullopt;
    return static_cast<int>(it - poster.begin());
}

// A spreadsheet stores "1,0" typed into a cell as the number 1 and saves "1", so a list of
// numbers also takes a plain number of the same value.
std::optional<int> indexEfterVarde(Poster poster, const std::string& cell)
{
    const std::optional<double> v = Las_Strikt_Tal(cell, Talform::Decimaltal);
    if (!v) return std::nullopt;
    for (std::size_t i = 0; i < poster.size(); ++i)
        if (Las_Strikt_Tal(poster[i], Talform::Decimaltal) == v) return static_cast<int>(i);
    return std::nullopt;
}

// A list takes the item's text as the window shows it.
std::string lasLista(const Kabelfalt& f, std::string_view kolumn, const std::string& cell, Radval& val)
{
    std::optional<int> i = indexI(f.poster, cell);
    if (!i && f.efterVarde) i = indexEfterVarde(f.poster, cell);
    if (!i) return okant(kolumn, cell, f.poster);
    val.satt(f.index, *i);
    return {};
}

// A number box of the sizing: its cell is read as the box takes a typed number, and the row
// keeps the text even where it is refused, as the condition inputs below do.
std::string lasRuta(const Kabelfalt& f, std::string_view kolumn, const std::string& cell, Radval& val)
{
    std::string text;
    std::string fel = f.antal ? Las_Antalscell(kolumn, cell, text) : Las_Talcell(kolumn, cell, text);
    val.satt(f.text, std::move(text));
    return fel;
}

// A condition input: blank or a value its rule takes, as the window's box does.
std::string lasVillkorstal(const Kabelfalt& f, std::string_view kolumn, const std::string& cell, Radval& val)
{
    // The row keeps the text even when the rule refuses it, as the window's box keeps what
    // was typed, so that the open list loads it as it was.
    const std::string text = Text_Ur_Cell(cell);
    val.satt(f.text, text);
    const std::string fel = Villkorsfel(f, text);
    if (!fel.empty()) return std::string(kolumn) + ": " + Citerad(cell) + " " + fel + ".";
    return {};
}

// A row's name in a cell: kept as the cell gives it, for a name is compared as written.
std::string lasNamn(const Kabelfalt& f, std::string_view, const std::string& cell, Radval& val)
{
    val.satt(f.text, Text_Ur_Cell(cell));
    return {};
}

// How a field of the case is written: a list as its item (empty while nothing is
// selected), a box as its text in a cell.
std::string skrivFalt(const Kabelfalt& f, const Kabelfall& fall)
{
    return f.text ? Textcell(fall.*f.text) : Falttext(f, fall);
}

// The column of a field, as the table describes it.
Kolumn kolumn(const Kabelfalt& f)
{
    const auto lasare = [&f]() -> std::string (*)(const Kabelfalt&, std::string_view, const std::string&, Radval&) {
        switch (f.slag) {
        case Faltslag::Lista: return lasLista;
        case Faltslag::Text: return lasRuta;
        case Faltslag::Villkorstal: return lasVillkorstal;
        case Faltslag::Namn: return lasNamn;
        case Faltslag::Forlaggning: break;
        }
        return nullptr;
    }();
    const Kabelfalt* falt = &f;
    return {std::string(f.rubrik), std::string(f.namn),
            [falt, lasare](std::string_view kol, const std::string& cell, Radval& val) {
                return lasare(*falt, kol, cell, val);
            },
            [falt](const Kabelfall& fall) { return skrivFalt(*falt, fall); }};
}

struct Rutnamn {
    std::string namn;
    Forlaggningsruta ruta;
};

std::vector<Rutnamn> rutnamn()
{
    using G = Forlaggningsruta::Grupp;
    std::vector<Rutnamn> ut;
    for (int i = 1; i <= 15; ++i) ut.push_back({"DirLuft" + std::to_string(i), {G::DirLuft, i}});
    for (int i = 1; i <= 7; ++i) ut.push_back({"RorLuft" + std::to_string(i), {G::RorLuft, i}});
    ut.push_back({"Mark1", {G::Mark1}});
    ut.push_back({"Mark2", {G::Mark2}});
    return ut;
}

std::string okandForlaggning(std::string_view kolumn, const std::string& del)
{
    return std::string(kolumn) + ": okänd förläggning " + Citerad(del) +
           " (giltiga: DirLuft1 till DirLuft15, RorLuft1 till RorLuft7, Mark1 och Mark2, förenade med +, eller " +
           std::string(Ingen_Forlaggning) + ").";
}

// "DirLuft13+RorLuft3": the boxes to tick, by their short names.
std::string lasForlaggning(const std::vector<Rutnamn>& namn, std::string_view kolumn, const std::string& cell,
                           Radval& val)
{
    std::vector<Forlaggningsruta> valda;
    if (cell == Ingen_Forlaggning) {
        val.Forlaggning = std::move(valda);
        return {};
    }
    for (std::size_t start = 0;;) {
        const std::size_t plus = cell.find('+', start);
        const std::string del = Trimmad(std::string_view(cell).substr(start, plus - start));
        if (del.empty()) return std::string(kolumn) + ": tom förläggning i " + Citerad(cell) + ".";
        const auto it = std::find_if(namn.begin(), namn.end(), [&](const Rutnamn& r) { return r.namn == del; });
        if (it == namn.end()) return okandForlaggning(kolumn, del);
        valda.push_back(it->ruta);
        if (plus == std::string::npos) break;
        start = plus + 1;
    }
    val.Forlaggning = std::move(valda);
    return {};
}

bool ikryssad(const Kabelfall& fall, const Forlaggningsruta& r)
{
    using G = Forlaggningsruta::Grupp;
    switch (r.grupp) {
    case G::DirLuft: return fall.DirLuft[static_cast<std::size_t>(r.index)] == 1;
    case G::RorLuft: return fall.RorLuft[static_cast<std::size_t>(r.index)] == 1;
    case G::Mark1: return fall.Mark1 == 1;
    case G::Mark2: return fall.Mark2 == 1;
    }
    return false;
}

std::string skrivForlaggning(const std::vector<Rutnamn>& namn, const Kabelfall& fall)
{
    std::string ut;
    for (const Rutnamn& r : namn)
        if (ikryssad(fall, r.ruta)) ut += (ut.empty() ? "" : "+") + r.namn;
    return ut.empty() ? std::string(Ingen_Forlaggning) : ut;
}

Kolumn forlaggning(const Kabelfalt& f, std::vector<Rutnamn> namn)
{
    return {std::string(f.rubrik), "",
            [namn](std::string_view kolumn, const std::string& cell, Radval& val) {
                return lasForlaggning(namn, kolumn, cell, val);
            },
            [namn](const Kabelfall& fall) { return skrivForlaggning(namn, fall); }};
}

// A column the list carries through untouched.
Kolumn orord(std::string_view rubrik)
{
    return {std::string(rubrik), "", [](std::string_view, const std::string&, Radval&) { return std::string(); },
            [](const Kabelfall&) { return std::string(); }};
}

std::vector<Kolumn> bygg()
{
    std::vector<Kolumn> ut{orord(Kolumn_Beteckning)};
    for (const Kabelfalt& f : Kabelfalten)
        ut.push_back(f.slag == Faltslag::Forlaggning ? forlaggning(f, rutnamn()) : kolumn(f));
    ut.push_back(orord(Kolumn_Anteckning));
    return ut;
}

}  // namespace

Kolumner::Kolumner() { kolumner_ = bygg(); }

const Kolumn* Kolumner::hitta(std::string_view rubrik) const
{
    for (const Kolumn& k : kolumner_)
        if (k.rubrik == rubrik || (!k.kortnamn.empty() && k.kortnamn == rubrik)) return &k;
    return nullptr;
}

bool Ar_Utkolumn(std::string_view rubrik)
{
    if (rubrik == Kolumn_Fel) return true;
    if (std::any_of(std::begin(Villkorsfalten), std::end(Villkorsfalten),
                    [&](const Villkorsfalt& k) { return k.rubrik == rubrik; }))
        return true;
    return std::any_of(std::begin(Resultatkolumner), std::end(Resultatkolumner),
                       [rubrik](const Resultatkolumn& k) { return k.rubrik == rubrik; });
}

}  // namespace dim
