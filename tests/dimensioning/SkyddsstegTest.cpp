// Fuse and breaker steps. The pair tables below are the fuse and breaker series with the
// current value each rating requires; every threshold of the four step tables is probed
// from both sides through them.
#include "dimensioning/Skyddssteg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace dim {
namespace {

using Steg = void (*)(float, float&);

float Kor(Steg f, float x)
{
    float ut = -1;
    f(x, ut);
    return ut;
}

float Strax_Under(float x) { return std::nextafter(x, -std::numeric_limits<float>::infinity()); }

// A case of a device series is named by its rating: "63A".
template <class T>
std::string Markstromnamn(const testing::TestParamInfo<T>& i)
{
    return std::to_string(static_cast<int>(i.param.markstrom)) + "A";
}

struct Fall {
    const char* namn;
    Steg steg;
    float in;
    float ut;
};

void PrintTo(const Fall& s, std::ostream* os) { *os << s.namn; }

class Skyddssteg_Fall : public testing::TestWithParam<Fall> {};

TEST_P(Skyddssteg_Fall, GerVardet)
{
    const Fall& f = GetParam();
    EXPECT_EQ(Kor(f.steg, f.in), f.ut);
}

INSTANTIATE_TEST_SUITE_P(
    Kantfall, Skyddssteg_Fall,
    testing::Values(
        Fall{"MaxSakring_Noll", Max_Sakring, 0, 0},
        Fall{"MaxSakring_Halv", Max_Sakring, 0.5f, 2},
        Fall{"MaxSakring_34", Max_Sakring, 34, 25},
        Fall{"MaxSakring_35", Max_Sakring, 35, 32},
        Fall{"MaxSakring_2000", Max_Sakring, 2000, 1250},
        Fall{"KravSakring_Noll", Krav_Sakring, 0, 0},
        Fall{"KravSakring_2A", Krav_Sakring, 2, 6},  // 2 A has no own requirement: as 4 A
        Fall{"KravSakring_13_som_16", Krav_Sakring, 13, 18},
        Fall{"KravSakring_32", Krav_Sakring, 32, 35},
        Fall{"KravSakring_500", Krav_Sakring, 500, 552},
        Fall{"KravSakring_800", Krav_Sakring, 800, 883},
        Fall{"KravSakring_1000", Krav_Sakring, 1000, 1103},
        Fall{"KravSakring_2000", Krav_Sakring, 2000, 1379},
        Fall{"MaxDvarg_Noll", Max_Dvarg, 0, 0},
        Fall{"MaxDvarg_5", Max_Dvarg, 5, 0},
        Fall{"MaxDvarg_6", Max_Dvarg, 6, 6},
        Fall{"MaxDvarg_35_ingen_35A", Max_Dvarg, 35, 32},
        Fall{"MaxDvarg_1000", Max_Dvarg, 1000, 125},
        Fall{"KravDvarg_Noll", Krav_Dvarg, 0, 0},
        Fall{"KravDvarg_Halv", Krav_Dvarg, 0.5f, 4},
        Fall{"KravDvarg_32", Krav_Dvarg, 32, 32},
        Fall{"KravDvarg_33", Krav_Dvarg, 33, 35},
        Fall{"KravDvarg_101", Krav_Dvarg, 101, 125},
        Fall{"KravDvarg_150", Krav_Dvarg, 150, 125}),
    [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.namn); });

// The fuse series: every rating with the current value it requires.
struct Sakring {
    float foregaende;  // the next smaller rating
    float markstrom;
    float krav;        // current value the cable needs behind it
};

void PrintTo(const Sakring& s, std::ostream* os) { *os << s.markstrom << " A"; }

class Sakringsserie : public testing::TestWithParam<Sakring> {};

// Max_Sakring first allows a rating at exactly its requirement, and just below it the
// next smaller one.
TEST_P(Sakringsserie, MaxSakringBorjarVidKravet)
{
    const Sakring& s = GetParam();
    EXPECT_EQ(Kor(Max_Sakring, s.krav), s.markstrom);
    EXPECT_EQ(Kor(Max_Sakring, Strax_Under(s.krav)), s.foregaende);
}

