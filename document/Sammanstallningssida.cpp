/*
 * Lays out the summary table for print: it picks the columns, fits their widths to the page,
 * breaks the cells into lines and divides the rows into pages in the tree's order. Widths come
 * from measured needs, going from unbroken texts to words cut apart only as the page forces it.
 * Counting lines, finding page starts and drawing each build the table anew, so they agree only
 * when given the same project and page measures. A page start is a position in the tree's order,
 * not a row's index in the project.
 */
#include "document/Sammanstallningssida.h"

#include "document/Felsida.h"
#include "document/Kabelprojekt.h"
#include "document/Listtrad.h"
#include "report/Sidhuvud.h"

#include <algorithm>
#include <limits>

namespace dim {
namespace {

// Twips from the margin's top: the table just below it.
constexpr int Tabelltopp = 100;
// Part of every column's width, so it is taken off again wherever a text is broken to fit.
constexpr int Kolumnmellanrum = 120;
// A row's name stands this far in from its feeder's.
constexpr int Indrag = 200;
// Measuring and breaking must use the same break points, or a width found for the longest word
// would not hold it.
constexpr Brytpunkter Tabellbrytning = Brytpunkter::Tal_Med_Enhet;

int summa(const std::vector<int>& bredder)
{
    long s = 0;
    for (int b : bredder) s += b;
    return static_cast<int>(std::min<long>(s, std::numeric_limits<int>::max()));
}

// The widest word of a text, a number with its unit: the least it takes broken at its blanks.
int langstaOrdet(const std::string& text, const Sidmall& mall)
{
    int b = 0;
    for (const std::string& ord : Brytbara_Delar(text, Tabellbrytning)) b = std::max(b, mall.textbredd(ord));
    return b;
}

int langstaOrd(const std::string& rubrik, const Sidmall& mall) { return langstaOrdet(rubrik, mall) + Kolumnmellanrum; }

// The one width for every column wider than it that makes the whole fit, no column narrower
// than its floor.
std::vector<int> delat(std::vector<int> ut, const std::vector<int>& golv, int bredd)
{
    // The floor wins over the cap, and a column already under the cap keeps its width.
    const auto med = [&](int tak) {
        std::vector<int> b = ut;
        for (std::size_t k = 0; k < b.size(); ++k) b[k] = std::max(golv[k], std::min(b[k], tak));
        return b;
    };
    // Searches for the largest cap that fits. Widths 500, 300 and 100 with floors of 50 in a room
    // of 600 give the cap 250, since 250 + 250 + 100 is 600 and a cap of 251 gives 602. If not
    // even the floors fit, the cap ends at 0 and the result is wider than the room.
    int lag = 0;
    // There must be at least one column here; Kolumnbredder returns before this when there is
    // none.
    int hog = *std::max_element(ut.begin(), ut.end());
    while (lag < hog) {
        // Rounded up, since with lag and hog one apart a middle rounded down would equal lag and
        // the search would not end.
        const int mitt = lag + (hog - lag + 1) / 2;
        if (summa(med(mitt)) <= bredd)
            lag = mitt;
        else
            hog = mitt - 1;
    }
    return med(lag);
}

// A cell's text in lines no wider than the room it has; nothing where it is empty.
std::vector<std::string> cellrader(const std::string& text, int bredd, const Sidmall& mall)
{
    if (text.empty()) return {};
    // A deep indent can use up a narrowed first column, so the room may come out as zero or less.
    return Radbruten(text, std::max(1, bredd), mall, Tabellbrytning);
}

// nr is the column's index in the table; 1 is the cable, because Sammanstallningens_Kolumner keeps
// the first three columns whether filled or not.
std::string radtext(const Sammanfattningskolumn& k, std::size_t nr, const Projektrad& rad)
{
    // A row that could not be read says so where its results would stand.
    if (nr == 1 && !rad.felet().empty()) return "Fel i raden";
    return k.text(rad);
}

// The table's columns and widths on the page, with its tree.
struct Tabell {
    std::vector<Sammanfattningskolumn> kolumner;
    std::vector<int> bredd;
    Listtrad trad;
    int rubrikrader = 1;
};

Tabell tabell(const Kabelprojekt& projekt, const Sidmall& mall)
{
    Tabell t{Sammanstallningens_Kolumner(projekt), {}, Listtrad(projekt)};
    t.bredd = Kolumnbredder(projekt, t.kolumner, mall);
    // The widths must be set before this, since the headings' line count follows from them. The
    // tallest heading decides for all.
    for (std::size_t k = 0; k < t.kolumner.size(); ++k)
        t.rubrikrader =
            std::max(t.rubrikrader,
                     static_cast<int>(
                         Radbruten(t.kolumner[k].rubrik, t.bredd[k] - Kolumnmellanrum, mall, Tabellbrytning).size()));
    return t;
}

// The lines a row takes: those of its tallest cell.
int radensHojd(const Tabell& t, const Projektrad& r, int djup, const Sidmall& mall)
{
    // A blank row still takes one line. Rita_Sammanstallning counts the same way, and the two must
    // stay alike for the rows to end where the page starts assume.
    int hojd = 1;
    for (std::size_t k = 0; k < t.kolumner.size(); ++k) {
        const int in = k == 0 ? Indrag * djup : 0;
        hojd = std::max(
            hojd,
            static_cast<int>(cellrader(radtext(t.kolumner[k], k, r), t.bredd[k] - Kolumnmellanrum - in, mall).size()));
    }
    return hojd;
}

}  // namespace

std::vector<Sammanfattningskolumn> Sammanstallningens_Kolumner(const Kabelprojekt& projekt)
{
    std::vector<Sammanfattningskolumn> ut;
    for (Sammanfattningskolumn& k : Sammanfattning(projekt)) {
        const bool ifylld = std::any_of(projekt.rader().begin(), projekt.rader().end(),
                                        [&](const Projektrad& r) { return !k.text(r).empty(); });
        // The first three columns stay even when empty, so a project without rows still gets a
        // table of three. A later column is dropped when no row has a text in it.
        if (ut.size() < 3 || ifylld) ut.push_back(std::move(k));
    }
    return ut;
}

namespace {

// Each column's widest row by a measure of its texts, indented in the first column, and the
// gap; the heading counts where it is given the measure too.
template <class Matt>
std::vector<int> bredder(const Kabelprojekt& projekt, const std::vector<Sammanfattningskolumn>& kolumner,
                         bool medRubrik, Matt matt)
{
    const Listtrad trad(projekt);
    std::vector<int> ut;
    for (std::size_t k = 0; k < kolumner.size(); ++k) {
        int b = medRubrik ? matt(kolumner[k].rubrik) : 0;
        // The indent counts as part of the name's width: a row two levels down needs 400 twips
        // more than its text.
        for (int i = 0; i < projekt.antal(); ++i)
            b = std::max(b, (k == 0 ? Indrag * trad.djup(i) : 0) + matt(radtext(kolumner[k], k, projekt.rad(i))));
        ut.push_back(b + Kolumnmellanrum);
    }
    return ut;
}

}  // namespace

std::vector<int> Innehallsbredder(const Kabelprojekt& projekt, const std::vector<Sammanfattningskolumn>& kolumner,
                                  const Sidmall& mall)
{
    return bredder(projekt, kolumner, false, [&](const std::string& t) { return mall.textbredd(t); });
}

std::vector<int> Ordbredder(const Kabelprojekt& projekt, const std::vector<Sammanfattningskolumn>& kolumner,
                            const Sidmall& mall)
{
    return bredder(projekt, kolumner, true, [&](const std::string& t) { return langstaOrdet(t, mall); });
}

namespace {

// What the columns need at each degree of breaking, with the gap included: innehall for whole cell
// texts, hela for whole headings too, ord with the headings broken at blanks, and golv with the
// cells broken there as well.
struct Behov {
    std::vector<int> innehall, hela, ord, golv;
    std::vector<int> rubrikord;  // each heading's longest word and the gap
};

Behov behov(const Kabelprojekt& projekt, const std::vector<Sammanfattningskolumn>& kolumner, const Sidmall& mall)
{
    Behov b{Innehallsbredder(projekt, kolumner, mall), {}, {}, Ordbredder(projekt, kolumner, mall), {}};
    b.hela = b.ord = b.innehall;
    for (std::size_t k = 0; k < kolumner.size(); ++k) {
        b.rubrikord.push_back(langstaOrd(kolumner[k].rubrik, mall));
        b.hela[k] = std::max(b.innehall[k], mall.textbredd(kolumner[k].rubrik) + Kolumnmellanrum);
        b.ord[k] = std::max(b.innehall[k], b.rubrikord[k]);
    }
    return b;
}

// Tries the needs from the widest down and takes the first that fits. With sums of 9000, 8000 and
// 6000 on a page of 7000 the answer is Blanker.
Brytning brytning(const Behov& b, int bredd)
{
    if (summa(b.hela) <= bredd) return Brytning::Ingen;
    if (summa(b.ord) <= bredd) return Brytning::Rubrikernas_Blanker;
    if (summa(b.golv) <= bredd) return Brytning::Blanker;
    return Brytning::Tecken;
}

}  // namespace

Brytning Tabellens_Brytning(const Kabelprojekt& projekt, const std::vector<Sammanfattningskolumn>& kolumner,
                            const Sidmall& mall)
{
    return brytning(behov(projekt, kolumner, mall), mall.bredd);
}

std::vector<int> Kolumnbredder(const Kabelprojekt& projekt, const std::vector<Sammanfattningskolumn>& kolumner,
                               const Sidmall& mall)
{
    if (kolumner.empty()) return {};
    const Behov b = behov(projekt, kolumner, mall);
    switch (brytning(b, mall.bredd)) {
    case Brytning::Ingen: return b.hela;
    case Brytning::Rubrikernas_Blanker: return b.ord;
    // Only columns wider than the common cap shrink, and none below its longest word, so words
    // stay whole.
    case Brytning::Blanker: return delat(b.ord, b.golv, mall.bredd);
    case Brytning::Tecken: break;
    }
    // The texts' words break before the headings' do, while the page holds the headings' words.
    if (summa(b.rubrikord) > mall.bredd)
        return delat(b.innehall, std::vector<int>(b.innehall.size(), Kolumnmellanrum + 1), mall.bredd);
    return delat(b.ord, b.rubrikord, mall.bredd);
}

int Tabellens_Rader(const Kabelprojekt& projekt, const Sidmall& mall)
{
    const Tabell t = tabell(projekt, mall);
    int rader = t.rubrikrader;
    // Rows go in the file's order, as the sum is the same in any order.
    for (int i = 0; i < projekt.antal(); ++i) rader += radensHojd(t, projekt.rad(i), t.trad.djup(i), mall);
    return rader;
}

std::string Kortad(const std::string& text, int bredd, const Sidmall& mall)
{
    if (mall.textbredd(text) <= bredd) return text;
    static const std::string Ellips = "\u2026";
    std::string kort = text;
    // When not even one character fits beside it, the ellipsis is returned alone, even if it is
    // wider than bredd.
    while (!kort.empty() && mall.textbredd(kort + Ellips) > bredd) {
        // Whole UTF-8 characters only.
        kort.pop_back();
        while (!kort.empty() && (static_cast<unsigned char>(kort.back()) & 0xC0) == 0x80) kort.pop_back();
        if (!kort.empty() && static_cast<unsigned char>(kort.back()) >= 0xC0) kort.pop_back();
    }
    while (!kort.empty() && kort.back() == ' ') kort.pop_back();
    return kort + Ellips;
}

std::vector<int> Sammanstallningens_Sidstarter(const Kabelprojekt& projekt, const Sidmall& mall)
{
    const Tabell t = tabell(projekt, mall);
    // Room below the headings, and for the footer's line and a gap.
    const int plats = std::max(1, (mall.hojd - Tabelltopp - (t.rubrikrader + 3) * mall.radhojd) / mall.radhojd);
    // The first page is there even for an empty list.
    std::vector<int> ut{0};
    int anvant = 0;
    const std::vector<int> ordning = t.trad.ordning();
    for (std::size_t i = 0; i < ordning.size(); ++i) {
        const int rader = radensHojd(t, projekt.rad(ordning[i]), t.trad.djup(ordning[i]), mall);
        // A row is not split between pages. With room for 10 lines and rows of 4 lines each, the
        // third starts a new page. The test of anvant lets a row taller than the page start on a
        // fresh one without leaving an empty page before it.
        if (anvant > 0 && anvant + rader > plats) {
            ut.push_back(static_cast<int>(i));
            anvant = 0;
        }
        anvant += rader;
    }
    return ut;
}

void Rita_Sidhuvud(Rityta& yta, const std::string& namn, const std::string& fil, const Sidmall& mall)
{
    // The name keeps its full width and the file name is shortened to what is left after the gap.
    const std::string filnamn = Kortad(fil, mall.bredd - mall.textbredd(namn) - Kolumnmellanrum, mall);
    // This is the overload that takes a Sidhuvud, not a call to itself.
    Rita_Sidhuvud(yta, Sidhuvud{namn, filnamn}, mall.bredd, mall.textbredd);
}

// The rows forsta to forsta + antal - 1 must lie within the tree's order, as the index is not
// checked. The headings are drawn again on each call.
void Rita_Sammanstallning(Rityta& yta, const Kabelprojekt& projekt, int forsta, int antal, const Sidmall& mall)
{
    const Tabell t = tabell(projekt, mall);
    const std::vector<int> ordning = t.trad.ordning();
    const auto skriv = [&](int x, int y, const std::vector<std::string>& rader) {
        for (std::size_t i = 0; i < rader.size(); ++i) {
            // An empty line is not written but keeps its height, since y is worked out from the
            // line's number.
            if (rader[i].empty()) continue;
            yta.Satt_Position({x, y + static_cast<int>(i) * mall.radhojd});
            yta.Skriv_Rad(rader[i]);
        }
    };
    int x = 0;
    for (std::size_t k = 0; k < t.kolumner.size(); ++k) {
        skriv(x, Tabelltopp, Radbruten(t.kolumner[k].rubrik, t.bredd[k] - Kolumnmellanrum, mall, Tabellbrytning));
        x += t.bredd[k];
    }
    const int linje = Tabelltopp + t.rubrikrader * mall.radhojd + 20;
    yta.Linje({0, linje}, {mall.bredd, linje});
    int y = linje + 40;
    for (int i = 0; i < antal; ++i) {
        const int nr = ordning[static_cast<std::size_t>(forsta + i)];
        const Projektrad& r = projekt.rad(nr);
        const int indrag = Indrag * t.trad.djup(nr);
        int hojd = 1;
        x = 0;
        for (std::size_t k = 0; k < t.kolumner.size(); ++k) {
            const int in = k == 0 ? indrag : 0;
            const std::vector<std::string> rader =
                cellrader(radtext(t.kolumner[k], k, r), t.bredd[k] - Kolumnmellanrum - in, mall);
            // Only the text moves in with the indent; x still steps by the full column width, so
            // the other columns stay aligned.
            skriv(x + in, y, rader);
            hojd = std::max(hojd, static_cast<int>(rader.size()));
            x += t.bredd[k];
        }
        y += hojd * mall.radhojd;
    }
}

}  // namespace dim
