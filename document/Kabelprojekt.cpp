#include "document/Kabelprojekt.h"

#include "cablelist/Celltext.h"
#include "cablelist/Csv.h"
#include "cablelist/Csvlasare.h"
#include "cablelist/Filer.h"
#include "cablelist/Filkalla.h"
#include "cablelist/Filorsak.h"
#include "cablelist/Kalla.h"
#include "cablelist/Radfall.h"
#include "cablelist/Radinatet.h"
#include "dimensioning/Dimensionera.h"
#include "document/Packaderader.h"
#include "cablelist/Rubriker.h"
#include "cablelist/Teckenkodning.h"

#include <sys/stat.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <new>
#include <optional>

namespace dim {
namespace {

std::atomic<long> dimensioneringar{0};
std::atomic<std::uint64_t> stamplar{0};
std::atomic<long> kontroller{0};

// A row's cells as a fresh window takes them: the case it reaches, and the results that
// window shows.
void dimensionera(Projektrad& rad, const Radval& val)
{
    ++dimensioneringar;
    const Utfall u = Dimensionera(Mata_In(val));
    rad.fall = u.fall;
    rad.inmatad = true;
    // The conditions judged once: they refuse the row, or give the tree its row.
    const Villkorsbedomning b = Bedom_Villkor(u);
    std::string fel = Radfel(b);
    rad.grund = Radgrund_For(u, b, !fel.empty());
    // Until the tree takes it in, the row stands alone.
    rad.resultat = fel.empty() ? Radresultat_Ensam(rad.grund, b, u.visat)
                               : Radresultat{u.visat, Las_Villkorstexter(b, ','), std::move(fel)};
}

bool matas(const Projektrad& rad) { return rad.inmatad && rad.fel.empty() && !rad.fall.MatasFran.empty(); }

Radgrund grundFor(const Projektrad& rad)
{
    if (!rad.fel.empty()) return Radgrund_For_Felrad();
    if (rad.tom()) return {};
    return rad.grund;
}

std::string cellen(const Projektrad& rad, std::size_t k)
{
    return k < rad.celler.size() ? rad.celler[k] : std::string();
}

}  // namespace

std::string Utdatatext(const Projektrad& rad, std::string_view rubrik)
{
    if (rubrik == Kolumn_Fel) return rad.felet();
    // A row the tree refuses writes its reason alone.
    if (!rad.resultat.fel.empty()) return {};
    for (const Resultatkolumn& k : Resultatkolumner)
        if (k.rubrik == rubrik) return rad.resultat.dimensionering.*k.text;
    for (const Villkorsfalt& k : Villkorsfalten)
        if (k.rubrik == rubrik) return rad.resultat.villkor.*k.text;
    return {};
}

namespace {

// The cells the row keeps: every cell of a row with errors, as read, and of a sized row the
// cells that are none of its inputs; none where nothing is left.
void behallCeller(Projektrad& rad, Csvrad cells, const std::vector<Plats>& platser)
{
    cells.resize(platser.size());
    for (std::size_t k = 0; k < platser.size(); ++k) {
        const Plats::Slag s = platser[k].slag;
        if (s == Plats::Slag::Utdata || (s == Plats::Slag::Indata && rad.fel.empty())) cells[k].clear();
    }
    // An empty row keeps no room for cells either: a long list holds many of them.
    if (std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c.empty(); })) cells = Csvrad();
    rad.celler = std::move(cells);
}

Projektrad lasProjektrad(const Lastrad& in, const std::vector<Plats>& platser)
{
    const Csvrad& cells = in.falt;
    Projektrad rad;
    if (!in.forLang && Ar_Tom(cells)) return rad;
    for (std::size_t k = 0; k < platser.size() && k < cells.size(); ++k)
        // The name and the note are the user's, blanks and all.
        if (platser[k].slag == Plats::Slag::Indata) {
            if (platser[k].kolumn->rubrik == Kolumn_Beteckning) rad.Beteckning = cells[k];
            if (platser[k].kolumn->rubrik == Kolumn_Anteckning) rad.Anteckning = cells[k];
        }
    // The document reads long rows whole, so it writes them back whole.
    Radval val;
    rad.fel = in.forLang ? For_Lang_Hel_Rad() : Las_Rad(cells, platser, val);
    // A refused row keeps the case that what it could read sets, to load into the window.
    if (rad.fel.empty())
        dimensionera(rad, val);
    else
        rad.fall = Mata_In(val).fall;
    // A figure no cell can show refuses the row as its cells would.
    if (!rad.resultat.fel.empty()) {
        rad.fel = rad.resultat.fel;
        rad.resultat = {};
    }
    behallCeller(rad, cells, platser);
    return rad;
}

