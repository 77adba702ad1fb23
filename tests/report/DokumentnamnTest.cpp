// The name a printout or a saved PDF gets from the case: readable, and plain ASCII that a
// file system and a print queue carry unchanged.
#include "report/Dokumentnamn.h"
#include "tests/window/Fonster.h"

namespace dim::test {
namespace {

struct Namnfall {
    const char* namn;
    int ledning, material, isol;
    const char* area;
    const char* dokument;
    const char* parallella = "1";
};

class Dokument : public Fonster, public testing::WithParamInterface<Namnfall> {};

TEST_P(Dokument, EfterKabeln)
{
    const Namnfall& c = GetParam();
    valjKabel(f, c.ledning, c.material, c.isol);
    f.InmatnText.setText(c.area);
    f.Paraledn.setText(c.parallella);
    EXPECT_EQ(Dokumentnamn(f.Las_Utfall(), f.decimaltecken()), c.dokument);
}

INSTANTIATE_TEST_SUITE_P(Fall, Dokument,
                         testing::Values(Namnfall{"CuPVC", 0, 0, 0, "95", "Kabel 95 mm2 Cu PVC"},
                                         Namnfall{"AlCuPEX", 0, 1, 1, "150", "Kabel 150 mm2 Al-Cu PEX-EPR"},
                                         Namnfall{"AlAl", 0, 2, 0, "240", "Kabel 240 mm2 Al PVC"},
                                         Namnfall{"Mineral", 0, 0, 2, "2,5", "Kabel 2,5 mm2 Cu Mineral 70C"},
                                         Namnfall{"ALUS", 3, 1, 1, "70", "Kabel 70 mm2 ALUS"},
                                         // The count as the calculation takes it: below 1 and text are one cable.
                                         Namnfall{"TvaParallella", 0, 2, 1, "95", "Kabel 2x95 mm2 Al PEX-EPR", "2"},
                                         Namnfall{"HalvtAntal", 0, 0, 0, "25", "Kabel 2,5x25 mm2 Cu PVC", "2,5"},
                                         Namnfall{"Noll", 0, 0, 0, "25", "Kabel 25 mm2 Cu PVC", "0"},
                                         Namnfall{"Text", 0, 0, 0, "25", "Kabel 25 mm2 Cu PVC", "x"}),
                         Namn<Namnfall>);

TEST(Dokumentnamn, DecimalpunktEfterRegionalaInstallningar)
{
    FalskHjalp hjalp;
    FalskAvslutare slut;
    NyOverlast f{hjalp, slut, '.'};
    f.Form_Load();
    f.InmatnText.setText("2,5");
    EXPECT_EQ(Dokumentnamn(f.Las_Utfall(), f.decimaltecken()), "Kabel 2.5 mm2 Cu PVC");
}

}  // namespace
}  // namespace dim::test
