// The lines of the report: every line of both pages to the character, where each stands,
// the installation block of each way of laying, and the number forms under both decimal
// separators.
#include "tests/report/Granskningsfall.h"

#include "dimensioning/Dimensionera.h"

#include <functional>

namespace dim::test {
namespace {

// Sets the boxes of the window f, has the report drawn on the recording surface yta, and reads it
// back as text lines, placed lines or drawing operations. granska() draws the screen form and
// skrivUt() the paper form; inputs must be set before the call that is to show them. Expected
// lines are literals, or the window's own box texts where box and line must agree. Two tests build
// their own windows, one for the decimal point and one to compare with sizing without a window.
// The nine lines of Meddelande head the report, so the case's own lines start at index 9.
const std::vector<std::string> Meddelande = {
    "",
    "OBS!!",
    "Detta program hanterar bara Överlastvillkoret",
    "Övriga tre krav, som kontrolleras i Övriga villkor när längden anges, är: ",
    "Utlösningsvillkoret (att skyddet säkert löser ut vid en kortslutning)",
    "Kortslutningsvillkoret (att kabeln klarar kortslutningsströmmen)",
    "Spänningsfallsvillkoret (att spänningsfallet inte blir för stort för belastningsströmmen)",
    "",
    ""};

// The first list is taken by value, so the call extends a copy and the shared Meddelande stays as
// it is for the other tests.
std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(Granskning, SidaNollRadForRad)
{
    // On page 0 this box holds an area: 95 comes back as "95/ 50 mm²" among the conditions, and
    // the current is the result.
    f.InmatnText.setText("95");
    granska();
    // The whole list is compared, so a line too many, a missing one or a lost trailing blank
    // fails: 9 lines of message and 20 of the case.
    EXPECT_EQ(rader(), plus(Meddelande, {"BERÄKNING AV STRÖMVÄRDET FÖR DEN ANGIVNA AREAN",
                                         "",
                                         "FÖRUTSÄTTNINGAR:",
                                         "Enkel kabel  95/ 50 mm²  Cu/Cu  PVC",
                                         "Individuell säkring",
                                         "",
                                         "RESULTAT",
                                         "Totala strömvärdet: 238 A",
                                         "Inställning på skyddet: Max säkr =  200 A",
                                         "",
                                         "DETALJERADE UPPGIFTER",
                                         "Individuella strömvärdet:  238 A",
                                         "Typ av ledning: Flerledare",
                                         "Förläggning E i  luft ",
                                         "Omgivningstemperatur: 26-30 grader",
                                         "Anhopning av 1 kablar ",
                                         "Delfaktor anhopning:  1 ",
                                         "Delfaktor omgivningstemperatur:  1 ",
                                         "Total reduktionsfaktor: 1,000",
                                         "Kabel förlagd på  1 stege eller trådgaller "}));
}

TEST_F(Granskning, SidaEttRadForRad)
{
    f.SSTab1.setFlik(1);
    // With page 1 chosen the same box holds a current, so 250 comes back as "Totalt 250 A" and the
    // area is the result.
    f.InmatnText.setText("250");
    granska();
    const std::vector<std::string> r = rader();
    ASSERT_GE(r.size(), 22u);
    // Skips the nine message lines and takes the 13 from index 9 to 21, heading to cable type. The
    // installation block that follows is left to the tests further down. The size check above
    // keeps both iterators inside the list.
    const std::vector<std::string> sidan(r.begin() + 9, r.begin() + 22);
    EXPECT_EQ(sidan, (std::vector<std::string>{"BERÄKNING AV AREAN SOM BEHÖVS FÖR ATT ÖVERFÖRA DEN ANGIVNA STRÖMMEN",
                                               "",
                                               "FÖRUTSÄTTNINGAR:",
                                               "Belastningsström: Totalt 250 A i Enkel kabel ",
                                               "Individuell säkring",
                                               "",
                                               "RESULTAT",
                                               "Enkel kabel  120/ 70 mm²  Cu/Cu  PVC",
                                               "Inställning på skyddet: " + f.StromInst.text(),
                                               "",
                                               "DETALJERADE UPPGIFTER",
                                               "Individuella strömvärdet: " + std::string(" ") + f.Stromv.text() + " A",
                                               "Typ av ledning: Flerledare"}));
    EXPECT_EQ(f.ResText.text(), "120 mm²");
}

// When no standard area carries the setting, the report says so where the area would
// stand and the sketch names no cable; the other boxes and lines show the largest area
// tried, as page 0 shows that area. One cable on the start-up ladder at 2000 A, and three
// cables with no installation ticked, where every area gives 0 A.
TEST_F(Granskning, SidaEttUtanTillrackligArea)
{
    struct Fall {
        const char* namn;
        const char* paraledn;
        bool stege;
        const char* installning;
    };
    // Both cases run on the same window, so each sets cable count, ladder and page anew; what the
    // last one leaves is also the start for the check after the loop.
    for (const Fall& c : {Fall{"en kabel", "1", true, "2000"}, Fall{"tre kablar, ingen förläggning", "3", false, "100"}}) {
        SCOPED_TRACE(c.namn);
        f.Paraledn.setText(c.paraledn);
        f.DirLuft(14).setVarde(c.stege ? 1 : 0);
        f.SSTab1.setFlik(0);
        f.InmatnText.setText("300");
        // Copies of the page 0 texts for 300 mm², the area the page 1 boxes must fall back on.
        // They have to be read before the page changes, since the same boxes are then filled by
        // the page 1 calculation.
        const std::string stromv = f.Stromv.text(), metod = f.Forlsatt.text(), faktor = f.RedtionFaktor.text();

        f.SSTab1.setFlik(1);
        f.InmatnText.setText(c.installning);
        EXPECT_EQ(f.ResText.text(), "Ingen area räcker");
        EXPECT_EQ(f.Stromv.text(), stromv);
        EXPECT_EQ(f.Forlsatt.text(), metod);
        EXPECT_EQ(f.RedtionFaktor.text(), faktor);

        granska();
        const std::vector<std::string> r = rader();
        ASSERT_GE(r.size(), 22u);
        // Indices count from the top of the report: 9 message lines, then the heading at 9,
        // RESULTAT at 15, the area line at 16, the setting at 17 and the individual current at 20.
        EXPECT_EQ(r[15], "RESULTAT");
        EXPECT_EQ(r[16], "Ingen standardarea räcker för den angivna strömmen");
        EXPECT_EQ(r[17], "Inställning på skyddet: " + f.StromInst.text());
        EXPECT_EQ(r[20], "Individuella strömvärdet:  " + stromv + " A");
        // A cable line writes its area directly before a slash, as in "95/ 50 mm²", so "300/"
        // anywhere would mean that the area which does not suffice is still named.
        for (const std::string& rad : r) EXPECT_EQ(rad.find("300/"), std::string::npos) << rad;
        // The sketch keeps the device and its value and writes nothing beside the cable.
        std::vector<std::string> skisstext;
        for (const Ritoperation& op : skiss(yta))
            if (op.slag == Ritoperation::Slag::Text) skisstext.push_back(op.text);
        // Exactly one text may remain in the sketch; the " A" looked for next shows that it is the
        // device's value and not a cable name.
        ASSERT_EQ(skisstext.size(), 1u);
        EXPECT_NE(skisstext[0].find(" A"), std::string::npos) << skisstext[0];
    }
    // An area that suffices is named again, in the lines and beside the sketch.
    f.DirLuft(14).setVarde(1);
    // The loop ended on page 1 with three cables and the ladder off. With the ladder ticked again,
    // 10 A is low enough for the area 1,5 mm².
    f.InmatnText.setText("10");
    ASSERT_EQ(f.ResText.text(), "1,5 mm²");
    granska();
    // The box writes the area with the decimal comma, but the report line and the sketch write 1.5
    // with a point. The sketch also leaves out the word "kablar".
    EXPECT_EQ(rader().at(16), " 3// kablar 1.5/ 1.5 mm²  Cu/Cu  PVC");
    EXPECT_EQ(skiss(yta).back().text, " 3//  1.5/ 1.5 mm²  Cu/Cu  PVC");
}

TEST_F(Granskning, SidaEttMedFleraKablarSkriverAntaletIBelastningen)
{
    f.SSTab1.setFlik(1);
    f.InmatnText.setText("250");
    f.Paraledn.setText("2");
    granska();
    // With one cable this line ends in "Enkel kabel "; with two the count stands there, with a
    // blank before the digit.
    EXPECT_EQ(rader().at(12), "Belastningsström: Totalt 250 A i  2// kablar");
}

// On the screen every line that is not blank starts at the margin, a blank one where the
// line before left the position; the lines follow one line height apart from y 700.
TEST_F(Granskning, RadernasPlatsPaSkarmen)
{
    granska();
    const std::vector<Textrad> r = textrader(yta);
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].plats.y, Rapportrader_Y + static_cast<int>(i) * Radhojd) << r[i];
        // 500 is the margin for lines with text. A blank line is expected at 0, so a check for one
        // common x would fail on the blank lines of the report.
        EXPECT_EQ(r[i].plats.x, r[i].text.empty() ? 0 : 500) << r[i];
    }
}

