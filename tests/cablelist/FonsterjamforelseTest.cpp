// A row of a cable list gives the texts that the window shows when a user enters the same
// case by hand.
#include "records/Listindex.h"
#include "tests/cablelist/Listfall.h"
#include "tests/window/Fonster.h"

#include <functional>

namespace dim::test {
namespace {

// Sizes each case twice, once through the window's own controls and once as a one-row cable list,
// and requires the same five result texts. A case carries both forms: the cells of the row, and a
// function that makes the same choices on the controls. The parameterised test runs that function,
// reads the window, then builds and sizes the row from the cells. Whatever a row leaves out must
// stay untouched by hand too, since both sides then rest on the start-up values. The two tests at
// the end pin fixed values instead.
struct Radfall {
    // Also becomes the test's name through the lambda that closes the suite, so it must be unique
    // and hold only ASCII letters, digits and underscores, as GoogleTest demands.
    const char* namn;
    // Pairs of column heading and cell text. Their order is part of the case: several rows
    // deliberately name columns in another order than the steps by hand.
    Celler celler;
    std::function<void(NyOverlast&)> forHand;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Radfall.
// Without it a failing case would be printed as raw bytes rather than by name.
void PrintTo(const Radfall& r, std::ostream* os) { *os << r.namn; }

// Leaving the field is part of the entry, as when a user types and moves on, so a step that
// follows meets a finished entry.
void skriv(Textruta& ruta, const char* text)
{
    ruta.setText(text);
    ruta.tappaFokus();
}
// A click, not a set: it turns the box over from whatever state it is in. A second call undoes the
// first, and a step that changes the box earlier changes what the click means.
void kryssa(Kryssruta& ruta) { ruta.setVarde(ruta.ikryssad() ? 0 : 1); }

class Fonsterjamforelse : public Fonster, public testing::WithParamInterface<Radfall> {};

TEST_P(Fonsterjamforelse, RadenGerFonstretsTexter)
{
    const Radfall& fall = GetParam();
    fall.forHand(f);
    const Resultattexter vantat = visat(f);
    // Two empty results would compare equal and prove nothing, so a case without a result in the
    // window stops here.
    ASSERT_FALSE(vantat.Forlsatt.empty()) << "the case gives no result in the window: " << vantat;

    const Utlista ut = Dimensionera(Lista(fall.celler));
    // The lookups below read row 0, so the test must stop if the list did not give exactly one
    // row.
    ASSERT_EQ(ut.rader.size(), 1u);
    // A row with an error gets empty result columns; checking this first shows the message itself
    // beside the differing texts.
    EXPECT_EQ(ut.cell(0, "Fel"), "");
    // The values go in by position, so the columns must stand in the order that Resultattexter
    // takes them.
    const Resultattexter lista{ut.cell(0, "Förläggningssätt"), ut.cell(0, "Reduktionsfaktor"), ut.cell(0, "Strömvärde"),
                               ut.cell(0, "Resultat"), ut.cell(0, "Skyddets inställning")};
    EXPECT_EQ(lista, vantat);
}

// Each case is typed as a user would, in the order a user picks; the list sets its columns
// in one fixed order whatever order the file has them in.
INSTANTIATE_TEST_SUITE_P(
    Rader, Fonsterjamforelse,
    testing::Values(
        Radfall{"Startvarden", {{"Beteckning", "K1"}}, [](NyOverlast&) {}},
        Radfall{"Sida0_Murvagg",
                {{"Beteckning", "K2"}, {"Area eller inställning", "2,5"}, {"Förläggning", "DirLuft9"}},
                [](NyOverlast& f) {
                    skriv(f.InmatnText, "2,5");
                    kryssa(f.DirLuft(9));
                    // Box 14 is ticked from the start. The row names DirLuft9 alone, so this click
                    // unticks 14; cases whose row names DirLuft14, or has no Förläggning column,
                    // leave it be.
                    kryssa(f.DirLuft(14));
                }},
        Radfall{"Sida1_EnledareParallella",
                {{"Sida", "area"},
                 {"Area eller inställning", "63"},
                 {"Kabeltyp", "Enledare triangel"},
                 {"Material", "Al/Al"},
                 {"Isolering", "PEX/EPR"},
                 {"Parallella", "2"}},
                [](NyOverlast& f) {
                    valjKabel(f, Ledningstyp::Enledare_Triangel, Ledarmaterial::Al_Al, Isoleringstyp::PEX_EPR);
                    skriv(f.Paraledn, "2");
                    skriv(f.InmatnText, "63");
                    // The page is turned last here, while other cases turn it first; the value
                    // typed before the turn must still count on the area page.
                    f.SSTab1.setFlik(1);
                }},
        Radfall{"Sida0_Alus",
                {{"Kabeltyp", "Hängspiral ALUS"}},
                [](NyOverlast& f) { f.Ledning.setValtIndex(Ledningstyp::Hangspiral_ALUS); }},
        // The tray and the ground tick, which ALUS cannot take, are unticked again by the
        // calculation, and the material the row asks for gives way to Al/Al. The row names
        // "hängkabel, isolator" too: its boxes are exactly the ones ticked.
        Radfall{"Sida1_AlusMedAndraRutor",
                {{"Material", "Cu/Cu"},
                 {"Förläggning", "DirLuft13+DirLuft15+Mark1"},
                 {"Kabeltyp", "Hängspiral ALUS"},
                 {"Sida", "area"},
                 {"Area eller inställning", "50"}},
                [](NyOverlast& f) {
                    f.SSTab1.setFlik(1);
                    skriv(f.InmatnText, "50");
                    // Picked before the boxes are clicked, because the type sets DirLuft15 itself.
                    // That is why the row names 15 but no click on it follows.
                    f.Ledning.setValtIndex(Ledningstyp::Hangspiral_ALUS);
                    kryssa(f.DirLuft(13));
                    kryssa(f.Mark1);
                }},
        Radfall{"Sida0_DirektIMark",
                {{"Förläggning", "Mark1"},
                 {"Marktemperatur", "21-25"},
                 {"Värmeresistivitet", "2,5"},
                 {"Förläggningsdjup", "0,71-0,9"},
                 {"Anhopning mark", "3"},
                 {"Avstånd mark", "0,250 m avstånd"},
                 {"Area eller inställning", "35"}},
                [](NyOverlast& f) {
                    skriv(f.InmatnText, "35");
                    kryssa(f.DirLuft(14));
                    kryssa(f.Mark1);
                    skriv(f.Markkab, "3");
                    // The index picks the distance: 3 is "0,250 m avstånd" here, and 2 is "0,125 m
                    // avstånd" in Exempel_GruppcentralA.
                    f.MarkAvst(3).valj();
                    f.MarkTemp.setValtIndex(6);  // "21-25"
                    // Indexes count from 0: in 0,5, 0,8, 1,0, 1,5, 2,0, 2,5, 3,0 the value 2,5 is
                    // number 5.
                    f.Resistiv.setValtIndex(5);  // "2,5"
                    f.ForlDjup.setValtIndex(1);  // "0,71-0,9"
                }},
        Radfall{"Sida1_RorIMarkParallella",
                {{"Sida", "area"},
                 {"Area eller inställning", "100"},
                 {"Parallella", "2"},
                 {"Förläggning", "Mark2"},
                 {"Anhopning rör", "4"},
                 {"Avstånd rör", "0,50 m avstånd"},
                 {"Skydd", "Gemensam säkring"}},
                [](NyOverlast& f) {
                    f.SSTab1.setFlik(1);
                    skriv(f.InmatnText, "100");
                    f.InmatnBox.setValtIndex(Skyddstyp::Gemensam_Sakring);
                    // Must come before the count of pipes below: the parallel count refills the
                    // grouping counts, so a 4 typed earlier would be lost.
                    skriv(f.Paraledn, "2");
                    kryssa(f.Mark2);
                    kryssa(f.DirLuft(14));
                    skriv(f.Markror, "4");
                    f.RorAvst(2).valj();
                }},
        Radfall{"Sida0_FleraRutorRannaOchStege",
                {{"Förläggning", "DirLuft13+DirLuft14+RorLuft3+Mark1"},
                 {"Rännor läge", "Vertikalt"},
                 {"Rännor avstånd", "Med avstånd"},
                 {"Antal rännor", ">2"},
                 {"Stegar avstånd", "Med avstånd"},
                 {"Antal stegar", "2"},
                 {"Lufttemperatur", "36-40"},
                 {"Anhopning luft", "4"},
                 {"Area eller inställning", "16"}},
                [](NyOverlast& f) {
                    skriv(f.InmatnText, "16");
                    // The air list has its own numbering: index 6 is "36-40" here, but "21-25" in
                    // the ground list MarkTemp.
                    f.LuftTemp.setValtIndex(6);  // "36-40"
                    skriv(f.Luftkab, "4");
                    // The row names four boxes but only three are clicked, since DirLuft14 is
                    // already ticked and a click would remove it.
                    kryssa(f.DirLuft(13));
                    f.Rannlok(1).valj();
                    f.Rannavst(1).valj();
                    f.Antrann.setValtIndex(2);  // ">2"
                    f.Stegavst(1).valj();
                    f.Antsteg.setValtIndex(1);  // "2"
                    kryssa(f.RorLuft(3));
                    kryssa(f.Mark1);
                }},
        Radfall{"Sida0_MineralBeroring",
                {{"Isolering", "Mineral 70°C"},
                 {"Beröring", "ja"},
                 {"Förläggning", "DirLuft11"},
                 {"Area eller inställning", "10"}},
                [](NyOverlast& f) {
                    skriv(f.InmatnText, "10");
                    f.Isol.setValtIndex(Isoleringstyp::Mineral_70);
                    // One click gives "ja" only because the box starts unticked.
                    kryssa(f.Isolberor);
                    kryssa(f.DirLuft(11));
                    kryssa(f.DirLuft(14));
                }},
        Radfall{"Sida0_LuftledningOisolerad",
                {{"Kabeltyp", "Luftledn. vågrätt"},
                 {"Material", "AlMg/"},
                 {"Isolering", "Oisolerad"},
                 {"Area eller inställning", "50"},
                 {"Skydd", "Effektbrytare"}},
                [](NyOverlast& f) {
                    // The row has no Förläggning column, so no box is clicked and both sides keep
                    // the placing they start with.
                    valjKabel(f, Ledningstyp::Luftledning_Vagratt, Ledarmaterial::AlMg, Isoleringstyp::Oisolerad);
                    skriv(f.InmatnText, "50");
                    f.InmatnBox.setValtIndex(Skyddstyp::Effektbrytare);
                }},
        // The cable type ticks or unticks "hängkabel, isolator" itself; the row's own boxes
        // come after it and stand.
        Radfall{"Sida0_EnledarePlanHangkabel",
                {{"Förläggning", "DirLuft15"}, {"Kabeltyp", "Enledare plan"}, {"Area eller inställning", "95"}},
                [](NyOverlast& f) {
                    skriv(f.InmatnText, "95");
                    f.Ledning.setValtIndex(Ledningstyp::Enledare_Plan);
                    // Clicked after the cable type, since choosing the type afterwards could set
                    // this box anew and the click would no longer decide it.
                    kryssa(f.DirLuft(15));
                    kryssa(f.DirLuft(14));
                }},
        Radfall{"Sida1_Dvargbrytare",
                {{"Sida", "area"},
                 {"Area eller inställning", "16"},
                 {"Skydd", "Dvärgbrytare"},
                 {"Förläggning", "RorLuft1+RorLuft7"}},
                [](NyOverlast& f) {
                    f.SSTab1.setFlik(1);
                    skriv(f.InmatnText, "16");
                    f.InmatnBox.setValtIndex(Skyddstyp::Dvargbrytare);
                    kryssa(f.DirLuft(14));
                    kryssa(f.RorLuft(1));
                    kryssa(f.RorLuft(7));
                }},
        // The parallel count refills the grouping counts; a grouping count of the row's own
        // overrides it afterwards.
        Radfall{"Sida0_ParallellaOchEgenAnhopning",
                {{"Anhopning luft", "6"}, {"Parallella", "3"}, {"Förläggning", "DirLuft11+Mark1"}, {"Skydd", "MCCB"}},
                [](NyOverlast& f) {
                    skriv(f.Paraledn, "3");
                    // Typing 3 above has refilled this count, and 6 now replaces it. The row gives
                    // 6 before 3, so a list that set its columns in file order would lose the 6.
                    skriv(f.Luftkab, "6");
                    f.InmatnBox.setValtIndex(Skyddstyp::MCCB);
                    kryssa(f.DirLuft(11));
                    kryssa(f.DirLuft(14));
                    kryssa(f.Mark1);
                }},
        // The rows of the example list.
        Radfall{"Exempel_MatningUC1",
                {{"Beteckning", "Matning UC1"},
                 {"Sida", "ström"},
                 {"Area eller inställning", "95"},
                 {"Kabeltyp", "Enledare triangel"},
                 {"Material", "Al/Al"},
                 {"Isolering", "PEX/EPR"},
                 {"Parallella", "2"},
                 {"Förläggning", "DirLuft14"}},
                [](NyOverlast& f) {
                    // "ström" is the page the window opens on, so no page is turned, and
                    // Beteckning has no step by hand because it only names the row.
                    skriv(f.InmatnText, "95");
                    valjKabel(f, Ledningstyp::Enledare_Triangel, Ledarmaterial::Al_Al, Isoleringstyp::PEX_EPR);
                    skriv(f.Paraledn, "2");
                }},
        Radfall{"Exempel_GruppcentralA",
                {{"Beteckning", "Gruppcentral A"},
                 {"Sida", "area"},
                 {"Area eller inställning", "63"},
                 {"Skydd", "Gemensam säkring"},
                 {"Förläggning", "Mark1"},
                 {"Anhopning mark", "3"},
                 {"Avstånd mark", "0,125 m avstånd"}},
                [](NyOverlast& f) {
                    f.SSTab1.setFlik(1);
                    skriv(f.InmatnText, "63");
                    f.InmatnBox.setValtIndex(Skyddstyp::Gemensam_Sakring);
                    kryssa(f.DirLuft(14));
                    kryssa(f.Mark1);
                    skriv(f.Markkab, "3");
                    f.MarkAvst(2).valj();
                }},
        Radfall{"KortaNamn",
                {{"SSTab1", "area"},
                 {"InmatnText", "40"},
                 {"Ledning", "Enledare plan"},
                 {"Isol", "PEX/EPR"},
                 {"Paraledn", "2"},
                 {"LuftTemp", "41-45"},
                 {"Antsteg", ">2"},
                 {"Stegavst", "Med avstånd"}},
                [](NyOverlast& f) {
                    // The headings of this row are the short names of the columns, which match the
                    // control names used here, as SSTab1 for Sida.
                    f.SSTab1.setFlik(1);
                    skriv(f.InmatnText, "40");
                    f.Ledning.setValtIndex(Ledningstyp::Enledare_Plan);
                    f.Isol.setValtIndex(Isoleringstyp::PEX_EPR);
                    skriv(f.Paraledn, "2");
                    f.LuftTemp.setValtIndex(7);  // "41-45"
                    f.Antsteg.setValtIndex(2);   // ">2"
                    f.Stegavst(1).valj();
                }}),
    [](const testing::TestParamInfo<Radfall>& i) { return std::string(i.param.namn); });

// The case every list starts from: what the window shows when it opens.
TEST(Listrad, TomRadMedBeteckningGerStartfonstretsResultat)
{
    // The name keeps the row from being blank, as a blank row is passed through without results.
    // The empty Kabeltyp cell takes its start-up value.
    const Utlista ut = Dimensionera("Beteckning;Kabeltyp\nK1;\n");
    ASSERT_EQ(ut.rader.size(), 1u);
    EXPECT_EQ(ut.cell(0, "Strömvärde"), "101");
    EXPECT_EQ(ut.cell(0, "Förläggningssätt"), "E");
    // The reduction factor is 1,000 at start-up, so 101 · 1,000 leaves the 101 A of the table
    // value.
    EXPECT_EQ(ut.cell(0, "Resultat"), "101 A");
}

// ALUS hangs in air with Al/Al and PEX/EPR whatever the row says: 25 mm² carries 95 A, method
// F, and the largest fuse is 80 A.
TEST(Listrad, AlusGerHangkabelnsVarden)
{
    // The row asks for copper and also ticks DirLuft14, which with the start-up cable gives method
    // E; the F below shows that ALUS overrides both.
    const Utlista ut = Dimensionera("Kabeltyp;Material;Förläggning\nHängspiral ALUS;Cu/Cu;DirLuft14+DirLuft15\n");
    ASSERT_EQ(ut.rader.size(), 1u);
    EXPECT_EQ(ut.cell(0, "Förläggningssätt"), "F");
    EXPECT_EQ(ut.cell(0, "Strömvärde"), "95");
    EXPECT_EQ(ut.cell(0, "Resultat"), "95 A");
    // The text is compared exactly, including the two spaces before 80.
    EXPECT_EQ(ut.cell(0, "Skyddets inställning"), "Max säkr =  80 A");
    EXPECT_EQ(ut.cell(0, "Material"), "Cu/Cu") << "the input column is written as read";
}

}  // namespace
}  // namespace dim::test
