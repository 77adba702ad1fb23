// The rows of a file as read, packed: each comes back as it was added, cell by cell, whatever
// its cells hold and however many it has.
#include "document/Packaderader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dim::test {
namespace {

Lastrad lastrad(Csvrad falt, std::size_t rad, bool forLang = false, std::size_t inom = 0)
{
    Lastrad ut;
    ut.falt = std::move(falt);
    ut.rad = rad;
    ut.forLang = forLang;
    ut.inom = inom == 0 ? ut.falt.size() : inom;
    return ut;
}

void forvantaLika(const Lastrad& vantad, const Lastrad& fatt)
{
    EXPECT_EQ(fatt.falt, vantad.falt);
    EXPECT_EQ(fatt.rad, vantad.rad);
    EXPECT_EQ(fatt.forLang, vantad.forLang);
    EXPECT_EQ(fatt.inom, vantad.inom);
}

TEST(Packaderader, GerVarjeRadTillbakaSomDenLadesTill)
{
    const std::vector<Lastrad> rader = {
        lastrad({"Matning UC1", "ström", "95", "", "Enledare triangel"}, 2),
        lastrad({}, 3),                                                 // a row without cells
        lastrad({"", "", ""}, 4),                                       // only empty cells
        lastrad({std::string("a\0b", 3), "x;y", "\"z\"\r\n", "ö"}, 5),  // bytes a cell may hold
        lastrad({std::string(3000, 'q'), "kort"}, 9, true, 1),          // a row past the bound
        lastrad({"sist"}, 11),
    };
    Packaderader packade;
    for (const Lastrad& r : rader) packade.laggTill(r);
    packade.krymp();
    ASSERT_EQ(packade.antal(), rader.size());
    for (std::size_t i = rader.size(); i-- > 0;) {
        SCOPED_TRACE(i);
        forvantaLika(rader[i], packade.rad(i));
    }
    EXPECT_THROW(packade.rad(rader.size()), std::out_of_range);
}

TEST(Packaderader, IngaRaderAttGeTillbaka)
{
    Packaderader packade;
    packade.krymp();
    EXPECT_EQ(packade.antal(), 0u);
    EXPECT_THROW(packade.rad(0), std::out_of_range);
}

}  // namespace
}  // namespace dim::test