TEST_F(Granskning, PapperetHarRadernaVidNoll)
{
    skrivUt();
    const std::vector<Textrad> r = textrader(yta);
    ASSERT_FALSE(r.empty());
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].plats.y, Rapportrader_Y + static_cast<int>(i) * Radhojd) << r[i];
        EXPECT_EQ(r[i].plats.x, 0) << r[i];
    }
    // Only the places differ from the screen's.
    const std::vector<std::string> papper = rader();
    granska();
    EXPECT_EQ(papper, rader());
}

TEST_F(Granskning, TalformernaMedDecimalkomma)
{
    // The factors are written straight into the window's state, past the calculation, so that the
    // number forms are tested alone. The total has three fixed decimals, 0,800, while a part
    // factor has only the decimals it needs and a blank on each side, " 0,8 "; the whole number 1
    // gives " 1 ".
    f.T.Tot_Faktor = 0.8f;
    f.T.Delfakt_Anh = Varde(0.8f);
    f.T.TFakt_Luft = Varde(std::int16_t{1});
    granska();
    const std::vector<std::string> r = rader();
    EXPECT_NE(std::find(r.begin(), r.end(), "Total reduktionsfaktor: 0,800"), r.end());
    EXPECT_NE(std::find(r.begin(), r.end(), "Delfaktor anhopning:  0,8 "), r.end());
    EXPECT_NE(std::find(r.begin(), r.end(), "Delfaktor omgivningstemperatur:  1 "), r.end());
}

