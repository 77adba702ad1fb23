// The largest three-phase fault current below a supply of unknown angle. With Ik3 max
// 10 000 A at the point of connection:
//   c_max · U / √3 = 1,10 · 400 / 1,7320508 = 254,03412 V, |Zs| = 254,03412 / 10 000 = 0,025403412 Ω.
#include "network/Trefasfel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace dim::test {
namespace {

constexpr double Drivande = 1.10 * 400 / std::numbers::sqrt3;
constexpr double Zs = Drivande / 10000;

struct Ik3Fall {
    const char* namn;
    double rc, xc;
    double ik3;  // by hand
};

// Mostly resistive cables: the reactive supply adds at right angles to Rc and leaves the
// smaller sum.
//   30 m Cu 95 mm²: Rc = 0,018 · 30 / 95 = 0,0056842, Xc = 0,00008 · 30 = 0,0024
//     |Zs + Zc| = √(0,0310876² + 0,0024²) = 0,0311801, |jZs + Zc| = √(0,0056842² + 0,0278034²) = 0,0283785
//     Ik3 = 254,03412 / 0,0283785 = 8951,6 A
// Mostly reactive cables (four Cu 240 mm² in parallel, 100 m): the resistive supply governs.
//   Rc = 0,018 · 100 / (240 · 4) = 0,001875, Xc = 0,00008 · 100 / 4 = 0,002
//     |Zs + Zc| = √(0,0272784² + 0,002²) = 0,0273516, |jZs + Zc| = √(0,001875² + 0,0274034²) = 0,0274675
//     Ik3 = 254,03412 / 0,0273516 = 9287,7 A
// Only resistance: the reactive supply governs, Ik3 = 254,03412 / √(0,001875² + 0,0254034²) = 254,03412 /
// 0,0254725 = 9972,9 A (adding magnitudes would give 254,03412 / 0,0272784 = 9312,6 A).
TEST(Trefasfel, DenMinstaAvResistivOchReaktivMatningGaller)
{
    const Ik3Fall fall[] = {
        {"resistiva kablar", 0.018 * 30 / 95, 0.00008 * 30, 8951.6},
        {"reaktiva kablar", 0.001875, 0.002, 9287.7},
        {"bara resistans", 0.001875, 0, 9972.9},
    };
    for (const Ik3Fall& f : fall) EXPECT_NEAR(Ik3_Max_Vid(10000, f.rc, f.xc), f.ik3, 0.1) << f.namn;
}

TEST(Trefasfel, ArStorstForVarjeMatningsvinkel)
{
    for (const double rc : {0.0005, 0.003, 0.02, 0.2})
        for (const double xc : {0.0, 0.0004, 0.004, 0.03}) {
            const double storsta = Ik3_Max_Vid(10000, rc, xc);
            double hogstaSedd = 0;
            for (int grad = 0; grad <= 90; ++grad) {
                const double t = grad * std::numbers::pi / 180;
                const double i = Drivande / std::hypot(Zs * std::cos(t) + rc, Zs * std::sin(t) + xc);
                EXPECT_LE(i, storsta * (1 + 1e-12)) << rc << " " << xc << " " << grad;
                hogstaSedd = std::max(hogstaSedd, i);
            }
            // It is the current of one of the two ends, not a bound above them.
            EXPECT_NEAR(hogstaSedd, storsta, storsta * 1e-12) << rc << " " << xc;
        }
}

TEST(Trefasfel, VidAnslutningspunktenArDetMatningensEgetVarde)
{
    // 3 x 3333 A would not survive the round trip through |Zs| to the last digit.
    for (const double ik3 : {10000.0, 9999.0, 3333.0, 123456.7}) EXPECT_EQ(Ik3_Max_Vid(ik3, 0, 0), ik3);
    EXPECT_NEAR(Matningsimpedans(10000), 0.025403412, 1e-9);
}

}  // namespace
}  // namespace dim::test
