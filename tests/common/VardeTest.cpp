// A value keeps the kind it was given, and reckons and compares by its number.
#include "common/Varde.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace dim {
namespace {

TEST(Varde, BehallerSlagetVidKopiering)
{
    const Varde ett(static_cast<std::int16_t>(1));
    const Varde kopia = ett;
    EXPECT_EQ(kopia.slag(), Varde::Slag::Heltal16);
    EXPECT_EQ(Varde(0.94f).slag(), Varde::Slag::Flyt32);
    EXPECT_EQ(Varde(0.94).slag(), Varde::Slag::Flyt64);
    EXPECT_EQ(Varde().slag(), Varde::Slag::Tom);
    EXPECT_EQ(Varde("x").slag(), Varde::Slag::Text);
}

TEST(Varde, RaknarOchJamforMedTalvardet)
{
    EXPECT_EQ(Varde(), Varde(0.0));
    EXPECT_EQ(Varde(static_cast<std::int16_t>(1)), Varde(1.0f));
    EXPECT_LT(Varde(0.5), Varde(static_cast<std::int16_t>(1)));
    EXPECT_DOUBLE_EQ(Varde(2.0f) * Varde("1,5"), 3.0);
    EXPECT_FALSE(Varde(static_cast<std::int16_t>(1)).sammaSlagOchVarde(Varde(1.0f)));
}

// Each kind gives back exactly what it was given: a 32-bit float its own bits, also when
// read as a number or converted back to 32 bits.
TEST(Varde, GerTillbakaExaktDetDenFick)
{
    EXPECT_EQ(Varde(0.94f).tal(), static_cast<double>(0.94f));
    EXPECT_EQ(Varde(0.94f).somFlyt32(), 0.94f);
    EXPECT_EQ(Varde(0.94).tal(), 0.94);
    EXPECT_EQ(Varde(static_cast<std::int16_t>(-32768)).tal(), -32768.0);
    EXPECT_EQ(Varde(70000).tal(), static_cast<double>(static_cast<std::int16_t>(70000)));
    EXPECT_EQ(Varde().tal(), 0.0);
    EXPECT_EQ(Varde("12,5 A").tal(), 12.5);
}

TEST(Varde, SammaSlagOchVardeSkiljerSlagOchText)
{
    EXPECT_TRUE(Varde(0.94f).sammaSlagOchVarde(Varde(0.94f)));
    EXPECT_FALSE(Varde(0.94f).sammaSlagOchVarde(Varde(0.94)));
    EXPECT_FALSE(Varde(0.94f).sammaSlagOchVarde(Varde(0.95f)));
    EXPECT_TRUE(Varde().sammaSlagOchVarde(Varde()));
    EXPECT_FALSE(Varde().sammaSlagOchVarde(Varde(static_cast<std::int16_t>(0))));
    EXPECT_TRUE(Varde("1,5").sammaSlagOchVarde(Varde("1,5")));
    EXPECT_FALSE(Varde("1,5").sammaSlagOchVarde(Varde("1.5"))) << "equal numbers, different texts";
}

// A copy of a text is a text of its own: changing either leaves the other.
TEST(Varde, KopieradTextArEgen)
{
    Varde a("25 A");
    Varde b = a;
    a = Varde(2.5);
    EXPECT_EQ(b.text(), "25 A");
    EXPECT_EQ(b.slag(), Varde::Slag::Text);
    Varde c;
    c = b;
    b = Varde("x");
    EXPECT_EQ(c.text(), "25 A");
    EXPECT_EQ(a.text(), "") << "a number has no text";
}

}  // namespace
}  // namespace dim
