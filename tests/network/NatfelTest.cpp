// Rows the tree refuses, with the cell each refusal names, and the rows below a refused row
// or below a feeder that cannot be checked.
#include "tests/network/Natrader.h"

#include <gtest/gtest.h>

namespace dim::test {
namespace {

// One expected row, looked up by name. In the tables below, cell is set only for a row refused for
// its own sake; a row stopped by something above it has a reason but no cell, and a checked row
// has neither.
struct Vantat {
    const char* namn;
    Radlage lage;
    std::optional<Felcell> cell;
    std::string orsak;
};

// Looks each row up with radMed, which returns the first row of that name, so the order of the
// table need not follow the tree, and a second row with the same name is not reached this way.
// Rows left out of a table are not compared.
void jamfor(const Ledningsnat& nat, const std::vector<Vantat>& vantat)
{
    for (const Vantat& v : vantat) {
        SCOPED_TRACE(v.namn);
        const std::size_t i = radMed(nat, v.namn);
        // radMed gives antal() for a name it does not find. The assertion then leaves this
        // function before that index is used, which also skips the rest of the table.
        ASSERT_LT(i, nat.antal());
        const Natutfall u = nat.utfall(i);
        EXPECT_EQ(u.Lage, v.lage);
        EXPECT_EQ(nat.felcell(i), v.cell);
        EXPECT_EQ(nat.orsak(i), v.orsak);
        if (u.Lage != Radlage::Kontrollerad) {
            // Nothing is carried to a row that is not checked.
            EXPECT_FALSE(u.Z0_Borjan || u.Ik3_Borjan || u.Z0_Slut || u.Ik3_Slut || u.Spanningsfall_Totalt);
            EXPECT_FALSE(nat.selektivitet(i));
            EXPECT_FALSE(u.Anslutningspunkt);
        }
    }
}

// A row that can stand at a point of connection: enkelRad leaves Matas_Fran empty, and both supply
// figures are given. Fed rows are built with enkelRad directly, since a supply figure on them is
// refused.
Testrad matning(std::string namn)
{
    Testrad t = enkelRad(std::move(namn));
    t.rad.Ik1_Min = 2000;
    t.rad.Ik3_Max = 6000;
    return t;
}

// K is a checked row, F a row refused for a fault of its own, D a row somewhere below an F row,
// and E a row below a feeder that lacks a value it needs.
constexpr auto K = Radlage::Kontrollerad;
constexpr auto F = Radlage::Fel;
constexpr auto D = Radlage::Ej_Dimensionerad;
constexpr auto E = Radlage::Ej_Kontrollerad;
constexpr auto MF = Felcell::Matas_Fran;

TEST(Natfel, OkantNamnOchRadernaUnder)
{
    // "UC 1" with a space does not match "UC1", so names are compared as written. Lampa hangs from
    // Grupp, yet its reason names UC1: the row with the fault, not the nearest feeder.
    const Ledningsnat nat =
        byggNat({matning("Servis"), enkelRad("UC1", "UC 1"), enkelRad("Grupp", "UC1"), enkelRad("Lampa", "Grupp")});
    jamfor(nat, {{"Servis", K, std::nullopt, ""},
                 {"UC1", F, MF, "Matas från: ingen rad heter ”UC 1”."},
                 {"Grupp", D, std::nullopt, "Matas från: matande ledningen ”UC1” har ett fel."},
                 {"Lampa", D, std::nullopt, "Matas från: matande ledningen ”UC1” har ett fel."}});
}

TEST(Natfel, DubbeltNamnFallerBaraRadenSomMatasDarifran)
{
    // Two rows may share a name, as lists written before the tree do; only a row fed from
    // that name cannot tell which is meant. Rows without a name are never a feeder.
    const Ledningsnat nat = byggNat(
        {matning("UC1"), matning("UC1"), enkelRad("Grupp", "UC1"), matning(""), matning(""), enkelRad("Grupp 2", "")});
    jamfor(nat, {{"UC1", K, std::nullopt, ""}, {"Grupp", F, MF, "Matas från: flera rader heter ”UC1”."}});
    // An empty Matas_Fran means a row starts at a point of connection, so "Grupp 2" is checked and
    // has no feeder, although two rows have an empty name. The order still holds all six rows, the
    // refused one included.
    EXPECT_EQ(nat.utfall(5).Lage, Radlage::Kontrollerad);
    EXPECT_FALSE(nat.utfall(5).Matare);
    EXPECT_EQ(nat.ordning().size(), 6u);
}

TEST(Natfel, SlingaOchRadernaUnderDen)
{
    // A is fed from C, C from B and B from A, so each of the three is refused and names its own
    // feeder. "Under" hangs from the loop without being part of it and is therefore D, not F.
    // "Själv" is a loop of one row.
    const Ledningsnat nat = byggNat({enkelRad("A", "C"), enkelRad("B", "A"), enkelRad("C", "B"), enkelRad("Under", "B"),
                                     enkelRad("Längre ner", "Under"), enkelRad("Själv", "Själv"), matning("Servis")});
    jamfor(nat, {{"A", F, MF, "Matas från: raden ingår i en slinga genom ”C”."},
                 {"B", F, MF, "Matas från: raden ingår i en slinga genom ”A”."},
                 {"C", F, MF, "Matas från: raden ingår i en slinga genom ”B”."},
                 {"Under", D, std::nullopt, "Matas från: matande ledningen ”B” har ett fel."},
                 {"Längre ner", D, std::nullopt, "Matas från: matande ledningen ”B” har ett fel."},
                 {"Själv", F, MF, "Matas från: raden ingår i en slinga genom ”Själv”."},
                 {"Servis", K, std::nullopt, ""}});
    // The point of connection first, the rows of loops after it in the list's order, each
    // followed by what hangs below it.
    const auto o = nat.ordning();
    ASSERT_EQ(o.size(), 7u);
    EXPECT_EQ(nat.beteckning(o[0]), "Servis");
    EXPECT_EQ(nat.beteckning(o[1]), "A");
    EXPECT_EQ(nat.beteckning(o[2]), "B");
    // C is also fed from B and comes before "Under" in the list, yet it follows the whole branch
    // of "Under": a loop row starts a branch of its own and is not placed below its feeder.
    EXPECT_EQ(nat.beteckning(o[3]), "Under");
    EXPECT_EQ(nat.beteckning(o[4]), "Längre ner");
    EXPECT_EQ(nat.beteckning(o[5]), "C");
    EXPECT_EQ(nat.beteckning(o[6]), "Själv");
}

TEST(Natfel, TrefasUnderEnfasMenEnfasUnderTrefas)
{
    Testrad enfas = matning("Enfas");
    // A Fasfaktor of 2 marks a single-phase row; rows that keep enkelRad's default count as
    // three-phase.
    enfas.rad.Fasfaktor = 2;
    Testrad trefasUnderEnfas = enkelRad("Motor", "Enfas");
    Testrad enfasUnderEnfas = enkelRad("Lampa", "Enfas");
    enfasUnderEnfas.rad.Fasfaktor = 2;
    Testrad enfasUnderTrefas = enkelRad("Uttag", "Trefas");
    enfasUnderTrefas.rad.Fasfaktor = 2;
    const Ledningsnat nat = byggNat({enfas, trefasUnderEnfas, enfasUnderEnfas, matning("Trefas"), enfasUnderTrefas,
                                     enkelRad("Under motorn", "Motor")});
    jamfor(nat, {{"Motor", F, MF, "Matas från: ”Enfas” är enfas; en trefasrad kan inte matas från den."},
                 {"Under motorn", D, std::nullopt, "Matas från: matande ledningen ”Motor” har ett fel."},
                 {"Lampa", K, std::nullopt, ""},
                 {"Uttag", K, std::nullopt, ""}});
}

TEST(Natfel, Ik1OchIk3PaEnMatadRad)
{
    Testrad medIk1 = enkelRad("Med Ik1", "Servis");
    medIk1.rad.Ik1_Min = 1000;
    Testrad medIk3 = enkelRad("Med Ik3", "Servis");
    medIk3.rad.Ik3_Max = 5000;
    const Ledningsnat nat = byggNat({matning("Servis"), medIk1, medIk3, enkelRad("Under", "Med Ik3")});
    jamfor(nat, {{"Med Ik1", F, Felcell::Ik1_Min,
                  "Ik1 min: anges bara på en rad som börjar vid en anslutningspunkt; raden matas från ”Servis”."},
                 {"Med Ik3", F, Felcell::Ik3_Max,
                  "Ik3 max: anges bara på en rad som börjar vid en anslutningspunkt; raden matas från ”Servis”."},
                 {"Under", D, std::nullopt, "Matas från: matande ledningen ”Med Ik3” har ett fel."}});
}

TEST(Natfel, EnMatareSomInteKanKontrollerasNamnsLangreNer)
{
    // Builds Servis, UC1, Grupp and Lampa in that order, with one change made to UC1, so index 1
    // below is UC1. The changes are lambdas without captures, which convert to the plain function
    // pointer.
    const auto utan = [](void (*andra)(Natrad&)) {
        Testrad uc1 = enkelRad("UC1", "Servis");
        andra(uc1.rad);
        return byggNat({matning("Servis"), uc1, enkelRad("Grupp", "UC1"), enkelRad("Lampa", "Grupp")});
    };
    struct Fall {
        void (*andra)(Natrad&);
        const char* orsak;
    };
    const Fall fall[] = {
        {[](Natrad& r) { r.Langd.reset(); }, "matande ledningen ”UC1” saknar längd"},
        {[](Natrad& r) { r.Area.reset(); }, "matande ledningen ”UC1” saknar area"},
        {[](Natrad& r) { r.Har_Stromvarde = false; }, "matande ledningen ”UC1” saknar strömvärde"},
        {[](Natrad& r) { r.Parallella = 1.5; }, "matande ledningen ”UC1” har inget heltal parallella kablar"},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.orsak);
        const Ledningsnat nat = utan(f.andra);
        // The feeder itself still has its start; only what lies past its end is unknown.
        EXPECT_EQ(nat.utfall(1).Lage, Radlage::Kontrollerad);
        // UC1's start comes from the end of Servis and needs none of UC1's own values, so it is
        // there in all four cases.
        EXPECT_TRUE(nat.utfall(1).Ik3_Borjan);
        // Lampa gives the same reason as Grupp, though Grupp itself lacks nothing: the reason
        // passes down unchanged from the row where the chain breaks.
        jamfor(nat, {{"Grupp", E, std::nullopt, f.orsak}, {"Lampa", E, std::nullopt, f.orsak}});
    }
}

TEST(Natfel, EgetFelGarForeMatarensOchFelGarForeOkontrollerat)
{
    Testrad uc1 = enkelRad("UC1", "Servis");
    // Without a length UC1 would leave the rows below it as E. "Med Ik1" has a fault of its own
    // and is F instead, and "Under" then reports that nearer fault, not the missing length.
    uc1.rad.Langd.reset();
    Testrad medIk1 = enkelRad("Med Ik1", "UC1");
    medIk1.rad.Ik1_Min = 900;
    Testrad okant = enkelRad("Okänd", "Ingen");
    // This row has both an unknown feeder and no length. The row below it must report the fault,
    // as D, and not the missing length, as E.
    okant.rad.Langd.reset();
    const Ledningsnat nat = byggNat(
        {matning("Servis"), uc1, medIk1, enkelRad("Under", "Med Ik1"), okant, enkelRad("Under okänd", "Okänd")});
    jamfor(nat, {{"Med Ik1", F, Felcell::Ik1_Min,
                  "Ik1 min: anges bara på en rad som börjar vid en anslutningspunkt; raden matas från ”UC1”."},
                 {"Under", D, std::nullopt, "Matas från: matande ledningen ”Med Ik1” har ett fel."},
                 {"Under okänd", D, std::nullopt, "Matas från: matande ledningen ”Okänd” har ett fel."}});
}

// A supply figure of 0 or below gives nothing to carry; on a fed row it is still a figure
// given where none may be. A negative length is no length.
TEST(Natfel, MatningsvardenUtanStromOchNegativLangd)
{
    Testrad servis = matning("Servis");
    // Zero and a negative figure are used side by side so that both are tried. Neither refuses the
    // row; it stays checked with no start values.
    servis.rad.Ik1_Min = 0;
    servis.rad.Ik3_Max = -6000;
    Testrad medIk1 = enkelRad("Med Ik1", "Servis");
    medIk1.rad.Ik1_Min = 0;
    Testrad negativ = enkelRad("Negativ", "Servis");
    negativ.rad.Langd = -5;
    const Ledningsnat nat = byggNat({servis, medIk1, negativ, enkelRad("Under", "Negativ")});
    const Natutfall s = nat.utfall(0);
    EXPECT_EQ(s.Lage, Radlage::Kontrollerad);
    EXPECT_FALSE(s.Z0_Borjan || s.Ik1_Borjan || s.Ik3_Borjan || s.Z0_Slut || s.Ik3_Slut);
    // The voltage drop does not depend on the supply figures. Servis is first in its chain, so the
    // total is its own 0,1 from enkelRad.
    EXPECT_NEAR(*s.Spanningsfall_Totalt, 0.1, 1e-12);
    EXPECT_EQ(nat.felcell(1), Felcell::Ik1_Min);
    EXPECT_EQ(nat.utfall(2).Egen_Brist, Brist::Langd);
    // The reason has the same wording as for a length that was never given.
    EXPECT_EQ(nat.orsak(3), "matande ledningen ”Negativ” saknar längd");
}

}  // namespace
}  // namespace dim::test
