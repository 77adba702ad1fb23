// A row brought to its case without a window reaches what a fresh window reaches when the
// row's cells are set through its controls: the same inputs, and the same results of the
// sizing and of the other conditions. Random rows, seeded, each field set or left to the
// window, with emptied counts, ALUS and bare conductors among them.
#include "cablelist/Radfall.h"
#include "dimensioning/Dimensionera.h"
#include "tests/cablelist/Radslump.h"
#include "tests/window/Fonster.h"
#include "window/Fonsterinmatning.h"
#include "window/Radmodell.h"

namespace dim::test {
namespace {

TEST(Radfall, SlumpradenNarSammaFallOchResultatSomFonstret)
{
    Radslump slump(20270102);
    for (int i = 0; i < 2000; ++i) {
        const Radval val = slump.rad();
        Radmodell m;
        NyOverlast& f = m.fonster();
        Tillampa(val, f);
        const Radinmatning rad = Mata_In(val);
        ASSERT_TRUE(rad.fall == f.Las_Kabelfall()) << "row " << i;
        const Utfall u = Dimensionera(rad);
        ASSERT_EQ(static_cast<const Resultattexter&>(u.visat), f.Las_Resultattexter()) << "row " << i;
        ASSERT_EQ(farger(u), farger(f)) << "row " << i;
        ASSERT_EQ(Radresultat_For(u), Radresultat_For(f.Las_Utfall(), f.decimaltecken())) << "row " << i;
        ASSERT_TRUE(Radval_For(rad.fall) == Las_Radval(f)) << "row " << i;
    }
}

TEST(Radfall, StartfalletArFonstretsStart)
{
    Radmodell m;
    EXPECT_TRUE(m.fonster().Las_Kabelfall() == Kabelfall{});
    EXPECT_TRUE(Mata_In(Radval{}).fall == Kabelfall{});
}

}  // namespace
}  // namespace dim::test
