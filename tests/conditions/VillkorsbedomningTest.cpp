// The conditions read from a sized window: the cable and device as the sizing left them,
// the defaults of empty boxes, and the cases the conditions leave alone.
#include "conditions/Villkorsbedomning.h"

#include "records/Listindex.h"
#include "conditions/Villkorstal.h"
#include "tests/window/Fonster.h"

#include <gtest/gtest.h>

namespace dim::test {
namespace {

using L = Villkorsbedomning::Lage;

class Bedomning : public Fonster {
protected:
    Villkorsbedomning bedom() const { return Bedom_Villkor(f.Las_Utfall()); }
};

TEST_F(Bedomning, UtanLangdKontrollerasIngenting)
{
    f.Ik1.setText("1000");
    EXPECT_EQ(bedom().lage, L::Ingen_Langd);
    f.Langd.setText("  ");
    EXPECT_EQ(bedom().lage, L::Ingen_Langd);
}

// The start-up case (25 mm² Cu PVC multi-core, "Max säkr =  80 A") with only a length and
// Ik1: every other input takes its default.
TEST_F(Bedomning, TommaRutorTarSinaForval)
{
    f.Langd.setText("50");
    f.Ik1.setText("1000");
    const Villkorsbedomning b = bedom();
    ASSERT_EQ(b.lage, L::Kontrollerat);
    const Villkorsfall& v = b.fall;
    EXPECT_EQ(v.Langd, 50);
    EXPECT_EQ(v.Area, 25);
    EXPECT_EQ(v.Area_PE, 16);
    EXPECT_EQ(v.Fas, Ledarmetall::Cu);
    EXPECT_EQ(v.PE, Ledarmetall::Cu);
    EXPECT_EQ(v.Skydd, Villkorsskydd::Individuell_Sakring);
    EXPECT_EQ(v.Skyddsvarde, 80);
    EXPECT_EQ(v.Belastning, 80);
    EXPECT_EQ(v.Fasfaktor, 1);
    EXPECT_EQ(v.Cosfi, 0.8);
    EXPECT_EQ(v.MaxFall, 4);
    EXPECT_EQ(v.Tid, Utlosningstid::Automatiskt);
    EXPECT_EQ(v.Karakteristik, Brytarkarakteristik::C);
    EXPECT_EQ(v.I2t, std::nullopt);
    // 0,0384 Ω · 80 A = 3,072 V of 230 V; 80 A > 32 A gives 5 s and Ia 440 A.
    EXPECT_NEAR(b.resultat.Spanningsfall.Procent, 1.335652, 5e-7);
    ASSERT_TRUE(b.resultat.Utlosning);
    EXPECT_EQ(b.resultat.Utlosning->Tid, 5);
    EXPECT_EQ(b.resultat.Utlosning->Ia, 440);
}

TEST_F(Bedomning, RutornasVardenAnvands)
{
    f.Langd.setText("12,5");
    f.Nat.setValtIndex(1);
    f.Belastning.setText("20");
    f.Cosfi.setText("0.9");
    f.Ik1.setText("800");
    f.Tid.setValtIndex(2);
    f.Karakteristik.setValtIndex(2);
    f.I2t.setText("5000");
    f.MaxFall.setText("3");
    const Villkorsfall v = bedom().fall;
    EXPECT_EQ(v.Langd, 12.5);
    EXPECT_EQ(v.Fasfaktor, 2);
    EXPECT_EQ(v.Belastning, 20);
    EXPECT_EQ(v.Cosfi, 0.9);
    EXPECT_EQ(v.Ik1, 800);
    EXPECT_EQ(v.Tid, Utlosningstid::Lang);
    EXPECT_EQ(v.Karakteristik, Brytarkarakteristik::D);
    EXPECT_EQ(v.I2t, 5000);
    EXPECT_EQ(v.MaxFall, 3);
}

// The device value and the load an empty Belastning takes, on both pages: a fuse on each
// of N cables is counted per cable, the others as a whole; a breaker's empty Ii is 10 × its Ir.
struct Skyddsfall {
    const char* namn;
    int sida;
    int skydd;
    const char* inmatning;  // area on page 0, setting on page 1
    const char* parallella;
    double skyddsvarde, belastning, momentan;
};
using dim::test::PrintTo;

class Skyddsvarde : public Bedomning, public testing::WithParamInterface<Skyddsfall> {};

TEST_P(Skyddsvarde, EfterSidaOchSkydd)
{
    const Skyddsfall& c = GetParam();
    f.SSTab1.setFlik(c.sida);
    f.InmatnBox.setValtIndex(c.skydd);
    f.Paraledn.setText(c.parallella);
    f.InmatnText.setText(c.inmatning);
    f.Langd.setText("10");
    const Villkorsbedomning b = bedom();
    ASSERT_EQ(b.lage, L::Kontrollerat) << f.StromInst.text();
    EXPECT_EQ(b.fall.Skyddsvarde, c.skyddsvarde) << f.StromInst.text();
    EXPECT_EQ(b.fall.Belastning, c.belastning);
    EXPECT_EQ(b.fall.Momentan, c.momentan);
}

INSTANTIATE_TEST_SUITE_P(Fall, Skyddsvarde,
                         testing::Values(
                             // Page 0, 25 mm²: "Max säkr =  80 A", two cables grouped on the ladder
                             // "80 A/kabel" and, with one fuse for both, "Max säkr =  125 A"; MCCB "Max Ir = 101 A".
                             Skyddsfall{"IndividuellEnKabel", 0, Skyddstyp::Individuell_Sakring, "25", "1", 80, 80, 0},
                             Skyddsfall{"IndividuellTvaKablar", 0, Skyddstyp::Individuell_Sakring, "25", "2", 80, 160,
                                        0},
                             Skyddsfall{"GemensamTvaKablar", 0, Skyddstyp::Gemensam_Sakring, "25", "2", 125, 125, 0},
                             Skyddsfall{"MCCB", 0, Skyddstyp::MCCB, "25", "1", 101, 101, 1010},
                             // Page 1: the typed setting; a fuse on each of two cables carries half of it.
                             Skyddsfall{"Sida1Individuell", 1, Skyddstyp::Individuell_Sakring, "200", "2", 100, 200, 0},
                             Skyddsfall{"Sida1Gemensam", 1, Skyddstyp::Gemensam_Sakring, "63", "1", 63, 63, 0},
                             Skyddsfall{"Sida1Dvargbrytare", 1, Skyddstyp::Dvargbrytare, "16", "1", 16, 16, 0},
                             // An empty Momentan is 10 × the Ir the user typed.
                             Skyddsfall{"Sida1MCCB", 1, Skyddstyp::MCCB, "250", "1", 250, 250, 2500}),
                         Namn<Skyddsfall>);

// A chosen device replaces the shown one: per cable for a fuse on each cable, Ir for a
// breaker (whose empty Ii follows it); the overload condition holds up to the allowed value.
struct Valtfall {
    const char* namn;
    int skydd;
    const char* parallella;
    const char* vald;
    double skyddsvarde, tillatet, belastning, momentan;
    bool overlast;
};
using dim::test::PrintTo;

class ValtSkydd : public Bedomning, public testing::WithParamInterface<Valtfall> {};

TEST_P(ValtSkydd, ErsatterSkyddetsVarde)
{
    const Valtfall& c = GetParam();
    f.InmatnBox.setValtIndex(c.skydd);
    f.Paraledn.setText(c.parallella);
    f.Langd.setText("10");
    f.Vald.setText(c.vald);
    const Villkorsbedomning b = bedom();
    ASSERT_EQ(b.lage, L::Kontrollerat) << f.StromInst.text();
    EXPECT_EQ(b.fall.Skyddsvarde, c.skyddsvarde);
    EXPECT_EQ(b.fall.Tillatet, c.tillatet);
    EXPECT_EQ(b.fall.Belastning, c.belastning);
    EXPECT_EQ(b.fall.Momentan, c.momentan);
    EXPECT_EQ(b.resultat.Overlast.Uppfyllt, c.overlast);
    EXPECT_EQ(b.resultat.Overlast.Tillatet, c.tillatet);
}

INSTANTIATE_TEST_SUITE_P(Fall, ValtSkydd,
                         testing::Values(
                             // 25 mm² at start-up: "Max säkr =  80 A"; two cables "80 A/kabel"; MCCB "Max Ir = 101 A".
                             Valtfall{"Under", Skyddstyp::Individuell_Sakring, "1", "63", 63, 80, 63, 0, true},
                             Valtfall{"Vid", Skyddstyp::Individuell_Sakring, "1", "80", 80, 80, 80, 0, true},
                             Valtfall{"Over", Skyddstyp::Individuell_Sakring, "1", "100", 100, 80, 100, 0, false},
                             Valtfall{"PerKabel", Skyddstyp::Individuell_Sakring, "2", "63", 63, 80, 126, 0, true},
                             Valtfall{"MCCBIr", Skyddstyp::MCCB, "1", "100", 100, 101, 100, 1000, true},
                             Valtfall{"MCCBOver", Skyddstyp::MCCB, "1", "125", 125, 101, 125, 1250, false}),
                         Namn<Valtfall>);

TEST_F(Bedomning, UtanValtSkyddArOverlastenUppfylld)
{
    f.Langd.setText("10");
    const Villkorsbedomning b = bedom();
    EXPECT_EQ(b.fall.Tillatet, std::nullopt);
    EXPECT_TRUE(b.resultat.Overlast.Uppfyllt);
    EXPECT_EQ(b.resultat.Overlast.Tillatet, 80);
}

TEST_F(Bedomning, ValtSkyddPaAreasidanArFel)
{
    f.SSTab1.setFlik(1);
    f.InmatnText.setText("63");
    f.Langd.setText("10");
    f.Vald.setText(" 50 ");
    const Villkorsbedomning b = bedom();
    EXPECT_EQ(b.lage, L::Felaktig_Indata);
    EXPECT_EQ(b.orsaker, std::vector<std::string>{Vald_Pa_Areasidan("50")});
}

TEST_F(Bedomning, KretsenLases)
{
    f.Langd.setText("10");
    EXPECT_EQ(bedom().fall.Krets, Kretstyp::Fast_Ansluten);
    f.Krets.setValtIndex(1);
    EXPECT_EQ(bedom().fall.Krets, Kretstyp::Med_Uttag);
    f.Krets.setValtIndex(2);
    EXPECT_EQ(bedom().fall.Krets, Kretstyp::Matande_Ledning);
}

TEST_F(Bedomning, LedarmaterialFasOchPE)
{
    f.Langd.setText("10");
    f.InmatnText.setText("95");
    f.Material.setValtIndex(Ledarmaterial::Al_Cu);
    Villkorsfall v = bedom().fall;
    EXPECT_EQ(v.Fas, Ledarmetall::Al);
    EXPECT_EQ(v.PE, Ledarmetall::Cu);
    EXPECT_EQ(v.Area_PE, 29);
    f.Material.setValtIndex(Ledarmaterial::Al_Al);
    v = bedom().fall;
    EXPECT_EQ(v.Fas, Ledarmetall::Al);
    EXPECT_EQ(v.PE, Ledarmetall::Al);
    EXPECT_EQ(v.Area_PE, 95);
}

TEST_F(Bedomning, FelaktigaRutorNamnsAlla)
{
    f.Langd.setText("tio");
    f.Cosfi.setText("1,2");
    f.Ik1.setText("-5");
    f.MaxFall.setText("0");
    const Villkorsbedomning b = bedom();
    EXPECT_EQ(b.lage, L::Felaktig_Indata);
    EXPECT_EQ(b.orsaker, (std::vector<std::string>{
                             "Längd: \u201Dtio\u201D är inget tal.",
                             "cos φ: \u201D1,2\u201D ska vara större än 0 och högst 1.",
                             "Ik1 min: \u201D-5\u201D ska vara större än 0.",
                             "Max spänningsfall: \u201D0\u201D ska vara större än 0.",
                         }));
}

// Strict where the sizing is lenient: no text that merely begins with a number.
TEST(Villkorstal, BaraHelaDecimaltal)
{
    EXPECT_EQ(Las_Villkorstal(" 2,5 "), 2.5);
    EXPECT_EQ(Las_Villkorstal("2.5"), 2.5);
    EXPECT_EQ(Las_Villkorstal(",5"), 0.5);
    EXPECT_EQ(Las_Villkorstal("-3"), -3);
    for (const char* text : {"", "abc", "12 m", "1,2,3", "1e3", ",", "-", "1.5.", "0x10"})
        EXPECT_EQ(Las_Villkorstal(text), std::nullopt) << text;
    EXPECT_EQ(Las_Villkorstal(std::string(400, '9')), std::nullopt);
    const Kabelfalt& cosfi = *Hitta_Kabelfalt("Cosfi");
    EXPECT_EQ(Villkorsfel(cosfi, "1"), "");
    EXPECT_EQ(Villkorsfel(cosfi, "1,01"), "ska vara större än 0 och högst 1");
    EXPECT_EQ(Villkorsfel(*Hitta_Kabelfalt("Langd"), "   "), "");
    EXPECT_EQ(Villkorsfel(*Hitta_Kabelfalt("Langd"), "1000000"), "");
    EXPECT_EQ(Villkorsfel(*Hitta_Kabelfalt("Langd"), "0"), "ska vara större än 0");
}

struct Utanfor {
    const char* namn;
    void (*stall)(NyOverlast&);
    const char* orsak;
};

class EjKontrollerat : public Bedomning, public testing::WithParamInterface<Utanfor> {};

TEST_P(EjKontrollerat, SagerVarfor)
{
    f.Langd.setText("10");
    GetParam().stall(f);
    const Villkorsbedomning b = bedom();
    EXPECT_EQ(b.lage, L::Ej_Kontrollerat);
    EXPECT_EQ(b.orsaker, std::vector<std::string>{GetParam().orsak});
}

INSTANTIATE_TEST_SUITE_P(
    Fall, EjKontrollerat,
    testing::Values(Utanfor{"Luftledning",
                            [](NyOverlast& f) { f.Ledning.setValtIndex(Ledningstyp::Luftledning_Vagratt); },
                            "Luftledningar kontrolleras inte."},
                    Utanfor{"Oisolerad", [](NyOverlast& f) { f.Isol.setValtIndex(Isoleringstyp::Oisolerad); },
                            "Oisolerade ledare kontrolleras inte."},
                    Utanfor{"FeAl", [](NyOverlast& f) { f.Material.setValtIndex(Ledarmaterial::FeAl); },
                            "Ledare av AlMg och FeAl kontrolleras inte."},
                    Utanfor{"ParallellaInteHeltal", [](NyOverlast& f) { f.Paraledn.setText("2,5"); },
                            "Antalet parallella kablar är inget heltal."},
                    Utanfor{"IngetStromvarde", [](NyOverlast& f) { f.DirLuft(14).setVarde(0); },
                            "Dimensioneringen ger inget strömvärde."},
                    Utanfor{"IngenAreaRacker",
                            [](NyOverlast& f) {
                                f.SSTab1.setFlik(1);
                                f.InmatnText.setText("5000");
                            },
                            "Ingen area räcker för inställningen."}),
    Namn<Utanfor>);

}  // namespace
}  // namespace dim::test
