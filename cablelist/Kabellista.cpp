#include "cablelist/Kabellista.h"

#include "cablelist/Celltext.h"
#include "cablelist/Csv.h"
#include "cablelist/Csvlasare.h"
#include "cablelist/Kolumner.h"
#include "cablelist/Nfc.h"
#include "cablelist/Radfall.h"
#include "cablelist/Rubriker.h"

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

Csvrad dimensionera(const Lastrad& in, const std::vector<Plats>& platser, bool& felaktig)
{
    const Csvrad& rad = in.falt;
    Csvrad ut = behallna(rad, platser);
    if (!in.forLang && Ar_Tom(rad)) {
        ut.resize(ut.size() + std::size(Resultatkolumner) + std::size(Villkorsfalten) + 1);
        return ut;
    }
    Radval val;
    std::string fel = in.forLang ? For_Lang_Rad(in.falt.size()) : Las_Rad(rad, platser, val);
    Radresultat r;
    if (fel.empty()) {
        r = Dimensionera_Rad(val);
        fel = r.fel;
    }
    felaktig = !fel.empty();
    if (felaktig) {
        ut.resize(ut.size() + std::size(Resultatkolumner) + std::size(Villkorsfalten));
    } else {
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
    const std::vector<Plats> platser = Tolka_Rubriker(rad.falt, g->bredd, kolumner);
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