// A line of the file read back as a row. The empty line before it stands for the heading,
// which a reader takes whole.
Projektrad lastRad(const std::string& radtext, const std::vector<Plats>& platser, const std::string& radslut)
{
    const std::string text = radslut + radtext;
    Textkalla kalla(text);
    Csvlasare lasare(kalla, true);
    Lastrad rubrik, las;
    lasare.nasta(rubrik);
    lasare.nasta(las);
    return lasProjektrad(las, platser);
}

std::string skrivCell(const Projektrad& rad, const std::vector<Plats>& platser, std::size_t k)
{
    const Plats& p = platser[k];
    std::string ut;
    if (p.slag == Plats::Slag::Utdata)
        ut = Utdatatext(rad, p.rubrik);
    else if (p.slag != Plats::Slag::Indata || !rad.fel.empty())
        ut = cellen(rad, k);
    else
        ut = p.kolumn->rubrik == Kolumn_Beteckning   ? rad.Beteckning
             : p.kolumn->rubrik == Kolumn_Anteckning ? rad.Anteckning
                                                     : p.kolumn->skriv(rad.fall);
    // Only a program can put bytes that are not UTF-8 into a box; the file stays readable.
    return Som_Utf8(ut);
}

// One cell for each column of the document, in its order.
Csvrad skrivRad(const Projektrad& rad, const std::vector<Plats>& platser)
{
    Csvrad ut(platser.size());
    if (rad.tom()) return ut;
    for (std::size_t k = 0; k < platser.size(); ++k) ut[k] = skrivCell(rad, platser, k);
    return ut;
}

// The document's columns: the file's own, each where the file has it and headed as the file
// heads it, so that a list of this program's comes back byte for byte; then every input
// column it lacks, the result columns and the error column.
Csvrad dokumentrubriker(Csvrad rubriker, std::size_t bredd, const Kolumner& kolumner)
{
    rubriker.resize(std::max(bredd, rubriker.size()));
    const std::vector<Plats> platser = Tolka_Rubriker(rubriker, rubriker.size(), kolumner);
    const auto finns = [&](const Kolumn* kolumn, std::string_view utrubrik) {
        return std::any_of(platser.begin(), platser.end(), [&](const Plats& p) {
            return kolumn ? p.slag == Plats::Slag::Indata && p.kolumn == kolumn
                          : p.slag == Plats::Slag::Utdata && p.rubrik == utrubrik;
        });
    };
    for (const Kolumn& k : kolumner.alla())
        if (!finns(&k, {})) rubriker.push_back(k.rubrik);
    std::vector<std::string_view> ut;
    for (const Resultatkolumn& k : Resultatkolumner) ut.push_back(k.rubrik);
    for (const Villkorsfalt& k : Villkorsfalten) ut.push_back(k.rubrik);
    ut.push_back(Kolumn_Fel);
    for (std::string_view r : ut)
        if (!finns(nullptr, r)) rubriker.emplace_back(r);
    return rubriker;
}

}  // namespace

Kabelprojekt::Kabelprojekt()
{
    rubriker_ = dokumentrubriker({}, 0, kolumner_);
    platser_ = Tolka_Rubriker(rubriker_, rubriker_.size(), kolumner_);
    rader_.push_back(startrad());
    nyStand();
}

Projektrad Kabelprojekt::startrad() const
{
    Projektrad rad;
    dimensionera(rad, Radval_For(start_));
    return rad;
}

bool Kabelprojekt::las(std::string_view text, std::string& fel)
{
    Textkalla kalla(text);
    return las(kalla, fel);
}

bool Kabelprojekt::las(Kalla& kalla, std::string& fel)
{
    // Rows past the bound are kept whole: the window writes back what it read.
    Csvlasare lasare(kalla, true);
    Lastrad rubrikrad;
    const bool harRubrik = lasare.nasta(rubrikrad);
    std::size_t bredd = rubrikrad.falt.size();
    Packaderader in;
    for (Lastrad rad; harRubrik && lasare.nasta(rad);) {
        bredd = std::max(bredd, rad.falt.size());
        in.laggTill(rad);
    }
    if (!lasare.fel().empty()) {
        fel = lasare.fel();
        return false;
    }
    if (!harRubrik) {
        fel = "Listan är tom: den första raden ska namnge kolumnerna.";
        return false;
    }
    in.krymp();
    Csvrad rubriker = dokumentrubriker(rubrikrad.falt, bredd, kolumner_);
    std::vector<Plats> platser = Tolka_Rubriker(rubriker, rubriker.size(), kolumner_);
    std::vector<Projektrad> rader;
    rader.reserve(in.antal());
    for (std::size_t i = 0; i < in.antal(); ++i) rader.push_back(lasProjektrad(in.rad(i), platser));
    rubriker_ = std::move(rubriker);
    platser_ = std::move(platser);
    rader_ = std::move(rader);
    harMatade_ = false;
    bygNatet(-1);
    nyStand();
    bom_ = lasare.bom();
    radslut_ = lasare.radslut();
    return true;
}

