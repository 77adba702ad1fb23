// The input rules on a case: the counts, the ground boxes' spacing, the touch box, and the
// cable type's forced changes.
#include "dimensioning/Fallregler.h"
#include "records/Listindex.h"

#include <gtest/gtest.h>

namespace dim {
namespace {

TEST(Fallregler, GrupperingenFoljerParallellaUtomNarDenArTom)
{
    Kabelfall k;
    // Starts apart from the parallel count, so the write below must overwrite a grouping count
    // that is already filled in, not only fill an empty one.
    k.Luftkab = "4";
    EXPECT_TRUE(Skriv_Paraledn(k, "3"));
    EXPECT_EQ(k.Luftkab, "3");
    EXPECT_EQ(k.Markkab, "3");
    EXPECT_EQ(k.Markror, "3");
    EXPECT_FALSE(Skriv_Paraledn(k, "3")) << "the same count again changes nothing";

    // The empty text is stored although the call returns false, so false does not mean that the
    // case is untouched.
    EXPECT_FALSE(Skriv_Paraledn(k, "")) << "an empty count calculates nothing";
    EXPECT_EQ(k.Paraledn, "");
    EXPECT_EQ(k.Luftkab, "3") << "and the grouping keeps its count";
    EXPECT_FALSE(Folj_Paraledn(k));
}

TEST(Fallregler, EttTomtAntalFyllsNarDetLamnas)
{
    Kabelfall k;
    k.Paraledn = "2";
    k.Markkab = "";
    // The field is passed as a pointer to member, so one rule can refill whichever grouping count
    // was left empty. It returns true only when it filled something, hence false on the second
    // call.
    EXPECT_TRUE(Aterfyll_Anhopning(k, &Kabelfall::Markkab));
    EXPECT_EQ(k.Markkab, "2") << "a grouping count from the parallel count";
    EXPECT_FALSE(Aterfyll_Anhopning(k, &Kabelfall::Markkab));
    EXPECT_FALSE(Aterfyll_Paraledn(k));
    k.Paraledn = "";
    EXPECT_TRUE(Aterfyll_Paraledn(k));
    EXPECT_EQ(k.Paraledn, "1");
}

TEST(Fallregler, MarkrutanBorjarOmAvstandetVidVarjeKryss)
{
    Kabelfall k;
    k.MarkAvst = 3;
    k.RorAvst = 2;
    EXPECT_TRUE(Kryssa_Mark1(k, 1));
    EXPECT_EQ(k.MarkAvst, 0);
    EXPECT_EQ(k.RorAvst, 2) << "the other box's spacing stays";
    // A new spacing after the first reset: had the repeated tick reset it again, 4 would have
    // become 0.
    k.MarkAvst = 4;
    EXPECT_FALSE(Kryssa_Mark1(k, 1)) << "a tick that changes nothing";
    EXPECT_EQ(k.MarkAvst, 4);
    EXPECT_TRUE(Kryssa_Mark2(k, 1));
    EXPECT_EQ(k.RorAvst, 0);
}

TEST(Fallregler, BeroringenRaknasBaraForMineral70)
{
    Kabelfall k;
    for (int isol = 0; isol < 5; ++isol) {
        k.Isol = isol;
        EXPECT_EQ(Isolberor_Beraknas(k), isol == Isoleringstyp::Mineral_70) << isol;
    }
}

TEST(Fallregler, AlusTvingarAlAlPexOchHangkabel)
{
    Kabelfall k;
    k.Material = Ledarmaterial::Cu_Cu;
    k.Isol = Isoleringstyp::PVC;
    // Ticked beside the box that ALUS needs, so the rule has something to clear.
    k.DirLuft[11] = 1;
    EXPECT_TRUE(Valj_Ledning(k, Ledningstyp::Hangspiral_ALUS));
    EXPECT_EQ(k.Material, Ledarmaterial::Al_Al);
    EXPECT_EQ(k.Isol, Isoleringstyp::PEX_EPR);
    EXPECT_EQ(k.DirLuft[15], 1);
    EXPECT_EQ(k.DirLuft[11], 0) << "every other box unticked";
    EXPECT_EQ(k.DirLuft[14], 0);

    // Continues from the case ALUS left behind. The material began as Cu/Cu, so Al/Al here shows
    // that leaving ALUS does not restore the earlier choice.
    EXPECT_TRUE(Valj_Ledning(k, Ledningstyp::Flerledare));
    EXPECT_EQ(k.DirLuft[15], 0) << "a cable that does not hang leaves the box";
    EXPECT_EQ(k.Material, Ledarmaterial::Al_Al) << "and keeps the material it was given";
}

}  // namespace
}  // namespace dim