// A setting from 1 A above the smaller rating up to just under 1 A above this one needs
// this rating's requirement.
TEST_P(Sakringsserie, KravSakringGallerTillEnAmpereOver)
{
    const Sakring& s = GetParam();
    EXPECT_EQ(Kor(Krav_Sakring, s.foregaende + 1), s.krav);
    EXPECT_EQ(Kor(Krav_Sakring, s.markstrom), s.krav);
    EXPECT_EQ(Kor(Krav_Sakring, Strax_Under(s.markstrom + 1)), s.krav);
    if (s.markstrom < 1250) {
        EXPECT_GT(Kor(Krav_Sakring, s.markstrom + 1), s.krav);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Serie, Sakringsserie,
    testing::Values(Sakring{2, 4, 6}, Sakring{4, 6, 8}, Sakring{6, 10, 13}, Sakring{10, 16, 18},
                    Sakring{16, 20, 22}, Sakring{20, 25, 28}, Sakring{25, 32, 35}, Sakring{32, 35, 39},
                    Sakring{35, 40, 44}, Sakring{40, 50, 55}, Sakring{50, 63, 70}, Sakring{63, 80, 88},
                    Sakring{80, 100, 110}, Sakring{100, 125, 138}, Sakring{125, 160, 177},
                    Sakring{160, 200, 221}, Sakring{200, 250, 276}, Sakring{250, 315, 348},
                    Sakring{315, 355, 391}, Sakring{355, 400, 441}, Sakring{400, 500, 552},
                    Sakring{500, 630, 695}, Sakring{630, 800, 883}, Sakring{800, 1000, 1103},
                    Sakring{1000, 1250, 1379}),
    Markstromnamn<Sakring>);

// The breaker series.
struct Dvarg {
    float foregaende;
    float markstrom;
};

void PrintTo(const Dvarg& s, std::ostream* os) { *os << s.markstrom << " A"; }

// Max_Dvarg allows a breaker up to a rating equal to the current value: at R the rating
// R, at R - 1 the smaller one, anywhere above R - 1 already R.
class Dvargserie_Max : public testing::TestWithParam<Dvarg> {};

TEST_P(Dvargserie_Max, TillaterMarkstromLikaStromvarde)
{
    const Dvarg& d = GetParam();
    EXPECT_EQ(Kor(Max_Dvarg, d.markstrom), d.markstrom);
    EXPECT_EQ(Kor(Max_Dvarg, d.markstrom - 0.5f), d.markstrom);
    EXPECT_EQ(Kor(Max_Dvarg, d.markstrom - 1), d.foregaende);
}

INSTANTIATE_TEST_SUITE_P(
    Serie, Dvargserie_Max,
    testing::Values(Dvarg{0, 6}, Dvarg{6, 10}, Dvarg{10, 13}, Dvarg{13, 16}, Dvarg{16, 20},
                    Dvarg{20, 25}, Dvarg{25, 32}, Dvarg{32, 40}, Dvarg{40, 50}, Dvarg{50, 63},
                    Dvarg{63, 80}, Dvarg{80, 100}, Dvarg{100, 125}),
    Markstromnamn<Dvarg>);

// Krav_Dvarg: up to 100 A a breaker needs its own rating, from 1 A above it the next.
class Dvargserie_Krav : public testing::TestWithParam<Dvarg> {};

TEST_P(Dvargserie_Krav, KraverSinEgenMarkstrom)
{
    const Dvarg& d = GetParam();
    EXPECT_EQ(Kor(Krav_Dvarg, d.foregaende + 1), d.markstrom);
    EXPECT_EQ(Kor(Krav_Dvarg, d.markstrom), d.markstrom);
    EXPECT_EQ(Kor(Krav_Dvarg, Strax_Under(d.markstrom + 1)), d.markstrom);
}

INSTANTIATE_TEST_SUITE_P(
    Serie, Dvargserie_Krav,
    testing::Values(Dvarg{0, 4}, Dvarg{4, 6}, Dvarg{6, 10}, Dvarg{10, 13}, Dvarg{13, 16},
                    Dvarg{16, 20}, Dvarg{20, 25}, Dvarg{25, 32}, Dvarg{32, 35}, Dvarg{35, 40},
                    Dvarg{40, 50}, Dvarg{50, 63}, Dvarg{63, 80}, Dvarg{80, 100}),
    Markstromnamn<Dvarg>);

TEST(Krav_Dvarg, AllaInstallningarOver100GerStorstaBrytaren)
{
    EXPECT_EQ(Kor(Krav_Dvarg, 101), 125);
    EXPECT_EQ(Kor(Krav_Dvarg, 125), 125);
    EXPECT_EQ(Kor(Krav_Dvarg, 10000), 125);
    EXPECT_EQ(Kor(Krav_Dvarg, Strax_Under(101)), 100);
}

}  // namespace
}  // namespace dim