TEST(Talformer, MedDecimalpunkt)
{
    FalskHjalp hjalp;
    FalskAvslutare slut;
    // The separator is given when the window is built, so this test makes its own instead of using
    // the fixture's. The factors are set after Form_Load, which brings the window to its start-up
    // state.
    NyOverlast f{hjalp, slut, '.'};
    f.Form_Load();
    f.T.Tot_Faktor = 0.8f;
    f.T.Delfakt_Anh = Varde(0.8f);
    Inspelning yta(Radhojd);
    Granska(Forbered_Fallet_For_Rapport(f), f.decimaltecken(), yta);
    const std::vector<std::string> r = texter(yta);
    EXPECT_NE(std::find(r.begin(), r.end(), "Total reduktionsfaktor: 0.800"), r.end());
    EXPECT_NE(std::find(r.begin(), r.end(), "Delfaktor anhopning:  0.8 "), r.end());
}

// The individual current value is the signed text of the sized current value per cable;
// the text its box shows is not read.
TEST_F(Granskning, StromvardetSomTeckentext)
{
    struct Fall {
        double strom;
        const char* rad;
    };
    Utfall u = Forbered_Fallet_For_Rapport(f);
    u.visat.Stromv = "ingen";
    // The value keeps a decimal point, 82.5, although the comma is passed as separator. Two blanks
    // follow the colon: one from the label and one in the sign's place before a number that is not
    // negative.
    for (const Fall& c : {Fall{82.5, "Individuella strömvärdet:  82.5 A"}, Fall{0, "Individuella strömvärdet:  0 A"},
                          Fall{1250, "Individuella strömvärdet:  1250 A"}}) {
        u.visat.Strom = c.strom;
        Granska(u, ',', yta);
        EXPECT_EQ(rader().at(20), c.rad);
    }
}

