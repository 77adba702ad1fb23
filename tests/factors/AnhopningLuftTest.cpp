/*
 * Runs Korr_Anhopning_Luft over a table of insulation types and cable counts and checks the three
 * factors it leaves in the calculation state. Each case fills the state and the input, makes one
 * call and compares the cells through ArCell, which looks at the number type as well as the value.
 * The cases share no state, so their order does not matter.
 */
#include "factors/AnhopningLuft.h"

#include "records/Listindex.h"
#include "tests/factors/Faktorhjalp.h"

#include <gtest/gtest.h>

#include <string>

namespace dim {
namespace {

struct LuftFall {
    const char* namn;
    int isol;
    // Kept as text because the function reads the count itself, including a decimal comma or
    // point, an empty text and text that is no number.
    std::string luftkab;
    double luft, vagg, tak;
};

class Korr_Anhopning_Luft_Fall : public testing::TestWithParam<LuftFall> {};

TEST_P(Korr_Anhopning_Luft_Fall, GerFaktorerna)
{
    const LuftFall& f = GetParam();
    Berakningstillstand t;
    t.Isoleringstyp = static_cast<std::int16_t>(f.isol);
    // The cells hold an old value before the call, so that a factor the function leaves unset does
    // not look like a fresh result.
    t.AFakt_Luft = t.AFakt_Vagg = t.AFakt_Tak = Gammalt_Varde();
    Kabelfall in;
    in.Luftkab = f.luftkab;
    Korr_Anhopning_Luft(t, in);
    // Only a factor of 1 is the 16-bit integer 1; 0.95 and every other factor is 64-bit.
    EXPECT_TRUE(ArCell(t.AFakt_Luft, f.luft)) << "AFakt_Luft";
    EXPECT_TRUE(ArCell(t.AFakt_Vagg, f.vagg)) << "AFakt_Vagg";
    EXPECT_TRUE(ArCell(t.AFakt_Tak, f.tak)) << "AFakt_Tak";
}

// Whole counts from 1 to 8 have factors of their own. Above that the first factor goes by bands,
// changing at 12, 16 and 20, while the other two stay at 0.7 and 0.61. Fractions show the edges:
// "2,5" matches no whole count and gets the factors of one cable, "8,5" falls in the band of 9,
// and "19,5" is past 19 and gets 0.38 like 20. Mineral_105 gives 1 throughout, even for the third
// factor, which is 0.95 for one cable otherwise.
INSTANTIATE_TEST_SUITE_P(
    Fall, Korr_Anhopning_Luft_Fall,
    testing::Values(
        LuftFall{"EnKabel_TakAndaReducerat", Isoleringstyp::PVC, "1", 1, 1, 0.95},
        LuftFall{"Tva", Isoleringstyp::PVC, "2", 0.8, 0.85, 0.81},
        LuftFall{"Tre", Isoleringstyp::PEX_EPR, "3", 0.7, 0.79, 0.72},
        LuftFall{"Fyra", Isoleringstyp::PVC, "4", 0.65, 0.75, 0.68},
        LuftFall{"Fem", Isoleringstyp::Mineral_70, "5", 0.6, 0.73, 0.66},
        LuftFall{"Sex", Isoleringstyp::PVC, "6", 0.57, 0.72, 0.64},
        LuftFall{"Sju", Isoleringstyp::PVC, "7", 0.54, 0.72, 0.63},
        LuftFall{"Atta", Isoleringstyp::Oisolerad, "8", 0.52, 0.71, 0.62},
        LuftFall{"Nio", Isoleringstyp::PVC, "9", 0.5, 0.7, 0.61},
        LuftFall{"Elva", Isoleringstyp::PVC, "11", 0.5, 0.7, 0.61},
        LuftFall{"Tolv", Isoleringstyp::PVC, "12", 0.45, 0.7, 0.61},
        LuftFall{"Femton", Isoleringstyp::PVC, "15", 0.45, 0.7, 0.61},
        LuftFall{"Sexton", Isoleringstyp::PVC, "16", 0.41, 0.7, 0.61},
        LuftFall{"Nitton", Isoleringstyp::PVC, "19", 0.41, 0.7, 0.61},
        LuftFall{"Tjugo", Isoleringstyp::PVC, "20", 0.38, 0.7, 0.61},
        LuftFall{"Hundra", Isoleringstyp::PVC, "100", 0.38, 0.7, 0.61},
        LuftFall{"Noll", Isoleringstyp::PVC, "0", 1, 1, 0.95},
        LuftFall{"Negativt", Isoleringstyp::PVC, "-3", 1, 1, 0.95},
        LuftFall{"BrakUnderAtta_SomEnKabel", Isoleringstyp::PVC, "2,5", 1, 1, 0.95},
        LuftFall{"BrakUnderAtta_Punkt", Isoleringstyp::PVC, "7.5", 1, 1, 0.95},
        LuftFall{"BrakOverAtta_Bandet", Isoleringstyp::PVC, "8,5", 0.5, 0.7, 0.61},
        LuftFall{"BrakOverNitton", Isoleringstyp::PVC, "19,5", 0.38, 0.7, 0.61},
        LuftFall{"Text_LasesSomNoll", Isoleringstyp::PVC, "abc", 1, 1, 0.95},
        LuftFall{"TomText", Isoleringstyp::PVC, "", 1, 1, 0.95},
        LuftFall{"Mineral105_Ett", Isoleringstyp::Mineral_105, "1", 1, 1, 1},
        LuftFall{"Mineral105_Fyra", Isoleringstyp::Mineral_105, "4", 1, 1, 1},
        LuftFall{"Mineral105_Tjugo", Isoleringstyp::Mineral_105, "20", 1, 1, 1}),
    [](const auto& info) { return std::string(info.param.namn); });

}  // namespace
}  // namespace dim
