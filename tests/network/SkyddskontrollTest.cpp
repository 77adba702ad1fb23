// The device against the largest fault current where it sits: its breaking capacity, and a
// breaker's let-through against the cable's k²S².
#include "network/Brytvillkor.h"
#include "network/Genomslapp.h"

#include "tests/network/Natrader.h"

#include <gtest/gtest.h>

namespace dim::test {
namespace {

using U = Kontrollutfall;

TEST(Brytvillkor, VidGransenOchOver)
{
    struct Fall {
        std::optional<double> ik3, ka;
        U utfall;
        const char* cell;
        const char* orsak;
    };
    const Fall fall[] = {
        {10000, 10, U::Uppfyllt, "ja", ""},      // 10 000 ≤ 1000 · 10
        {10001, 10, U::Ej_Uppfyllt, "nej", ""},  // just above
        {6000, 6, U::Uppfyllt, "ja", ""},
        {4500.5, 4.5, U::Ej_Uppfyllt, "nej", ""},
        {10000, std::nullopt, U::Ej_Kontrollerat, "", "ange skyddets brytförmåga"},
        {std::nullopt, 10, U::Ej_Kontrollerat, "", "Ik3 max är inte angiven"},
    };
    for (const Fall& f : fall) {
        const Brytvillkorsresultat r = Brytvillkor(f.ik3, f.ka);
        EXPECT_EQ(r.Utfall, f.utfall) << f.cell << " " << f.orsak;
        EXPECT_EQ(Kontrollcell(r.Utfall), f.cell);
        EXPECT_EQ(r.Orsak, f.orsak);
    }
}

// The point of connection's Ik3 max reaches its row's breaking capacity as given: a device
// of exactly 10 kA at 10 000 A is met, and the first metre of cable lowers the current.
TEST(Brytvillkor, VidAnslutningspunktenGenomTradet)
{
    Testrad servis = kabelrad("Servis", "", 30, 95, Ledarmetall::Cu, 0.0005, 1, 0.5);
    servis.rad.Ik3_Max = 10000;
    const Ledningsnat nat = byggNat({servis, enkelRad("Grupp", "Servis")});
    EXPECT_EQ(Brytvillkor(nat.utfall(0).Ik3_Borjan, 10).Utfall, U::Uppfyllt);
    // 8951,64 A at the end of Servis (see the chains worked by hand).
    EXPECT_EQ(Brytvillkor(nat.utfall(1).Ik3_Borjan, 8.95).Utfall, U::Ej_Uppfyllt);
    EXPECT_EQ(Brytvillkor(nat.utfall(1).Ik3_Borjan, 8.96).Utfall, U::Uppfyllt);
}

Villkorsfall brytarfall(Villkorsskydd skydd, double S, double S_PE, Villkorsisolering isol, std::optional<double> i2t)
{
    Villkorsfall v;
    v.Skydd = skydd;
    v.Area = S;
    v.Area_PE = S_PE;
    v.Isolering = isol;
    v.I2t = i2t;
    return v;
}

// Cu PVC 2,5/2,5: k 115, 115² · 2,5² = 82 656,25 A²s.
// Cu PEX 16/10: k 143, min(143² · 16², 143² · 10²) = 2 044 900 A²s, the PE governs.
TEST(Genomslapp, MedOchUtanI2t)
{
    using S = Villkorsskydd;
    using I = Villkorsisolering;
    struct Fall {
        const char* namn;
        Villkorsfall v;
        std::optional<double> ik3;
        U utfall;
        double tal;
    };
    const Fall fall[] = {
        {"MCB under", brytarfall(S::Dvargbrytare, 2.5, 2.5, I::PVC, 80000), 6000, U::Uppfyllt, 82656.25},
        {"MCB at", brytarfall(S::Dvargbrytare, 2.5, 2.5, I::PVC, 82656.25), 6000, U::Uppfyllt, 82656.25},
        {"MCB above", brytarfall(S::Dvargbrytare, 2.5, 2.5, I::PVC, 82700), 6000, U::Ej_Uppfyllt, 82656.25},
        {"MCCB PE under", brytarfall(S::Effektbrytare, 16, 10, I::PEX_EPR, 2000000), 9000, U::Uppfyllt, 2044900},
        {"MCCB PE above", brytarfall(S::Effektbrytare, 16, 10, I::PEX_EPR, 2100000), 9000, U::Ej_Uppfyllt, 2044900},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        const std::optional<Genomslappsresultat> r = Genomslapp_Vid_Ik3(f.v, f.ik3);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Utfall, f.utfall);
        EXPECT_NEAR(r->Tal, f.tal, 1e-6);
        EXPECT_EQ(r->Ik3, *f.ik3);
        EXPECT_EQ(r->Orsak, "");
    }

    const auto utan = Genomslapp_Vid_Ik3(brytarfall(S::Dvargbrytare, 2.5, 2.5, I::PVC, std::nullopt), 6000);
    ASSERT_TRUE(utan);
    EXPECT_EQ(utan->Utfall, U::Ej_Kontrollerat);
    EXPECT_EQ(utan->Orsak, "ange I2t");
    const auto utanIk3 = Genomslapp_Vid_Ik3(brytarfall(S::Effektbrytare, 16, 10, I::PEX_EPR, 1000), std::nullopt);
    EXPECT_EQ(utanIk3->Utfall, U::Ej_Kontrollerat);
    EXPECT_EQ(utanIk3->Orsak, "Ik3 max är inte angiven");
    Villkorsfall alMineral = brytarfall(S::Dvargbrytare, 10, 10, I::Mineral_70, 1000);
    alMineral.Fas = alMineral.PE = Ledarmetall::Al;
    EXPECT_EQ(Genomslapp_Vid_Ik3(alMineral, 5000)->Utfall, U::Ej_Kontrollerat);

    // A fuse lets through less at the largest current than at the smallest: no second check.
    for (const S fuse : {S::Individuell_Sakring, S::Gemensam_Sakring})
        EXPECT_FALSE(Genomslapp_Vid_Ik3(brytarfall(fuse, 2.5, 2.5, I::PVC, 80000), 6000));
}

}  // namespace
}  // namespace dim::test
