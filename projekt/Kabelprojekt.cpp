/*
 * Holds a cable list in memory, reads and writes it as CSV, and takes back edits to its rows. On
 * reading, the headings are turned into places, and each row is then either sized through a fresh
 * window model or kept as its cells with an error text. Writing lays the rows out again under the
 * project's own headings. Insertions, removals, moves and new names each push a step that is
 * undone newest first. Edits mark the list as changed; a successful read or save clears the mark.
 */
#include "projekt/Kabelprojekt.h"

#include "lista/Celltext.h"
#include "lista/Csv.h"
#include "lista/Csvlasare.h"
#include "lista/Filer.h"
#include "lista/Filkalla.h"
#include "lista/Filorsak.h"
#include "lista/Radmodell.h"
#include "lista/Rubriker.h"

#include <sys/stat.h>
#include <algorithm>
#include <cerrno>
#include <new>
#include <optional>

namespace dim {
namespace {

// A row's inputs as a fresh window takes them, every one of them now set, and the results
// that window shows.
void dimensionera(Projektrad& rad)
{
    Radmodell m;
    Tillampa(rad.val, m.fonster());
    rad.val = Las_Radval(m.fonster());
    rad.resultat = Las_Radresultat(m.fonster());
}

// Columns are compared by address, so platser must have been built from the same Kolumner that the
// caller looks in. The first match is taken.
std::optional<std::size_t> platsFor(const std::vector<Plats>& platser, const Kolumn& kolumn)
{
    for (std::size_t k = 0; k < platser.size(); ++k)
        if (platser[k].slag == Plats::Slag::Indata && platser[k].kolumn == &kolumn) return k;
    return std::nullopt;
}

// forLang: a row past the reader's bound, of which only the first fields came; it is kept
// as its cells and not sized.
Projektrad lasProjektrad(const Csvrad& cells, bool forLang, const std::vector<Plats>& platser, const Kolumner& kolumner)
{
    Projektrad rad;
    if (!forLang && Ar_Tom(cells)) return rad;
    const auto cell = [&](const Kolumn& k) {
        const std::optional<std::size_t> p = platsFor(platser, k);
        // A column the file lacks, or a row too short to reach it, reads as an empty cell.
        return p && *p < cells.size() ? cells[*p] : std::string();
    };
    // The name is the user's, blanks and all.
    rad.Beteckning = cell(*kolumner.hitta(Kolumn_Beteckning));
    rad.fel = forLang ? For_Lang_Rad(cells.size()) : Las_Rad(cells, platser, rad.val);
    if (rad.fel.empty()) {
        dimensionera(rad);
        return rad;
    }
    // The cells are stored in the project's column order, not the file's, so that skrivRad can put
    // them straight under its own headings.
    for (const Kolumn& k : kolumner.alla()) rad.celler.push_back(cell(k));
    return rad;
}

// Blank, refused and sized rows take different paths but must all end up as wide as the heading
// row in text(), with the error column last.
Csvrad skrivRad(const Projektrad& rad, const Kolumner& kolumner)
{
    const std::vector<Kolumn>& alla = kolumner.alla();
    Csvrad ut;
    constexpr std::size_t resultat = std::size(Resultatkolumner) + std::size(Villkorsfalten);
    if (rad.tom()) {
        ut.resize(alla.size() + resultat + 1);
        return ut;
    }
    if (!rad.fel.empty()) {
        ut = rad.celler;
        // The result columns are filled with blanks first, so that the message lands in the error
        // column.
        ut.resize(alla.size() + resultat);
        ut.push_back(rad.fel);
        return ut;
    }
    for (const Kolumn& k : alla) ut.push_back(k.rubrik == Kolumn_Beteckning ? rad.Beteckning : k.skriv(rad.val));
    for (const Resultatkolumn& k : Resultatkolumner) ut.push_back(rad.resultat.dimensionering.*k.text);
    for (const Villkorsfalt& k : Villkorsfalten) ut.push_back(rad.resultat.villkor.*k.text);
    ut.emplace_back();
    return ut;
}

}  // namespace

Kabelprojekt::Kabelprojekt()
{
    Radmodell m;
    start_ = Las_Radval(m.fonster());
    rader_.push_back(startrad());
}

Projektrad Kabelprojekt::startrad() const
{
    Projektrad rad;
    rad.val = start_;
    dimensionera(rad);
    return rad;
}

bool Kabelprojekt::las(std::string_view text, std::string& fel)
{
    Csvfel csvfel;
    const std::optional<Csvtext> in = Las_Csv(text, csvfel);
    if (!in) {
        fel = csvfel.text;
        return false;
    }
    return las(*in, fel);
}

bool Kabelprojekt::las(const Csvtext& csv, std::string& fel)
{
    if (csv.rader.empty()) {
        fel = "Listan är tom: den första raden ska namnge kolumnerna.";
        return false;
    }
    // The widest row sets the width, not the heading row: three headings above a row of five cells
    // give 5.
    std::size_t bredd = 0;
    for (const Csvrad& rad : csv.rader) bredd = std::max(bredd, rad.size());
    const std::vector<Plats> platser = Tolka_Rubriker(csv.rader.front(), bredd, kolumner_);
    std::vector<Projektrad> rader;
    for (std::size_t i = 1; i < csv.rader.size(); ++i) {
        // The search needs forLanga in ascending order. Its indexes count the heading row as 0, as
        // i does.
        const bool forLang = std::binary_search(csv.forLanga.begin(), csv.forLanga.end(), i);
        rader.push_back(lasProjektrad(csv.rader[i], forLang, platser, kolumner_));
    }
    // The new rows are built aside and moved in here, so a list that is refused, or memory that
    // runs out while they are built, leaves the old one untouched.
    rader_ = std::move(rader);
    bom_ = csv.bom;
    radslut_ = csv.radslut;
    // The undo steps point at rows of the old list by index and would hit the wrong rows in the
    // new one.
    angra_.clear();
    andrad_ = false;
    return true;
}

std::string Kabelprojekt::text() const
{
    Csvtext ut{{}, bom_, radslut_, {}};
    Csvrad rubriker;
    for (const Kolumn& k : kolumner_.alla()) rubriker.push_back(k.rubrik);
    for (const Resultatkolumn& k : Resultatkolumner) rubriker.emplace_back(k.rubrik);
    for (const Villkorsfalt& k : Villkorsfalten) rubriker.emplace_back(k.rubrik);
    rubriker.emplace_back(Kolumn_Fel);
    ut.rader.push_back(std::move(rubriker));
    for (const Projektrad& rad : rader_) {
        Csvrad cells = skrivRad(rad, kolumner_);
        // Only a program can put bytes that are not UTF-8 into a box; the file stays readable.
        for (std::string& c : cells) c = Som_Utf8(c);
        ut.rader.push_back(std::move(cells));
    }
    return Skriv_Csv(ut);
}

bool Kabelprojekt::oppna(const std::string& sokvag, std::string& fel)
{
    try {
        return oppnaFil(sokvag, fel);
    } catch (const std::bad_alloc&) {
        fel = Filmeddelande("Kan inte läsa", sokvag, "minnet räcker inte för listan");
        return false;
    }
}

bool Kabelprojekt::oppnaFil(const std::string& sokvag, std::string& fel)
{
    // A device never ends and a pipe may never open: the window takes plain files only, and
    // the list mode is there for the rest.
    struct stat st {};
    if (::stat(sokvag.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        fel = Filmeddelande("Kan inte läsa", sokvag,
                            S_ISDIR(st.st_mode) ? Filorsak(EISDIR, false) : Ingen_Vanlig_Fil(st.st_mode));
        return false;
    }
    Filkalla kalla;
    if (!kalla.oppna(sokvag, fel)) return false;
    Csvfel csvfel;
    const std::optional<Csvtext> in = Las_Csv(kalla, csvfel);
    std::string orsak = csvfel.text;
    if (in && las(*in, orsak)) return true;
    // A failure of the source itself goes before the parser's message, which may only be a
    // consequence of it.
    fel = !kalla.fel().empty() ? kalla.fel() : "Kan inte läsa " + Citerad(sokvag) + " som kabellista: " + orsak;
    return false;
}

bool Kabelprojekt::spara(const std::string& sokvag, std::string& fel)
{
    // A failed write returns before the mark is cleared, so the list still counts as changed.
    if (!Skriv_Fil(sokvag, text(), fel)) return false;
    andrad_ = false;
    return true;
}

void Kabelprojekt::andra() { andrad_ = true; }

void Kabelprojekt::laggTill(int plats, Projektrad rad)
{
    // A place past the end appends. The undo step below must record the clamped place, since that
    // is where the row went.
    plats = std::clamp(plats, 0, antal());
    if (rad.fel.empty() && !rad.tom()) dimensionera(rad);
    rader_.insert(rader_.begin() + plats, std::move(rad));
    angra_.push_back({Angring::Slag::Infogad, plats, {}});
    andra();
}

void Kabelprojekt::taBort(int i)
{
    // An index out of range throws here, before anything changes. The copy is what angra puts
    // back.
    Projektrad bort = rader_.at(static_cast<std::size_t>(i));
    rader_.erase(rader_.begin() + i);
    angra_.push_back({Angring::Slag::Borttagen, i, std::move(bort)});
    andra();
}

bool Kabelprojekt::flytta(int i, int steg)
{
    // The two rows change places and those between stay put: row 1 with steg 3 swaps with row 4,
    // while 2 and 3 do not move.
    const int till = i + steg;
    if (i < 0 || i >= antal() || till < 0 || till >= antal() || steg == 0) return false;
    std::swap(rader_[static_cast<std::size_t>(i)], rader_[static_cast<std::size_t>(till)]);
    // Stored from the row's new place with the step reversed: the move from 1 to 4 is kept as 4
    // and -3, so undoing swaps 4 with 1.
    angra_.push_back({Angring::Slag::Flyttad, till, {}, -steg});
    andra();
    return true;
}

void Kabelprojekt::setBeteckning(int i, std::string beteckning)
{
    Projektrad& rad = rader_.at(static_cast<std::size_t>(i));
    if (rad.Beteckning == beteckning) return;
    // The whole row is saved before the change, but angra restores only its name and cells, so
    // values updated since then stay.
    angra_.push_back({Angring::Slag::Namngiven, i, rad});
    rad.Beteckning = std::move(beteckning);
    const std::vector<Kolumn>& alla = kolumner_.alla();
    // A refused row is written from its cells, so the name must change there too. A sized row has
    // no cells and the loop ends at once.
    for (std::size_t k = 0; k < alla.size() && k < rad.celler.size(); ++k)
        if (alla[k].rubrik == Kolumn_Beteckning) rad.celler[k] = rad.Beteckning;
    andra();
}

bool Kabelprojekt::uppdatera(int i, const Radval& val)
{
    Projektrad& rad = rader_.at(static_cast<std::size_t>(i));
    // Equal values count as no change only on a sized row; a refused or blank one goes on, loses
    // its error and cells, and is sized.
    if (rad.val == val && rad.fel.empty() && !rad.tom()) return false;
    rad.val = val;
    rad.fel.clear();
    rad.celler.clear();
    dimensionera(rad);
    andra();
    return true;
}

bool Kabelprojekt::angra()
{
    if (angra_.empty()) return false;
    Angring a = std::move(angra_.back());
    angra_.pop_back();
    using S = Angring::Slag;
    // Each step's index is valid only once the later steps have been undone, so the order of the
    // stack must be kept.
    switch (a.slag) {
    case S::Infogad: rader_.erase(rader_.begin() + a.rad); break;
    case S::Borttagen: rader_.insert(rader_.begin() + a.rad, std::move(a.forut)); break;
    case S::Flyttad:
        std::swap(rader_[static_cast<std::size_t>(a.rad)], rader_[static_cast<std::size_t>(a.rad + a.steg)]);
        break;
    case S::Namngiven:
        rader_[static_cast<std::size_t>(a.rad)].Beteckning = a.forut.Beteckning;
        rader_[static_cast<std::size_t>(a.rad)].celler = a.forut.celler;
        break;
    }
    // Undoing is an edit as well: after a save it makes the list differ from the file again.
    andra();
    return true;
}

}  // namespace dim