std::string Kabelprojekt::radtext(const Projektrad& rad) const { return radtext(skrivRad(rad, platser_)); }

std::string Kabelprojekt::radtext(const Csvrad& celler) const
{
    std::string ut;
    Skriv_Csvrad(ut, celler, radslut_);
    return ut;
}

std::string Kabelprojekt::text() const
{
    std::string ut(Csv_Bom(bom_));
    Skriv_Csvrad(ut, rubriker_, radslut_);
    for (const Projektrad& rad : rader_) ut += radtext(rad);
    return ut;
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
    std::string orsak;
    const std::optional<Teckenkodning> kodning = Avgor_Teckenkodning(kalla, orsak);
    if (kodning) {
        Kodadkalla kodad(kalla, *kodning);
        if (las(kodad, orsak)) {
            notis_ = *kodning == Teckenkodning::Windows1252 ? Last_Som_Windows1252 : "";
            return true;
        }
    }
    fel = !kalla.fel().empty() ? kalla.fel() : "Kan inte läsa " + Citerad(sokvag) + " som kabellista: " + orsak;
    return false;
}

bool Kabelprojekt::spara(const std::string& sokvag, std::string& fel) { return Skriv_Fil(sokvag, text(), fel); }

long Kabelprojekt::Antal_Dimensioneringar() { return dimensioneringar.load(); }
long Kabelprojekt::Antal_Kontroller() { return kontroller.load(); }

void Kabelprojekt::nyStand() { stand_ = ++stamplar; }

void Kabelprojekt::laggTill(int plats, Projektrad rad)
{
    plats = std::clamp(plats, 0, antal());
    rader_.insert(rader_.begin() + plats, std::move(rad));
    bygNatet(plats);
    nyStand();
}

Projektrad Kabelprojekt::taBort(int i)
{
    Projektrad bort = std::move(rader_.at(static_cast<std::size_t>(i)));
    rader_.erase(rader_.begin() + i);
    if (matas(bort) || harMatade_) bygNatet(-1);
    nyStand();
    return bort;
}

bool Kabelprojekt::flytta(int i, int steg)
{
    const int till = i + steg;
    if (i < 0 || i >= antal() || till < 0 || till >= antal() || steg == 0) return false;
    std::swap(rader_[static_cast<std::size_t>(i)], rader_[static_cast<std::size_t>(till)]);
    // The tree is the same in any order, so no row's results change; only its places do.
    if (nat_) {
        if (natrader_.empty()) {
            natrader_.resize(rader_.size());
            for (std::size_t k = 0; k < natrader_.size(); ++k) natrader_[k] = static_cast<std::uint32_t>(k);
            listrader_ = natrader_;
        }
        const std::size_t a = static_cast<std::size_t>(i), b = static_cast<std::size_t>(till);
        std::swap(natrader_[a], natrader_[b]);
        listrader_[natrader_[a]] = static_cast<std::uint32_t>(a);
        listrader_[natrader_[b]] = static_cast<std::uint32_t>(b);
    }
    nyStand();
    return true;
}

void Kabelprojekt::setBeteckning(int i, std::string beteckning)
{
    Projektrad& rad = rader_.at(static_cast<std::size_t>(i));
    rad.Beteckning = std::move(beteckning);
    setCell(rad, Kolumn_Beteckning, rad.Beteckning);
    if (harMatade_) bygNatet(-1);
    nyStand();
}

void Kabelprojekt::setAnteckning(int i, std::string anteckning)
{
    Projektrad& rad = rader_.at(static_cast<std::size_t>(i));
    rad.Anteckning = std::move(anteckning);
    setCell(rad, Kolumn_Anteckning, rad.Anteckning);
    nyStand();
}

void Kabelprojekt::setCell(Projektrad& rad, std::string_view rubrik, const std::string& text) const
{
    // A row kept as read writes its cells: the one of this column follows.
    for (std::size_t k = 0; k < platser_.size() && k < rad.celler.size(); ++k)
        if (platser_[k].slag == Plats::Slag::Indata && platser_[k].kolumn->rubrik == rubrik) rad.celler[k] = text;
}

