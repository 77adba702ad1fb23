/*
 * Sizes a cable list row by row and writes it with result columns and an error column at the end.
 * The source is read twice: granska looks for faults and the greatest width, then, after tillbaka,
 * the second pass classes the columns once with tolkaRubriker and sends each row through
 * dimensionera to the caller's ut. Output columns already in the list are dropped and made anew,
 * so a sized list can be sized again. The string version runs the same path on text in memory.
 */
#include "lista/Kabellista.h"

#include "lista/Celltext.h"
#include "lista/Csv.h"
#include "lista/Csvlasare.h"
#include "lista/Kolumner.h"
#include "lista/Nfc.h"
#include "lista/Radmodell.h"

#include <algorithm>
#include <vector>

namespace dim {
namespace {

// What one column of the file is to the list.
struct Plats {
    // The class decides what happens to a cell: Indata is read into the row's Radval, Utdata is
    // ignored and left out of the output, and a filled cell in one of the other three gives an
    // error but stays in the output.
    enum class Slag { Indata, Utdata, Dubblett, Okand, Utan_Rubrik } slag;
    std::string rubrik;  // as the file heads it, trimmed
    const Kolumn* kolumn = nullptr;
};

std::vector<Plats> tolkaRubriker(const Csvrad& rubriker, std::size_t bredd, const Kolumner& kolumner)
{
    using S = Plats::Slag;
    std::vector<Plats> ut;
    std::vector<const Kolumn*> sedda;
    // bredd may exceed the heading: with 3 headings and a widest row of 5 fields, columns 4 and 5
    // become Utan_Rubrik, so their cells are reported and not lost.
    for (std::size_t k = 0; k < bredd; ++k) {
        const std::string r = k < rubriker.size() ? Nfc(Trimmad(rubriker[k])) : std::string();
        const Kolumn* kol = r.empty() ? nullptr : kolumner.hitta(r);
        // Ar_Utkolumn is asked before kol, so an output heading is Utdata even if kolumner knows
        // it, and a repeated one is no Dubblett.
        if (r.empty())
            ut.push_back({S::Utan_Rubrik, r});
        else if (Ar_Utkolumn(r))
            ut.push_back({S::Utdata, r});
        else if (!kol)
            ut.push_back({S::Okand, r});
        else if (std::find(sedda.begin(), sedda.end(), kol) != sedda.end())
            ut.push_back({S::Dubblett, r, kol});
        else {
            sedda.push_back(kol);
            ut.push_back({S::Indata, r, kol});
        }
    }
    return ut;
}

std::string lasCell(const Plats& p, std::size_t k, const std::string& cell, Radval& val)
{
    using S = Plats::Slag;
    switch (p.slag) {
    case S::Indata: return p.kolumn->las(p.rubrik, cell, val);
    case S::Utdata: return {};
    case S::Dubblett:
        return "Kolumnen " + Citerad(p.rubrik) + " står två gånger, och värdet " + Citerad(cell) +
               " i den senare används inte.";
    case S::Okand: return "Okänd kolumn " + Citerad(p.rubrik) + " med värdet " + Citerad(cell) + ".";
    case S::Utan_Rubrik:
        return "Fält " + std::to_string(k + 1) + " har värdet " + Citerad(cell) + " men ingen kolumnrubrik.";
    }
    return {};
}

// Gives one field for each column not classed Utdata, with empty ones where rad is short, so that
// the heading and the rows come out equally wide.
Csvrad behallna(const Csvrad& rad, const std::vector<Plats>& platser)
{
    Csvrad ut;
    for (std::size_t k = 0; k < platser.size(); ++k)
        if (platser[k].slag != Plats::Slag::Utdata) ut.push_back(k < rad.size() ? rad[k] : std::string());
    return ut;
}

bool arTom(const Csvrad& rad)
{
    return std::all_of(rad.begin(), rad.end(), [](const std::string& c) { return Trimmad(c).empty(); });
}

// The row's cells read into its inputs, or every error they hold.
std::string lasRad(const Csvrad& rad, const std::vector<Plats>& platser, Radval& val)
{
    std::string fel;
    for (std::size_t k = 0; k < rad.size() && k < platser.size(); ++k) {
        const std::string cell = Nfc(Trimmad(rad[k]));
        // A blank cell is no error even in an unknown, repeated or unnamed column, and it leaves
        // val as it was.
        if (cell.empty()) continue;
        const std::string f = lasCell(platser[k], k, cell, val);
        if (!f.empty()) fel += (fel.empty() ? "" : " ") + f;
    }
    return fel;
}

std::string forLang(const Lastrad& rad)
{
    return "Raden är längre än " + std::to_string(Storsta_Rad / (1 << 20)) + " MB och dimensionerades inte; " +
           (rad.falt.empty() ? std::string("inget av dess fält skrivs tillbaka.")
                             : "bara dess " + std::to_string(rad.falt.size()) + " första fält skrivs tillbaka.");
}

Csvrad dimensionera(const Lastrad& in, const std::vector<Plats>& platser, bool& felaktig)
{
    const Csvrad& rad = in.falt;
    Csvrad ut = behallna(rad, platser);
    // A blank row stays blank and counts as no error. A too long row is excepted: it may have kept
    // no fields, and arTom is true for a row without fields.
    if (!in.forLang && arTom(rad)) {
        // The last + 1 is the Fel column, which the other paths add with push_back.
        ut.resize(ut.size() + std::size(Resultatkolumner) + std::size(Villkorsfalten) + 1);
        return ut;
    }
    Radval val;
    const std::string fel = in.forLang ? forLang(in) : lasRad(rad, platser, val);
    felaktig = !fel.empty();
    if (felaktig) {
        ut.resize(ut.size() + std::size(Resultatkolumner) + std::size(Villkorsfalten));
    } else {
        const Radresultat r = Dimensionera_Rad(val);
        for (const Resultatkolumn& k : Resultatkolumner) ut.push_back(r.dimensionering.*k.text);
        for (const Villkorsfalt& k : Villkorsfalten) ut.push_back(r.villkor.*k.text);
    }
    ut.push_back(fel);
    return ut;
}

Csvrad rubrikrad(const Csvrad& rubriker, const std::vector<Plats>& platser)
{
    Csvrad ut = behallna(rubriker, platser);
    for (const Resultatkolumn& k : Resultatkolumner) ut.emplace_back(k.rubrik);
    for (const Villkorsfalt& k : Villkorsfalten) ut.emplace_back(k.rubrik);
    ut.emplace_back(Kolumn_Fel);
    return ut;
}

struct Granskning {
    std::size_t bredd = 0;
};

// The first reading: the whole source is a list, and how wide its widest row is, so that
// every row written can have the heading's width.
std::optional<Granskning> granska(Kalla& in, std::string& fel)
{
    Csvlasare lasare(in);
    Granskning g;
    Lastrad rad;
    bool rubrik = true;
    for (; lasare.nasta(rad); rubrik = false) g.bredd = std::max(g.bredd, rad.falt.size());
    // Tested before rubrik, because a fault before the first row also leaves rubrik true and would
    // pass for an empty list.
    if (!lasare.fel().empty()) {
        fel = lasare.fel();
        return std::nullopt;
    }
    if (rubrik) {
        fel = "Listan är tom: den första raden ska namnge kolumnerna.";
        return std::nullopt;
    }
    return g;
}

}  // namespace

std::optional<Listsumma> Dimensionera_Lista(Kalla& in, const Listutskrift& ut, std::string& fel)
{
    const std::optional<Granskning> g = granska(in, fel);
    if (!g || !in.tillbaka(fel)) return std::nullopt;

    Csvlasare lasare(in);
    Lastrad rad;
    if (!lasare.nasta(rad)) {
        fel = lasare.fel().empty() ? "Listan ändrades medan den lästes." : lasare.fel();
        return std::nullopt;
    }
    const Kolumner kolumner;
    const std::vector<Plats> platser = tolkaRubriker(rad.falt, g->bredd, kolumner);
    std::string text(Csv_Bom(lasare.bom()));
    Skriv_Csvrad(text, rubrikrad(rad.falt, platser), lasare.radslut());
    Listsumma summa;
    if (!ut(text)) return summa;
    while (lasare.nasta(rad)) {
        bool felaktig = false;
        text.clear();
        Skriv_Csvrad(text, dimensionera(rad, platser, felaktig), lasare.radslut());
        ++summa.rader;
        if (felaktig) ++summa.felrader;
        // When ut returns false the run stops, but the counts so far are returned and fel is not
        // set, so the caller must remember why it stopped. The refused row is already counted.
        if (!ut(text)) return summa;
    }
    if (!lasare.fel().empty()) {
        fel = lasare.fel();
        return std::nullopt;
    }
    return summa;
}

std::optional<Listresultat> Dimensionera_Lista(std::string_view text, std::string& fel)
{
    Textkalla kalla(text);
    Listresultat res;
    const std::optional<Listsumma> summa = Dimensionera_Lista(
        kalla,
        [&](std::string_view t) {
            res.text += t;
            return true;
        },
        fel);
    if (!summa) return std::nullopt;
    // Only the counts in the base part are assigned; the text gathered in res stays.
    static_cast<Listsumma&>(res) = *summa;
    return res;
}

}  // namespace dim
