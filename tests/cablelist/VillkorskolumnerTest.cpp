// The condition columns of a cable list: the figures worked by hand for the start-up case,
// the same texts as the window's for cases typed by hand, and the Fel texts of bad values.
#include "records/Listindex.h"
#include "tests/cablelist/Listfall.h"
#include "tests/window/Fonster.h"
#include "conditions/Villkorsbedomning.h"
#include "conditions/Villkorstal.h"
#include "conditions/Villkorstexter.h"

#include <algorithm>
#include <functional>

namespace dim {
// For the messages of a failed comparison; gtest finds it beside the type.
void PrintTo(const Villkorstexter& t, std::ostream* os)
{
    // Villkorsfalten pairs each heading with a pointer to the member that holds its text, so this
    // loop follows the table and a field added there is printed without a change here. The quotes
    // make an empty text visible in the output.
    for (const Villkorsfalt& k : Villkorsfalten) *os << k.rubrik << " \"" << t.*k.text << "\" ";
}
}  // namespace dim

namespace dim::test {
namespace {

// Gathers the condition cells of the first data row into one value, so that a test compares all of
// them in one step. Rows further down are not read; a list of several rows has to be checked cell
// by cell with ut.cell.
Villkorstexter las(const Utlista& ut)
{
    Villkorstexter t;
    // The same table supplies both the heading to look up and the member to fill, so a text cannot
    // end up under another column's field.
    for (const Villkorsfalt& k : Villkorsfalten) t.*k.text = ut.cell(0, std::string(k.rubrik));
    return t;
}

// The start-up case (25/16 mm² Cu PVC, "Max säkr =  80 A") at 50 m from 1000 A:
//   Δu = (0,0225 · 50 / 25 · 0,8 + 0,00008 · 50 · 0,6) · 80 / 230 = 1,3357 %
//   Ik1 slut = 218,5 / (0,2185 + 50 · 0,0023118) = 654,0 A; 80 A: 5 s, Ia 440 A
//   t(654,0 A) on the line (440 A, 5 s)-(960 A, 0,4 s): n = ln(12,5) / ln(960/440) = 3,2374,
//   t = 5 · (654,0 / 440)^−3,2374 = 1,3858 s; 654,0² · 1,3858 = 592 741 ≤ 115² · 16² = 3 385 600
//   longest: Δu at 149,7 m, Ia at (218,5 / 440 − 0,2185) / 0,0023118 = 120,3 m
TEST(Villkorskolumner, StartfalletRaknatForHand)
{
    // Page, area and device are left out of the row, so the sums above hold only as long as the
    // defaults stay at the start-up case.
    const Utlista ut = Dimensionera(Lista({{"Beteckning", "K1"}, {"Längd", "50"}, {"Ik1 min", "1000"}}));
    EXPECT_EQ(ut.cell(0, "Fel"), "");
    // The texts are matched by position, in the order of the members of Villkorstexter. The
    // longest length is the shorter of 149,7 m and 120,3 m, cut down to whole metres: 120. A row
    // with no feeder repeats its own drop, 1,34, as the total.
    EXPECT_EQ(las(ut), (Villkorstexter{"ja", "1,34", "1,34", "654", "", "", "440", "654", "592741", "ja", "ja", "ja",
                                       "120", "", ""}));
}

TEST(Villkorskolumner, UtanIk1BaraSpanningsfallet)
{
    // The drop grows linearly with length, so 200 m passes the 149,7 m at which the limit is met
    // and the verdict is "nej". The fault figures and their verdicts stay empty rather than
    // failing, since there is no Ik1 to work them from.
    const Utlista ut = Dimensionera(Lista({{"Längd", "200"}}));
    // 200 m: 4 × 1,3357 % = 5,34 %; the longest length is Annex G's alone.
    EXPECT_EQ(las(ut), (Villkorstexter{"ja", "5,34", "5,34", "", "", "", "", "", "", "", "", "nej", "149", "", ""}));
}

TEST(Villkorskolumner, UtanLangdTomma)
{
    // Both cells are valid but need a length to be of use. Without one the row is still accepted:
    // the condition texts are blank and Fel stays empty.
    const Utlista ut = Dimensionera(Lista({{"Ik1 min", "1000"}, {"cos φ", "0,9"}}));
    EXPECT_EQ(las(ut), Villkorstexter{});
    EXPECT_EQ(ut.cell(0, "Fel"), "");
}

TEST(Villkorskolumner, LuftledningKontrollerasInte)
{
    // Length and Ik1 are those of the start-up case, which fills the columns, so the cable type
    // alone is what empties them here. It is not an error either.
    const Utlista ut = Dimensionera(Lista({{"Kabeltyp", "Luftledn. vågrätt"}, {"Längd", "50"}, {"Ik1 min", "1000"}}));
    EXPECT_EQ(las(ut), Villkorstexter{});
    EXPECT_EQ(ut.cell(0, "Fel"), "");
}

TEST(Villkorskolumner, FelaktigaVardenGerFel)
{
    // Receives the count of refused rows, which Dimensionera hands back beside the parsed output.
    Listresultat res;
    // All five cells of the first row are wrong, and the row must report each of them instead of
    // stopping at the first. The second row mixes two bad cells with three good ones, so only the
    // bad ones may be named.
    const Utlista ut = Dimensionera("Längd;cos φ;Karakteristik;Nät;Ik1 min\n"
                                    "tio;1,5;E;2-fas;0\n"
                                    "12 m;0;B;1-fas 230 V;1000\n",
                                    &res);
    // Rows are counted, not errors: seven bad cells in two rows give 2.
    EXPECT_EQ(res.felrader, 2);
    EXPECT_EQ(ut.cell(0, "Fel"),
              "Längd: ”tio” är inget tal. cos φ: ”1,5” ska vara större än 0 och högst 1. Karakteristik: okänt värde "
              "”E” (giltiga: ”B”, ”C”, ”D”). Nät: okänt värde ”2-fas” (giltiga: ”3-fas 400 V”, ”1-fas 230 V”). "
              "Ik1 min: ”0” ska vara större än 0.");
    // Zero is refused for cos φ because the range is open at 0 and closed at 1; the 1,5 of the
    // first row falls outside the other end.
    EXPECT_EQ(ut.cell(1, "Fel"), "Längd: ”12 m” är inget tal. cos φ: ”0” ska vara större än 0 och högst 1.");
    EXPECT_EQ(ut.cell(1, "Spänningsfall %"), "") << "a row with an error is not checked";
}

// A row written before the circuit column existed sizes as "Fast ansluten": a 40 A fuse is
// then given 5 s (Ia 190 A), where socket-outlets would ask 0,4 s (Ia 310 A).
TEST(Villkorskolumner, RadUtanKretsArFastAnsluten)
{
    const Celler celler = {{"Sida", "area"},
                           {"Area eller inställning", "40"},
                           {"Skydd", "Gemensam säkring"},
                           {"Längd", "30"},
                           {"Ik1 min", "1000"}};
    const Utlista utan = Dimensionera(Lista(celler));
    // Two copies of the same row, each given one extra cell, so that any difference in the result
    // comes from the circuit alone.
    Celler fast = celler, uttag = celler;
    fast.push_back({"Krets", "Fast ansluten"});
    uttag.push_back({"Krets", "Med uttag"});
    EXPECT_EQ(utan.cell(0, "Fel"), "");
    EXPECT_EQ(utan.cell(0, "Ia"), "190");
    // Compares every condition text, not just Ia, so the default circuit may not differ from the
    // written one in any column.
    EXPECT_EQ(las(utan), las(Dimensionera(Lista(fast))));
    // Shows that the column is read at all; if it were ignored, the equality above would hold for
    // no good reason.
    EXPECT_EQ(Dimensionera(Lista(uttag)).cell(0, "Ia"), "310");
}

TEST(Villkorskolumner, ValtSkyddPaAreasidanArFel)
{
    Listresultat res;
    // The first row types the device on the area page and chooses another beside it, which is
    // refused. The other two are on the current page, the last by leaving Sida empty.
    const Utlista ut = Dimensionera("Sida;Area eller inställning;Längd;Valt skydd\n"
                                    "area;63;50;50\n"
                                    "ström;25;50;100\n"
                                    ";25;50;63\n",
                                    &res);
    // The second row's "nej" is a verdict on an accepted row and does not count as an error.
    EXPECT_EQ(res.felrader, 1);
    EXPECT_EQ(ut.cell(0, "Fel"), Vald_Pa_Areasidan("50"));
    EXPECT_EQ(ut.cell(0, "Överlastvillkor"), "");
    // 25 mm² allows 80 A: a chosen 100 A fails, 63 A holds.
    EXPECT_EQ(ut.cell(1, "Överlastvillkor"), "nej");
    // Also shows that an empty Sida means the current page: 25 is read as mm², and 63 A is within
    // its 80 A.
    EXPECT_EQ(ut.cell(2, "Överlastvillkor"), "ja");
}

// The short names head the columns as well as the labels.
TEST(Villkorskolumner, KortnamnenDuger)
{
    // Each short heading leaves its own trace in the result: the length gives 1,34, Ik1 gives 654,
    // the time moves Ia from the 440 of the start-up case to 960, and the limit of 1 turns the
    // drop's verdict to "nej".
    const Utlista med = Dimensionera(Lista({{"Langd", "50"}, {"Ik1", "1000"}, {"Tid", "0,4 s"}, {"MaxFall", "1"}}));
    EXPECT_EQ(med.cell(0, "Fel"), "");
    // 0,4 s at 80 A: Ia 960 A > 654 A, reached only up to (218,5 / 960 − 0,2185) / 0,0023118
    // = 3,9 m; a 1 % limit is passed at 37,4 m.
    EXPECT_EQ(las(med), (Villkorstexter{"ja", "1,34", "1,34", "654", "", "", "960", "654", "", "nej", "nej", "nej", "3",
                                        "", ""}));
}

// One case stated twice: as the cells of a list row and as the steps that set up the window the
// same way. The two must be kept in step, since the test compares only their results.
struct Villkorsrad {
    // Becomes part of the test's name, so it must be unique in the suite and hold only ASCII
    // letters, digits and underscores, as gtest requires.
    const char* namn;
    Celler celler;
    std::function<void(NyOverlast&)> forHand;
};
// Without this gtest would print the bytes of the struct when a case fails.
void PrintTo(const Villkorsrad& r, std::ostream* os) { *os << r.namn; }

// Types a text and then leaves the box. InmatnText and Paraledn are written through here, while
// the boxes of the condition inputs are given their text alone.
void skriv(Textruta& ruta, const char* text)
{
    ruta.setText(text);
    ruta.tappaFokus();
}

class SammaSomFonstret : public Fonster, public testing::WithParamInterface<Villkorsrad> {};

TEST_P(SammaSomFonstret, Villkorstexterna)
{
    GetParam().forHand(f);
    const Villkorsbedomning b = Bedom_Villkor(f.Las_Utfall());
    // Stops here if the window made no assessment, since there would then be no verdicts to hold
    // the list against.
    ASSERT_EQ(b.lage, Villkorsbedomning::Lage::Kontrollerat);
    const Utlista ut = Dimensionera(Lista(GetParam().celler));
    EXPECT_EQ(ut.cell(0, "Fel"), "");
    // The decimal comma is asked for because the list writes its figures with one.
    EXPECT_EQ(las(ut), Las_Villkorstexter(b, ','));
}

INSTANTIATE_TEST_SUITE_P(Rader, SammaSomFonstret,
                         testing::Values(Villkorsrad{"Sida1DvargbrytareAllaRutor",
                                                     {{"Sida", "area"},
                                                      {"Area eller inställning", "20"},
                                                      {"Skydd", "Dvärgbrytare"},
                                                      {"Längd", "35,5"},
                                                      {"Nät", "1-fas 230 V"},
                                                      {"Belastningsström", "12"},
                                                      {"cos φ", "0,95"},
                                                      {"Ik1 min", "900"},
                                                      {"Utlösningstid", "5 s"},
                                                      {"Karakteristik", "B"},
                                                      {"I²t", "20000"},
                                                      {"Max spänningsfall", "3"}},
                                                     [](NyOverlast& f) {
                                                         f.Langd.setText("35,5");
                                                         // Index 1 is "1-fas 230 V", the second of the two
                                                         // values, matching the cell above.
                                                         f.Nat.setValtIndex(1);
                                                         f.Belastning.setText("12");
                                                         f.Cosfi.setText("0,95");
                                                         f.Ik1.setText("900");
                                                         f.Tid.setValtIndex(2);
                                                         f.Karakteristik.setValtIndex(0);
                                                         f.I2t.setText("20000");
                                                         f.MaxFall.setText("3");
                                                         f.InmatnBox.setValtIndex(Skyddstyp::Dvargbrytare);
                                                         skriv(f.InmatnText, "20");
                                                         // The page is turned last, after the number is
                                                         // typed; ListaOchFonster below does it in the
                                                         // opposite order.
                                                         f.SSTab1.setFlik(1);
                                                     }},
                                         Villkorsrad{"IndividuellaSakringarTvaEnledare",
                                                     {{"Area eller inställning", "95"},
                                                      {"Kabeltyp", "Enledare triangel"},
                                                      {"Material", "Al/Al"},
                                                      {"Isolering", "PEX/EPR"},
                                                      {"Parallella", "2"},
                                                      {"Längd", "120"},
                                                      {"Ik1 min", "6000"}},
                                                     [](NyOverlast& f) {
                                                         // Sida and Skydd are absent from the cells and
                                                         // untouched here, so this case also relies on the
                                                         // list and the window starting from the same page
                                                         // and device.
                                                         f.Ledning.setValtIndex(Ledningstyp::Enledare_Triangel);
                                                         f.Material.setValtIndex(Ledarmaterial::Al_Al);
                                                         f.Isol.setValtIndex(Isoleringstyp::PEX_EPR);
                                                         skriv(f.Paraledn, "2");
                                                         skriv(f.InmatnText, "95");
                                                         f.Ik1.setText("6000");
                                                         f.Langd.setText("120");
                                                     }},
                                         Villkorsrad{"MCCBMedMomentan",
                                                     {{"Skydd", "MCCB"},
                                                      {"Area eller inställning", "150"},
                                                      {"Längd", "80"},
                                                      {"Ik1 min", "8000"},
                                                      {"Momentan utlösning", "2000"}},
                                                     [](NyOverlast& f) {
                                                         f.InmatnBox.setValtIndex(Skyddstyp::MCCB);
                                                         skriv(f.InmatnText, "150");
                                                         f.Langd.setText("80");
                                                         f.Ik1.setText("8000");
                                                         f.Momentan.setText("2000");
                                                     }}),
                         [](const testing::TestParamInfo<Villkorsrad>& i) { return std::string(i.param.namn); });

}  // namespace
}  // namespace dim::test

