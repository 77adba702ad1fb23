// The summary page on the recording surface: the head, the columns as wide as their texts,
// headings broken before any text is cut, and a cut only where the page is too narrow, in
// the widest column alone while the others need all their room.
#include "document/Kabelprojekt.h"
#include "document/Listtrad.h"
#include "document/Sammanstallningssida.h"
#include "report/Inspelning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace dim::test {
namespace {

const char* const Lista =
    "Beteckning;Sida;Area eller inställning;Skydd;Kabeltyp;Material;Isolering;Parallella;Förläggning;Längd\n"
    "Matning;ström;95;;Enledare triangel;Al/Al;PEX/EPR;2;DirLuft14;120\n"
    "G;area;63;Gemensam säkring;;;;;Mark1;\n";

// 100 twips a character, whatever the character.
Sidmall mall(int bredd)
{
    Sidmall m;
    m.bredd = bredd;
    m.hojd = 15000;
    m.radhojd = 200;
    m.textbredd = [](const std::string& t) {
        return 100 * static_cast<int>(std::count_if(t.begin(), t.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    };
    return m;
}

Kabelprojekt oppnat()
{
    Kabelprojekt p;
    std::string fel;
    EXPECT_TRUE(p.las(Lista, fel)) << fel;
    return p;
}

// The texts printed at one height, left to right.
std::vector<std::string> pa(const Inspelning& y, int hojd)
{
    std::vector<std::pair<int, std::string>> ut;
    for (const Ritoperation& op : y.operationer())
        if (op.slag == Ritoperation::Slag::Text && op.a.y == hojd) ut.emplace_back(op.a.x, op.text);
    std::sort(ut.begin(), ut.end());
    std::vector<std::string> texter;
    for (auto& [x, t] : ut) texter.push_back(t);
    return texter;
}

TEST(Sammanstallningssida, HuvudetNamnetTillVansterOchFilenTillHoger)
{
    Inspelning y;
    Rita_Sidhuvud(y, "Sammanställning", "Anläggning.csv", mall(9000));
    ASSERT_EQ(y.rader(), (std::vector<std::string>{"Sammanställning", "Anläggning.csv"}));
    const Ritoperation& fil = y.operationer()[3];
    EXPECT_EQ(fil.a.x, 9000 - 1400) << "its end at the right margin";
    EXPECT_LT(fil.a.y, 0) << "above the margin, where the circuit pages have their head";
}

TEST(Sammanstallningssida, KolumnernaSaBredaSomSinaTexterOchIngenKortasMedPlats)
{
    const Kabelprojekt p = oppnat();
    const std::vector<Sammanfattningskolumn> k = Sammanstallningens_Kolumner(p);
    ASSERT_GE(k.size(), 5u);
    const std::vector<int> bredd = Kolumnbredder(p, k, mall(40000));
    // "Kabel": the longest of its texts, the first row's, and the gap.
    const std::string kabel = k[1].text(p.rad(0));
    EXPECT_EQ(bredd[1], mall(0).textbredd(kabel) + 120);
    EXPECT_EQ(bredd[0], mall(0).textbredd("Beteckning") + 120) << "the heading is the widest text";

    Inspelning y;
    Rita_Sammanstallning(y, p, 0, p.antal(), mall(40000));
    for (const std::string& t : y.rader()) EXPECT_EQ(t.find("\u2026"), std::string::npos) << t;
}

// The first row's cable as drawn, line by line, in a column beginning at x.
std::vector<std::pair<int, std::string>> kabelrader(const Inspelning& y, int x)
{
    std::vector<std::pair<int, std::string>> ut;
    for (const Ritoperation& op : y.operationer())
        if (op.slag == Ritoperation::Slag::Text && op.a.x == x && op.a.y > 300) ut.emplace_back(op.a.y, op.text);
    std::sort(ut.begin(), ut.end());
    return ut;
}

// A page too narrow: the headings break at their blanks, and where their words do not fit
// beside the texts the widest column gives up room for them, never a heading's word broken.
// Narrower than the texts: the widest column gives up room, down to where the others are, its
// text going on on a further line of its row, at its blanks; nothing is cut. Narrower than the
// longest words, a text's word breaks between its characters.
TEST(Sammanstallningssida, SmalSidaBryterRubrikerForstSedanDenBredasteTextenVidBlanker)
{
    const Kabelprojekt p = oppnat();
    const std::vector<Sammanfattningskolumn> k = Sammanstallningens_Kolumner(p);
    const Sidmall hel = mall(40000);
    std::vector<int> full = Kolumnbredder(p, k, hel);
    long summa = 0;
    for (int b : full) summa += b;
    const int smal = static_cast<int>(summa) - 1500;
    EXPECT_EQ(Tabellens_Brytning(p, k, mall(smal)), Brytning::Blanker);
    const std::vector<int> bredd = Kolumnbredder(p, k, mall(smal));
    long ny = 0;
    for (int b : bredd) ny += b;
    EXPECT_LE(ny, smal);
    EXPECT_LT(bredd[1], full[1]) << "the cable's column, the widest, gives up room for the headings' words";
    for (std::size_t i = 0; i < k.size(); ++i)
        EXPECT_GE(bredd[i], Ordbredder(p, k, hel)[i]) << k[i].rubrik << ": no word broken";
    Inspelning y;
    Rita_Sammanstallning(y, p, 0, p.antal(), mall(smal));
    const std::vector<std::string> rubriker = pa(y, 100);
    EXPECT_NE(std::find(rubriker.begin(), rubriker.end(), "Δu"), rubriker.end());
    EXPECT_EQ(pa(y, 300).front(), "totalt") << "the second line of \"Δu totalt %\"";
    for (const std::string& t : y.rader()) EXPECT_EQ(t.find("\u2026"), std::string::npos) << t;
    EXPECT_NE(std::find(y.rader().begin(), y.rader().end(), "Matning"), y.rader().end());

    long texter = 0;
    for (int b : Innehallsbredder(p, k, hel)) texter += b;
    const int vidBlanker = static_cast<int>(texter) - 500;
    EXPECT_EQ(Tabellens_Brytning(p, k, mall(vidBlanker)), Brytning::Blanker);
    const std::vector<int> blank = Kolumnbredder(p, k, mall(vidBlanker));
    long sb = 0;
    for (int b : blank) sb += b;
    EXPECT_LE(sb, vidBlanker);
    EXPECT_LT(blank[1], full[1]) << "the cable's column, the widest, gives up room";
    Inspelning v;
    Rita_Sammanstallning(v, p, 0, p.antal(), mall(vidBlanker));
    const std::string kabel = k[1].text(p.rad(0));
    const auto rader = kabelrader(v, blank[0]);
    ASSERT_GE(rader.size(), 2u);
    std::string fogat = rader[0].second;
    std::size_t n = 1;
    for (; n < rader.size() && fogat != kabel; ++n) {
        fogat += " " + rader[n].second;
        EXPECT_EQ(rader[n].first - rader[n - 1].first, 200) << "each line one below";
    }
    EXPECT_EQ(fogat, kabel) << "the first row's cable, broken at its blanks";
    EXPECT_GE(n, 2u);
    for (const std::string& t : v.rader()) EXPECT_EQ(t.find("\u2026"), std::string::npos) << t;

    long ord = 0;
    for (int b : Ordbredder(p, k, hel)) ord += b;
    const int smalare = static_cast<int>(ord) - 300;
    EXPECT_EQ(Tabellens_Brytning(p, k, mall(smalare)), Brytning::Tecken);
    const std::vector<int> smala = Kolumnbredder(p, k, mall(smalare));
    long sm = 0;
    for (int b : smala) sm += b;
    EXPECT_LE(sm, smalare);
    Inspelning z;
    Rita_Sammanstallning(z, p, 0, p.antal(), mall(smalare));
    std::string ritat;
    for (const auto& [hojd, t] : kabelrader(z, smala[0])) ritat += t;
    std::string utan = kabel;
    utan.erase(std::remove(utan.begin(), utan.end(), ' '), utan.end());
    std::string ritatUtan = ritat;
    ritatUtan.erase(std::remove(ritatUtan.begin(), ritatUtan.end(), ' '), ritatUtan.end());
    EXPECT_EQ(ritatUtan.substr(0, utan.size()), utan) << "the cable whole, a word broken between its characters";
    for (const std::string& t : z.rader()) EXPECT_EQ(t.find("\u2026"), std::string::npos) << t;
}

// The page is the installation's tree: each row followed by the rows it feeds, whatever the
// file's order, its name indented under its feeder's; the name's column has room for it.
TEST(Sammanstallningssida, TradetMedNamnenIndragnaUnderSinMatare)
{
    Kabelprojekt p;
    std::string fel;
    ASSERT_TRUE(p.las("Beteckning;Matas från;Längd\n"
                      "Grupp 1;UC1;10\n"
                      "UC1;Servis;20\n"
                      "Servis;;30\n"
                      "Grupp 2;Servis;40\n",
                      fel))
        << fel;
    const std::vector<int> bredd = Kolumnbredder(p, Sammanstallningens_Kolumner(p), mall(40000));
    EXPECT_EQ(bredd[0], 400 + mall(0).textbredd("Grupp 1") + 120) << "the deepest name with its indent";
    Inspelning y;
    Rita_Sammanstallning(y, p, 0, p.antal(), mall(40000));
    std::vector<std::pair<std::string, int>> namn;
    for (const Ritoperation& op : y.operationer())
        if (op.slag == Ritoperation::Slag::Text && op.a.x < bredd[0] && op.a.y > 300)
            namn.emplace_back(op.text, op.a.x);
    EXPECT_EQ(namn, (std::vector<std::pair<std::string, int>>{
                        {"Servis", 0}, {"UC1", 200}, {"Grupp 1", 400}, {"Grupp 2", 200}}));

    // The second page begins where the first ended in the tree.
    Inspelning andra;
    Rita_Sammanstallning(andra, p, 2, 2, mall(40000));
    const std::vector<std::string> rader = andra.rader();
    EXPECT_NE(std::find(rader.begin(), rader.end(), "Grupp 1"), rader.end());
    EXPECT_NE(std::find(rader.begin(), rader.end(), "Grupp 2"), rader.end());
    EXPECT_EQ(std::find(rader.begin(), rader.end(), "UC1"), rader.end());
}

std::string utanBlanker(std::string s)
{
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// The README's installation on a page as wide as A4's inside the circuit pages' margins: each
// column's texts, its heading's and its cells' in the tree's order, stand whole in it, broken
// onto lines but nothing cut or left out, and no line reaches past its column or the margin.
// On a short page every row stands on exactly one of the pages.
TEST(Sammanstallningssida, ExempelanlaggningenHelaTexterInnanforMarginalen)
{
    Kabelprojekt p;
    std::string fel;
    ASSERT_TRUE(p.oppna(std::string(DIM_KALLKATALOG) + "/examples/anlaggning.csv", fel)) << fel;
    const Sidmall m = mall(11906 - 2000);
    const std::vector<Sammanfattningskolumn> k = Sammanstallningens_Kolumner(p);
    ASSERT_GE(k.size(), 10u);
    const std::vector<int> bredd = Kolumnbredder(p, k, m);
    std::vector<int> borjan{0};
    for (int b : bredd) borjan.push_back(borjan.back() + b);
    ASSERT_LE(borjan.back(), m.bredd);

    Inspelning y;
    Rita_Sammanstallning(y, p, 0, p.antal(), m);
    std::vector<std::vector<std::pair<int, std::string>>> kolumn(k.size());
    for (const Ritoperation& op : y.operationer()) {
        if (op.slag != Ritoperation::Slag::Text) continue;
        EXPECT_LE(op.a.x + m.textbredd(op.text), m.bredd) << op.text;
        const auto i =
            static_cast<std::size_t>(std::upper_bound(borjan.begin(), borjan.end(), op.a.x) - borjan.begin() - 1);
        ASSERT_LT(i, k.size()) << op.text;
        EXPECT_LE(op.a.x + m.textbredd(op.text), borjan[i + 1] - 120) << op.text << " within its column";
        kolumn[i].emplace_back(op.a.y, op.text);
    }
    const Listtrad trad(p);
    bool bruten = false;
    for (std::size_t i = 0; i < k.size(); ++i) {
        std::stable_sort(kolumn[i].begin(), kolumn[i].end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::string ritat;
        for (const auto& [yy, t] : kolumn[i]) ritat += t;
        std::string hela = k[i].rubrik;
        for (int nr : trad.ordning()) hela += k[i].text(p.rad(nr));
        EXPECT_EQ(utanBlanker(ritat), utanBlanker(hela)) << k[i].rubrik;
        bruten |= kolumn[i].size() > static_cast<std::size_t>(p.antal()) + 1;
    }
    EXPECT_TRUE(bruten) << "at this width some text needs a further line";

    Sidmall kort = m;
    kort.hojd = 2600;
    const std::vector<int> starter = Sammanstallningens_Sidstarter(p, kort);
    ASSERT_GT(starter.size(), 1u);
    std::string namn;
    for (std::size_t s = 0; s < starter.size(); ++s) {
        const int slut = s + 1 < starter.size() ? starter[s + 1] : p.antal();
        ASSERT_LT(starter[s], slut);
        Inspelning sida;
        Rita_Sammanstallning(sida, p, starter[s], slut - starter[s], kort);
        for (const Ritoperation& op : sida.operationer())
            if (op.slag == Ritoperation::Slag::Text && op.a.x < bredd[0] && op.a.y > 100 && op.text != "Beteckning")
                namn += op.text;
    }
    std::string vantat;
    for (int nr : trad.ordning()) vantat += p.rad(nr).Beteckning;
    EXPECT_EQ(utanBlanker(namn), utanBlanker(vantat)) << "each name once, in the tree's order";
}

// The example installation at every width from one that holds its texts on one line down to
// the narrowest that breaks no word, a number with its unit one word: no cell's line ends in a number whose unit opens the next
// ("Selektivt upp till 450" over "A"), and no line begins with a unit.
TEST(Sammanstallningssida, EttTalSkiljsAldrigFranSinEnhet)
{
    Kabelprojekt p;
    std::string fel;
    ASSERT_TRUE(p.oppna(std::string(DIM_KALLKATALOG) + "/examples/anlaggning.csv", fel)) << fel;
    const std::vector<Sammanfattningskolumn> k = Sammanstallningens_Kolumner(p);
    long texter = 0;
    for (int b : Innehallsbredder(p, k, mall(40000))) texter += b;
    const std::set<std::string> enheter = {"A", "A/kabel", "mm²", "%", "m", "kA"};
    const auto forstaOrdet = [](const std::string& t) { return t.substr(0, t.find(' ')); };
    int brutna = 0;
    for (int bredd = static_cast<int>(texter); Tabellens_Brytning(p, k, mall(bredd)) != Brytning::Tecken;
         bredd -= 100) {
        SCOPED_TRACE(bredd);
        Inspelning y;
        Rita_Sammanstallning(y, p, 0, p.antal(), mall(bredd));
        // Each column's lines by their place; a cell's next line is one line height below.
        std::map<std::pair<int, int>, std::string> rad;
        for (const Ritoperation& op : y.operationer())
            if (op.slag == Ritoperation::Slag::Text) rad[{op.a.x, op.a.y}] = op.text;
        for (const auto& [plats, text] : rad) {
            EXPECT_EQ(text.front() == ' ', false) << text;
            const auto nasta = rad.find({plats.first, plats.second + 200});
            if (nasta == rad.end()) continue;
            ++brutna;
            EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(text.back())) &&
                         enheter.contains(forstaOrdet(nasta->second)))
                << text << " / " << nasta->second;
        }
    }
    EXPECT_GT(brutna, 0) << "no text broken at these widths";
}

// The example installation's headings ("Brytförmåga", "Spänningsfall", "Selektivitet" over
// texts of two letters) as drawn at each width down to the narrowest that holds every
// heading's longest word: each broken at its blanks only, its lines joined by one blank the
// heading itself, within its column; the columns with wide texts give up the room.
TEST(Sammanstallningssida, IngenRubriksOrdBrytsMedanSidanRymmerDem)
{
    Kabelprojekt p;
    std::string fel;
    ASSERT_TRUE(p.oppna(std::string(DIM_KALLKATALOG) + "/examples/anlaggning.csv", fel)) << fel;
    const std::vector<Sammanfattningskolumn> k = Sammanstallningens_Kolumner(p);
    const auto har = [&k](const char* rubrik) {
        return std::any_of(k.begin(), k.end(), [&](const Sammanfattningskolumn& c) { return c.rubrik == rubrik; });
    };
    ASSERT_TRUE(har("Brytförmåga") && har("Selektivitet"));
    const Sidmall hel = mall(40000);
    const auto summa = [](const std::vector<int>& b) {
        long s = 0;
        for (int x : b) s += x;
        return static_cast<int>(s);
    };
    const std::vector<int> innehall = Innehallsbredder(p, k, hel);
    int rubrikord = 0;       // every heading's longest word and the gap
    int texterOchOrden = 0;  // each column's texts on one line or its heading's longest word
    for (std::size_t i = 0; i < k.size(); ++i) {
        const std::string& r = k[i].rubrik;
        int ord = 0;
        std::size_t start = 0;
        for (std::size_t blank; (blank = r.find(' ', start)) != std::string::npos; start = blank + 1)
            ord = std::max(ord, hel.textbredd(r.substr(start, blank - start)));
        ord = std::max(ord, hel.textbredd(r.substr(start))) + 120;
        rubrikord += ord;
        texterOchOrden += std::max(innehall[i], ord);
    }
    const int texter = summa(innehall);
    const int ord = summa(Ordbredder(p, k, hel));
    ASSERT_LT(texter, texterOchOrden);
    ASSERT_LT(rubrikord, ord);
    struct Fall {
        const char* namn;
        int bredd;
        Brytning brytning;
    };
    const Fall fall[] = {
        {"wide", 40000, Brytning::Ingen},
        // The texts fit on one line, the headings' words beside them do not.
        {"texts on one line", (texter + texterOchOrden) / 2, Brytning::Blanker},
        {"texts at their blanks", ord, Brytning::Blanker},
        {"texts' words broken", rubrikord, Brytning::Tecken},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        const Sidmall m = mall(f.bredd);
        EXPECT_EQ(Tabellens_Brytning(p, k, m), f.brytning);
        const std::vector<int> bredd = Kolumnbredder(p, k, m);
        EXPECT_LE(summa(bredd), f.bredd);
        Inspelning y;
        Rita_Sammanstallning(y, p, 0, p.antal(), m);
        // The headings: what is drawn before the line under them.
        std::vector<std::vector<std::pair<int, std::string>>> rubrik(k.size());
        for (const Ritoperation& op : y.operationer()) {
            if (op.slag == Ritoperation::Slag::Linje) break;
            if (op.slag != Ritoperation::Slag::Text) continue;
            int x = 0;
            std::size_t i = 0;
            while (i + 1 < bredd.size() && x + bredd[i] <= op.a.x) x += bredd[i++];
            EXPECT_LE(op.a.x + m.textbredd(op.text), x + bredd[i] - 120) << op.text << " within its column";
            rubrik[i].emplace_back(op.a.y, op.text);
        }
        for (std::size_t i = 0; i < k.size(); ++i) {
            std::sort(rubrik[i].begin(), rubrik[i].end());
            std::string fogat;
            for (const auto& [hojd, t] : rubrik[i]) fogat += (fogat.empty() ? "" : " ") + t;
            EXPECT_EQ(fogat, k[i].rubrik);
        }
    }
}

}  // namespace
}  // namespace dim::test
