// The field table names every list's items as the window shows them, each field once.
#include "records/Kabelfalt.h"
#include "tests/window/Fonster.h"
#include "window/Faltbindning.h"
#include "window/Fonsterinmatning.h"

#include <set>

namespace dim::test {
namespace {

std::vector<std::string> poster(const Kabelfalt& k) { return {k.poster.begin(), k.poster.end()}; }

TEST_F(Fonster, FalttabellensPosterArFonstrets)
{
    for (const Kombinationsruta* ruta :
         {&f.InmatnBox, &f.Ledning, &f.Material, &f.Isol, &f.LuftTemp, &f.Antrann, &f.Antsteg, &f.MarkTemp, &f.Resistiv,
          &f.ForlDjup, &f.Nat, &f.Krets, &f.Tid, &f.Karakteristik}) {
        // The control's object name is the key. The assertion stops the test on a miss, because k
        // is dereferenced next.
        const Kabelfalt* k = Hitta_Kabelfalt(ruta->objektnamn());
        ASSERT_NE(k, nullptr) << ruta->objektnamn();
        EXPECT_EQ(poster(*k), ruta->poster()) << ruta->objektnamn();
    }
    for (const Grupp<Alternativknapp>* grupp : {&f.Rannlok, &f.Rannavst, &f.Stegavst, &f.MarkAvst, &f.RorAvst}) {
        const std::string namn = grupp->alla().front()->objektnamn();
        // The buttons of a group share one table entry, found by the name before the underscore:
        // in "MarkAvst_1" it stands at position 8, which leaves "MarkAvst".
        const Kabelfalt* k = Hitta_Kabelfalt(namn.substr(0, namn.find('_')));
        ASSERT_NE(k, nullptr) << "\"" << namn << "\"";
        std::vector<std::string> captions;
        for (const Alternativknapp* a : grupp->alla()) captions.push_back(a->caption());
        EXPECT_EQ(poster(*k), captions) << namn;
    }
}

// Each field is read from and written to controls named after it, and no control holds two.
TEST_F(Fonster, VarjeFaltHallsAvKontrollerMedDessNamn)
{
    // Shared by the whole loop: an insert that finds the pointer already there means two fields
    // claim the same control.
    std::set<const Kontroll*> sedda;
    for (const Kabelfalt& k : Kabelfalten) {
        const std::vector<Kontroll*> kontroller = Kontroller_For(f, k);
        ASSERT_FALSE(kontroller.empty()) << k.rubrik;
        // This field spans check boxes from several groups, so no single name pattern fits it; its
        // count and its two ends are checked instead.
        if (k.slag == Faltslag::Forlaggning) {
            EXPECT_EQ(kontroller.size(), 24u);
            EXPECT_EQ(kontroller.front(), &f.DirLuft(1));
            EXPECT_EQ(kontroller.back(), &f.Mark2);
        } else if (kontroller.size() == 1) {
            EXPECT_EQ(kontroller.front()->objektnamn(), k.namn);
        } else {
            // The controls of one field must come in index order from 0, since position i is
            // matched against the suffix _i.
            for (std::size_t i = 0; i < kontroller.size(); ++i)
                EXPECT_EQ(kontroller[i]->objektnamn(), std::string(k.namn) + "_" + std::to_string(i));
        }
        for (const Kontroll* c : kontroller) EXPECT_TRUE(sedda.insert(c).second) << c->objektnamn();
    }
    // The set holds no pointer twice, so equal sizes mean the window lists as many input controls
    // as the fields bind.
    EXPECT_EQ(Indatakontroller(f).size(), sedda.size());
}

// A selection made through a field's binding is the window's, and read back as the case's.
TEST_F(Fonster, EttValGenomFaltetArKontrollensVal)
{
    // The member pointer picks the field; for an option group the value is the index of the button
    // to select.
    Satt_Val(f, &Kabelfall::RorAvst, 2);
    EXPECT_TRUE(f.RorAvst(2).vald());
    Satt_Val(f, &Kabelfall::Sida, 1);
    EXPECT_EQ(f.SSTab1.flik(), 1);
    Satt_Val(f, &Kabelfall::Karakteristik, 2);
    Satt_Val(f, &Kabelfall::Isolberor, 1);
    Textruta_For(f, &Kabelfall::Cosfi).setText("0,9");
    Kryssruta_For(f, {Forlaggningsruta::Grupp::RorLuft, 4}).setVarde(1);
    const Kabelfall k = f.Las_Kabelfall();
    EXPECT_EQ(k.RorAvst, 2);
    EXPECT_EQ(k.Sida, 1);
    EXPECT_EQ(k.Karakteristik, 2);
    EXPECT_EQ(f.Karakteristik.valtIndex(), 2);
    EXPECT_EQ(k.Isolberor, 1);
    EXPECT_EQ(f.Isolberor.varde(), 1);
    EXPECT_EQ(k.Cosfi, "0,9");
    EXPECT_EQ(f.Cosfi.text(), "0,9");
    EXPECT_EQ(k.RorLuft[4], 1);
    EXPECT_EQ(f.RorLuft(4).varde(), 1);
    EXPECT_EQ(Las_Val(f, &Kabelfall::RorAvst), 2);
}

TEST(Falttabell, VarjeNamnOchRubrikEnGang)
{
    // Captions and names go into the same set, so one field's name may not equal another's caption
    // either.
    std::set<std::string_view> sedda;
    for (const Kabelfalt& k : Kabelfalten) {
        EXPECT_TRUE(sedda.insert(k.rubrik).second) << k.rubrik;
        // An empty name, or one equal to its own caption, is left out, as it would collide without
        // being ambiguous.
        if (!k.namn.empty() && k.namn != k.rubrik) {
            EXPECT_TRUE(sedda.insert(k.namn).second) << k.namn;
        }
        // Compares addresses: the lookup must give back the table's own entry, not an equal one.
        EXPECT_EQ(Hitta_Kabelfalt(k.rubrik), &k);
        const Kabelfall start;
        if (k.slag == Faltslag::Lista) {
            // A default case must point at an existing item: with three items, 0 to 2 pass and -1
            // or 3 fail.
            const int i = start.*k.index;
            EXPECT_TRUE(i >= 0 && static_cast<std::size_t>(i) < k.poster.size()) << k.rubrik;
        }
    }
}

}  // namespace
}  // namespace dim::test
