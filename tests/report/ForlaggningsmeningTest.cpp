// The installation sentence that ends the report: one per way of laying, with the spacing
// clause of a group, and the order in which the winning installation is looked up.
#include "tests/report/Granskningsfall.h"

namespace dim::test {
namespace {

// Checks the last line of the report, which is the installation sentence, so nothing may be
// printed after it. The first suite writes the winning installation straight into the calculation
// state, which reaches every wording and the order of lookup without having to find inputs that
// make each one win. The other tests set the window's controls and let the calculation choose.
// Sentences are compared character for character, double and trailing spaces included.
struct Meningsfall {
    const char* namn;
    int dirLuft, rorLuft, mark2, mark1;
    const char* mening;
};

// GoogleTest builds a new fixture for each case, so numbers written into the state by one never
// reach the next.
class Mening : public Granskning, public testing::WithParamInterface<Meningsfall> {};

// The report reads which installation won from the calculation state.
TEST_P(Mening, EfterVinnandeForlaggning)
{
    const Meningsfall& c = GetParam();
    // All four are written, zeros too: the started window has installation 14 in air as its
    // winner, and that value left in place would be found before the ducts and the ground. The
    // table's numbers lie between 0 and 15, so the cast to 16 bits loses nothing.
    f.T.Vald_DirLuft = static_cast<std::int16_t>(c.dirLuft);
    f.T.Vald_RorLuft = static_cast<std::int16_t>(c.rorLuft);
    f.T.Vald_Mark2 = static_cast<std::int16_t>(c.mark2);
    f.T.Vald_Mark1 = static_cast<std::int16_t>(c.mark1);
    granska();
    EXPECT_EQ(sista(), c.mening);
}

// A sentence for a single cable ends in a space, the place where the spacing clause follows for a
// group. Installations 13 and 14 also carry the number of trays or ladders, after two spaces.
INSTANTIATE_TEST_SUITE_P(
    Fall, Mening,
    testing::Values(
        Meningsfall{"DirLuft1", 1, 0, 0, 0, "Kabel förlagd i värmeisolerad vägg "},
        Meningsfall{"DirLuft2", 2, 0, 0, 0, "Kabel förlagd i dörrfoder eller i fönsterkarm "},
        Meningsfall{"DirLuft3", 3, 0, 0, 0, "Kabel förlagd i urfräsning i vägg "},
        Meningsfall{"DirLuft4", 4, 0, 0, 0, "Kabel förlagd i hålrum "},
        Meningsfall{"DirLuft5", 5, 0, 0, 0, "Kabel förlagd i kabelkanaler i hålrum "},
        Meningsfall{"DirLuft6", 6, 0, 0, 0, "Kabel förlagd i öppen eller ventilerad kabelkanal "},
        Meningsfall{"DirLuft7", 7, 0, 0, 0,
                    "Kabel förlagd i kabelkanal som inte är hålrum eller öppen eller ventilerad "},
        Meningsfall{"DirLuft8", 8, 0, 0, 0, "Kabel förlagd i installationsgolv "},
        Meningsfall{"DirLuft9", 9, 0, 0, 0, "Kabel förlagd infälld i murad vägg "},
        Meningsfall{"DirLuft10", 10, 0, 0, 0, "Kabel förlagd under undertak av trä "},
        Meningsfall{"DirLuft11", 11, 0, 0, 0, "Kabel förlagd utanpå vägg, tak eller golv "},
        Meningsfall{"DirLuft12", 12, 0, 0, 0, "Kabel förlagd på operforerd kabelränna "},
        Meningsfall{"DirLuft13", 13, 0, 0, 0, "Kabel förlagd horisontellt på  1 rännor "},
        Meningsfall{"DirLuft14", 14, 0, 0, 0, "Kabel förlagd på  1 stege eller trådgaller "},
        Meningsfall{"DirLuft15", 15, 0, 0, 0, "Kabel upphängd fritt i luften eller på isolator "},
        Meningsfall{"RorLuft1", 0, 1, 0, 0, "Kabel förlagd i rör i värmeisolerad vägg "},
        Meningsfall{"RorLuft2", 0, 2, 0, 0, "Kabel förlagd i rör i dörrfoder eller fönsterkarm "},
        Meningsfall{"RorLuft3", 0, 3, 0, 0, "Kabel förlagd i rör i hålrum "},
        Meningsfall{"RorLuft4", 0, 4, 0, 0, "Kabel förlagd i rör i ingjutet i murvägg "},
        Meningsfall{"RorLuft5", 0, 5, 0, 0, "Kabel förlagd i rör i oventilerad kabelkanal "},
        Meningsfall{"RorLuft6", 0, 6, 0, 0, "Kabel förlagd i rör i öppen eller ventilerad kabelkanal "},
        Meningsfall{"RorLuft7", 0, 7, 0, 0, "Kabel förlagd i rör utanpå vägg, tak eller golv "},
        Meningsfall{"MarkRor", 0, 0, 1, 0, "Kabel är förlagd i rör i mark "},
        Meningsfall{"MarkDirekt", 0, 0, 0, 1, "Kabel förlagd direkt i mark "},
        // The air comes first, then ducts in ground, then directly in ground.
        Meningsfall{"LuftForeRor", 4, 3, 1, 1, "Kabel förlagd i hålrum "},
        Meningsfall{"RorILuftForeMark", 0, 3, 1, 1, "Kabel förlagd i rör i hålrum "},
        Meningsfall{"MarkrorForeMark", 0, 0, 1, 1, "Kabel är förlagd i rör i mark "},
        Meningsfall{"Ingen", 0, 0, 0, 0, ""}),
    Namn<Meningsfall>);

// The cases as the user sets them up in the window.
TEST_F(Granskning, EnKabelPaEnStege)
{
    // Nothing is set first: one cable on one ladder is what the window starts with.
    granska();
    EXPECT_EQ(sista(), "Kabel förlagd på  1 stege eller trådgaller ");
}

TEST_F(Granskning, FyraKablarPaTreStegarUtanAvstand)
{
    f.Paraledn.setText("4");
    // The index counts from 0, so 2 picks three ladders.
    f.Antsteg.setValtIndex(2);
    granska();
    EXPECT_EQ(sista(), "Kablarna förlagda på  3 stege eller trådgaller utan avstånd mellan kablarna");
    // Only the spacing changes between the two checks, so the clause alone may differ. Option 0,
    // without spacing, is the one selected from the start.
    f.Stegavst(1).valj();
    granska();
    EXPECT_EQ(sista(), "Kablarna förlagda på  3 stege eller trådgaller med avstånd mellan kablarna");
}

TEST_F(Granskning, TvaKablarPaTvaVagrataRannorMedAvstand)
{
    // Unticks the ladder that the window starts with, leaving the trays as the one installation to
    // choose.
    endast(f.DirLuft(13));
    f.Paraledn.setText("2");
    f.Antrann.setValtIndex(1);
    f.Rannavst(1).valj();
    granska();
    EXPECT_EQ(sista(), "Kabel förlagd horisontellt på  2 rännor med avstånd mellan kablarna");
    // Position and spacing are both switched, so the second sentence must change in two places
    // while the count of 2 trays stays.
    f.Rannlok(1).valj();
    f.Rannavst(0).valj();
    granska();
    EXPECT_EQ(sista(), "Kabel förlagd vertikalt på  2 rännor utan avstånd mellan kablarna");
}

// The clause follows the grouping box, which the user may set apart from the parallel count.
TEST_F(Granskning, KlausulenFoljerAnhopningen)
{
    // The parallel count is left at 1. Three grouped cables are enough to make the sentence plural
    // and give it a clause.
    f.Luftkab.setText("3");
    granska();
    EXPECT_EQ(sista(), "Kablarna förlagda på  1 stege eller trådgaller utan avstånd mellan kablarna");
    // The thirteenth line still speaks of a single cable, as it goes by the parallel count.
    // Searching backwards from position 0 can match only at the start of the line.
    EXPECT_EQ(rader().at(12).rfind("Enkel kabel ", 0), 0u);
}

struct Avstandsfall {
    const char* namn;
    // A pointer to member lets the table name a box before any window exists; the test binds it to
    // its own window with f.*c.ruta.
    Kryssruta NyOverlast::*ruta;
    // Index within the options that belong to the box, 0 to 3 for ducts and 0 to 4 directly in
    // ground. The same number means different things: 1 is 0,25 m between ducts but one cable
    // diameter between cables.
    int avstand;
    const char* mening;
};

class Avstand : public Granskning, public testing::WithParamInterface<Avstandsfall> {};

TEST_P(Avstand, IMark)
{
    const Avstandsfall& c = GetParam();
    endast(f.*c.ruta);
    // Two cables are the smallest group. With one, the sentence would end without a clause and the
    // chosen spacing would not show.
    f.Paraledn.setText("2");
    // Ducts and cables laid directly have separate spacing options, so the one set must belong to
    // the ticked box.
    if (c.ruta == &NyOverlast::Mark2)
        f.RorAvst(c.avstand).valj();
    else
        f.MarkAvst(c.avstand).valj();
    granska();
    EXPECT_EQ(sista(), c.mening);
}

// Here the clause ends the sentence, so unlike the single cable's wording no trailing space is
// expected.
INSTANTIATE_TEST_SUITE_P(
    Fall, Avstand,
    testing::Values(
        Avstandsfall{"RorUtan", &NyOverlast::Mark2, 0, "Kablar förlagda i rör i mark utan avstånd mellan rören"},
        Avstandsfall{"Ror025", &NyOverlast::Mark2, 1, "Kablar förlagda i rör i mark med 0,25 m avstånd mellan rören"},
        Avstandsfall{"Ror05", &NyOverlast::Mark2, 2, "Kablar förlagda i rör i mark med 0,5 m avstånd mellan rören"},
        Avstandsfall{"Ror1", &NyOverlast::Mark2, 3, "Kablar förlagda i rör i mark med 1 m avstånd mellan rören"},
        Avstandsfall{"DirektUtan", &NyOverlast::Mark1, 0, "Kablar förlagda direkt i mark utan avstånd mellan kablarna"},
        Avstandsfall{"DirektDiameter", &NyOverlast::Mark1, 1,
                     "Kablar förlagda direkt i mark med en kabeldiameters avstånd mellan kablarna"},
        Avstandsfall{"Direkt0125", &NyOverlast::Mark1, 2,
                     "Kablar förlagda direkt i mark med 0,125 m avstånd mellan kablarna"},
        Avstandsfall{"Direkt025", &NyOverlast::Mark1, 3,
                     "Kablar förlagda direkt i mark med 0,25 m avstånd mellan kablarna"},
        Avstandsfall{"Direkt05", &NyOverlast::Mark1, 4,
                     "Kablar förlagda direkt i mark med 0,5 m avstånd mellan kablarna"}),
    Namn<Avstandsfall>);

}  // namespace
}  // namespace dim::test
