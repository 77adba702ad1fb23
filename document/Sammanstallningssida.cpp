#include "document/Sammanstallningssida.h"

#include "document/Kabelprojekt.h"
#include "document/Listtrad.h"
#include "report/Sidhuvud.h"

#include <algorithm>

namespace dim {
namespace {

// Twips from the margin's top: the table just below it.
constexpr int Tabelltopp = 100;
constexpr int Kolumnmellanrum = 120;
// A row's name stands this far in from its feeder's.
constexpr int Indrag = 200;

// A heading breaks at its blanks where its column is narrower than it.
std::vector<std::string> rubrikrader(const std::string& rubrik, int bredd, const Sidmall& mall)
{
    std::vector<std::string> ut;
    std::string rad;
    std::size_t start = 0;
    while (start <= rubrik.size()) {
        const std::size_t blank = std::min(rubrik.find(' ', start), rubrik.size());
        const std::string ord = rubrik.substr(start, blank - start);
        const std::string langre = rad.empty() ? ord : rad + " " + ord;
        if (!rad.empty() && mall.textbredd(langre) > bredd) {
            ut.push_back(rad);
            rad = ord;
        } else {
            rad = langre;
        }
        start = blank + 1;
    }
    ut.push_back(rad);
    return ut;
}

int langstaOrd(const std::string& rubrik, const Sidmall& mall)
{
    int b = 0;
    for (const std::string& ord : rubrikrader(rubrik, 0, mall)) b = std::max(b, mall.textbredd(ord));
    return b;
}

std::string radtext(const Sammanfattningskolumn& k, std::size_t nr, const Projektrad& rad)
{
    // A row that could not be read says so where its results would stand.
    if (nr == 1 && !rad.felet().empty()) return "Fel i raden";
    return k.text(rad);
}

}  // namespace

std::vector<Sammanfattningskolumn> Sammanstallningens_Kolumner(const Kabelprojekt& projekt)
{
    std::vector<Sammanfattningskolumn> ut;
    for (Sammanfattningskolumn& k : Sammanfattning(projekt)) {
        const bool ifylld = std::any_of(projekt.rader().begin(), projekt.rader().end(),
                                        [&](const Projektrad& r) { return !k.text(r).empty(); });
        if (ut.size() < 3 || ifylld) ut.push_back(std::move(k));
    }
    return ut;
}

std::vector<int> Kolumnbredder(const Kabelprojekt& projekt, const std::vector<Sammanfattningskolumn>& kolumner,
                               const Sidmall& mall)
{
    const Listtrad trad(projekt);
    // Headings whole where the page has room for them, else broken at their blanks.
    std::vector<int> ut;
    long summa = 0;
    for (bool hela : {true, false}) {
        ut.clear();
        summa = 0;
        for (std::size_t k = 0; k < kolumner.size(); ++k) {
            const std::string& r = kolumner[k].rubrik;
            int b = hela ? mall.textbredd(r) : langstaOrd(r, mall);
            for (int i = 0; i < projekt.antal(); ++i)
                b = std::max(b, (k == 0 ? Indrag * trad.djup(i) : 0) +
                                    mall.textbredd(radtext(kolumner[k], k, projekt.rad(i))));
            ut.push_back(b + Kolumnmellanrum);
            summa += b + Kolumnmellanrum;
        }
        if (summa <= mall.bredd || ut.empty()) return ut;
    }
    // The one width for every column wider than it that makes the whole fit.
    std::vector<int> ordnade = ut;
    std::sort(ordnade.begin(), ordnade.end());
    long smala = 0;
    int tak = 0;
    for (std::size_t i = 0; i < ordnade.size(); ++i) {
        const long breda = static_cast<long>(ordnade.size() - i);
        tak = static_cast<int>((mall.bredd - smala) / breda);
        if (tak <= ordnade[i]) break;
        smala += ordnade[i];
    }
    for (int& b : ut) b = std::min(b, std::max(tak, Kolumnmellanrum + 1));
    return ut;
}

std::string Kortad(const std::string& text, int bredd, const Sidmall& mall)
{
    if (mall.textbredd(text) <= bredd) return text;
    static const std::string Ellips = "\u2026";
    std::string kort = text;
    while (!kort.empty() && mall.textbredd(kort + Ellips) > bredd) {
        // Whole UTF-8 characters only.
        kort.pop_back();
        while (!kort.empty() && (static_cast<unsigned char>(kort.back()) & 0xC0) == 0x80) kort.pop_back();
        if (!kort.empty() && static_cast<unsigned char>(kort.back()) >= 0xC0) kort.pop_back();
    }
    while (!kort.empty() && kort.back() == ' ') kort.pop_back();
    return kort + Ellips;
}

int Rader_Per_Sida(const Sidmall& mall)
{
    // Room for two lines of headings, and below for the footer's line and a gap.
    return std::max(1, (mall.hojd - Tabelltopp - 5 * mall.radhojd) / mall.radhojd);
}

void Rita_Sidhuvud(Rityta& yta, const std::string& namn, const std::string& fil, const Sidmall& mall)
{
    const std::string filnamn = Kortad(fil, mall.bredd - mall.textbredd(namn) - Kolumnmellanrum, mall);
    Rita_Sidhuvud(yta, Sidhuvud{namn, filnamn}, mall.bredd, mall.textbredd);
}

void Rita_Sammanstallning(Rityta& yta, const Kabelprojekt& projekt, int forsta, int antal, const Sidmall& mall)
{
    const std::vector<Sammanfattningskolumn> kolumner = Sammanstallningens_Kolumner(projekt);
    const std::vector<int> b = Kolumnbredder(projekt, kolumner, mall);
    const Listtrad trad(projekt);
    const std::vector<int> ordning = trad.ordning();
    const auto rad = [&](int y, int indrag, const auto& text) {
        int x = 0;
        for (std::size_t k = 0; k < kolumner.size(); ++k) {
            const int in = k == 0 ? indrag : 0;
            const std::string t = Kortad(text(k), b[k] - Kolumnmellanrum - in, mall);
            if (!t.empty()) {
                yta.Satt_Position({x + in, y});
                yta.Skriv_Rad(t);
            }
            x += b[k];
        }
    };
    std::size_t rubrikhojd = 1;
    int x = 0;
    for (std::size_t k = 0; k < kolumner.size(); ++k) {
        const std::vector<std::string> rader = rubrikrader(kolumner[k].rubrik, b[k] - Kolumnmellanrum, mall);
        rubrikhojd = std::max(rubrikhojd, rader.size());
        for (std::size_t i = 0; i < rader.size(); ++i) {
            yta.Satt_Position({x, Tabelltopp + static_cast<int>(i) * mall.radhojd});
            yta.Skriv_Rad(Kortad(rader[i], b[k] - Kolumnmellanrum, mall));
        }
        x += b[k];
    }
    const int linje = Tabelltopp + static_cast<int>(rubrikhojd) * mall.radhojd + 20;
    yta.Linje({0, linje}, {mall.bredd, linje});
    for (int i = 0; i < antal; ++i) {
        const int nr = ordning[static_cast<std::size_t>(forsta + i)];
        const Projektrad& r = projekt.rad(nr);
        rad(linje + 40 + i * mall.radhojd, Indrag * trad.djup(nr),
            [&](std::size_t k) { return radtext(kolumner[k], k, r); });
    }
}

}  // namespace dim
