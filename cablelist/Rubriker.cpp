#include "cablelist/Rubriker.h"

#include "cablelist/Celltext.h"
#include "cablelist/Nfc.h"
#include "conditions/Villkorstal.h"

#include <algorithm>

namespace dim {
namespace {

// As Trimmad, without a copy: every cell of every row passes here.
std::string_view trimmad(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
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

}  // namespace

std::vector<Plats> Tolka_Rubriker(const Csvrad& rubriker, std::size_t bredd, const Kolumner& kolumner)
{
    using S = Plats::Slag;
    std::vector<Plats> ut;
    std::vector<const Kolumn*> sedda;
    for (std::size_t k = 0; k < bredd; ++k) {
        const std::string r = k < rubriker.size() ? Nfc(Trimmad(rubriker[k])) : std::string();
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

bool Ar_Tom(const Csvrad& rad)
{
    return std::all_of(rad.begin(), rad.end(), [](const std::string& c) { return trimmad(c).empty(); });
}

std::string Las_Rad(const Csvrad& rad, const std::vector<Plats>& platser, Radval& val)
{
    std::string fel;
    // A field is numbered as the list mode writes it, without the result columns, which it
    // moves to the end: so the text is the same when the written list is sized again.
    std::size_t nummer = 0;
    for (std::size_t k = 0; k < rad.size() && k < platser.size(); ++k) {
        if (platser[k].slag != Plats::Slag::Utdata) ++nummer;
        const std::string cell = Nfc(trimmad(rad[k]));
        if (cell.empty()) continue;
        const std::string f = lasCell(platser[k], nummer - 1, cell, val);
        if (!f.empty()) fel += (fel.empty() ? "" : " ") + f;
    }
    // A rule between two cells: on the area page the typed setting is the device.
    const std::optional<std::string> vald = val[&Kabelfall::Vald];
    if (val[&Kabelfall::Sida] == 1 && vald && !Ar_Tom(*vald))
        fel += (fel.empty() ? "" : " ") + Vald_Pa_Areasidan(*vald);
    return fel;
}

}  // namespace dim