namespace dim::test {
namespace {

// An absurd input gives a figure that no cell can hold; the row is refused with the input
// named, rather than sized with a verdict beside an empty or meaningless figure.
TEST(Villkorskolumner, FigurSomInteKanVisasGerFel)
{
    // Written out as 1 and 300 zeros, which still fits in a double. The cell therefore passes as a
    // number, and it is the figures calculated from it that cannot be shown.
    const std::string tiopotens300 = "1" + std::string(300, '0');
    const struct {
        Celler celler;
        // The whole Fel text. An input is named for every figure it feeds, so with an absurd
        // chosen device the ordinary length of 10 m is named too, because the drop depends on
        // both.
        std::string fel;
    } fall[] = {
        {{{"Längd", tiopotens300}}, "Längd: ”" + tiopotens300 + "” ger spänningsfallet ett värde som inte kan visas."},
        {{{"Skydd", "MCCB"}, {"Längd", "10"}, {"Ik1 min", "1000"}, {"Momentan utlösning", tiopotens300}},
         "Momentan utlösning: ”" + tiopotens300 + "” ger Ia ett värde som inte kan visas."},
        {{{"Skydd", "Dvärgbrytare"}, {"Längd", "10"}, {"Ik1 min", "1000"}, {"Valt skydd", tiopotens300}},
         "Längd: ”10” ger spänningsfallet ett värde som inte kan visas. Valt skydd: ”" + tiopotens300 +
             "” ger skyddets värde, spänningsfallet och Ia värden som inte kan visas."},
        {{{"Längd", "10"}, {"Belastningsström", "1" + std::string(20, '0')}},
         "Längd: ”10” ger spänningsfallet ett värde som inte kan visas. Belastningsström: ”1" + std::string(20, '0') +
             "” ger spänningsfallet ett värde som inte kan visas."},
    };
    for (const auto& f : fall) {
        Listresultat res;
        const Utlista ut = Dimensionera(Lista(f.celler), &res);
        EXPECT_EQ(ut.cell(0, "Fel"), f.fel);
        // The refusal empties the whole row, including conditions that the absurd input does not
        // touch.
        EXPECT_EQ(las(ut), Villkorstexter{});
        EXPECT_EQ(ut.cell(0, "Resultat"), "");
        // One row, even where two inputs are named.
        EXPECT_EQ(res.felrader, 1);
    }
    // Large, but a figure still: a kilometre at 20 kA is judged.
    const Utlista stor = Dimensionera(Lista({{"Längd", "1000"}, {"Ik1 min", "20000"}}));
    // By the start-up case's formula the drop is 20 × 1,3357 %, about 26,7 %: far past the limit,
    // yet a figure that can be shown.
    EXPECT_EQ(stor.cell(0, "Fel"), "");
    EXPECT_NE(stor.cell(0, "Spänningsfall %"), "");
}

// The cases of the hand-worked tables as list rows and as a window typed into: every device,
// one to four cables, each circuit, a chosen device below, at and above the allowed value,
// a maker's I²t, and both pages. The list's condition texts are the window's.
struct Fallrad {
    const char* namn;
    const char* sida;  // "ström" or "area"
    const char* skydd;
    // An area in mm² when sida is "ström", a rated current in A when it is "area".
    const char* inmatning;
    const char* parallella;
    const char* krets;
    // An empty string means that no device is chosen; i2t follows the same rule.
    const char* vald;
    const char* i2t;
    const char* langd;
    const char* ik1;
};
void PrintTo(const Fallrad& r, std::ostream* os) { *os << r.namn; }

class ListaOchFonster : public Fonster, public testing::WithParamInterface<Fallrad> {};

TEST_P(ListaOchFonster, SammaVillkorstexter)
{
    const Fallrad& r = GetParam();
    Celler celler = {{"Sida", r.sida},
                     {"Skydd", r.skydd},
                     {"Area eller inställning", r.inmatning},
                     {"Parallella", r.parallella},
                     {"Krets", r.krets},
                     {"Längd", r.langd},
                     {"Ik1 min", r.ik1}};
    // The column is left out altogether when the case has no value, whereas the window's box is
    // set to the empty text below. Both must mean "not given".
    if (*r.vald) celler.push_back({"Valt skydd", r.vald});
    if (*r.i2t) celler.push_back({"I²t", r.i2t});
    const Utlista ut = Dimensionera(Lista(celler));
    ASSERT_EQ(ut.cell(0, "Fel"), "");

    // In the list's order: page, typed number, device, parallel count.
    if (std::string(r.sida) == "area") f.SSTab1.setFlik(1);
    skriv(f.InmatnText, r.inmatning);
    // The index is looked up by the list's own word for the device, so the test also requires the
    // window to offer the same wording. A word not found would give an index one past the last
    // entry.
    f.InmatnBox.setValtIndex(
        static_cast<int>(std::find(f.InmatnBox.poster().begin(), f.InmatnBox.poster().end(), std::string(r.skydd)) -
                         f.InmatnBox.poster().begin()));
    skriv(f.Paraledn, r.parallella);
    f.Krets.setValtIndex(static_cast<int>(
        std::find(f.Krets.poster().begin(), f.Krets.poster().end(), std::string(r.krets)) - f.Krets.poster().begin()));
    f.Vald.setText(r.vald);
    f.I2t.setText(r.i2t);
    f.Langd.setText(r.langd);
    f.Ik1.setText(r.ik1);
    const Villkorsbedomning b = Bedom_Villkor(f.Las_Utfall());
    ASSERT_EQ(b.lage, Villkorsbedomning::Lage::Kontrollerat);
    EXPECT_EQ(las(ut), Las_Villkorstexter(b, ','));
    // Every case has a length and an Ik1, so a fault current must come out. This keeps two equally
    // empty results from passing as agreement.
    EXPECT_NE(las(ut).Felstrom, "");
}

// ValdVid and ValdOver sit on either side of the limit: 25 mm² allows 80 A, so a chosen 80 is
// exactly at it and 100 is above.
INSTANTIATE_TEST_SUITE_P(
    Fall, ListaOchFonster,
    testing::Values(
        Fallrad{"IndividuellEn", "ström", "Individuell säkring", "25", "1", "Fast ansluten", "", "", "50", "1000"},
        Fallrad{"IndividuellTvaMatningUC1", "ström", "Individuell säkring", "95", "2", "Matande ledning", "", "", "120",
                "6000"},
        Fallrad{"IndividuellTre", "ström", "Individuell säkring", "95", "3", "Matande ledning", "160", "", "30",
                "10000"},
        Fallrad{"IndividuellFyraMedI2t", "ström", "Individuell säkring", "95", "4", "Matande ledning", "", "500000",
                "30", "10000"},
        Fallrad{"GemensamTva", "ström", "Gemensam säkring", "95", "2", "Matande ledning", "", "", "100", "6000"},
        Fallrad{"GemensamTre", "area", "Gemensam säkring", "250", "3", "Matande ledning", "", "", "30", "10000"},
        Fallrad{"DvargbrytareUttag", "ström", "Dvärgbrytare", "10", "1", "Med uttag", "", "", "30", "800"},
        Fallrad{"DvargbrytareFyra", "ström", "Dvärgbrytare", "16", "4", "Fast ansluten", "", "", "40", "3000"},
        Fallrad{"MCCBValdUnder", "ström", "MCCB", "150", "1", "Matande ledning", "250", "", "80", "8000"},
        Fallrad{"EffektbrytareValdOver", "ström", "Effektbrytare", "150", "2", "Matande ledning", "900", "", "80",
                "8000"},
        Fallrad{"ValdVid", "ström", "Individuell säkring", "25", "1", "Med uttag", "80", "", "50", "1000"},
        Fallrad{"ValdOver", "ström", "Individuell säkring", "25", "1", "Med uttag", "100", "", "50", "1000"},
        Fallrad{"Sida1MCCB", "area", "MCCB", "250", "1", "Matande ledning", "", "", "60", "8000"},
        Fallrad{"Sida1Uttag40A", "area", "Gemensam säkring", "40", "1", "Med uttag", "", "", "30", "1000"}),
    [](const testing::TestParamInfo<Fallrad>& i) { return std::string(i.param.namn); });

}  // namespace
}  // namespace dim::test
