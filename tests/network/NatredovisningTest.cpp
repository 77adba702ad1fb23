// Where a fed row's start values come from, on the three-level chain worked by hand in
// LedningsnatTest.cpp: at the end of "Servis" Ik1 2487,67 A and Ik3 8951,64 A, at the end of
// "UC1" Ik1 1608,59 A and Ik3 6286,48 A.
#include "network/Natredovisning.h"

#include "tests/network/Natrader.h"

#include <gtest/gtest.h>

namespace dim::test {
namespace {

std::vector<Testrad> kedja(std::optional<double> ik1, std::optional<double> ik3)
{
    Testrad servis = kabelrad("Servis", "", 30, 95, Ledarmetall::Cu, 0.0005, 1, 0.5);
    servis.rad.Ik1_Min = ik1;
    servis.rad.Ik3_Max = ik3;
    Testrad grupp = kabelrad("Grupp 1", "UC1", 20, 2.5, Ledarmetall::Cu, 0.018, 1, 2.0);
    grupp.rad.Fasfaktor = 2;
    return {servis, kabelrad("UC1", "Servis", 120, 95, Ledarmetall::Al, 0.0008, 2, 1.2), grupp,
            enkelRad("Okänd", "UC9")};
}

TEST(Natredovisning, StartvardenFranMatarensSlut)
{
    const Ledningsnat nat = byggNat(kedja(3000, 10000));
    EXPECT_EQ(Borjan_Fran_Matare(nat, 1), "Ik1 min vid början 2488 A och Ik3 max 8952 A, från slutet av ”Servis”");
    EXPECT_EQ(Borjan_Fran_Matare(nat, 2), "Ik1 min vid början 1609 A och Ik3 max 6286 A, från slutet av ”UC1”");
    // Nothing at a point of connection, nothing on a refused row.
    EXPECT_EQ(Borjan_Fran_Matare(nat, 0), "");
    EXPECT_EQ(Borjan_Fran_Matare(nat, 3), "");
}

TEST(Natredovisning, VadAnslutningspunktenSaknar)
{
    EXPECT_EQ(Borjan_Fran_Matare(byggNat(kedja(3000, std::nullopt)), 2),
              "Ik1 min vid början 1609 A, från slutet av ”UC1”; Ik3 max är inte angiven vid anslutningspunkten "
              "”Servis”");
    EXPECT_EQ(Borjan_Fran_Matare(byggNat(kedja(std::nullopt, 10000)), 2),
              "Ik3 max vid början 6286 A, från slutet av ”UC1”; Ik1 min är inte angiven vid anslutningspunkten "
              "”Servis”");
    EXPECT_EQ(Borjan_Fran_Matare(byggNat(kedja(std::nullopt, std::nullopt)), 2),
              "Ik1 min och Ik3 max är inte angivna vid anslutningspunkten ”Servis”");
}

}  // namespace
}  // namespace dim::test