// A case sized without a window draws the report that the window brought to the same
// inputs draws, line for line and in the sketch.
TEST_F(Granskning, UtanFonsterSammaRapport)
{
    struct Fall {
        const char* namn;
        std::function<void(NyOverlast&)> stall;
    };
    // Each entry states only what differs from the start-up state, because every case gets a
    // freshly loaded window.
    const Fall fall[] = {
        {"start-up", [](NyOverlast&) {}},
        {"page 1, two cables",
         [](NyOverlast& g) {
             g.SSTab1.setFlik(1);
             g.InmatnText.setText("250");
             g.Paraledn.setText("2");
         }},
        {"ducts in ground",
         [](NyOverlast& g) {
             g.DirLuft(14).setVarde(0);
             g.Mark2.setVarde(1);
             g.Paraledn.setText("3");
             g.RorAvst(2).valj();
         }},
        {"past the insulation's limit", [](NyOverlast& g) { g.LuftTemp.setValtIndex(12); }},
        {"MCCB with a length",
         [](NyOverlast& g) {
             g.InmatnBox.setValtIndex(3);
             g.InmatnText.setText("95");
             g.Langd.setText("80");
             g.Ik1.setText("2000");
         }},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.namn);
        FalskHjalp hjalp;
        FalskAvslutare slut;
        NyOverlast g{hjalp, slut, ','};
        g.Form_Load();
        c.stall(g);
        Inspelning fonstret(Radhojd), utan(Radhojd);
        Granska(Forbered_Fallet_For_Rapport(g), ',', fonstret);
        // The only thing taken from the window here is its inputs, read by Las_Kabelfall; the
        // sizing and the report then run without it.
        Granska(Dimensionera(g.Las_Kabelfall()), ',', utan);
        EXPECT_EQ(utan.operationer(), fonstret.operationer());
        // Two empty recordings would also be equal, so the report must have more than 20 lines for
        // the comparison to count.
        EXPECT_GT(utan.rader().size(), 20u);
    }
}

TEST_F(Granskning, IMarkMedRor)
{
    endast(f.Mark2);
    f.Paraledn.setText("2");
    // Spacing choice 1 is the 0,25 m named in the last line of the report.
    f.RorAvst(1).valj();
    granska();
    EXPECT_EQ(block(), (std::vector<std::string>{"Förläggning D1 i rör i mark ",
                                                 "Omgivningstemperatur i mark: 11-15 grader",
                                                 "Värmeresistivitet 1,0",
                                                 "Förläggningsdjup 0,25-0,7 meter",
                                                 "Anhopning av 2 kablar ",
                                                 "Delfaktor anhopning:  0,9 ",
                                                 "Delfaktor omgivningstemperatur:  1,05 ",
                                                 "Delfaktor resistivitet:  1,18 ",
                                                 "Delfaktor förläggningsdjup:  1 "}));
    EXPECT_EQ(sista(), "Kablar förlagda i rör i mark med 0,25 m avstånd mellan rören");
}

