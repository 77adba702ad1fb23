// A list without a `Matas från` column sizes each row as a tree of its own. Adding the
// column, empty on every row, makes the same list an installation of unfed rows, sized
// through the whole tree: the two must write the same bytes but for that column.
#include "cablelist/Celltext.h"
#include "tests/cablelist/Listfall.h"

#include <algorithm>
#include <string>
#include <vector>

namespace dim::test {
namespace {

const std::vector<std::string> Rubriker = {"Beteckning",
                                           "Sida",
                                           "Area eller inställning",
                                           "Skydd",
                                           "Karakteristik",
                                           "Kabeltyp",
                                           "Material",
                                           "Isolering",
                                           "Parallella",
                                           "Förläggning",
                                           "Anhopning mark",
                                           "Avstånd mark",
                                           "Längd",
                                           "Nät",
                                           "Belastningsström",
                                           "Ik1 min",
                                           "Ik3 max",
                                           "Krets",
                                           "Brytförmåga",
                                           "Valt skydd",
                                           "I²t",
                                           "Utlösningstid",
                                           "Max spänningsfall",
                                           "Kommentar"};

// A row of the heading's width, the cells not named left empty; the cells are as written
// in the file.
std::string rad(const Celler& celler)
{
    std::vector<std::string> falt(Rubriker.size());
    for (const auto& [rubrik, varde] : celler) {
        const auto k = std::find(Rubriker.begin(), Rubriker.end(), rubrik);
        EXPECT_NE(k, Rubriker.end()) << rubrik;
        if (k != Rubriker.end()) falt[static_cast<std::size_t>(k - Rubriker.begin())] = varde;
    }
    std::string ut;
    for (std::size_t k = 0; k < falt.size(); ++k) ut += (k ? ";" : "") + falt[k];
    return ut;
}

const std::vector<Celler> Raderna = {
    // README's first example and the installation's rows, each from its own point of connection.
    {{"Beteckning", "Matning UC1"},
     {"Sida", "ström"},
     {"Area eller inställning", "95"},
     {"Kabeltyp", "Enledare triangel"},
     {"Material", "Al/Al"},
     {"Isolering", "PEX/EPR"},
     {"Parallella", "2"},
     {"Förläggning", "DirLuft14"},
     {"Längd", "120"},
     {"Ik1 min", "6000"}},
    {{"Beteckning", "Gruppcentral A"},
     {"Sida", "area"},
     {"Area eller inställning", "63"},
     {"Skydd", "Gemensam säkring"},
     {"Förläggning", "Mark1"},
     {"Anhopning mark", "3"},
     {"Avstånd mark", "0,125 m avstånd"},
     {"Längd", "80"},
     {"Ik1 min", "1500"}},
    {{"Beteckning", "Belysning gård"},
     {"Sida", "ström"},
     {"Area eller inställning", "25"},
     {"Kabeltyp", "Hängspiral ALUS"}},
    {{"Beteckning", "HC"},
     {"Sida", "area"},
     {"Area eller inställning", "125"},
     {"Skydd", "Gemensam säkring"},
     {"Kabeltyp", "Flerledare"},
     {"Material", "Al/Al"},
     {"Isolering", "PEX/EPR"},
     {"Förläggning", "Mark1"},
     {"Längd", "30"},
     {"Ik1 min", "3000"},
     {"Ik3 max", "10000"},
     {"Krets", "Matande ledning"},
     {"Brytförmåga", "100"}},
    {{"Beteckning", "Belysning"},
     {"Sida", "area"},
     {"Area eller inställning", "10"},
     {"Skydd", "Dvärgbrytare"},
     {"Karakteristik", "B"},
     {"Längd", "25"},
     {"Nät", "1-fas 230 V"},
     {"Belastningsström", "6"},
     {"Ik1 min", "800"},
     {"Ik3 max", "2000"},
     {"Krets", "Fast ansluten"},
     {"Brytförmåga", "6"}},
    {{"Beteckning", "Uttag kök"},
     {"Sida", "area"},
     {"Area eller inställning", "16"},
     {"Skydd", "Dvärgbrytare"},
     {"Karakteristik", "C"},
     {"Längd", "18"},
     {"Nät", "1-fas 230 V"},
     {"Belastningsström", "10"},
     {"Ik1 min", "400"},
     {"Krets", "Med uttag"},
     {"Max spänningsfall", "2"}},
    // Ik3 max past the breaking capacity, and a breaker's let-through at it.
    {{"Beteckning", "Brytare"},
     {"Sida", "area"},
     {"Area eller inställning", "63"},
     {"Skydd", "MCCB"},
     {"Längd", "40"},
     {"Belastningsström", "50"},
     {"Ik1 min", "2000"},
     {"Ik3 max", "30000"},
     {"Brytförmåga", "10"},
     {"I²t", "90000"}},
    // The start-up case with a length and no Ik values; parallel cables with a fuse on each
    // and a fixed disconnection time; a breaker on the current page.
    {{"Beteckning", "K1"}, {"Längd", "50"}},
    {{"Beteckning", "K2"},
     {"Sida", "area"},
     {"Area eller inställning", "35"},
     {"Skydd", "Individuell säkring"},
     {"Kabeltyp", "Enledare plan"},
     {"Parallella", "3"},
     {"Förläggning", "RorLuft3+Mark1"},
     {"Längd", "70"},
     {"Utlösningstid", "0,4 s"}},
    {{"Beteckning", "K3"},
     {"Sida", "ström"},
     {"Area eller inställning", "16"},
     {"Skydd", "Dvärgbrytare"},
     {"Karakteristik", "D"},
     {"Längd", "30"}},
    // Ik values on a row without a length.
    {{"Beteckning", "K4"}, {"Ik1 min", "2500"}, {"Ik3 max", "8000"}, {"Brytförmåga", "25"}},
    // A name the dialect quotes.
    {{"Beteckning", "\"Rad \"\"A\"\"\""},
     {"Sida", "ström"},
     {"Area eller inställning", "6"},
     {"Skydd", "Dvärgbrytare"},
     {"Karakteristik", "B"},
     {"Längd", "10"},
     {"Nät", "1-fas 230 V"},
     {"Ik1 min", "500"}},
    // Refused rows: a cell, a condition box read strictly, a figure no cell can show, an
    // unknown column's value, and the device typed on the area page.
    {{"Beteckning", "F1"}, {"Kabeltyp", "Flerledar"}},
    {{"Beteckning", "F2"}, {"Längd", "40"}, {"Ik1 min", "tusen"}},
    {{"Beteckning", "F3"}, {"Längd", "1e300"}},
    {{"Beteckning", "F4"}, {"Kommentar", "ny kabel"}},
    {{"Beteckning", "F5"}, {"Sida", "area"}, {"Area eller inställning", "25"}, {"Valt skydd", "63"}},
};
const std::vector<std::string> Blanka = {"", ";;;;", "  ;  ;"};
const std::string Kort = "K5";

// The heading, the table's rows, then blank rows of every kind and a row cut short, which
// lack the added cell and so leave it empty.
std::string lista(bool medKolumnen, const std::string& radslut, bool bom)
{
    const std::string tillagg = medKolumnen ? ";" : "";
    std::string ut = bom ? "\xEF\xBB\xBF" : "";
    for (std::size_t k = 0; k < Rubriker.size(); ++k) ut += (k ? ";" : "") + Rubriker[k];
    ut += (medKolumnen ? ";Matas från" : "") + radslut;
    for (const Celler& r : Raderna) ut += rad(r) + tillagg + radslut;
    for (const std::string& b : Blanka) ut += b + radslut;
    return ut + Kort + radslut;
}

TEST(ListaUtanMatare, SammaByteSomGenomHelaNatet)
{
    for (const std::string radslut : {"\r\n", "\n"})
        for (const bool bom : {false, true}) {
            SCOPED_TRACE(testing::Message() << "line end of " << radslut.size() << " byte(s), mark " << bom);
            std::string fel;
            const std::optional<Listresultat> ensam = Dimensionera_Lista(lista(false, radslut, bom), fel);
            ASSERT_TRUE(ensam) << fel;
            const std::optional<Listresultat> natet = Dimensionera_Lista(lista(true, radslut, bom), fel);
            ASSERT_TRUE(natet) << fel;
            EXPECT_EQ(ensam->rader, natet->rader);
            EXPECT_EQ(ensam->felrader, natet->felrader);

            Csvfel csvfel;
            std::optional<Csvtext> csv = Las_Csv(natet->text, csvfel);
            ASSERT_TRUE(csv) << csvfel.text;
            const Csvrad rubriker = csv->rader.front();
            const auto k = std::find(rubriker.begin(), rubriker.end(), "Matas från") - rubriker.begin();
            ASSERT_LT(static_cast<std::size_t>(k), rubriker.size());
            for (std::size_t i = 0; i < csv->rader.size(); ++i) {
                Csvrad& r = csv->rader[i];
                ASSERT_EQ(r.size(), rubriker.size()) << "row " << i;
                if (i > 0) {
                    EXPECT_EQ(r[static_cast<std::size_t>(k)], "") << "row " << i;
                }
                r.erase(r.begin() + k);
            }
            EXPECT_EQ(ensam->text, Skriv_Csv(*csv));
        }
}

// The table reaches what it is meant to: rows sized with every condition, refused rows,
// blank rows, the tree's columns and its verdicts.
TEST(ListaUtanMatare, TabellenNarVarjeSlagsRad)
{
    Listresultat res;
    const Utlista ut = Dimensionera(lista(false, "\n", false), &res);
    ASSERT_EQ(ut.rader.size(), Raderna.size() + Blanka.size() + 1);
    EXPECT_EQ(res.felrader, 5);
    const auto rad = [&](const std::string& namn) {
        for (std::size_t i = 0; i < ut.rader.size(); ++i)
            if (ut.cell(i, "Beteckning") == namn) return i;
        ADD_FAILURE() << "no row " << namn;
        return std::size_t{0};
    };
    for (const char* f : {"F1", "F2", "F3", "F4", "F5"}) {
        EXPECT_NE(ut.cell(rad(f), "Fel"), "") << f;
        EXPECT_EQ(ut.cell(rad(f), "Strömvärde"), "") << f;
    }
    for (const char* k :
         {"Matning UC1", "Gruppcentral A", "HC", "Belysning", "Uttag kök", "Brytare", "K1", "K2", "K3", "Rad \"A\""}) {
        EXPECT_EQ(ut.cell(rad(k), "Fel"), "") << k;
        EXPECT_NE(ut.cell(rad(k), "Spänningsfall %"), "") << k;
    }
    EXPECT_EQ(ut.cell(rad("HC"), "Ik3 max vid början"), "10000");
    EXPECT_NE(ut.cell(rad("HC"), "Ik3 max vid slutet"), "");
    EXPECT_EQ(ut.cell(rad("HC"), "Brytvillkor"), "ja");
    EXPECT_EQ(ut.cell(rad("Brytare"), "Brytvillkor"), "nej");
    EXPECT_NE(ut.cell(rad("HC"), "Ik1 vid slutet"), "");
    EXPECT_EQ(ut.cell(rad("K1"), "Ik1 vid slutet"), "");
    EXPECT_EQ(ut.cell(rad("K1"), "Ik3 max vid början"), "");
    EXPECT_EQ(ut.cell(rad("K1"), "Spänningsfall totalt %"), ut.cell(rad("K1"), "Spänningsfall %"));
    EXPECT_NE(ut.cell(rad("K4"), "Strömvärde"), "");
    EXPECT_EQ(ut.cell(rad("K4"), "Överlastvillkor"), "") << "no length, no conditions";
    EXPECT_NE(ut.cell(rad(Kort), "Strömvärde"), "");
    for (std::size_t i = Raderna.size(); i < Raderna.size() + Blanka.size(); ++i)
        for (const std::string& cell : ut.rader[i]) EXPECT_EQ(Trimmad(cell), "") << "row " << i;
}

}  // namespace
}  // namespace dim::test
