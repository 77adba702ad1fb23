// The summary page on the recording surface: the head, the columns as wide as their texts,
// headings broken before any text is cut, and a cut only where the page is too narrow, in
// the widest column alone while the others need all their room.
#include "document/Kabelprojekt.h"
#include "document/Sammanstallningssida.h"
#include "report/Inspelning.h"

#include <gtest/gtest.h>

#include <algorithm>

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

// A page too narrow: the headings break at their blanks first; then only the widest column
// gives up room, down to where the others are, and its text ends in "…".
TEST(Sammanstallningssida, SmalSidaBryterRubrikerOchKortarBaraDenBredaste)
{
    const Kabelprojekt p = oppnat();
    const std::vector<Sammanfattningskolumn> k = Sammanstallningens_Kolumner(p);
    const Sidmall hel = mall(40000);
    std::vector<int> full = Kolumnbredder(p, k, hel);
    long summa = 0;
    for (int b : full) summa += b;
    const int smal = static_cast<int>(summa) - 1500;
    const std::vector<int> bredd = Kolumnbredder(p, k, mall(smal));
    long ny = 0;
    for (int b : bredd) ny += b;
    EXPECT_LE(ny, smal);
    EXPECT_LT(bredd[1], full[1]) << "the cable's column gives up room";
    EXPECT_EQ(bredd[0], full[0]) << "the name keeps all it needs";

    Inspelning y;
    Rita_Sammanstallning(y, p, 0, p.antal(), mall(smal));
    const std::vector<std::string> rubriker = pa(y, 100);
    EXPECT_NE(std::find(rubriker.begin(), rubriker.end(), "Skyddets"), rubriker.end());
    EXPECT_EQ(pa(y, 300).front(), "inställning") << "the heading's second line";
    const std::vector<std::string> texter = y.rader();
    bool kortad = false;
    for (const std::string& t : texter) kortad |= t.size() > 3 && t.compare(t.size() - 3, 3, "\u2026") == 0;
    EXPECT_TRUE(kortad);
    EXPECT_NE(std::find(texter.begin(), texter.end(), "Matning"), texter.end());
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

}  // namespace
}  // namespace dim::test
