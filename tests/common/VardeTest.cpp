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

}  // namespace
}  // namespace dim
