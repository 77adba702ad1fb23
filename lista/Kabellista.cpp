#include "lista/Kabellista.h"

#include "lista/Celltext.h"
#include "lista/Csv.h"
#include "lista/Kolumner.h"
#include "lista/Radmodell.h"

#include <algorithm>
#include <vector>

namespace dim {
namespace {

// What one column of the file is to the list.
struct Plats {
    enum class Slag { Indata, Utdata, Dubblett, Okand, Utan_Rubrik } slag;
    std::string rubrik;  // as the file heads it, trimmed
    const Kolumn* kolumn = nullptr;
};

std::vector<Plats> tolkaRubriker(const Csvrad& rubriker, std::size_t bredd, const Kolumner& kolumner)
{
    using S = Plats::Slag;
    std::vector<Plats> ut;
    std::vector<const Kolumn*> sedda;
    for (std::size_t k = 0; k < bredd; ++k) {
        const std::string r = k < rubriker.size() ? Trimmad(rubriker[k]) : std::string();
        const Kolumn* kol = r.empty() ? nullptr : kolumner.hitta(r);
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
        const std::string cell = Trimmad(rad[k]);
        if (cell.empty()) continue;
        const std::string f = lasCell(platser[k], k, cell, val);
        if (!f.empty()) fel += (fel.empty() ? "" : " ") + f;
    }
    return fel;
}

Csvrad dimensionera(const Csvrad& rad, const std::vector<Plats>& platser, bool& felaktig)
{
    Csvrad ut = behallna(rad, platser);
    if (arTom(rad)) {
        ut.resize(ut.size() + std::size(Resultatkolumner) + std::size(Villkorsfalten) + 1);
        return ut;
    }
    Radval val;
    const std::string fel = lasRad(rad, platser, val);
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

}  // namespace

std::optional<Listresultat> Dimensionera_Lista(std::string_view text, std::string& fel)
{
    Csvfel csvfel;
    std::optional<Csvtext> in = Las_Csv(text, csvfel);
    if (!in) {
        fel = csvfel.text;
        return std::nullopt;
    }
    if (in->rader.empty()) {
        fel = "Listan är tom: den första raden ska namnge kolumnerna.";
        return std::nullopt;
    }
    std::size_t bredd = 0;
    for (const Csvrad& rad : in->rader) bredd = std::max(bredd, rad.size());
    const Kolumner kolumner;
    const std::vector<Plats> platser = tolkaRubriker(in->rader.front(), bredd, kolumner);

    Csvtext ut{{}, in->bom, in->radslut};
    ut.rader.push_back(rubrikrad(in->rader.front(), platser));
    Listresultat res;
    for (std::size_t i = 1; i < in->rader.size(); ++i) {
        bool felaktig = false;
        ut.rader.push_back(dimensionera(in->rader[i], platser, felaktig));
        ++res.rader;
        if (felaktig) ++res.felrader;
    }
    res.text = Skriv_Csv(ut);
    return res;
}

}  // namespace dim