void Kabelprojekt::ersatt(int i, Projektrad rad)
{
    Projektrad& plats = rader_.at(static_cast<std::size_t>(i));
    const bool somForut = matas(plats) == matas(rad);
    plats = std::move(rad);
    if (!somForut || !andraGren(i)) bygNatet(i);
    nyStand();
}

bool Kabelprojekt::andraGren(int i)
{
    // A copy of the list shares the tree, and keeps it as it is.
    if (!nat_ || nat_.use_count() != 1) return false;
    std::string namn;
    const auto radFor = [this, &namn](std::size_t k) {
        const Projektrad& rad = rader_[listrad(k)];
        namn = Natnamn(rad.Beteckning);
        return Natrad_For(grundFor(rad), namn, rad.fall.MatasFran);
    };
    const std::size_t nod = natrad(i);
    if (!nat_->andraGren(nod, radFor)) return false;
    placera(rader_[static_cast<std::size_t>(i)], nat_.get(), nod);
    for (const std::uint32_t k : nat_->underliggande(nod)) placera(rader_[listrad(k)], nat_.get(), k);
    return true;
}

void Kabelprojekt::bygNatet(int andrad)
{
    const bool fore = harMatade_;
    harMatade_ = std::any_of(rader_.begin(), rader_.end(), matas);
    if (!fore && !harMatade_) {
        nat_.reset();
        natrader_.clear();
        listrader_.clear();
        // No row is fed from another: each stands alone, as it was sized, and only an edited
        // row changes.
        if (andrad >= 0) placera(rader_.at(static_cast<std::size_t>(andrad)), nullptr, 0);
        return;
    }
    byggTradet();
    for (std::size_t i = 0; i < rader_.size(); ++i) placera(rader_[i], nat_.get(), i);
}

void Kabelprojekt::byggTradet()
{
    Natbyggare byggare;
    for (const Projektrad& rad : rader_) {
        const std::string namn = Natnamn(rad.Beteckning);
        byggare.laggTill(Natrad_For(grundFor(rad), namn, rad.fall.MatasFran));
    }
    nat_ = std::make_shared<Ledningsnat>(std::move(byggare).bygg());
    natrader_.clear();
    listrader_.clear();
}

Natredovisning Kabelprojekt::redovisning(int i, char decimaltecken) const
{
    const Projektrad& r = rad(i);
    if (!r.fel.empty() || r.tom()) return {};
    if (nat_) return Redovisa_I_Natet(r.grund, *nat_, natrad(i), decimaltecken);
    return Redovisa_Ensam(r.grund, Natnamn(r.Beteckning), decimaltecken);
}

void Kabelprojekt::placera(Projektrad& rad, const Ledningsnat* nat, std::size_t i)
{
    if (!rad.fel.empty() || rad.tom()) return;
    ++kontroller;
    rad.resultat = nat ? Radresultat_I_Natet(rad.grund, rad.resultat.dimensionering, *nat, i)
                       : Radresultat_Ensam(rad.grund, rad.resultat.dimensionering);
}

Projektrad Kabelprojekt::medInmatning(const Projektrad& bas, const Kabelfall& fall) const
{
    Projektrad ny = bas;
    ny.fall = fall;
    ny.inmatad = true;
    ny.fel.clear();
    return lastRad(radtext(ny), platser_, radslut_);
}

std::size_t Kabelprojekt::kolumnFor(std::string_view rubrik) const
{
    for (std::size_t k = 0; k < platser_.size(); ++k) {
        const Plats& p = platser_[k];
        if (p.slag == Plats::Slag::Indata ? p.kolumn->rubrik == rubrik : p.rubrik == rubrik) return k;
    }
    return platser_.size();
}

std::string Kabelprojekt::celltext(const Projektrad& rad, std::string_view rubrik) const
{
    const std::size_t k = kolumnFor(rubrik);
    if (k == platser_.size() || rad.tom()) return {};
    return Text_Ur_Cell(skrivCell(rad, platser_, k));
}

std::optional<Projektrad> Kabelprojekt::medCell(const Projektrad& bas, std::string_view rubrik,
                                                const std::string& text) const
{
    const std::size_t k = kolumnFor(rubrik);
    if (k == platser_.size()) return std::nullopt;
    Csvrad celler = skrivRad(bas, platser_);
    celler[k] = text;
    return lastRad(radtext(celler), platser_, radslut_);
}

bool Kabelprojekt::uppdatera(int i, const Kabelfall& fall)
{
    const Projektrad& rad = rader_.at(static_cast<std::size_t>(i));
    if (rad.fall == fall && rad.fel.empty() && !rad.tom()) return false;
    ersatt(i, medInmatning(rad, fall));
    return true;
}

}  // namespace dim
