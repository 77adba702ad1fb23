#include "cablelist/Kabellista.h"

#include "cablelist/Celltext.h"
#include "cablelist/Csv.h"
#include "cablelist/Csvlasare.h"
#include "cablelist/Kolumner.h"
#include "cablelist/Nfc.h"
#include "cablelist/Radfall.h"
#include "cablelist/Radinatet.h"
#include "dimensioning/Dimensionera.h"
#include "network/Ledningsnat.h"
#include "records/Kabelfalt.h"
#include "cablelist/Rubriker.h"
#include "conditions/Villkorsbedomning.h"

#include <algorithm>
#include <vector>

namespace dim {
namespace {

Csvrad behallna(const Csvrad& rad, const std::vector<Plats>& platser)
{
    Csvrad ut;
    for (std::size_t k = 0; k < platser.size(); ++k)
        if (platser[k].slag != Plats::Slag::Utdata) ut.push_back(k < rad.size() ? rad[k] : std::string());
    return ut;
}

// A written row's fields put straight into the text, as Skriv_Csvrad writes a whole row.
class Radskrivare {
public:
    explicit Radskrivare(std::string& ut) : ut_(ut) {}
    void falt(std::string_view f)
    {
        if (!forsta_) ut_ += ';';
        forsta_ = false;
        Skriv_Csvfalt(ut_, f);
    }
    void tomma(std::size_t n)
    {
        for (std::size_t k = 0; k < n; ++k) falt({});
    }
    // The cells kept as read, in their places.
    void behallna(const Csvrad& rad, const std::vector<Plats>& platser)
    {
        for (std::size_t k = 0; k < platser.size(); ++k)
            if (platser[k].slag != Plats::Slag::Utdata)
                falt(k < rad.size() ? std::string_view(rad[k]) : std::string_view());
    }
    void slut(std::string_view radslut) { ut_ += radslut; }

private:
    std::string& ut_;
    bool forsta_ = true;
};

// The row's name and feeder as the tree compares them.
struct Radnamn {
    std::string beteckning, matasFran;
};

Radnamn radnamn(const Csvrad& rad, const std::vector<Plats>& platser, const Radval& val)
{
    Radnamn n;
    for (std::size_t k = 0; k < rad.size() && k < platser.size(); ++k)
        if (platser[k].slag == Plats::Slag::Indata && platser[k].kolumn->rubrik == Kolumn_Beteckning)
            n.beteckning = Natnamn(rad[k]);
    if (const std::optional<std::string> m = val[&Kabelfall::MatasFran]) n.matasFran = *m;
    return n;
}

// A row as the first reading takes it into the tree: read and sized alone.
void samla(const Lastrad& in, const std::vector<Plats>& platser, Natbyggare& nat)
{
    const Csvrad& rad = in.falt;
    if (!in.forLang && Ar_Tom(rad)) {
        nat.laggTill(Natrad_For(Radgrund{}, {}, {}));
        return;
    }
    Radval val;
    if (in.forLang || !Las_Rad(rad, platser, val).empty()) {
        nat.laggTill(Natrad_For(Radgrund_For_Felrad(), {}, {}));
        return;
    }
    const Radnamn namn = radnamn(rad, platser, val);
    const Utfall u = Dimensionera(Mata_In(val));
    const Villkorsbedomning b = Bedom_Villkor(u);
    nat.laggTill(Natrad_For(Radgrund_For(u, b, !Radfel(b).empty()), namn.beteckning, namn.matasFran));
}

// The row sized and written at the end of text; true where it has a text in the error
// column. nat: the list's tree; none for a list without feeders, whose every row is a tree
// alone.
bool dimensionera(const Lastrad& in, const std::vector<Plats>& platser, const Ledningsnat* nat, std::size_t i,
                  std::string_view radslut, std::string& text)
{
    const Csvrad& rad = in.falt;
    Radskrivare ut(text);
    ut.behallna(rad, platser);
    if (!in.forLang && Ar_Tom(rad)) {
        ut.tomma(std::size(Resultatkolumner) + std::size(Villkorsfalten) + 1);
        ut.slut(radslut);
        return false;
    }
    Radval val;
    std::string fel = in.forLang ? For_Lang_Rad(in.falt.size()) : Las_Rad(rad, platser, val);
    Radresultat r;
    if (fel.empty()) {
        const Utfall u = Dimensionera(Mata_In(val));
        // The conditions of the row alone only refuse it or give the tree its row; the
        // columns come from the tree.
        const Villkorsbedomning b = Bedom_Villkor(u);
        fel = Radfel(b);
        if (fel.empty()) {
            const Radgrund g = Radgrund_For(u, b, false);
            r = nat ? Radresultat_I_Natet(g, b, u.visat, *nat, i) : Radresultat_Ensam(g, b, u.visat);
            fel = r.fel;
        }
    }
    if (!fel.empty()) {
        ut.tomma(std::size(Resultatkolumner) + std::size(Villkorsfalten));
    } else {
        for (const Resultatkolumn& k : Resultatkolumner) ut.falt(r.dimensionering.*k.text);
        for (const Villkorsfalt& k : Villkorsfalten) ut.falt(r.villkor.*k.text);
    }
    ut.falt(fel);
    ut.slut(radslut);
    return !fel.empty();
}

Csvrad rubrikrad(const Csvrad& rubriker, const std::vector<Plats>& platser)
{
    Csvrad ut = behallna(rubriker, platser);
    for (const Resultatkolumn& k : Resultatkolumner) ut.emplace_back(k.rubrik);
    for (const Villkorsfalt& k : Villkorsfalten) ut.emplace_back(k.rubrik);
    ut.emplace_back(Kolumn_Fel);
    return ut;
}

// Whether any row can be fed from another: without the column every row stands alone.
bool harMatare(const std::vector<Plats>& platser)
{
    const std::string_view matasFran = Kabelfalten[Faltplats(&Kabelfall::MatasFran)].rubrik;
    return std::any_of(platser.begin(), platser.end(),
                       [&](const Plats& p) { return p.slag == Plats::Slag::Indata && p.kolumn->rubrik == matasFran; });
}

struct Granskning {
    std::size_t bredd = 0;
    std::size_t rader = 0;
    std::optional<Ledningsnat> nat;  // only for a list with feeders
};

// The first reading: the whole source is a list, how wide its widest row is, so that every
// row written can have the heading's width, and, where rows can be fed, the tree of its
// rows, each sized alone. A list without feeders is only read here, not sized.
std::optional<Granskning> granska(Kalla& in, std::string& fel)
{
    Csvlasare lasare(in);
    Lastrad rad;
    if (!lasare.nasta(rad)) {
        fel = lasare.fel().empty() ? "Listan är tom: den första raden ska namnge kolumnerna." : lasare.fel();
        return std::nullopt;
    }
    const Kolumner kolumner;
    const Csvrad rubriker = rad.falt;
    Granskning g;
    g.bredd = rubriker.size();
    std::vector<Plats> platser = Tolka_Rubriker(rubriker, g.bredd, kolumner);
    std::optional<Natbyggare> nat;
    if (harMatare(platser)) nat.emplace();
    while (lasare.nasta(rad)) {
        ++g.rader;
        // A cell beyond every heading so far gets its place, as the second reading gives it.
        if (rad.falt.size() > g.bredd) {
            g.bredd = rad.falt.size();
            if (nat) platser = Tolka_Rubriker(rubriker, g.bredd, kolumner);
        }
        if (nat) samla(rad, platser, *nat);
    }
    if (!lasare.fel().empty()) {
        fel = lasare.fel();
        return std::nullopt;
    }
    if (nat) g.nat = std::move(*nat).bygg();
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
    const std::vector<Plats> platser = Tolka_Rubriker(rad.falt, g->bredd, kolumner);
    std::string text(Csv_Bom(lasare.bom()));
    Skriv_Csvrad(text, rubrikrad(rad.falt, platser), lasare.radslut());
    Listsumma summa;
    if (!ut(text)) return summa;
    for (std::size_t i = 0; lasare.nasta(rad); ++i) {
        text.clear();
        // A source that grew since the first reading has rows the tree does not know.
        if (i >= g->rader) {
            fel = "Listan ändrades medan den lästes.";
            return std::nullopt;
        }
        const bool felaktig = dimensionera(rad, platser, g->nat ? &*g->nat : nullptr, i, lasare.radslut(), text);
        ++summa.rader;
        if (felaktig) ++summa.felrader;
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
    static_cast<Listsumma&>(res) = *summa;
    return res;
}

}  // namespace dim
