#include "cablelist/Kolumner.h"

#include "common/Talgrammatik.h"
#include "cablelist/Celltext.h"
#include "cablelist/Talceller.h"
#include "conditions/Villkorstal.h"
#include "conditions/Villkorstexter.h"
#include "records/Kabelfalt.h"

#include <algorithm>
#include <optional>

namespace dim {
namespace {

using Poster = std::vector<std::string>;

std::string giltiga(const Poster& poster)
{
    std::string ut;
    for (const std::string& p : poster) ut += (ut.empty() ? "" : ", ") + Citerad(p);
    return ut;
}

std::string okant(std::string_view kolumn, const std::string& cell, const Poster& poster)
{
    return std::string(kolumn) + ": okänt värde " + Citerad(cell) + " (giltiga: " + giltiga(poster) + ").";
}

std::optional<int> indexI(const Poster& poster, const std::string& cell)
{
    const auto it = std::find(poster.begin(), poster.end(), cell);
    if (it == poster.end()) return std::nullopt;
    return static_cast<int>(it - poster.begin());
}

// A spreadsheet stores "1,0" typed into a cell as the number 1 and saves "1", so a list of
// numbers also takes a plain number of the same value.
std::optional<int> indexEfterVarde(const Poster& poster, const std::string& cell)
{
    const std::optional<double> v = Las_Strikt_Tal(cell, Talform::Decimaltal);
    if (!v) return std::nullopt;
    for (std::size_t i = 0; i < poster.size(); ++i)
        if (Las_Strikt_Tal(poster[i], Talform::Decimaltal) == v) return static_cast<int>(i);
    return std::nullopt;
}

// How a field of the case is written: a list as its item (empty while nothing is
// selected), a box as its text in a cell.
std::string skrivFalt(const Kabelfalt& f, const Kabelfall& fall)
{
    if (f.index) {
        const int i = fall.*f.index;
        return i >= 0 && static_cast<std::size_t>(i) < f.poster.size()
                   ? std::string(f.poster[static_cast<std::size_t>(i)])
                   : std::string();
    }
    return f.text ? Textcell(fall.*f.text) : std::string();
}

std::function<std::string(const Kabelfall&)> skrivare(std::string_view namn)
{
    const Kabelfalt* f = Hitta_Kabelfalt(namn);
    return [f](const Kabelfall& fall) { return skrivFalt(*f, fall); };
}

Kolumn lista(const char* rubrik, const char* kortnamn, Poster poster, std::optional<int> Radval::*falt,
             bool efterVarde = false)
{
    return {rubrik, kortnamn,
            [poster, falt, efterVarde](std::string_view kolumn, const std::string& cell, Radval& val) -> std::string {
                std::optional<int> i = indexI(poster, cell);
                if (!i && efterVarde) i = indexEfterVarde(poster, cell);
                if (!i) return okant(kolumn, cell, poster);
                val.*falt = *i;
                return {};
            },
            skrivare(kortnamn)};
}

// A number box of the sizing: its cell is read as the box takes a typed number, and the row
// keeps the text even where it is refused, as the condition inputs below do.
Kolumn ruta(const char* rubrik, const char* kortnamn, std::optional<std::string> Radval::*falt,
            std::string (*las)(std::string_view, const std::string&, std::string&))
{
    return {rubrik, kortnamn,
            [falt, las](std::string_view kolumn, const std::string& cell, Radval& val) -> std::string {
                std::string text;
                std::string fel = las(kolumn, cell, text);
                val.*falt = std::move(text);
                return fel;
            },
            skrivare(kortnamn)};
}

// A condition input: blank or a value its rule takes, as the window's box does.
Kolumn villkorstal(const char* rubrik, const char* kortnamn, Villkorsruta regel,
                   std::optional<std::string> Radval::*falt)
{
    return {rubrik, kortnamn,
            [regel, falt](std::string_view kolumn, const std::string& cell, Radval& val) -> std::string {
                // The row keeps the text even when the rule refuses it, as the window's box
                // keeps what was typed, so that the open list loads it as it was.
                const std::string text = Text_Ur_Cell(cell);
                val.*falt = text;
                const std::string fel = Villkorsfel(regel, text);
                if (!fel.empty()) return std::string(kolumn) + ": " + Citerad(cell) + " " + fel + ".";
                return {};
            },
            skrivare(kortnamn)};
}

// A list input by its field: heading, short name and items as the field table gives them.
Kolumn lista(std::string_view namn, std::optional<int> Radval::*falt)
{
    const Kabelfalt& k = *Hitta_Kabelfalt(namn);
    return lista(std::string(k.rubrik).c_str(), std::string(k.namn).c_str(), Poster(k.poster.begin(), k.poster.end()),
                 falt, k.efterVarde);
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

Kolumn forlaggning(std::vector<Rutnamn> namn)
{
    return {"Förläggning", "",
            [namn](std::string_view kolumn, const std::string& cell, Radval& val) {
                return lasForlaggning(namn, kolumn, cell, val);
            },
            [namn](const Kabelfall& fall) { return skrivForlaggning(namn, fall); }};
}

std::vector<Kolumn> bygg()
{
    return {
        {std::string(Kolumn_Beteckning), "",
         [](std::string_view, const std::string&, Radval&) { return std::string(); },
         [](const Kabelfall&) { return std::string(); }},
        lista("SSTab1", &Radval::Sida),
        ruta("Area eller inställning", "InmatnText", &Radval::InmatnText, Las_Talcell),
        lista("InmatnBox", &Radval::InmatnBox),
        lista("Ledning", &Radval::Ledning),
        lista("Material", &Radval::Material),
        lista("Isol", &Radval::Isol),
        lista("Isolberor", &Radval::Isolberor),
        ruta("Parallella", "Paraledn", &Radval::Paraledn, Las_Antalscell),
        lista("LuftTemp", &Radval::LuftTemp),
        ruta("Anhopning luft", "Luftkab", &Radval::Luftkab, Las_Antalscell),
        forlaggning(rutnamn()),
        lista("Rannlok", &Radval::Rannlok),
        lista("Rannavst", &Radval::Rannavst),
        lista("Antrann", &Radval::Antrann),
        lista("Stegavst", &Radval::Stegavst),
        lista("Antsteg", &Radval::Antsteg),
        lista("MarkTemp", &Radval::MarkTemp),
        lista("Resistiv", &Radval::Resistiv),
        lista("ForlDjup", &Radval::ForlDjup),
        ruta("Anhopning mark", "Markkab", &Radval::Markkab, Las_Antalscell),
        lista("MarkAvst", &Radval::MarkAvst),
        ruta("Anhopning rör", "Markror", &Radval::Markror, Las_Antalscell),
        lista("RorAvst", &Radval::RorAvst),
        villkorstal("Längd", "Langd", Villkorsruta::Langd, &Radval::Langd),
        lista("Nat", &Radval::Nat),
        villkorstal("Belastningsström", "Belastning", Villkorsruta::Belastning, &Radval::Belastning),
        villkorstal("cos φ", "Cosfi", Villkorsruta::Cosfi, &Radval::Cosfi),
        villkorstal("Ik1 min", "Ik1", Villkorsruta::Ik1, &Radval::Ik1),
        lista("Krets", &Radval::Krets),
        lista("Tid", &Radval::Tid),
        lista("Karakteristik", &Radval::Karakteristik),
        villkorstal("Momentan utlösning", "Momentan", Villkorsruta::Momentan, &Radval::Momentan),
        villkorstal("I²t", "I2t", Villkorsruta::I2t, &Radval::I2t),
        villkorstal("Valt skydd", "Vald", Villkorsruta::Vald, &Radval::Vald),
        villkorstal("Max spänningsfall", "MaxFall", Villkorsruta::MaxFall, &Radval::MaxFall),
        {std::string(Kolumn_Anteckning), "",
         [](std::string_view, const std::string&, Radval&) { return std::string(); },
         [](const Kabelfall&) { return std::string(); }},
    };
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
