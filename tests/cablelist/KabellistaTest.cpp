// A whole list: bad rows beside good ones, blank rows, columns the list does not know, and
// the dialect of the file kept from input to output.
#include "cablelist/Csvlasare.h"
#include "tests/cablelist/Listfall.h"

#include <algorithm>
#include <string>

namespace dim::test {
namespace {

const std::string Resultatrubriker = "Strömvärde;Förläggningssätt;Reduktionsfaktor;Resultat;Skyddets inställning;"
                                     "Överlastvillkor;Spänningsfall %;Spänningsfall totalt %;Ik1 vid slutet;"
                                     "Ik3 max vid början;Ik3 max vid slutet;Ia;Felström i skyddet;I²t vid fel;"
                                     "Utlösningsvillkor;Kortslutningsvillkor;"
                                     "Spänningsfallsvillkor;Största längd;Brytvillkor;Selektivitet;Fel";
// The fifteen condition columns of a row without a length, and its empty Fel.
const std::string Tomma_Villkor = ";;;;;;;;;;;;;;;;";

// The results of a row that is sized alone, to compare a row of a longer list with.
Csvrad ensam(const std::string& rubrik, const std::string& rad)
{
    const Utlista ut = Dimensionera(rubrik + "\n" + rad + "\n");
    return ut.rader.empty() ? Csvrad{} : ut.rader.front();
}

TEST(Kabellista, FelaktigaRaderBarFelStallOchDeAndraDimensioneras)
{
    const std::string rubrik = "Beteckning;Kabeltyp;Förläggning;Kommentar";
    const std::string bra1 = "K1;Flerledare;DirLuft11;";
    const std::string bra2 = "K4;Enledare plan;RorLuft3+Mark1;";
    Listresultat res;
    const Utlista ut = Dimensionera(rubrik + "\n" + bra1 + "\nK2;Flerledar;DirLuft11;\nK3; ;DirLuft16+Mark1;\n" + bra2 +
                                        "\nK5;;;ny kabel\nK6;Kabel;Mark3;x\n",
                                    &res);
    ASSERT_EQ(ut.rader.size(), 6u);
    EXPECT_EQ(res.rader, 6);
    EXPECT_EQ(res.felrader, 4);

    EXPECT_EQ(ut.rader[0], ensam(rubrik, bra1));
    EXPECT_EQ(ut.rader[3], ensam(rubrik, bra2));
    EXPECT_NE(ut.cell(0, "Strömvärde"), "");
    EXPECT_NE(ut.cell(3, "Strömvärde"), "");

    EXPECT_EQ(ut.cell(1, "Fel"),
              "Kabeltyp: okänt värde ”Flerledar” (giltiga: ”Flerledare”, ”Enledare triangel”, "
              "”Enledare plan”, ”Hängspiral ALUS”, ”Luftledn. vågrätt”, ”Luftledn. lodrätt”).");
    EXPECT_EQ(ut.cell(2, "Fel"), "Förläggning: okänd förläggning ”DirLuft16” (giltiga: DirLuft1 till DirLuft15, "
                                 "RorLuft1 till RorLuft7, Mark1 och Mark2, förenade med +, eller ingen).");
    EXPECT_EQ(ut.cell(4, "Fel"), "Okänd kolumn ”Kommentar” med värdet ”ny kabel”.");
    // Every fault of a row is named, not only the first.
    EXPECT_EQ(ut.cell(5, "Fel"), "Kabeltyp: okänt värde ”Kabel” (giltiga: ”Flerledare”, ”Enledare triangel”, "
                                 "”Enledare plan”, ”Hängspiral ALUS”, ”Luftledn. vågrätt”, ”Luftledn. lodrätt”). "
                                 "Förläggning: okänd förläggning ”Mark3” (giltiga: DirLuft1 till DirLuft15, "
                                 "RorLuft1 till RorLuft7, Mark1 och Mark2, förenade med +, eller ingen). "
                                 "Okänd kolumn ”Kommentar” med värdet ”x”.");
    for (std::size_t rad : {1u, 2u, 4u, 5u})
        for (const char* r : {"Strömvärde", "Förläggningssätt", "Reduktionsfaktor", "Resultat", "Skyddets inställning"})
            EXPECT_EQ(ut.cell(rad, r), "") << "a row with an error is not calculated: row " << rad << ", " << r;
    EXPECT_EQ(ut.cell(2, "Kabeltyp"), " ") << "the input is written as read";
}

// A spreadsheet opens the list with every value under its heading only if every row has the
// heading's width: rows cut short by the saving program, bad rows and blank rows alike.
TEST(Kabellista, VarjeRadHarRubrikensBredd)
{
    const Utlista ut = Dimensionera("Beteckning;Kabeltyp;Förläggning\nK1;Flerledare;DirLuft11\nK2\nK3;Trefas\n;;\n\n");
    ASSERT_EQ(ut.rader.size(), 5u);
    ASSERT_EQ(ut.rubriker.size(), 24u);
    for (std::size_t i = 0; i < ut.rader.size(); ++i) EXPECT_EQ(ut.rader[i].size(), ut.rubriker.size()) << "row " << i;
    EXPECT_EQ(ut.cell(1, "Strömvärde"), "101") << "a short row takes the start-up values for the cells it lacks";
}

TEST(Kabellista, FelISjalvaVardetNamnerKolumnenSomFilenSkriverDen)
{
    const Utlista ut = Dimensionera("Ledning;Sida;Beröring;Förläggning\nFlerledare;Area;kanske;DirLuft1++RorLuft2\n");
    ASSERT_EQ(ut.rader.size(), 1u);
    EXPECT_EQ(ut.cell(0, "Fel"),
              "Sida: okänt värde ”Area” (giltiga: ”ström”, ”area”). "
              "Beröring: okänt värde ”kanske” (giltiga: ”nej”, ”ja”). "
              "Förläggning: tom förläggning i ”DirLuft1++RorLuft2”.");
}

TEST(Kabellista, OkandKolumnUtanVardeStorInte)
{
    Listresultat res;
    const Utlista ut = Dimensionera("Beteckning;Kommentar;Kabeltyp\nK1;;Flerledare\nK2;  ;\n", &res);
    EXPECT_EQ(res.felrader, 0);
    EXPECT_EQ(ut.cell(0, "Fel"), "");
    EXPECT_EQ(ut.cell(1, "Strömvärde"), "101");
    EXPECT_EQ(ut.rubriker.at(1), "Kommentar") << "an unknown column is carried like any other";
}

// A note per circuit is carried through untouched, as the name is, and the row is sized.
TEST(Kabellista, AnteckningFoljerMedOchRadenDimensioneras)
{
    Listresultat res;
    const Utlista ut = Dimensionera("Beteckning;Anteckning;Kabeltyp\nK1; kolla mot ritning ;Flerledare\n", &res);
    EXPECT_EQ(res.felrader, 0);
    EXPECT_EQ(ut.cell(0, "Fel"), "");
    EXPECT_EQ(ut.cell(0, "Anteckning"), " kolla mot ritning ");
    EXPECT_EQ(ut.cell(0, "Strömvärde"), "101");
}

// A list sized before carries its result columns, which a new run moves to the end: a field
// without heading after one is numbered where it is written, so sizing the output again
// gives the same output.
TEST(Kabellista, FaltUtanRubrikEfterResultatkolumnNumrerasSomDetSkrivs)
{
    std::string fel;
    const std::optional<Listresultat> forsta = Dimensionera_Lista("Kabeltyp;Fel\nFlerledare;gammalt;extra\n", fel);
    ASSERT_TRUE(forsta) << fel;
    const Utlista ut = Dimensionera(forsta->text);
    EXPECT_EQ(ut.cell(0, "Fel"), "Fält 2 har värdet ”extra” men ingen kolumnrubrik.");
    EXPECT_EQ(ut.rader.at(0).at(1), "extra");
    const std::optional<Listresultat> andra = Dimensionera_Lista(forsta->text, fel);
    ASSERT_TRUE(andra) << fel;
    EXPECT_EQ(andra->text, forsta->text);
}

TEST(Kabellista, DubblettOchFaltUtanRubrikArFel)
{
    Listresultat res;
    const Utlista ut = Dimensionera("Kabeltyp;Ledning\nFlerledare;\nFlerledare;Enledare plan\n;;extra\n", &res);
    EXPECT_EQ(res.felrader, 2);
    EXPECT_EQ(ut.cell(0, "Fel"), "");
    EXPECT_EQ(ut.cell(1, "Fel"),
              "Kolumnen ”Ledning” står två gånger, och värdet ”Enledare plan” i den senare används inte.");
    EXPECT_EQ(ut.cell(2, "Fel"), "Fält 3 har värdet ”extra” men ingen kolumnrubrik.");
    // The longest row widens the heading, so every result stands in its column.
    EXPECT_EQ(ut.rubriker, (Csvrad{"Kabeltyp",
                                   "Ledning",
                                   "",
                                   "Strömvärde",
                                   "Förläggningssätt",
                                   "Reduktionsfaktor",
                                   "Resultat",
                                   "Skyddets inställning",
                                   "Överlastvillkor",
                                   "Spänningsfall %",
                                   "Spänningsfall totalt %",
                                   "Ik1 vid slutet",
                                   "Ik3 max vid början",
                                   "Ik3 max vid slutet",
                                   "Ia",
                                   "Felström i skyddet",
                                   "I²t vid fel",
                                   "Utlösningsvillkor",
                                   "Kortslutningsvillkor",
                                   "Spänningsfallsvillkor",
                                   "Största längd",
                                   "Brytvillkor",
                                   "Selektivitet",
                                   "Fel"}));
    EXPECT_EQ(ut.rader.at(2).at(2), "extra");
}

TEST(Kabellista, BlankRadForblirBlank)
{
    const std::string text = "Beteckning;Kabeltyp\nK1;\n\n;  \nK2;\n";
    std::string fel;
    const std::optional<Listresultat> lista = Dimensionera_Lista(text, fel);
    ASSERT_TRUE(lista) << fel;
    EXPECT_EQ(lista->rader, 4);
    EXPECT_EQ(lista->felrader, 0);
    // The start-up case, as the window tests pin it.
    const std::string k = "101;E;1,000;101 A;Max säkr =  80 A" + Tomma_Villkor;
    const std::string blank = std::string(20, ';');
    EXPECT_EQ(lista->text, "Beteckning;Kabeltyp;" + Resultatrubriker + "\nK1;;" + k + "\n;;" + blank + "\n;  ;" +
                               blank + "\nK2;;" + k + "\n");
}

TEST(Kabellista, SparadListaKanDimensionerasIgen)
{
    std::string fel;
    const std::string text = "Beteckning;Kabeltyp;Förläggning\nK1;Flerledare;DirLuft11\nK2;Flerledar;\n";
    const std::optional<Listresultat> forsta = Dimensionera_Lista(text, fel);
    ASSERT_TRUE(forsta) << fel;
    // The old results and errors are replaced, not taken as columns of their own.
    const std::optional<Listresultat> andra = Dimensionera_Lista(forsta->text, fel);
    ASSERT_TRUE(andra) << fel;
    EXPECT_EQ(andra->text, forsta->text);
    EXPECT_EQ(andra->felrader, 1);
}

// A row whose setting no standard area carries says so in Resultat; its other results are
// those of the largest area tried, as on page 0 for 300 mm².
TEST(Kabellista, IngenAreaRackerSagsIResultat)
{
    const Utlista ut = Dimensionera("Sida;Area eller inställning\narea;2000\nström;300\narea;250\n");
    ASSERT_EQ(ut.rader.size(), 3u);
    EXPECT_EQ(ut.cell(0, "Resultat"), "Ingen area räcker");
    EXPECT_EQ(ut.cell(0, "Fel"), "");
    for (const char* kolumn : {"Strömvärde", "Förläggningssätt", "Reduktionsfaktor"})
        EXPECT_EQ(ut.cell(0, kolumn), ut.cell(1, kolumn)) << kolumn;
    EXPECT_EQ(ut.cell(2, "Resultat"), "120 mm²");
}

// The list shows the total factor as the window does: 0,65 · 1,15 = 0,7475 gives 0,748,
// where the 32-bit product of the two factors lies just below the tie.
TEST(Kabellista, ReduktionsfaktornArDenDecimalaProdukten)
{
    const Utlista ut = Dimensionera(Lista({{"Förläggning", "Mark1"},
                                           {"Anhopning mark", "3"},
                                           {"Avstånd mark", "Inget avstånd"},
                                           {"Marktemperatur", "1-5"},
                                           {"Värmeresistivitet", "2,5"},
                                           {"Förläggningsdjup", "0,25-0,7"}}));
    ASSERT_EQ(ut.rader.size(), 1u);
    EXPECT_EQ(ut.cell(0, "Förläggningssätt"), "D2");
    EXPECT_EQ(ut.cell(0, "Reduktionsfaktor"), "0,748");
}

// A spreadsheet saves "1,0" typed into a cell as the number 1.
TEST(Kabellista, ResistivitetSomTalMotsvararListansPost)
{
    const Utlista ut = Dimensionera(
        "Värmeresistivitet;Förläggning\n1;Mark1\n1,0;Mark1\n2;Mark1\n2.5;Mark1\n0,50;Mark1\n"
        "1,2;Mark1\n");
    ASSERT_EQ(ut.rader.size(), 6u);
    EXPECT_EQ(ut.cell(0, "Strömvärde"), ut.cell(1, "Strömvärde"));
    EXPECT_EQ(ut.cell(0, "Reduktionsfaktor"), ut.cell(1, "Reduktionsfaktor"));
    EXPECT_EQ(ut.cell(0, "Fel"), "");
    EXPECT_EQ(ut.cell(2, "Fel"), "");
    EXPECT_EQ(ut.cell(3, "Fel"), "");
    EXPECT_EQ(ut.cell(4, "Fel"), "");
    EXPECT_NE(ut.cell(2, "Strömvärde"), ut.cell(0, "Strömvärde")) << "2 is read as 2,0, not as the start-up 1,0";
    EXPECT_EQ(ut.cell(5, "Fel"),
              "Värmeresistivitet: okänt värde ”1,2” (giltiga: ”0,5”, ”0,8”, ”1,0”, ”1,5”, "
              "”2,0”, ”2,5”, ”3,0”).");
}

// 2,5 mm² on a ladder: method E carries 25 A, which allows a 20 A fuse.
TEST(Kabellista, DialektenFoljerMedFranInTillUt)
{
    std::string fel;
    const std::string text =
        "\xEF\xBB\xBF"
        "Beteckning;Area eller inställning\r\n\"Hus A; \"\"U1\"\"\";2,5\r\n";
    const std::optional<Listresultat> lista = Dimensionera_Lista(text, fel);
    ASSERT_TRUE(lista) << fel;
    const std::optional<Listresultat> utan = Dimensionera_Lista("Beteckning;Area eller inställning\nX;2.5\n", fel);
    ASSERT_TRUE(utan) << fel;
    EXPECT_EQ(lista->text, "\xEF\xBB\xBF"
                           "Beteckning;Area eller inställning;" +
                               Resultatrubriker + "\r\n\"Hus A; \"\"U1\"\"\";2,5;25;E;1,000;25 A;Max säkr =  20 A" +
                               Tomma_Villkor + "\r\n");
    EXPECT_EQ(utan->text, "Beteckning;Area eller inställning;" + Resultatrubriker +
                              "\nX;2.5;25;E;1,000;25 A;Max säkr =  20 A" + Tomma_Villkor + "\n")
        << "a decimal point reads as the window reads it";
}

// A row past the bound is that row's error; the list around it is sized as ever.
TEST(Kabellista, RadOverGransenArRadensFel)
{
    Listresultat res;
    const Utlista ut =
        Dimensionera("Beteckning;Kabeltyp;Kommentar\nK1;Flerledare;\nK2;Flerledare;" + std::string(Storsta_Rad, 'x') +
                         "\n" + std::string(Storsta_Rad + 1, 'y') + "\nK3;Flerledare;\n",
                     &res);
    ASSERT_EQ(ut.rader.size(), 4u);
    EXPECT_EQ(res.felrader, 2);
    EXPECT_EQ(ut.rader[1].size(), ut.rubriker.size());
    EXPECT_EQ(ut.cell(1, "Beteckning"), "K2");
    EXPECT_EQ(ut.cell(1, "Kommentar"), "");
    EXPECT_EQ(ut.cell(1, "Strömvärde"), "");
    EXPECT_EQ(ut.cell(1, "Fel"),
              "Raden är längre än 1 MB och dimensionerades inte; bara dess 2 första fält skrivs tillbaka.");
    EXPECT_EQ(ut.cell(2, "Beteckning"), "");
    EXPECT_EQ(ut.cell(2, "Fel"),
              "Raden är längre än 1 MB och dimensionerades inte; inget av dess fält skrivs tillbaka.");
    EXPECT_EQ(Csvrad(ut.rader[3].begin() + 1, ut.rader[3].end()), Csvrad(ut.rader[0].begin() + 1, ut.rader[0].end()))
        << "K3 is sized as K1";
}

// Headings and cells match the window's names whichever way their letters were saved; a
// mark that keeps a name from matching shows in the message.
TEST(Kabellista, SammaOrdSparatPaAnnatSatt)
{
    Listresultat res;
    const Utlista ut = Dimensionera("Beteckning;Sida;Bero\xCC\x88ring\nK1;stro\xCC\x88m;ja\n", &res);
    EXPECT_EQ(res.felrader, 0);
    EXPECT_EQ(ut.cell(0, "Fel"), "");
    EXPECT_EQ(ut.cell(0, "Sida"), "stro\xCC\x88m") << "the input is written back as read";

    // A mark doubled by a program that adds one to a file that has one.
    const Utlista dubbel = Dimensionera("\xEF\xBB\xBF\xEF\xBB\xBF"
                                        "Beteckning;Kabeltyp\nK1;Flerledare\n");
    EXPECT_EQ(dubbel.cell(0, "Fel"), "Okänd kolumn ”U+FEFFBeteckning” med värdet ”K1”.");
}

TEST(Kabellista, BaraRubrikraden)
{
    std::string fel;
    const std::optional<Listresultat> lista = Dimensionera_Lista("Beteckning;Kabeltyp\r\n", fel);
    ASSERT_TRUE(lista) << fel;
    EXPECT_EQ(lista->rader, 0);
    EXPECT_EQ(lista->text, "Beteckning;Kabeltyp;" + Resultatrubriker + "\r\n");
}

TEST(Kabellista, IngenListaGerOrsaken)
{
    std::string fel;
    EXPECT_FALSE(Dimensionera_Lista("", fel));
    EXPECT_EQ(fel, "Listan är tom: den första raden ska namnge kolumnerna.");
    EXPECT_FALSE(Dimensionera_Lista("\xEF\xBB\xBF", fel));
    EXPECT_EQ(fel, "Listan är tom: den första raden ska namnge kolumnerna.");
    EXPECT_FALSE(Dimensionera_Lista("Beteckning\n\"K1\n", fel));
    EXPECT_EQ(fel, "Citattecknet som börjar på rad 2 avslutas aldrig.");
}

// A device of endless bytes, as /dev/zero: the heading never ends, and reading stops at the
// bound instead of going on for ever.
TEST(Kabellista, AndlosRubrikradGerOrsakenVidGransen)
{
    struct Andlos : Kalla {
        std::size_t last = 0;
        std::optional<std::size_t> las(char* buf, std::size_t n, std::string&) override
        {
            std::fill(buf, buf + n, '\0');
            last += n;
            return n;
        }
        bool tillbaka(std::string&) override { return true; }
    } kalla;
    std::string fel;
    bool skrev = false;
    EXPECT_FALSE(Dimensionera_Lista(
        kalla,
        [&](std::string_view) {
            skrev = true;
            return true;
        },
        fel));
    EXPECT_EQ(fel, "Rubrikraden är längre än 1 MB.");
    EXPECT_LT(kalla.last, 2 * Storsta_Rad);
    EXPECT_FALSE(skrev);
}

}  // namespace
}  // namespace dim::test
