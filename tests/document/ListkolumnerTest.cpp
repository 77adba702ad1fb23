// The list window's columns as one table: each field the window shows has its column under
// the field's heading, each editable column has a place its text goes, and a column reads a
// row as its kind says, a row the file could not read included.
#include "cablelist/Kolumner.h"
#include "document/Kabelprojekt.h"
#include "document/Listkolumner.h"
#include "document/Listtrad.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace dim::test {
namespace {

TEST(Listkolumner, VarjeFaltForListfonstretHarEnKolumnUnderSinRubrik)
{
    for (const Kabelfalt& f : Kabelfalten) {
        int antal = 0;
        for (const Listkolumn& k : Listkolumner()) {
            if (k.falt != &f) continue;
            ++antal;
            EXPECT_EQ(k.rubrik, f.rubrik);
        }
        EXPECT_EQ(antal, f.listfonster ? 1 : 0) << f.rubrik;
    }
    for (const Listkolumn& k : Listkolumner())
        EXPECT_TRUE(!k.falt || k.falt->listfonster) << k.rubrik << " is not marked for the window";
}

// A view finds a column by its heading, and an edit must have a place to go.
TEST(Listkolumner, RubrikernaEntydigaOchVarjeRedigeringHarEttMal)
{
    std::set<std::string_view> sedda;
    for (const Listkolumn& k : Listkolumner()) {
        EXPECT_TRUE(sedda.insert(k.rubrik).second) << k.rubrik << " twice";
        EXPECT_NE(k.text, nullptr) << k.rubrik;
        EXPECT_FALSE(k.falt && k.radtext) << k.rubrik;
        EXPECT_TRUE(k.redigering == Listredigering::Ingen || k.falt || k.radtext)
            << k.rubrik << " is edited, but into nothing";
        EXPECT_TRUE(k.redigering != Listredigering::Matare || (k.falt && k.falt->slag == Faltslag::Namn))
            << k.rubrik << " chooses a name for no name";
    }
    EXPECT_EQ(Listkolumner().back().rubrik, Kolumn_Fel) << "the error last, where the eye ends a line";
}

// The feeder as the tree reads it and the row's own texts stand on every row; the figures of
// a row the file could not read, or of a blank one, stay empty.
TEST(Listkolumner, EnKolumnLaserRadenSomDessSlag)
{
    Kabelprojekt p;
    std::string fel;
    ASSERT_TRUE(p.las("Beteckning;Matas från;Area eller inställning;Längd;Anteckning\n"
                      "HC;;25;30;\n"
                      "Trasig;HC;abc;20;se ritning\n"
                      ";;;;\n",
                      fel))
        << fel;
    const Listtrad trad(p);
    const auto text = [&](int i, std::string_view rubrik) {
        for (const Listkolumn& k : Listkolumner())
            if (k.rubrik == rubrik) return k.text(k, Listcell{p, trad, i, p.rad(i)});
        ADD_FAILURE() << "no column " << rubrik;
        return std::string();
    };
    struct Fall {
        int rad;
        std::string beteckning, matasFran, langd, kabel, anteckning;
    };
    const Fall fall[] = {
        {0, "HC", "", "30 m", "25 mm² Cu/Cu PVC Flerledare", ""},
        {1, "Trasig", "HC", "", "", "se ritning"},
        {2, "", "", "", "", ""},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.rad);
        EXPECT_EQ(text(f.rad, "Beteckning"), f.beteckning);
        EXPECT_EQ(text(f.rad, "Matas från"), f.matasFran);
        EXPECT_EQ(text(f.rad, "Längd"), f.langd);
        EXPECT_EQ(text(f.rad, "Kabel"), f.kabel);
        EXPECT_EQ(text(f.rad, "Anteckning"), f.anteckning);
    }
    EXPECT_EQ(text(1, "Ström"), "");
    EXPECT_EQ(text(0, "Fel"), "");
    EXPECT_EQ(text(2, "Fel"), "");
    EXPECT_NE(text(1, "Fel"), "");
    EXPECT_NE(text(1, "Fel").find("abc"), std::string::npos) << text(1, "Fel");
}

// A verdict fails on its own word only: a name that reads "nej" is a name.
TEST(Listkolumner, UnderkantPaBedomningarnasEgnaOrd)
{
    for (const Listkolumn& k : Listkolumner()) {
        const bool bedomning = k.rubrik == "Utlösning" || k.rubrik == "Kortslutning" || k.rubrik == "Spänningsfall" ||
                               k.rubrik == "Brytförmåga";
        const bool selektivitet = k.rubrik == "Selektivitet";
        const auto underkand = [&](std::string_view t) { return k.underkand && k.underkand(t); };
        EXPECT_EQ(underkand("nej"), bedomning) << k.rubrik;
        EXPECT_EQ(underkand("Ej selektivt"), selektivitet) << k.rubrik;
        EXPECT_FALSE(underkand("ja")) << k.rubrik;
        EXPECT_FALSE(underkand("Selektivt upp till 1000 A")) << k.rubrik;
    }
}

}  // namespace
}  // namespace dim::test
