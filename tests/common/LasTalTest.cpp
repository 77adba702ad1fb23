#include "common/LasTal.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>

namespace dim {
namespace {

struct LasTalFall {
    const char* namn;
    std::string text;
    double varde;
};

class LasTalTabell : public testing::TestWithParam<LasTalFall> {};

TEST_P(LasTalTabell, LaserTalet)
{
    EXPECT_DOUBLE_EQ(Las_Tal(GetParam().text), GetParam().varde) << "text: \"" << GetParam().text << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Fall, LasTalTabell,
    testing::Values(
        LasTalFall{"Decimalkomma", "2,5", 2.5},
        LasTalFall{"Decimalpunkt", "2.5", 2.5},
        LasTalFall{"KommaForst", ",5", 0.5},
        LasTalFall{"KommaSist", "5,", 5},
        LasTalFall{"Negativt", "-0,25", -0.25},
        LasTalFall{"PlusTecken", "+7", 7},
        LasTalFall{"AndraKommatStopparLasningen", "1,5,3", 1.5},
        LasTalFall{"KommaOchPunktStopparVidPunkten", "1,5.3", 1.5},
        LasTalFall{"Exponent", "1,5e2", 150},
        LasTalFall{"ExponentStortE", "2E3", 2000},
        LasTalFall{"ExponentD", "1,5D2", 150},
        LasTalFall{"NegativExponent", "25e-1", 2.5},
        LasTalFall{"ExponentUtanSiffrorArText", "12e", 12},
        LasTalFall{"Tom", "", 0},
        LasTalFall{"BaraText", "abc", 0},
        LasTalFall{"TalMedText", "12abc", 12},
        LasTalFall{"TalMedEnhet", "2,5 A", 2.5},
        LasTalFall{"BlankaMellanSiffror", " 1 000,5", 1000.5},
        LasTalFall{"TabbarOchRadbrytningar", "\t1\n2", 12},
        LasTalFall{"BaraBlanka", "   ", 0},
        LasTalFall{"VagnreturStopparLasningen", "1\r2", 1},
        LasTalFall{"BaraTecken", "-", 0},
        LasTalFall{"BaraKomma", ",", 0},
        LasTalFall{"HexadecimaltLasesSomNoll", "0x1A", 0},
        LasTalFall{"ManySiffror", "123456789012345678901234567890", 1.2345678901234568e29},
        LasTalFall{"Overflode", "1e999", HUGE_VAL},
        LasTalFall{"Underflode", "1e-999", 0}),
    [](const auto& info) { return std::string(info.param.namn); });

// Numbers of any length: the value of every digit counts, overflow gives infinity and
// underflow 0, however many digits or exponent digits the text holds.
struct LangtFall {
    const char* namn;
    std::string text;
    double varde;
};

void PrintTo(const LangtFall& f, std::ostream* os) { *os << f.namn; }

class LasTalLangt : public testing::TestWithParam<LangtFall> {};

TEST_P(LasTalLangt, LaserVardet)
{
    EXPECT_EQ(Las_Tal(GetParam().text), GetParam().varde);
}

std::string Nollor(std::size_t n) { return std::string(n, '0'); }

INSTANTIATE_TEST_SUITE_P(
    Fall, LasTalLangt,
    testing::Values(
        LangtFall{"TrehundratioSiffrorMedDecimaler", "1" + Nollor(309) + ",5", HUGE_VAL},
        LangtFall{"TrehundratioSiffrorUtanDecimaler", "1" + Nollor(309), HUGE_VAL},
        LangtFall{"NegativtOverflode", "-1" + Nollor(309) + ",5", -HUGE_VAL},
        LangtFall{"LangMantissaLangNegativExponent", "1" + Nollor(100000) + "e-1000000", 0},
        LangtFall{"LangaDecimalerLangExponent", "0," + Nollor(100000) + "1e1000000", HUGE_VAL},
        LangtFall{"LangaDecimalerUppvagdaAvExponenten", "0," + Nollor(400) + "1e400", 0.1},
        LangtFall{"LangMantissaUppvagdAvExponenten", "25" + Nollor(5000) + "e-5001", 2.5},
        LangtFall{"ExponentMedMangaNollorForst", "3e" + Nollor(100000) + "2", 300},
        LangtFall{"ExponentLangreAnEnLongLong", "1e" + std::string(40, '9'), HUGE_VAL},
        LangtFall{"NegativExponentLangreAnEnLongLong", "1e-" + std::string(40, '9'), 0},
        LangtFall{"StorstaTalet", "1,7976931348623157e308", 1.7976931348623157e308},
        LangtFall{"ForStortForEnDouble", "1,8e308", HUGE_VAL},
        LangtFall{"MinstaSubnormala", "4,9406564584124654e-324", 4.9406564584124654e-324},
        LangtFall{"UnderHalvaMinstaSubnormala", "2,4e-324", 0},
        // The digits after the 800th still decide the rounding: 1 + 2^-53 lies halfway
        // between two doubles; a non-zero digit far behind it rounds up.
        LangtFall{"HalvvagsAvrundasNerat", "1,00000000000000011102230246251565404236316680908203125", 1.0},
        LangtFall{"SiffraLangtEfterHalvvagsAvrundasUppat",
                  "1,00000000000000011102230246251565404236316680908203125" + Nollor(2000) + "1",
                  1.0000000000000002}),
    [](const auto& info) { return std::string(info.param.namn); });

TEST(LasTal, NullVardeGerNoll)
{
    EXPECT_EQ(Las_Tal(static_cast<const char*>(nullptr)), 0.0);
}

// The first comma may stand anywhere in a text of any length.
TEST(LasTal, KommaLangtInITextenLases)
{
    std::string lang(40000, ' ');
    lang += "3,25";
    EXPECT_DOUBLE_EQ(Las_Tal(lang), 3.25);
}

// Whatever the C library's locale (the test program takes it from the environment), a
// point and a comma both read as the decimal separator.
TEST(LasTal, OberoendeAvCBiblioteketsLocale)
{
    EXPECT_DOUBLE_EQ(Las_Tal("0.8"), 0.8);
    EXPECT_DOUBLE_EQ(Las_Tal("0,8"), 0.8);
}

// Every number reads as the correctly rounded double of its digits, short or long, with or
// without a power of ten: the same bits as std::from_chars gives for the same number written
// with a point. A fixed seed and count keep the run repeatable.
TEST(LasTal, LikaMedFromCharsForSlumpadeTal)
{
    std::mt19937_64 slump(20261218);
    std::uniform_int_distribution<int> antal_siffror(1, 20), siffra(0, 9), exponent(-40, 40), val(0, 3);
    for (int fall = 0; fall < 20000; ++fall) {
        std::string heltal, decimaler;
        for (int i = antal_siffror(slump); i > 0; --i) heltal += static_cast<char>('0' + siffra(slump));
        if (val(slump) != 0)
            for (int i = antal_siffror(slump); i > 0; --i) decimaler += static_cast<char>('0' + siffra(slump));
        const std::string tiopotens = val(slump) == 0 ? "e" + std::to_string(exponent(slump)) : "";
        const std::string punkt = heltal + (decimaler.empty() ? "" : "." + decimaler) + tiopotens;
        const std::string komma = heltal + (decimaler.empty() ? "" : "," + decimaler) + tiopotens;
        double forvantat = 0;
        std::from_chars(punkt.data(), punkt.data() + punkt.size(), forvantat);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(Las_Tal(komma)), std::bit_cast<std::uint64_t>(forvantat)) << komma;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(Las_Tal(punkt)), std::bit_cast<std::uint64_t>(forvantat)) << punkt;
    }
}

}  // namespace
}  // namespace dim
