// The section on the other conditions: only with a length, after the installation sentence,
// with the notice's three lines reduced to one; every figure of the start-up case by hand.
#include "tests/report/Granskningsfall.h"
#include "report/Forlaggningsmening.h"
#include "conditions/Villkorsredovisning.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <regex>
#include <sstream>

namespace dim::test {
namespace {

class OvrigaVillkor : public Granskning {
protected:
    // The lines from the section's heading on.
    std::vector<std::string> sektion() const
    {
        const std::vector<std::string> r = rader();
        const auto it = std::find(r.begin(), r.end(), "ÖVRIGA VILLKOR");
        return {it, r.end()};
    }
    bool har(const std::string& rad) const
    {
        const std::vector<std::string> r = rader();
        return std::find(r.begin(), r.end(), rad) != r.end();
    }
    // The section as running text: a line broken for the page joined to its start again.
    std::string lopande() const
    {
        std::string ut;
        for (const std::string& rad : sektion()) {
            const std::size_t indrag = rad.find_first_not_of(' ');
            const bool fortsattning = indrag != std::string::npos && indrag >= 4;
            ut += (ut.empty() ? "" : fortsattning ? " " : "\n") + rad.substr(fortsattning ? indrag : 0);
        }
        return ut;
    }
};

TEST_F(OvrigaVillkor, UtanLangdSomForut)
{
    f.Ik1.setText("1000");
    granska();
    EXPECT_TRUE(sektion().empty());
    EXPECT_TRUE(har("Utlösningsvillkoret (att skyddet säkert löser ut vid en kortslutning)"));
    EXPECT_EQ(sista(), Forlaggningsmening(f.Las_Utfall())) << "the installation sentence ends the report";
}

// The start-up case (25/16 mm² Cu PVC, "Max säkr =  80 A") at 50 m from Ik1 1000 A:
//   u = (0,0225 · 50 / 25 · 0,8 + 0,00008 · 50 · 0,6) · 80 = 3,072 V, Δu = 1,34 %
//   Z0 = 218,5 / 1000 = 218,5 mΩ; z = √((0,0225/25 + 0,0225/16)² + 0,00016²) = 2,312 mΩ/m
//   I = 218,5 / (0,2185 + 0,1156) = 654 A; 80 A > 32 A: 5 s, Ia 440 A
//   t(654 A) on the line (440 A, 5 s)-(960 A, 0,4 s) = 1,386 s; 654² · 1,386 = 592 814 ≤
//   k²S² = 115² · 16² = 3 385 600
//   longest: Δu 4 % at 149,7 m, Ia at (218,5/440 − 0,2185) / 0,0023118 = 120,3 m
TEST_F(OvrigaVillkor, StartfalletRaknatForHand)
{
    f.Langd.setText("50");
    f.Ik1.setText("1000");
    granska();
    EXPECT_EQ(sektion(),
              (std::vector<std::string>{
                  "ÖVRIGA VILLKOR",
                  "Längd 50 m, 3-fas 400 V, cos φ 0,8 (förval), spänningsfall högst 4 % (förval)",
                  "Skydd gG 80 A, belastningsström Ib 80 A (skyddets värde), slutkrets för fast ansluten utrustning",
                  "Ik1 min vid kabelns början 1000 A",
                  "Överlastvillkoret: Uppfyllt",
                  "  Skyddet 80 A är det största som dimensioneringen tillåter",
                  "Utlösningsvillkoret: Uppfyllt",
                  // Lines longer than the page are broken, the rest indented under their start.
                  "  Z0 = 0,95 · 230 V / Ik1 min = 218,5 mΩ, z = 2,312 mΩ/m, z · L = 115,6 mΩ, Ik1 vid slutet med alla",
                  "      kablar 654 A",
                  "  fel vid kabelns slut: I = 0,95 · 230 V / (Z0 + z · L) = 218,5 V / (218,5 + 115,6) mΩ = 654 A i",
                  "      skyddet",
                  "  Minsta ström i skyddet 654 A (fel vid kabelns slut), Ia 440 A (5 s)",
                  "Kortslutningsvillkoret: Uppfyllt",
                  "  k 115/115, k²S² 3385600 A²s",
                  "  fel vid kabelns slut: I²t = 654² · 1,386 s = 592814 A²s",
                  "Spänningsfallsvillkoret: Uppfyllt",
                  "  u 3,07 V, Δu 1,34 % av 230 V",
                  "Största längd där utlösnings- och spänningsfallsvillkoren uppfylls: 120 m",
                  Villkorsantagande,
              }));
    const std::vector<std::string> r = rader();
    const auto notis =
        std::find(r.begin(), r.end(), "Övriga tre krav (utlösnings-, kortslutnings- och spänningsfallsvillkoren)");
    ASSERT_NE(notis, r.end());
    ASSERT_NE(notis + 1, r.end());
    EXPECT_EQ(*(notis + 1), "redovisas nedan under ÖVRIGA VILLKOR");
    EXPECT_FALSE(har("Utlösningsvillkoret (att skyddet säkert löser ut vid en kortslutning)"));
}

// 200 m: Δu 5,34 %; I 218,5 / (0,2185 + 0,4624) = 321 A < 440 A, so no short-circuit either.
TEST_F(OvrigaVillkor, EjUppfylltMedOrsak)
{
    f.Langd.setText("200");
    f.Ik1.setText("1000");
    granska();
    EXPECT_NE(lopande().find("\nUtlösningsvillkoret: Ej uppfyllt: strömmen i skyddet 321 A vid fel vid kabelns slut "
                             "är mindre än Ia 440 A\n"),
              std::string::npos);
    EXPECT_TRUE(har("Kortslutningsvillkoret: Ej uppfyllt: utlösningsvillkoret är inte uppfyllt"));
    EXPECT_TRUE(har("Spänningsfallsvillkoret: Ej uppfyllt: Δu 5,34 % är mer än 4 %"));
}

// A row of a list fed from another: its limit holds from the point of connection, and its own
// 1,34 % at 50 m (the start-up case) is held against what the feeders leave of it.
TEST_F(OvrigaVillkor, MatadRadsGransFranAnslutningspunktenOchDelenKvar)
{
    struct Fall {
        bool matad;
        double borjan;
        const char* maxFall;
        const char* grans;
        const char* utslag;
    };
    const Fall fallen[] = {
        {false, 0, "", "spänningsfall högst 4 % (förval)", "Uppfyllt"},
        // A point of connection in a tree: the whole limit is the row's own.
        {false, 2, "", "spänningsfall högst 4 % (förval)", "Uppfyllt"},
        {true, 2.13, "",
         "spänningsfall högst 4 % (förval) från anslutningspunkten, varav 1,87 % kvar för raden efter 2,13 % fram "
         "till dess början",
         "Uppfyllt"},
        {true, 3, "5",
         "spänningsfall högst 5 % från anslutningspunkten, varav 2,00 % kvar för raden efter 3,00 % fram till dess "
         "början",
         "Uppfyllt"},
        {true, 3.5, "",
         "spänningsfall högst 4 % (förval) från anslutningspunkten, varav 0,50 % kvar för raden efter 3,50 % fram "
         "till dess början",
         "Ej uppfyllt: Δu 1,34 % är mer än de 0,50 % som är kvar för raden"},
        {true, 4.2, "",
         "spänningsfall högst 4 % (förval) från anslutningspunkten, redan 4,20 % fram till radens början: inget "
         "kvar för raden",
         "Ej uppfyllt: Δu 1,34 % är mer än de 0,00 % som är kvar för raden"},
    };
    f.Langd.setText("50");
    for (const Fall& x : fallen) {
        f.MaxFall.setText(x.maxFall);
        Natuppgifter n;
        n.start = Natuppgifter::Start{x.matad, 1000.0, x.borjan, false, "UC1"};
        f.Natet = [n](char) { return n; };
        const Villkorsredovisning r = Redovisa_Villkor(f.Las_Utfall(), ',');
        ASSERT_FALSE(r.indata.empty());
        EXPECT_EQ(r.indata[0], std::string("Längd 50 m, 3-fas 400 V, cos φ 0,8 (förval), ") + x.grans) << x.borjan;
        ASSERT_EQ(r.villkor.size(), 4u);
        EXPECT_EQ(r.villkor[3].utslag(), x.utslag) << x.borjan;
    }
    // The report prints the same line, broken for the page.
    granska();
    EXPECT_NE(lopande().find("\nLängd 50 m, 3-fas 400 V, cos φ 0,8 (förval), " + std::string(fallen[5].grans) + "\n"),
              std::string::npos);
    EXPECT_TRUE(har("Spänningsfallsvillkoret: " + std::string(fallen[5].utslag)));
    f.Natet = {};
}

// Three cables of 95 mm² Cu with a 160 A fuse on each, 30 m from Ik1 10 000 A: the fault at
// the start of one cable, fed back through the other two, governs both conditions:
//   B: 218,5 V / (2 · 21,85 + 3 · 21,16) mΩ = 2039 A in each fuse, 4078 A in the cable;
//   the 160 A fuse's Ia 0,4 s is its 0,1 s point, so t(2039 A) lies on the line (950 A, 5 s)-
//   (2590 A, 0,1 s): n = ln 50 / ln(2590/950) = 3,9005, t = 5 · (2039/950)^−3,9005 = 0,2543 s;
//   the cable takes 2² times the fuse's 2039² · 0,2543 = 1 057 258 A²s: 4 229 030 A²s.
TEST_F(OvrigaVillkor, ParallellaMedSakringPaVarjeKabel)
{
    f.InmatnText.setText("95");
    f.Paraledn.setText("3");
    f.Paraledn.tappaFokus();
    f.Isol.setValtIndex(1);
    f.Langd.setText("30");
    f.Ik1.setText("10000");
    f.Vald.setText("160");
    granska();
    const std::string text = lopande();
    const auto finns = [&](const std::string& del) { return text.find(del) != std::string::npos; };
    EXPECT_TRUE(finns("  fel i början av en kabel, matat bakåt genom de andra: I = 0,95 · 230 V / ((N - 1) · Z0 + N · "
                      "z · L) = 218,5 V / (2 · 21,85 + 3 · 21,16) mΩ = 2039 A i skyddet, 4078 A i den felande kabeln"));
    EXPECT_TRUE(
        finns("  Minsta ström i skyddet 2039 A (fel i början av en kabel, matat bakåt genom de andra), Ia 950 A"));
    EXPECT_TRUE(finns("  fel i början av en kabel, matat bakåt genom de andra: I²t = 2039² · 0,2543 s = 1057258 A²s, i "
                      "kabeln · 2² = 4229030 A²s"));
    EXPECT_TRUE(finns("\nMed individuell säkring och fler än två parallella kablar rekommenderar IEC 60364-4-43 "
                      "bilaga A skydd i båda ändar av varje kabel.\n"));
    for (const std::string& rad : sektion()) EXPECT_LE(rad.size(), 130u) << "wider than the page: " << rad;
    EXPECT_TRUE(finns("  Valt skydd 160 A per kabel, tillåtet 200 A per kabel"));
}

// Every product on the page agrees with the factors it shows, to the digits it shows:
// "I²t = 654² · 1,386 s = 592814 A²s", ", i kabeln · 2² = …", for each device and parallel count.
TEST_F(OvrigaVillkor, ProdukternaStammerMedSinaFaktorer)
{
    const std::regex energi(R"(([0-9]+(?:,[0-9]+)?)² · ([0-9]+(?:,[0-9]+)?) s = ([0-9]+) A²s)");
    const std::regex andel(R"(i kabeln · (\(1/2\)|[0-9]+)² = ([0-9]+) A²s)");
    // Read whatever the process's locale: from_chars takes the point.
    const auto tal = [](std::string t) {
        std::replace(t.begin(), t.end(), ',', '.');
        double v = 0;
        std::from_chars(t.data(), t.data() + t.size(), v);
        return v;
    };
    int produkter = 0;
    for (int skydd : {0, 1, 2, 3})
        for (const char* n : {"1", "2", "3", "4"})
            for (const char* ik1 : {"1500", "5000", "20000"}) {
                f.InmatnBox.setValtIndex(skydd);
                f.Paraledn.setText(n);
                f.Paraledn.tappaFokus();
                f.Langd.setText("40");
                f.Ik1.setText(ik1);
                granska();
                std::istringstream text(lopande());
                for (std::string r; std::getline(text, r);) {
                    std::smatch m;
                    if (!std::regex_search(r, m, energi)) continue;
                    const double I = tal(m[1]), t = tal(m[2]), E = tal(m[3]);
                    EXPECT_EQ(std::llround(I * I * t), std::llround(E)) << r;
                    ++produkter;
                    std::smatch a;
                    if (std::regex_search(r, a, andel)) {
                        const double faktor = a[1] == "(1/2)" ? 0.25 : tal(a[1]) * tal(a[1]);
                        EXPECT_NEAR(I * I * t * faktor, tal(a[2]), 0.5 + 1e-9 * E) << r;
                    }
                }
            }
    EXPECT_GT(produkter, 0) << "no product on any page";
}

TEST_F(OvrigaVillkor, ValtSkyddOverTillatetNamns)
{
    f.Langd.setText("50");
    f.Vald.setText("100");
    granska();
    EXPECT_TRUE(har("Överlastvillkoret: Ej uppfyllt: Valt skydd 100 A är större än tillåtna 80 A"));
    EXPECT_NE(lopande().find("\nSkydd gG 100 A (valt skydd), belastningsström Ib 100 A (skyddets värde), slutkrets "
                             "för fast ansluten utrustning\n"),
              std::string::npos);
}

// On the area page the device is the typed setting, which the allowed one may exceed: the
// sizing found the area for it, and the larger allowed value is no claim about the device.
TEST_F(OvrigaVillkor, InstallningenPaAreasidanArDenAreanDimensionerasFor)
{
    f.SSTab1.setFlik(1);
    f.InmatnText.setText("50");
    f.Langd.setText("50");
    granska();
    EXPECT_TRUE(har("  Arean är dimensionerad för skyddet 50 A")) << lopande();
    EXPECT_EQ(lopande().find("är det största som dimensioneringen tillåter"), std::string::npos);
    f.InmatnBox.setValtIndex(0);
    f.Paraledn.setText("2");
    granska();
    EXPECT_TRUE(har("  Arean är dimensionerad för skyddet 25 A per kabel")) << lopande();
}

TEST_F(OvrigaVillkor, UtanIk1BaraSpanningsfallet)
{
    f.Langd.setText("50");
    granska();
    const std::vector<std::string> s = sektion();
    ASSERT_GE(s.size(), 11u);
    EXPECT_EQ(s[3], "Ik1 min ej angiven");
    EXPECT_EQ(s[6], "Utlösningsvillkoret: Ej kontrollerat: Ik1 min är inte angiven");
    EXPECT_EQ(s[7], "Kortslutningsvillkoret: Ej kontrollerat: Ik1 min är inte angiven");
    EXPECT_EQ(s[8], "Spänningsfallsvillkoret: Uppfyllt");
    EXPECT_EQ(s[10], "Största längd där utlösnings- och spänningsfallsvillkoren uppfylls: 149 m");
}

// A row the list refuses gets no results there, and is not judged alone here either: the
// list's error is the reason, and the same case without it is checked.
TEST_F(OvrigaVillkor, AvvisadRadKontrollerasInteMedListansFel)
{
    f.Langd.setText("50");
    f.Ik1.setText("1000");
    for (const char* fel : {"Matas från: ingen rad heter ”UC9”.", "Matas från: raden ingår i en slinga genom ”B”."}) {
        Natuppgifter n;
        n.ej_kontrollerad = fel;
        f.Natet = [n](char) { return n; };
        granska();
        EXPECT_EQ(sektion(), (std::vector<std::string>{"ÖVRIGA VILLKOR", "Kontrolleras inte:", fel}));
        const Villkorsredovisning r = Redovisa_Villkor(f.Las_Utfall(), ',');
        EXPECT_EQ(r.ej_kontrollerat, std::vector<std::string>{fel});
        EXPECT_TRUE(r.villkor.empty());
    }
    f.Natet = {};
    granska();
    EXPECT_TRUE(har("Utlösningsvillkoret: Uppfyllt")) << lopande();
}

TEST_F(OvrigaVillkor, LuftledningKontrollerasInte)
{
    f.Ledning.setValtIndex(4);
    f.Langd.setText("50");
    granska();
    EXPECT_EQ(sektion(),
              (std::vector<std::string>{"ÖVRIGA VILLKOR", "Kontrolleras inte:", "Luftledningar kontrolleras inte."}));
}

TEST_F(OvrigaVillkor, FelaktigLangdNamns)
{
    f.Langd.setText("50 m");
    granska();
    EXPECT_EQ(sektion(), (std::vector<std::string>{"ÖVRIGA VILLKOR",
                                                   "Kontrolleras inte:", "Längd: \u201D50 m\u201D är inget tal."}));
}

// The page has room for the section: its last line stands above the paper's lower margin.
TEST_F(OvrigaVillkor, SektionenRymsPaSidan)
{
    f.Langd.setText("50");
    f.Ik1.setText("1000");
    f.Paraledn.setText("3");
    f.Mark1.setVarde(1);
    skrivUt();
    const std::vector<Textrad> r = textrader(yta);
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.back().text, Villkorsantagande);
    // A4 is 16 838 twips high.
    EXPECT_LT(r.back().plats.y + Radhojd, 16838 - 720);
}

}  // namespace
}  // namespace dim::test