TEST_F(Granskning, DirektIMark)
{
    endast(f.Mark1);
    // The indices pick 16-20 degrees, resistivity 2,5 and depth 0,71-0,9 m. The first two have
    // factor 1, so only the depth lowers the current, by 0,97.
    f.MarkTemp.setValtIndex(5);
    f.Resistiv.setValtIndex(5);
    f.ForlDjup.setValtIndex(1);
    granska();
    EXPECT_EQ(block(), (std::vector<std::string>{"Förläggning D2 i mark",
                                                 "Omgivningstemperatur i mark: 16-20 grader",
                                                 "Värmeresistivitet 2,5",
                                                 "Förläggningsdjup 0,71-0,9 meter",
                                                 "Anhopning av 1 kablar ",
                                                 "Delfaktor anhopning:  1 ",
                                                 "Delfaktor omgivningstemperatur:  1 ",
                                                 "Delfaktor resistivitet:  1 ",
                                                 "Delfaktor förläggningsdjup:  0,97 "}));
    EXPECT_EQ(sista(), "Kabel förlagd direkt i mark ");
}

TEST_F(Granskning, UtanForlaggningIngetBlockOchTomSistaRad)
{
    f.DirLuft(14).setVarde(0);
    ASSERT_EQ(f.Forlsatt.text(), "");
    granska();
    const std::vector<std::string> r = rader();
    // Guards the subtractions below: the size is unsigned, and with fewer than three lines size()
    // - 3 would wrap to a huge index.
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(r[r.size() - 3], "Typ av ledning: Flerledare");
    // rfind with position 0 tests only the start of the line, so the label is required and the
    // factor's value is left open.
    EXPECT_EQ(r[r.size() - 2].rfind("Total reduktionsfaktor: ", 0), 0u) << r[r.size() - 2];
    EXPECT_EQ(r.back(), "");
    // The result boxes show what the calculation left there.
    EXPECT_EQ(r[16], "Totala strömvärdet: " + f.ResText.text());
}

// Where the temperature leaves no current value the report says so below the value 0.
TEST_F(Granskning, TemperaturgransenEfterStromvardet)
{
    f.LuftTemp.setValtIndex(11);  // 61-65 °C: past PVC's limit in air
    ASSERT_EQ(f.LuftTemp.text(), "61-65");
    granska();
    std::vector<std::string> r = rader();
    const auto strom = std::find(r.begin(), r.end(), "Individuella strömvärdet:  0 A");
    ASSERT_NE(strom, r.end());
    // The message is read one line past the current value, so that line must exist before the
    // iterator is dereferenced.
    ASSERT_NE(strom + 1, r.end());
    EXPECT_EQ(*(strom + 1), "Inget strömvärde: temperaturen i luft är högre än PVC tål");
    EXPECT_EQ(*(strom + 2), "Typ av ledning: Flerledare");

    // Index 10 is the step just below the limit: a current value remains and the message must be
    // gone.
    f.LuftTemp.setValtIndex(10);
    granska();
    // The assignment replaces the lines that strom points into, so strom must not be used from
    // here on.
    r = rader();
    for (const std::string& rad : r) EXPECT_EQ(rad.find("Inget strömvärde"), std::string::npos) << rad;
}

TEST_F(Granskning, TvaGranskningarVisarRapportenEnGang)
{
    granska();
    // A copy, since the second granska() draws on the same surface and the two recordings are
    // compared afterwards.
    const std::vector<Ritoperation> en = yta.operationer();
    granska();
    EXPECT_EQ(yta.operationer(), en);
    // A default Ritoperation equals a clear. One in the whole recording, standing first, means
    // that the second report replaced the first and was not added to it.
    EXPECT_EQ(std::count(en.begin(), en.end(), Ritoperation{}), 1) << "one clear, first";
    EXPECT_EQ(en.front().slag, Ritoperation::Slag::Rensa);
}

// The window paints by replaying the recording on its own surface.
TEST_F(Granskning, UppspelningRitarSammaSak)
{
    f.Paraledn.setText("3");
    f.InmatnBox.setValtIndex(3);
    granska();
    Inspelning kopia(Radhojd);
    // A recording is itself a surface to draw on, so replaying into a second one shows whether any
    // operation is lost, changed or moved.
    yta.spelaUpp(kopia);
    EXPECT_EQ(kopia.operationer(), yta.operationer());
}

}  // namespace
}  // namespace dim::test
