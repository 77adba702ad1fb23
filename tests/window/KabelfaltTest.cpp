// The field table names every list's items as the window shows them, each field once.
#include "records/Kabelfalt.h"
#include "tests/window/Fonster.h"

#include <set>

namespace dim::test {
namespace {

std::vector<std::string> poster(const Kabelfalt& k) { return {k.poster.begin(), k.poster.end()}; }

TEST_F(Fonster, FalttabellensPosterArFonstrets)
{
    for (const Kombinationsruta* ruta :
         {&f.InmatnBox, &f.Ledning, &f.Material, &f.Isol, &f.LuftTemp, &f.Antrann, &f.Antsteg, &f.MarkTemp, &f.Resistiv,
          &f.ForlDjup, &f.Nat, &f.Krets, &f.Tid, &f.Karakteristik}) {
        const Kabelfalt* k = Hitta_Kabelfalt(ruta->objektnamn());
        ASSERT_NE(k, nullptr) << ruta->objektnamn();
        EXPECT_EQ(poster(*k), ruta->poster()) << ruta->objektnamn();
    }
    for (const Grupp<Alternativknapp>* grupp : {&f.Rannlok, &f.Rannavst, &f.Stegavst, &f.MarkAvst, &f.RorAvst}) {
        const std::string namn = grupp->alla().front()->objektnamn();
        const Kabelfalt* k = Hitta_Kabelfalt(namn.substr(0, namn.find('_')));
        ASSERT_NE(k, nullptr) << "\"" << namn << "\"";
        std::vector<std::string> captions;
        for (const Alternativknapp* a : grupp->alla()) captions.push_back(a->caption());
        EXPECT_EQ(poster(*k), captions) << namn;
    }
}

TEST(Falttabell, VarjeNamnOchRubrikEnGang)
{
    std::set<std::string_view> sedda;
    for (const Kabelfalt& k : Kabelfalten) {
        EXPECT_TRUE(sedda.insert(k.rubrik).second) << k.rubrik;
        if (!k.namn.empty() && k.namn != k.rubrik) {
            EXPECT_TRUE(sedda.insert(k.namn).second) << k.namn;
        }
        EXPECT_EQ(Hitta_Kabelfalt(k.rubrik), &k);
        const Kabelfall start;
        if (k.slag == Faltslag::Lista) {
            const int i = start.*k.index;
            EXPECT_TRUE(i >= 0 && static_cast<std::size_t>(i) < k.poster.size()) << k.rubrik;
        }
    }
}

}  // namespace
}  // namespace dim::test
