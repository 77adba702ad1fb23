// The window as designed, before start-up: every caption and tooltip, the design texts and
// values, and the option groups.
#include "tests/window/Fonster.h"

#include <string>

namespace dim::test {
namespace {

using test::PrintTo;

// Returns the common base type, so that labels, frames, lists and buttons fit in one table. The
// argument may carry an index, as in K(Label3(2)).
#define K(uttryck) [](NyOverlast& f) -> Kontroll& { return f.uttryck; }

// One control and its two expected texts. The control is reached through a function because each
// test has its own window, which does not exist when the row is written.
struct Text {
    const char* namn;
    Kontroll& (*kontroll)(NyOverlast&);
    // For a list this is the design text, which the box shows until an item is selected; it need
    // not be one of the items.
    const char* caption;
    const char* tooltip;
};

// Uses Utformat, where Form_Load has not run. With the started window several rows would fail,
// since start-up writes new captions.
class Utformning : public Utformat, public testing::WithParamInterface<Text> {};

// The texts are compared exactly, so inner spaces, colons and trailing spaces in the tables count.
TEST_P(Utformning, CaptionOchTooltip)
{
    Kontroll& k = GetParam().kontroll(f);
    EXPECT_EQ(k.caption(), GetParam().caption);
    EXPECT_EQ(k.tooltip(), GetParam().tooltip);
}

// The first of four tables for the same tests; each needs its own prefix, as googletest requires
// the prefixes within a suite to be unique. The title, Label8 and Label9 get other texts at
// start-up, and StartTest.cpp holds those. Indexed controls are written as Label3_2, because
// googletest does not accept parentheses in a test name.
INSTANTIATE_TEST_SUITE_P(
    Fonster, Utformning,
    testing::Values(
        Text{"Fonster", K(Fonster), "Dimensionering enligt SS 436 40 00 och SS 424 14 24", ""},
        Text{"Frame2", K(Frame2), "FÖRUTSÄTTNINGAR", ""},
        Text{"Label8", K(Label8), "Ange önskad inställning på skyddet A:", ""},
        Text{"Label3_2", K(Label3(2)), "Ange typ av skydd:", ""},
        Text{"InmatnBox", K(InmatnBox), "Typ/Inst", ""},
        Text{"Frame1", K(Frame1), "RESULTAT", ""},
        Text{"Label9", K(Label9), "Kabelarea mm²:", ""},
        Text{"Label3_6", K(Label3(6)), "Skyddets inställning A:", ""},
        Text{"Granska", K(Granska), "Granska", ""},
        Text{"SkrivUt", K(SkrivUt), "Skriv ut", "Skriv ut resultatet"},
        Text{"Avbryt", K(Avbryt), "Avsluta", "Avsluta programmet"},
        Text{"Command2", K(Command2), "Hjälp", ""},
        Text{"Label1_0", K(Label1(0)), "Förläggningssätt som ger lägsta strömvärde:", ""},
        Text{"Label1_1", K(Label1(1)), "Förläggningssätt som ger lägsta strömvärde:", ""},
        Text{"Label2_0", K(Label2(0)), "Beräknad reduktionsfaktor:", ""},
        Text{"Label2_1", K(Label2(1)), "Beräknad reduktionsfaktor:", ""},
        Text{"Label3_0", K(Label3(0)), "Beräknat individuellt strömvärde A:", ""},
        Text{"Label3_1", K(Label3(1)), "Beräknat individuellt strömvärde A:", ""}),
    Namn<Text>);

// "Flerledare" and "Cu/Cu" are also items that start-up selects, but "Isolering" is not an item in
// its list and gives way to "PVC". The spaces in "FAS/ ÅTERLEDARE" and "åtkom- lig" belong to the
// expected captions.
INSTANTIATE_TEST_SUITE_P(
    Kabel, Utformning,
    testing::Values(
        Text{"Ledn0", K(Ledn0), "KABELTYP", ""},
        Text{"Ledning", K(Ledning), "Flerledare", "Välj typ av ledning"},
        Text{"Anhop_0", K(Anhop(0)), "Antal parallella kablar/trefaskretsar:", ""},
        Text{"Ledn1", K(Ledn1), "FAS/ ÅTERLEDARE", ""},
        Text{"Material", K(Material), "Cu/Cu", "Välj ledarmaterial"},
        Text{"Ledn2", K(Ledn2), "ISOLERING", ""},
        Text{"Isol", K(Isol), "Isolering", "Välj typ av ledarisolering"},
        Text{"Isolberor", K(Isolberor), "Mineral åtkom- lig för beröring", "Ange om 70 °C kabel går att beröra"}),
    Namn<Text>);

// The captions and the tooltips with the installation methods tie each index to its meaning: 13 is
// the perforated tray and 14 the ladder, the two whose own controls the visibility tests follow.
// "30" is a design text and no item; after start-up the list shows "26-30". The tooltip of Antrann
// ends in a space, and the comparison includes it.
INSTANTIATE_TEST_SUITE_P(
    Luft, Utformning,
    testing::Values(
        Text{"Luft0", K(Luft0), "FÖRLÄGGNING I LUFT", ""},
        Text{"Omgivgrad", K(Omgivgrad), "Omgivningstemperatur °C:", ""},
        Text{"LuftTemp", K(LuftTemp), "30", "Välj omgivningstemperatur i luft"},
        Text{"Anhop_1", K(Anhop(1)), "Anhopning av kablar/trefaskretsar:", ""},
        Text{"Luft1", K(Luft1), "DIREKT UTAN RÖR", ""},
        Text{"DirLuft_1", K(DirLuft(1)), "i värmeisolerad vägg", "Förläggningssätt A1"},
        Text{"DirLuft_2", K(DirLuft(2)), "i dörrfoder, fönsterkarm", "Förläggningssätt A1"},
        Text{"DirLuft_3", K(DirLuft(3)), "i urfräsning i vägg", "Förläggningssätt A1"},
        Text{"DirLuft_4", K(DirLuft(4)), "i hålrum", "Förläggningssätt B1, B2"},
        Text{"DirLuft_5", K(DirLuft(5)), "i el- och kabelkanaler i hålrum", "Förläggningssätt B1, B2"},
        Text{"DirLuft_6", K(DirLuft(6)), "i öppen eller ventilerad kabelkanal", "Förläggningssätt B1"},
        Text{"DirLuft_7", K(DirLuft(7)), "i övriga kabelkanaler", "Förläggningssätt B1, B2"},
        Text{"DirLuft_8", K(DirLuft(8)), "i installationsgolv", "Förläggningssätt B1, B2"},
        Text{"DirLuft_9", K(DirLuft(9)), "infälld i murvägg", "Förläggningssätt C"},
        Text{"DirLuft_10", K(DirLuft(10)), "under undertak av trä", "Förläggningssätt C"},
        Text{"DirLuft_11", K(DirLuft(11)), "utanpå vägg, tak, golv", "Förläggningssätt C"},
        Text{"DirLuft_12", K(DirLuft(12)), "på operforerad kabelränna", "Förläggningssätt C"},
        Text{"DirLuft_13", K(DirLuft(13)), "På perforerad kabelränna", "Förläggningssätt E, F"},
        Text{"DirLuft_14", K(DirLuft(14)), "På stege eller trådgaller", "Förläggningssätt E, F"},
        Text{"DirLuft_15", K(DirLuft(15)), "hängkabel, isolator", "Förläggningssätt E, F, G"},
        Text{"Rannlok_0", K(Rannlok(0)), "Horisontellt", ""},
        Text{"Rannlok_1", K(Rannlok(1)), "Vertikalt", ""},
        Text{"Perforer", K(Perforer), "", ""},
        Text{"Rannavst_0", K(Rannavst(0)), "Utan avstånd", ""},
        Text{"Rannavst_1", K(Rannavst(1)), "Med avstånd", ""},
        Text{"Rannant", K(Rannant), "ANTAL RÄNNOR", ""},
        Text{"Antrann", K(Antrann), "1", "Välj antal rännor "},
        Text{"Stege", K(Stege), "", ""},
        Text{"Stegavst_0", K(Stegavst(0)), "Utan avstånd", ""},
        Text{"Stegavst_1", K(Stegavst(1)), "Med avstånd", ""},
        Text{"Stegant", K(Stegant), "ANTAL STEGAR", ""},
        Text{"Antsteg", K(Antsteg), "1", "Välj antal stegar"},
        Text{"Luft2", K(Luft2), "I RÖR", ""},
        Text{"RorLuft_1", K(RorLuft(1)), "i värmeisolerad vägg", "Förläggningssätt A1, A2"},
        Text{"RorLuft_2", K(RorLuft(2)), "i dörrfoder, fönsterkarm", "Förläggningssätt A1"},
        Text{"RorLuft_3", K(RorLuft(3)), "i hålrum", "Förläggningssätt B1, B2"},
        Text{"RorLuft_4", K(RorLuft(4)), "ingjutet i murvägg", "Förläggningssätt B1, B2"},
        Text{"RorLuft_5", K(RorLuft(5)), "i oventilerad kabelkanal", "Förläggningssätt B1"},
        Text{"RorLuft_6", K(RorLuft(6)), "i öppen eller ventilerad kabelkanal i golv", "Förläggningssätt B1"},
        Text{"RorLuft_7", K(RorLuft(7)), "utanpå vägg, tak, golv", "Förläggningssätt B1, B2"}),
    Namn<Text>);

// The captions give the spacing indexes their meaning: index 0 is "Inget avstånd" in both groups,
// which is the choice the visibility tests expect after a reset. The last index differs, 4 for
// MarkAvst and 3 for RorAvst. "15" is a design text that start-up replaces with the band "11-15",
// while "1,0" and "0,25-0,7" are also the items selected then.
INSTANTIATE_TEST_SUITE_P(
    Mark, Utformning,
    testing::Values(
        Text{"Mark0", K(Mark0), "FÖRLÄGGNING I MARK, VATTEN", ""},
        Text{"Label4", K(Label4), "Marktemperatur °C:", ""},
        Text{"MarkTemp", K(MarkTemp), "15", "Välj marktemperatur"},
        Text{"Label5", K(Label5), "Värmeresistivitet K*m/W:", ""},
        Text{"Resistiv", K(Resistiv), "1,0", "Välj markens resistivitet"},
        Text{"Label7", K(Label7), "Förläggningsdjup m:", ""},
        Text{"ForlDjup", K(ForlDjup), "0,25-0,7", "Välj förläggningsdjup"},
        Text{"Mark1", K(Mark1), "DIREKT I MARK", "Förläggningssätt D2"},
        Text{"Anhop_2", K(Anhop(2)), "Anhopning av kablar/trefaskretsar:", ""},
        Text{"Mavstand", K(Mavstand), "Avstånd mellan kablarna", ""},
        Text{"MarkAvst_0", K(MarkAvst(0)), "Inget avstånd", ""},
        Text{"MarkAvst_1", K(MarkAvst(1)), "En kabeldiameter", ""},
        Text{"MarkAvst_2", K(MarkAvst(2)), "0,125 m avstånd", ""},
        Text{"MarkAvst_3", K(MarkAvst(3)), "0,250 m avstånd", ""},
        Text{"MarkAvst_4", K(MarkAvst(4)), "0,500 m avstånd", ""},
        Text{"Mark2", K(Mark2), "I RÖR I MARK", "Förläggningssätt D1"},
        Text{"Anhop_3", K(Anhop(3)), "Anhopning av rör/ trefas rörgrupper:", ""},
        Text{"Roravstand", K(Roravstand), "Avstånd mellan rören", ""},
        Text{"RorAvst_0", K(RorAvst(0)), "Inget avstånd", ""},
        Text{"RorAvst_1", K(RorAvst(1)), "0,25 m avstånd", ""},
        Text{"RorAvst_2", K(RorAvst(2)), "0,50 m avstånd", ""},
        Text{"RorAvst_3", K(RorAvst(3)), "1,00 m avstånd", ""}),
    Namn<Text>);

#undef K

// One text box before start-up. It has a table of its own because the text and the write
// protection belong to Textruta and cannot be read through the Kontroll reference that Text uses.
struct Ruta {
    const char* namn;
    Textruta& (*ruta)(NyOverlast&);
    const char* text;
    const char* tooltip;
    // True for the boxes where the program shows its results, false for those the user types in.
    bool skrivskyddad;
};

// Like K above, but keeps the type Textruta, which the test needs in order to read text() and
// skrivskyddad().
#define R(namn) [](NyOverlast& f) -> Textruta& { return f.namn; }

// Also based on the window before Form_Load: the first calculation overwrites the design texts of
// the result boxes, and start-up changes the input from "10" to "25".
class Textrutor : public Utformat, public testing::WithParamInterface<Ruta> {};

TEST_P(Textrutor, TextTooltipOchSkrivskydd)
{
    const Textruta& r = GetParam().ruta(f);
    EXPECT_EQ(r.text(), GetParam().text);
    EXPECT_EQ(r.tooltip(), GetParam().tooltip);
    EXPECT_EQ(r.skrivskyddad(), GetParam().skrivskyddad);
}

// The five protected boxes are the same five that StartLogg watches in StartTest.cpp. Their design
// texts are only placeholders: after start-up Forlsatt goes from "C" to "E" and StromInst from "Ir
// = 250 A" to the largest fuse. A new result box would need a row here and a place in that log.
INSTANTIATE_TEST_SUITE_P(
    Fonster, Textrutor,
    testing::Values(Ruta{"InmatnText", R(InmatnText), "10", "", false},
                    Ruta{"ResText", R(ResText), "Area/Inst", "", true},
                    Ruta{"StromInst", R(StromInst), "Ir = 250 A", "", true},
                    Ruta{"Paraledn", R(Paraledn), "1", "Ange antalet parallella ledningar", false},
                    Ruta{"Forlsatt", R(Forlsatt), "C", "Visar typ av förläggning", true},
                    Ruta{"RedtionFaktor", R(RedtionFaktor), "1", "Visar totala reduktionsfaktorn", true},
                    Ruta{"Stromv", R(Stromv), "Ström", "Visar ledningens strömvärde", true},
                    Ruta{"Luftkab", R(Luftkab), "1", "", false},
                    Ruta{"Markkab", R(Markkab), "1", "Ange anhopning i marken", false},
                    Ruta{"Markror", R(Markror), "1", "Ange anhopning i marken", false}),
    Namn<Ruta>);

#undef R

// The order matters, since flik() gives the page as an index: 0 is the setting of the protective
// device and 1 the cable area. The first page is showing before start-up and still is after it.
TEST_F(Utformat, FlikarnasRubriker)
{
    EXPECT_EQ(f.SSTab1.flikar,
              (std::vector<std::string>{"Beräkning av ströminställning på skydd", "Beräkning av kabelarea"}));
    EXPECT_EQ(f.SSTab1.flik(), 0);
}

// The items are filled in by start-up, so here each list must be empty with the index -1. text()
// then has to fall back on the caption, such as "Typ/Inst" for InmatnBox, instead of looking up an
// item that does not exist.
TEST_F(Utformat, KombinationsrutorVisarSinDesigntextUtanVal)
{
    // The same ten lists that StartTest.cpp checks once they are filled. A new list belongs in
    // both places.
    for (const Kombinationsruta* k : {&f.InmatnBox, &f.Ledning, &f.Material, &f.Isol, &f.LuftTemp, &f.Antrann,
                                      &f.Antsteg, &f.MarkTemp, &f.Resistiv, &f.ForlDjup}) {
        EXPECT_EQ(k->valtIndex(), -1) << k->namn();
        EXPECT_TRUE(k->poster().empty()) << k->namn();
        EXPECT_EQ(k->text(), k->caption()) << k->namn();
    }
}

// The ladder's tick is part of the design itself. StartTest.cpp expects the same ticks after
// Form_Load, so start-up must leave them as they are here.
TEST_F(Utformat, BaraStegenIkryssad)
{
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(f.DirLuft(i).varde(), i == 14 ? 1 : 0) << "DirLuft(" << i << ")";
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(f.RorLuft(i).varde(), 0) << "RorLuft(" << i << ")";
    EXPECT_EQ(f.Mark1.varde(), 0);
    EXPECT_EQ(f.Mark2.varde(), 0);
    // Isolberor is not an installation choice, but its tick must start clear as well; after
    // start-up the box is hidden.
    EXPECT_EQ(f.Isolberor.varde(), 0);
}

// The choice at index 0 is part of the design in all five groups, so a spacing or position can be
// read before the user has chosen anything.
TEST_F(Utformat, ForstaAlternativetValtIVarjeGrupp)
{
    // Pointers, because a braced list of the groups themselves would copy them; hence (*g)(i) to
    // reach a button. The indexes come from each group, as the groups differ in size.
    for (const Grupp<Alternativknapp>* g : {&f.Rannlok, &f.Rannavst, &f.Stegavst, &f.MarkAvst, &f.RorAvst})
        for (int i : g->index()) EXPECT_EQ((*g)(i).vald(), i == 0) << (*g)(i).objektnamn();
}

// The starting point for the colour check in StartTest.cpp: with normal colours in the design, a
// box in the winner's colour after start-up must have been given it by a calculation.
TEST_F(Utformat, InstallationsrutornasTextfargArNormal)
{
    for (std::uint32_t farg : farger(f)) EXPECT_EQ(farg, Farg_Normal);
}

}  // namespace
}  // namespace dim::test
