// The list window's columns as one table: each field the window shows has its column under
// the field's heading, each editable column has a place its text goes, and a column reads a
// row as its kind says, a row the file could not read included.
#include "cablelist/Kolumner.h"
#include "document/Kabelprojekt.h"
#include "document/Listkolumner.h"
#include "document/Listtrad.h"
#include "document/Sammanfattning.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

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

// The device as chosen and the cable with its parallel count, each row's as the list window
// shows it and as the summary page prints it: the typed setting on the area page, on the
// current page the device chosen in "Valt skydd" where one is given (per cable for a fuse on
// each of several cables, as the conditions judge it) and else the setting found.
TEST(Listkolumner, SkyddetSomValtOchKabelnISammanfattningen)
{
    Kabelprojekt p;
    std::string fel;
    ASSERT_TRUE(p.las("Beteckning;Sida;Area eller inställning;Skydd;Parallella;Valt skydd;Längd\n"
                      "Area;area;10;Dvärgbrytare;;;25\n"
                      "Utan valt;ström;16;Dvärgbrytare;;;25\n"
                      "Valt;ström;16;Dvärgbrytare;;10;25\n"
                      "Två säkringar;ström;95;Individuell säkring;2;160;40\n"
                      "En säkring;ström;95;Individuell säkring;1;160;40\n"
                      "Gemensam;ström;95;Gemensam säkring;2;250;40\n"
                      "MCCB valt;ström;50;MCCB;;125,5;40\n"
                      "MCCB;ström;50;MCCB;;;40\n"
                      "Area två;area;63;Individuell säkring;2;;40\n",
                      fel))
        << fel;
    const Listtrad trad(p);
    const auto listans = [&](int i, std::string_view rubrik) {
        for (const Listkolumn& k : Listkolumner())
            if (k.rubrik == rubrik) return k.text(k, Listcell{p, trad, i, p.rad(i)});
        ADD_FAILURE() << "no list column " << rubrik;
        return std::string();
    };
    const std::vector<Sammanfattningskolumn> sammanfattning = Sammanfattning(p);
    const auto sammanfattningens = [&](int i, std::string_view rubrik) {
        for (const Sammanfattningskolumn& k : sammanfattning)
            if (k.rubrik == rubrik) return k.text(p.rad(i));
        ADD_FAILURE() << "no summary column " << rubrik;
        return std::string();
    };
    const auto funnen = [&](int i) { return p.rad(i).resultat.dimensionering.StromInst; };
    struct Fall {
        int rad;
        std::string skydd, kabel;
    };
    const Fall fall[] = {
        {0, "10 A Dvärgbrytare", p.rad(0).resultat.dimensionering.ResText + " Cu/Cu PVC Flerledare"},
        {1, funnen(1) + " Dvärgbrytare", "16 mm² Cu/Cu PVC Flerledare"},
        {2, "10 A Dvärgbrytare", "16 mm² Cu/Cu PVC Flerledare"},
        {3, "160 A per kabel Individuell säkring", "2 × 95 mm² Cu/Cu PVC Flerledare"},
        {4, "160 A Individuell säkring", "95 mm² Cu/Cu PVC Flerledare"},
        {5, "250 A Gemensam säkring", "2 × 95 mm² Cu/Cu PVC Flerledare"},
        {6, "125,5 A MCCB", "50 mm² Cu/Cu PVC Flerledare"},
        {7, funnen(7) + " MCCB", "50 mm² Cu/Cu PVC Flerledare"},
        {8, "63 A Individuell säkring", "2 × " + p.rad(8).resultat.dimensionering.ResText + " Cu/Cu PVC Flerledare"},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(p.rad(f.rad).Beteckning);
        ASSERT_EQ(p.rad(f.rad).felet(), "");
        EXPECT_EQ(listans(f.rad, "Skydd"), f.skydd);
        EXPECT_EQ(listans(f.rad, "Kabel"), f.kabel);
        EXPECT_EQ(sammanfattningens(f.rad, "Skydd"), f.skydd);
        EXPECT_EQ(sammanfattningens(f.rad, "Kabel"), f.kabel);
    }
    // The setting found, where no device is chosen, is the sizing's own text.
    EXPECT_EQ(funnen(1).rfind("Märkström In", 0), 0u) << funnen(1);
    EXPECT_EQ(funnen(7).rfind("Max Ir", 0), 0u) << funnen(7);
    EXPECT_NE(p.rad(0).resultat.dimensionering.ResText.find("mm²"), std::string::npos);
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
