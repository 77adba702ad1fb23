// The cable designation: the return conductor's area from the standard lists or the
// conductor's own, and the count in front of it.
#include "tests/report/Granskningsfall.h"

namespace dim::test {
namespace {

struct Kabelfall {
    const char* namn;
    int ledning, material, isol, isolberor;
    const char* area;
    const char* beteckning;
};

class Beteckning : public Granskning, public testing::WithParamInterface<Kabelfall> {};

TEST_P(Beteckning, EfterKabelnsSlagOchArea)
{
    const Kabelfall& c = GetParam();
    valjKabel(f, c.ledning, c.material, c.isol);
    f.Isolberor.setVarde(c.isolberor);
    f.InmatnText.setText(c.area);
    granska();
    EXPECT_EQ(rader().at(12), std::string("Enkel kabel ") + c.beteckning);
    EXPECT_EQ(skiss(yta).back().text, c.beteckning);
}

// Ledning: 0 multi-core, 1 single-core trefoil, 3 ALUS, 4 overhead line. Material: 0 Cu/Cu,
// 1 Al/Cu, 2 Al/Al. Isol: 0 PVC, 1 PEX/EPR.
INSTANTIATE_TEST_SUITE_P(
    Fall, Beteckning,
    testing::Values(
        Kabelfall{"Cu95", 0, 0, 0, 0, "95", " 95/ 50 mm²  Cu/Cu  PVC"},
        Kabelfall{"Cu16UrListan", 0, 0, 0, 0, "16", " 16/ 16 mm²  Cu/Cu  PVC"},
        Kabelfall{"Cu10Kopia", 0, 0, 0, 0, "10", " 10/ 10 mm²  Cu/Cu  PVC"},
        Kabelfall{"Cu35", 0, 0, 0, 0, "35", " 35/ 16 mm²  Cu/Cu  PVC"},
        Kabelfall{"Cu36", 0, 0, 0, 0, "36", " 36/ 25 mm²  Cu/Cu  PVC"},
        Kabelfall{"Cu240", 0, 0, 0, 0, "240", " 240/ 120 mm²  Cu/Cu  PVC"},
        Kabelfall{"Cu300", 0, 0, 0, 0, "300", " 300/ 150 mm²  Cu/Cu  PVC"},
        Kabelfall{"Cu400", 0, 0, 0, 0, "400", " 400/ 185 mm²  Cu/Cu  PVC"},
        Kabelfall{"EnledareAlltidKopia", 1, 0, 0, 0, "95", " 95/ 95 mm²  Cu/Cu  PVC"},
        Kabelfall{"AlCu150", 0, 1, 0, 0, "150", " 150/ 41 mm²  Al/Cu  PVC"},
        Kabelfall{"AlCu36", 0, 1, 0, 0, "36", " 36/ 15 mm²  Al/Cu  PVC"},
        Kabelfall{"AlCu35", 0, 1, 0, 0, "35", " 35/ 10 mm²  Al/Cu  PVC"},
        Kabelfall{"AlCu301", 0, 1, 0, 0, "301", " 301/ 111 mm²  Al/Cu  PVC"},
        Kabelfall{"AlCuFullskarm150", 0, 1, 1, 1, "150", " 150/ 88 mm²  Al/Cu  PEX/EPR"},
        Kabelfall{"AlCuFullskarm240", 0, 1, 1, 1, "240", " 240/ 146 mm²  Al/Cu  PEX/EPR"},
        // Past the end of its own list a full-screen cable takes the ordinary Al/Cu value.
        Kabelfall{"AlCuFullskarm241", 0, 1, 1, 1, "241", " 241/ 88 mm²  Al/Cu  PEX/EPR"},
        Kabelfall{"AlCuFullskarm301", 0, 1, 1, 1, "301", " 301/ 111 mm²  Al/Cu  PEX/EPR"},
        // The tick counts only with PEX/EPR.
        Kabelfall{"AlCuBockUtanPEX", 0, 1, 0, 1, "150", " 150/ 41 mm²  Al/Cu  PVC"},
        Kabelfall{"AlCuPEXUtanBock", 0, 1, 1, 0, "150", " 150/ 41 mm²  Al/Cu  PEX/EPR"},
        Kabelfall{"AlAlKopia", 0, 2, 0, 0, "95", " 95/ 95 mm²  Al/Al  PVC"},
        Kabelfall{"DecimalArea", 0, 0, 0, 0, "2,5", " 2.5/ 2.5 mm²  Cu/Cu  PVC"},
        Kabelfall{"ALUS", 3, 1, 1, 0, "95", " 95/ 95 mm²  ALUS"}),
    Namn<Kabelfall>);

TEST_F(Granskning, LuftledningTarSinEgenArea)
{
    f.Ledning.setValtIndex(4);
    f.InmatnText.setText("99");
    granska();
    EXPECT_EQ(f.T.Area_Aterledare.tal(), 99);
    EXPECT_EQ(skiss(yta).back().text.rfind(" 99/ 99 mm²  ", 0), 0u) << skiss(yta).back().text;
}

// The area written after the slash stays in the calculation state until the next review.
TEST_F(Granskning, ReturledarensAreaLamnasITillstandet)
{
    f.InmatnText.setText("150");
    granska();
    EXPECT_EQ(f.T.Area_Aterledare.slag(), Varde::Slag::Heltal16);
    EXPECT_EQ(f.T.Area_Aterledare.tal(), 70);
    f.InmatnText.setText("10");
    EXPECT_EQ(f.T.Area_Aterledare.tal(), 70);
    granska();
    EXPECT_EQ(f.T.Area_Aterledare.tal(), 10);
}

struct Antalsfall {
    const char* namn;
    const char* paraledn;
    const char* efter;   // Paraledn after the review
    const char* prefix;  // in front of the designation
};

class Antal : public Granskning, public testing::WithParamInterface<Antalsfall> {};

TEST_P(Antal, LasesSomBerakningenLaserDet)
{
    const Antalsfall& c = GetParam();
    f.Paraledn.setText(c.paraledn);
    granska();
    EXPECT_EQ(f.Paraledn.text(), c.efter);
    EXPECT_EQ(rader().at(12), std::string(c.prefix) + " 25/ 16 mm²  Cu/Cu  PVC");
    // A corrected count reaches the grouping boxes like the user's own edit.
    EXPECT_EQ(f.Luftkab.text(), c.efter);
}

INSTANTIATE_TEST_SUITE_P(Fall, Antal,
                         testing::Values(Antalsfall{"Ett", "1", "1", "Enkel kabel "},
                                         Antalsfall{"Tre", "3", "3", " 3// kablar"},
                                         Antalsfall{"Noll", "0", "1", "Enkel kabel "},
                                         Antalsfall{"Negativt", "-2", "1", "Enkel kabel "},
                                         Antalsfall{"Text", "abc", "1", "Enkel kabel "},
                                         Antalsfall{"MedEnhet", "2 st", "2 st", " 2// kablar"},
                                         Antalsfall{"Decimalkomma", "1,5", "1,5", " 1.5// kablar"},
                                         // The calculation counts a number too large to hold as one cable.
                                         Antalsfall{"ForStortTal", "1e999", "1", "Enkel kabel "}),
                         Namn<Antalsfall>);

// On the area page the corrected count also resets the grouping counts, and the search may
// then pick another area: the return conductor is the one of the area the report names.
TEST_F(Granskning, ReturledarenHorTillArean)
{
    f.SSTab1.setFlik(1);
    f.InmatnText.setText("200");
    f.Paraledn.setText("0");
    f.Luftkab.setText("6");
    ASSERT_EQ(f.ResText.text(), "150 mm²");
    granska();
    ASSERT_EQ(f.ResText.text(), "95 mm²");
    EXPECT_EQ(f.T.Area_Aterledare.tal(), 50);
    EXPECT_EQ(rader().at(16), "Enkel kabel  95/ 50 mm²  Cu/Cu  PVC");
    EXPECT_EQ(skiss(yta).back().text, " 95/ 50 mm²  Cu/Cu  PVC");
}

TEST_F(Granskning, RattatAntalRaknasOm)
{
    f.Paraledn.setText("0");
    const int fore = f.Antal_Berakningar();
    const Resultattexter visatFore = visat(f);
    granska();
    EXPECT_GT(f.Antal_Berakningar(), fore);
    forvantaEnHelBerakning();
    // One cable gives what "0", read as one cable, gave already.
    EXPECT_EQ(visat(f), visatFore);
}

}  // namespace
}  // namespace dim::test
