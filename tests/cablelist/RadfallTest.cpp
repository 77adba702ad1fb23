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

// Each input of the other conditions, set alone, reaches the case as the row holds it and
// changes nothing else: the sizing reads none of them.
TEST(Radfall, VarjeVillkorsfaltNarFalletOchInteAnnat)
{
    for (const Kabelfalt& f : Kabelfalten) {
        if (!f.ovrig) continue;
        Radval val;
        Kabelfall vantat;
        if (f.index) {
            const int sista = static_cast<int>(f.poster.size()) - 1;
            val.satt(f.index, sista);
            vantat.*f.index = sista;
        } else {
            val.satt(f.text, std::string("7"));
            vantat.*f.text = "7";
        }
        const Radinmatning rad = Mata_In(val);
        EXPECT_EQ(rad.fall, vantat) << f.rubrik;
        EXPECT_EQ(rad.beraknat, vantat) << f.rubrik;
        EXPECT_EQ(Radval_For(rad.fall), Radval_For(vantat)) << f.rubrik;
    }
}

// A case as a row sets every field that holds a value: every text, every list with an item.
TEST(Radfall, FalletSomRadSatterVarjeFalt)
{
    Kabelfall k;
    const Radval val = Radval_For(k);
    for (const Kabelfalt& f : Kabelfalten) EXPECT_EQ(val.har(f), f.slag != Faltslag::Forlaggning) << f.rubrik;
    ASSERT_TRUE(val.Forlaggning);
    EXPECT_EQ(val.Forlaggning->size(), 1u) << "the ladder, as the window opens";
    k.Nat = -1;
    EXPECT_FALSE(Radval_For(k).har(*Hitta_Kabelfalt("Nat"))) << "a list with nothing selected";
    EXPECT_TRUE(Mata_In(Radval_For(Kabelfall{})).fall == Kabelfall{});
}

}  // namespace
}  // namespace dim::test
