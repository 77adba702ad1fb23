// One case sized without a window: the input rules on the value, the numbers beside the
// texts, and the shown figure of a number.
#include "common/LasTal.h"
#include "common/Talformer.h"
#include "dimensioning/Dimensionera.h"
#include "dimensioning/Visattal.h"
#include "records/Listindex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace dim {
namespace {

// The figure after "=" in "Max säkr =  63 A", or the leading one of "200 A/kabel".
double figur(const std::string& text)
{
    const std::size_t lika = text.find('=');
    return Las_Tal(lika == std::string::npos ? text : text.substr(lika + 1));
}

int ikryssade(const Kabelfall& k)
{
    int n = k.Mark1 + k.Mark2;
    for (int v : k.DirLuft) n += v;
    for (int v : k.RorLuft) n += v;
    return n;
}

TEST(Dimensionera, StartfalletGerFonstretsForstaResultat)
{
    const Utfall u = Dimensionera(Kabelfall{});
    EXPECT_EQ(u.visat.Stromv, "101");
    EXPECT_EQ(u.visat.ResText, "101 A");
    EXPECT_EQ(u.visat.StromInst, "Max säkr =  80 A");
    EXPECT_EQ(u.visat.Forlsatt, "E");
    EXPECT_EQ(u.Strom(), 101);
    EXPECT_EQ(u.Skyddsvarde(), 80);
    EXPECT_EQ(u.Area(), 25);
    EXPECT_EQ(u.T.Vald_DirLuft, 14);
    EXPECT_EQ(u.visat.DirLuft_Farg[14], Farg_Vinnare);
    EXPECT_TRUE(u.fall == Kabelfall{});
}

// ALUS hangs in free air as Al/Al PEX/EPR: every other box is unticked, and the ground
// spacing starts over as when the ground boxes are shown again.
TEST(Dimensionera, AlusTvingarMaterialIsoleringOchHangkabel)
{
    for (int sida : {0, 1}) {
        Kabelfall k;
        k.Sida = sida;
        k.Ledning = Ledningstyp::Hangspiral_ALUS;
        k.Material = Ledarmaterial::Cu_Cu;
        k.Isol = Isoleringstyp::PVC;
        k.DirLuft[13] = 1;
        k.DirLuft[15] = 1;
        k.RorLuft[3] = 1;
        k.Mark1 = k.Mark2 = 1;
        k.MarkAvst = 3;
        k.RorAvst = 2;
        const Utfall u = Dimensionera(k);
        SCOPED_TRACE(sida);
        EXPECT_EQ(u.fall.Material, Ledarmaterial::Al_Al);
        EXPECT_EQ(u.fall.Isol, Isoleringstyp::PEX_EPR);
        EXPECT_EQ(ikryssade(u.fall), 1);
        EXPECT_EQ(u.fall.DirLuft[15], 1);
        EXPECT_EQ(u.fall.MarkAvst, 0);
        EXPECT_EQ(u.fall.RorAvst, 0);
        EXPECT_EQ(u.T.Vald_DirLuft, 15);
        // What the rules leave is a case they leave alone.
        const Utfall igen = Dimensionera(u.fall);
        EXPECT_TRUE(igen.fall == u.fall);
        EXPECT_EQ(static_cast<const Resultattexter&>(igen.visat), static_cast<const Resultattexter&>(u.visat));
    }
}

// A bare conductor on "hängkabel, isolator" keeps only that box, and its material; without
// the box ALUS keeps what it has on page 0, while page 1 searches ALUS's own areas as Al/Al.
TEST(Dimensionera, OisoleradHangkabelOchAlusUtanHangkabel)
{
    Kabelfall bar;
    bar.Isol = Isoleringstyp::Oisolerad;
    bar.Material = Ledarmaterial::Cu_Cu;
    bar.DirLuft[15] = 1;
    bar.Mark2 = 1;
    const Utfall u = Dimensionera(bar);
    EXPECT_EQ(ikryssade(u.fall), 1);
    EXPECT_EQ(u.fall.Material, Ledarmaterial::Cu_Cu);
    EXPECT_EQ(u.fall.Isol, Isoleringstyp::Oisolerad);

    Kabelfall alus;
    alus.Ledning = Ledningstyp::Hangspiral_ALUS;
    alus.Material = Ledarmaterial::Cu_Cu;
    EXPECT_EQ(Dimensionera(alus).fall.Material, Ledarmaterial::Cu_Cu);
    alus.Sida = 1;
    EXPECT_EQ(Dimensionera(alus).fall.Material, Ledarmaterial::Al_Al);
}

// The numbers are the figures the texts show, for every device, page and count of cables.
TEST(Dimensionera, TalenArDeVisadeTextensTal)
{
    for (int sida : {0, 1})
        for (int skydd = Skyddstyp::Individuell_Sakring; skydd <= Skyddstyp::Effektbrytare; ++skydd)
            for (const char* antal : {"1", "2", "2,5", "3,3333333333333333"})
                for (const char* inmatat : {"25", "95", "160", "2,5"}) {
                    Kabelfall k;
                    k.Sida = sida;
                    k.InmatnBox = skydd;
                    k.Paraledn = k.Luftkab = k.Markkab = k.Markror = antal;
                    k.InmatnText = inmatat;
                    const Utfall u = Dimensionera(k);
                    SCOPED_TRACE(std::to_string(sida) + " " + std::to_string(skydd) + " " + antal + " " + inmatat);
                    EXPECT_EQ(u.Strom(), Las_Tal(u.visat.Stromv));
                    EXPECT_EQ(u.Skyddsvarde(), figur(u.visat.StromInst)) << u.visat.StromInst;
                    if (sida == 0) {
                        EXPECT_EQ(u.Area(), Las_Tal(inmatat));
                    }
                }
}

// The shown figure of a value is what its text reads back as, for both kinds of float.
TEST(Visat_Tal, SammaSomTextenLastTillbaka)
{
    std::mt19937_64 slump(20270102);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> exponent(-30, 30);
    const auto kontrollera = [](const Varde& v) {
        EXPECT_EQ(Visat_Tal(v), Las_Tal(GenerelltTal(v, ','))) << GenerelltTal(v, ',');
        EXPECT_EQ(Visat_Tal(v), Las_Tal(SignedText(v))) << SignedText(v);
    };
    for (double x : {0.0, -0.0, 1.0, 0.1, 63.0, 612.5, 1e15 + 1, 123456789.123456789, -2.5, 1e-5,
                     std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()}) {
        kontrollera(Varde(x));
        kontrollera(Varde(static_cast<float>(x)));
    }
    for (int i = 0; i < 5000; ++i) {
        const double x = mantissa(slump) * std::pow(10.0, exponent(slump));
        kontrollera(Varde(x));
        kontrollera(Varde(static_cast<float>(x)));
    }
    EXPECT_EQ(Visat_Tal(Varde(std::numeric_limits<double>::infinity())), 0);
    EXPECT_EQ(Visat_Tal(Varde(std::nan(""))), 0);
}

}  // namespace
}  // namespace dim
