// The section on the other conditions: only with a length, after the installation sentence,
// with the notice's three lines reduced to one; every figure of the start-up case by hand.
#include "tests/report/Granskningsfall.h"
#include "report/Forlaggningsmening.h"
#include "conditions/Villkorsredovisning.h"

#include <algorithm>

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
};

TEST_F(OvrigaVillkor, UtanLangdSomForut)
{
    f.Ik1.setText("1000");
    granska();
    EXPECT_TRUE(sektion().empty());
    EXPECT_TRUE(har("Utlösningsvillkoret (att skyddet säkert löser ut vid en kortslutning)"));
    EXPECT_EQ(sista(), Forlaggningsmening(f)) << "the installation sentence ends the report";
}

// The start-up case (25/16 mm² Cu PVC, "Max säkr =  80 A") at 50 m from Ik1 1000 A:
//   u = (0,0225 · 50 / 25 · 0,8 + 0,00008 · 50 · 0,6) · 80 = 3,072 V, Δu = 1,34 %
//   Z0 = 218,5 / 1000 = 218,5 mΩ; z = √((0,0225/25 + 0,0225/16)² + 0,00016²) = 2,312 mΩ/m
//   Ik1 slut = 218,5 / (0,2185 + 0,1156) = 654 A; 80 A > 32 A: 5 s, Ia 440 A
//   k²S² = 115² · 16² = 3 385 600; I²t = 654,016² · 5 = 2 138 685
//   longest: Δu 4 % at 149,7 m, Ia at (218,5/440 − 0,2185) / 0,0023118 = 120,3 m
TEST_F(OvrigaVillkor, StartfalletRaknatForHand)
{
    f.Langd.setText("50");
    f.Ik1.setText("1000");
    granska();
    EXPECT_EQ(sektion(), (std::vector<std::string>{
                             "ÖVRIGA VILLKOR",
                             "Längd 50 m, 3-fas 400 V, cos φ 0,8 (förval), spänningsfall högst 4 % (förval)",
                             "Skydd gG 80 A, belastningsström Ib 80 A (skyddets värde)",
                             "Ik1 min vid kabelns början 1000 A",
                             "Utlösningsvillkoret: Uppfyllt",
                             "  Z0 218,5 mΩ, z 2,312 mΩ/m, Ik1 vid slutet 654 A, Ia 440 A (5 s)",
                             "Kortslutningsvillkoret: Uppfyllt",
                             "  k 115/115, k²S² 3385600 A²s, I²t 654² · 5 s = 2138685 A²s",
                             "Spänningsfallsvillkoret: Uppfyllt",
                             "  u 3,07 V, Δu 1,34 % av 230 V",
                             "Största längd där utlösnings- och spänningsfallsvillkoren uppfylls: 120 m",
                             Villkorsantagande,
                         }));
    EXPECT_TRUE(har("Övriga tre krav (utlösnings-, kortslutnings- och spänningsfallsvillkoren) redovisas nedan under "
                    "ÖVRIGA VILLKOR"));
    EXPECT_FALSE(har("Utlösningsvillkoret (att skyddet säkert löser ut vid en kortslutning)"));
}

// 200 m: Δu 5,34 %; Ik1 slut 218,5 / (0,2185 + 0,4624) = 321 A < 440 A, so no short-circuit either.
TEST_F(OvrigaVillkor, EjUppfylltMedOrsak)
{
    f.Langd.setText("200");
    f.Ik1.setText("1000");
    granska();
    const std::vector<std::string> s = sektion();
    ASSERT_GE(s.size(), 10u);
    EXPECT_EQ(s[4], "Utlösningsvillkoret: Ej uppfyllt: Ik1 vid slutet 321 A är mindre än Ia 440 A");
    EXPECT_EQ(s[6], "Kortslutningsvillkoret: Ej uppfyllt: utlösningsvillkoret är inte uppfyllt");
    EXPECT_EQ(s[8], "Spänningsfallsvillkoret: Ej uppfyllt: Δu 5,34 % är mer än 4 %");
}

TEST_F(OvrigaVillkor, UtanIk1BaraSpanningsfallet)
{
    f.Langd.setText("50");
    granska();
    const std::vector<std::string> s = sektion();
    ASSERT_GE(s.size(), 9u);
    EXPECT_EQ(s[3], "Ik1 min ej angiven");
    EXPECT_EQ(s[4], "Utlösningsvillkoret: Ej kontrollerat: Ik1 min är inte angiven");
    EXPECT_EQ(s[5], "Kortslutningsvillkoret: Ej kontrollerat: Ik1 min är inte angiven");
    EXPECT_EQ(s[6], "Spänningsfallsvillkoret: Uppfyllt");
    EXPECT_EQ(s[8], "Största längd där utlösnings- och spänningsfallsvillkoren uppfylls: 149 m");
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
