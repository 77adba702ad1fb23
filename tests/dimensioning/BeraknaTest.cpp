// The two calculation modes: the result texts of page 0 (current value of a typed area) and
// page 1 (smallest standard area for a typed setting), by protective-device type.
#include "dimensioning/BeraknaArea.h"
#include "tests/dimensioning/Berakningsfall.h"

#include <ostream>
#include <string>

namespace dim {
namespace {

class Berakna_Fall : public Berakningsfall {
protected:
    // Al/Cu PVC multi-core directly in ground, ground factors 1: the fixed ratings stand as
    // they are (1.5 and 2.5: 19, 4: 25, 6: 31, 10: 42, 16: 53, 25: 71, 35: 85, 50: 100,
    // 70: 123, 95: 147 ...).
    void alIMark()
    {
        ingaBoxar();
        kabel(Ledningstyp::Flerledare, Ledarmaterial::Al_Cu, Isoleringstyp::PVC);
        in.Mark1 = 1;
        neutralMark();
    }
};

// Start-up: E = 12.9 · 25^0.64 = 101.22; ladder factor for one cable 1; 26-30 °C 1.
// Max_Sakring(101) = 80 (101 < 110).
TEST_F(Berakna_Fall, Uppstartsfallet)
{
    ASSERT_TRUE(berakna().empty());
    EXPECT_EQ(r.Forlsatt, "E");
    EXPECT_EQ(r.Stromv, "101");
    EXPECT_EQ(r.ResText, "101 A");
    EXPECT_EQ(r.StromInst, "Max säkr =  80 A");
    EXPECT_EQ(r.RedtionFaktor, "1,000");
    EXPECT_EQ(t.Kabelarea.tal(), 25);
    EXPECT_EQ(t.Skydd_Varde, 80);
    EXPECT_EQ(r.DirLuft_Farg[14], Farg_Vinnare);
}

TEST_F(Berakna_Fall, DecimaltecknetFoljerRegionen)
{
    ingaBoxar();
    in.Luftkab = "2";  // bunched factor 0.8 stands as the factor when nothing wins
    berakna(',');
    EXPECT_EQ(r.RedtionFaktor, "0,800");
    berakna('.');
    EXPECT_EQ(r.RedtionFaktor, "0.800");
}

TEST_F(Berakna_Fall, ArealLasesMedKomma)
{
    // E below 17 mm²: 14.3 · 2.5^0.62 = 14.3 · 1.7649 = 25.24
    in.InmatnText = "2,5";
    berakna();
    EXPECT_EQ(t.Kabelarea.tal(), 2.5);
    EXPECT_EQ(r.Stromv, "25");
}

TEST_F(Berakna_Fall, IngenEllerNegativArealGerIngetResultat)
{
    in.DirLuft[15] = 1;
    in.Mark1 = in.Mark2 = 1;
    for (const char* area : {"0", "-25", "abc"}) {
        in.InmatnText = area;
        ASSERT_TRUE(berakna().empty());
        EXPECT_EQ(r.Stromv, "0") << area;
        EXPECT_EQ(r.Forlsatt, "") << area;
        EXPECT_EQ(r.ResText, "0 A") << area;
        EXPECT_EQ(r.StromInst, "Max säkr =  0 A") << area;
    }
}

// During start-up the search writes nothing; the mode still takes the figure Stromv shows.
TEST_F(Berakna_Fall, UnderUppstartLasesStromvSomDenStar)
{
    t.Uppstart = 1;
    r.Stromv = "101";
    r.Strom = 101;
    r.Forlsatt = "x";
    ASSERT_TRUE(berakna().empty());
    EXPECT_EQ(r.Forlsatt, "x");
    EXPECT_EQ(r.ResText, "101 A");
    EXPECT_EQ(r.StromInst, "Max säkr =  80 A");
    EXPECT_EQ(r.RedtionFaktor, "0,000");
}

// Page 0, by protective-device type.
struct Sida0 {
    const char* namn;
    int typ;
    const char* paraledn;
    const char* restext;
    const char* strominst;
    float skydd;
};

void PrintTo(const Sida0& s, std::ostream* os) { *os << s.namn; }

class Sida0_Skydd : public Berakna_Fall, public testing::WithParamInterface<Sida0> {};

// Al/Cu PVC 70 mm² in ground: 123 A per cable.
TEST_P(Sida0_Skydd, GerTexterna)
{
    const Sida0& s = GetParam();
    alIMark();
    in.InmatnText = "70";
    in.InmatnBox = s.typ;
    in.Paraledn = s.paraledn;
    t.Skydd_Varde = 7;  // types 3 and 4 leave it
    ASSERT_TRUE(berakna().empty());
    EXPECT_EQ(r.Stromv, "123");
    EXPECT_EQ(r.Forlsatt, "D2");
    EXPECT_EQ(r.ResText, s.restext);
    EXPECT_EQ(r.StromInst, s.strominst);
    EXPECT_EQ(t.Skydd_Varde, s.skydd);
    EXPECT_EQ(r.RedtionFaktor, "1,000");
}

INSTANTIATE_TEST_SUITE_P(
    Typer, Sida0_Skydd,
    testing::Values(
        // fuse per cable: Max_Sakring(123) = 100 (123 < 138)
        Sida0{"Individuell_En", Skyddstyp::Individuell_Sakring, "1", "123 A", "Max säkr =  100 A", 100},
        Sida0{"Individuell_Tva", Skyddstyp::Individuell_Sakring, "2", "246 A", "100 A/kabel", 100},
        // common fuse for 2 · 123 = 246: Max_Sakring(246) = 200 (246 < 276)
        Sida0{"Gemensam_Tva", Skyddstyp::Gemensam_Sakring, "2", "246 A", "Max säkr =  200 A", 200},
        // breaker for 246: the largest, 125
        Sida0{"Dvarg_Tva", Skyddstyp::Dvargbrytare, "2", "246 A", "Märkström In =  125 A", 125},
        Sida0{"Dvarg_En", Skyddstyp::Dvargbrytare, "1", "123 A", "Märkström In =  100 A", 100},
        Sida0{"MCCB_Tva", Skyddstyp::MCCB, "2", "246 A", "Max Ir = 246 A", 7},
        Sida0{"Effektbrytare_En", Skyddstyp::Effektbrytare, "1", "123 A", "Max Ir = 123 A", 7},
        // 2.5 cables: 307.5 A in all; Max_Sakring(307.5) = 250 (307.5 < 348)
        Sida0{"Gemensam_TvaOchEnHalv", Skyddstyp::Gemensam_Sakring, "2,5", "307,5 A", "Max säkr =  250 A", 250},
        // no number, or fewer than one cable, counts as one cable
        Sida0{"Individuell_Noll", Skyddstyp::Individuell_Sakring, "0", "123 A", "Max säkr =  100 A", 100},
        Sida0{"Individuell_Text", Skyddstyp::Individuell_Sakring, "abc", "123 A", "Max säkr =  100 A", 100},
        Sida0{"Gemensam_Halv", Skyddstyp::Gemensam_Sakring, "0,5", "123 A", "Max säkr =  100 A", 100},
        Sida0{"Individuell_Negativ", Skyddstyp::Individuell_Sakring, "-2", "123 A", "Max säkr =  100 A", 100},
        Sida0{"MCCB_OandligtManga", Skyddstyp::MCCB, "1e400", "123 A", "Max Ir = 123 A", 7},
        // a count whose total current is no finite number counts as one cable too
        Sida0{"MCCB_1e308", Skyddstyp::MCCB, "1e308", "123 A", "Max Ir = 123 A", 7},
        Sida0{"Gemensam_1e308", Skyddstyp::Gemensam_Sakring, "1e308", "123 A", "Max säkr =  100 A", 100},
        Sida0{"Dvarg_1e307", Skyddstyp::Dvargbrytare, "1e307", "123 A", "Märkström In =  100 A", 100},
        Sida0{"Gemensam_2e304", Skyddstyp::Gemensam_Sakring, "2e304", "123 A", "Max säkr =  100 A", 100}),
    [](const testing::TestParamInfo<Sida0>& i) { return std::string(i.param.namn); });

// Page 1, by protective-device type.
struct Sida1 {
    const char* namn;
    int typ;
    const char* paraledn;
    const char* installning;
    float krav;  // what each cable must carry
    const char* restext;
    const char* stromv;
    const char* strominst;
    float skydd;
};

void PrintTo(const Sida1& s, std::ostream* os) { *os << s.namn; }

class Sida1_Skydd : public Berakna_Fall, public testing::WithParamInterface<Sida1> {};

TEST_P(Sida1_Skydd, SokerMinstaArean)
{
    const Sida1& s = GetParam();
    alIMark();
    in.Sida = 1;
    in.InmatnBox = s.typ;
    in.Paraledn = s.paraledn;
    in.InmatnText = s.installning;
    ASSERT_TRUE(berakna().empty());
    EXPECT_EQ(r.ResText, s.restext);
    EXPECT_EQ(r.Stromv, s.stromv);
    EXPECT_EQ(r.Forlsatt, "D2");
    EXPECT_EQ(r.StromInst, s.strominst);
    EXPECT_EQ(t.Skydd_Varde, s.skydd);
    EXPECT_EQ(r.RedtionFaktor, "1,000");
}

TEST_P(Sida1_Skydd, KravetFranInstallningen)
{
    // The requirement itself, seen where the search would accept any area: with nothing
    // ticked every area gives 0, so nothing is found.
    const Sida1& s = GetParam();
    alIMark();
    in.Mark1 = 0;
    in.Sida = 1;
    in.InmatnBox = s.typ;
    in.Paraledn = s.paraledn;
    in.InmatnText = s.installning;
    ASSERT_TRUE(Berakna_Area(t, in, r, ',').empty());
    EXPECT_EQ(t.Skydd_Varde, s.krav);
    EXPECT_EQ(r.ResText, "Ingen area räcker");
}

INSTANTIATE_TEST_SUITE_P(
    Typer, Sida1_Skydd,
    testing::Values(
        // fuse per cable, 100 A over 2 cables: Krav_Sakring(50) = 55; 16 mm² gives 53,
        // 25 mm² 71; Max_Sakring(71) = 63
        Sida1{"Individuell_Tva", Skyddstyp::Individuell_Sakring, "2", "100", 55, "25 mm²", "71", "63 A/kabel", 63},
        // one cable: Krav_Sakring(100) = 110; 50 mm² 100, 70 mm² 123; Max_Sakring(123) = 100
        Sida1{"Individuell_En", Skyddstyp::Individuell_Sakring, "1", "100", 110, "70 mm²", "123", "Max säkr =  100 A", 100},
        // a common fuse puts all of it on every cable
        Sida1{"Gemensam_Tva", Skyddstyp::Gemensam_Sakring, "2", "100", 110, "70 mm²", "123", "Max säkr =  100 A", 100},
        // breaker: Krav_Dvarg(50) = 50; 16 mm² 53; Max_Dvarg(2 · 53 = 106) = 100
        Sida1{"Dvarg_Tva", Skyddstyp::Dvargbrytare, "2", "100", 50, "16 mm²", "53", "Märkström In =  100 A", 100},
        // adjustable: 100 / 2 = 50 per cable, 16 mm²; the setting shown is 2 · 53
        Sida1{"MCCB_Tva", Skyddstyp::MCCB, "2", "100", 50, "16 mm²", "53", "Max Ir =  106 A", 50},
        // a value that meets the requirement exactly is accepted: 50 mm² gives 100
        Sida1{"Effektbrytare_Exakt", Skyddstyp::Effektbrytare, "1", "100", 100, "50 mm²", "100", "Max Ir =  100 A", 100},
        // 63 A over 3 cables: Krav_Sakring(21) = 28 (21 < 26); 4 mm² 25, 6 mm² 31;
        // Max_Sakring(31) = 25 (31 < 35)
        Sida1{"Individuell_Tre", Skyddstyp::Individuell_Sakring, "3", "63", 28, "6 mm²", "31", "25 A/kabel", 25},
        // fewer than one cable counts as one
        Sida1{"Dvarg_Noll", Skyddstyp::Dvargbrytare, "0", "100", 100, "50 mm²", "100", "Märkström In =  100 A", 100},
        Sida1{"Individuell_Text", Skyddstyp::Individuell_Sakring, "x", "100", 110, "70 mm²", "123", "Max säkr =  100 A", 100},
        Sida1{"MCCB_1e308", Skyddstyp::MCCB, "1e308", "100", 100, "50 mm²", "100", "Max Ir =  100 A", 100},
        Sida1{"Dvarg_1e308", Skyddstyp::Dvargbrytare, "1e308", "100", 100, "50 mm²", "100", "Märkström In =  100 A", 100}),
    [](const testing::TestParamInfo<Sida1>& i) { return std::string(i.param.namn); });

TEST_F(Berakna_Fall, Sida1_EnOrimligInstallningHittarIngenArea)
{
    // 10^309 and a half: no area carries it. It once read as 0, which found 1.5 mm².
    alIMark();
    in.Sida = 1;
    in.InmatnText = "1" + std::string(309, '0') + ",5";
    ASSERT_TRUE(berakna().empty());
    EXPECT_EQ(r.ResText, "Ingen area räcker");
}

TEST_F(Berakna_Fall, Sida1_IngenBoxHittarIngenArea)
{
    ingaBoxar();
    in.Sida = 1;
    in.InmatnText = "100";
    ASSERT_TRUE(berakna().empty());
    EXPECT_EQ(r.ResText, "Ingen area räcker");
    EXPECT_EQ(r.Stromv, "0");
    EXPECT_EQ(r.Forlsatt, "");
    EXPECT_EQ(r.StromInst, "Max säkr =  0 A");
    EXPECT_EQ(t.Kabelarea.tal(), 300);  // the last area tried
}

// Page 1: the range of areas searched, by conductor.
struct Omrade {
    const char* namn;
    std::int16_t ledning, material, isol;
    bool hang;  // "hängkabel, isolator" in place of the ladder
    const char* forsta;
    double sista;
};

void PrintTo(const Omrade& s, std::ostream* os) { *os << s.namn; }

class Sida1_Omrade : public Berakna_Fall, public testing::WithParamInterface<Omrade> {};

// A requirement of 0 accepts the first area of the range; one that no area reaches says so
// and leaves the last area tried.
TEST_P(Sida1_Omrade, ForstaOchSistaArean)
{
    const Omrade& o = GetParam();
    kabel(o.ledning, o.material, o.isol);
    if (o.hang) endastDirluft({15});
    in.Sida = 1;
    in.InmatnBox = Skyddstyp::Effektbrytare;
    in.InmatnText = "0";
    ASSERT_TRUE(berakna().empty());
    EXPECT_EQ(r.ResText, std::string(o.forsta) + " mm²");

    in.InmatnText = "100000";
    ASSERT_TRUE(berakna().empty());
    EXPECT_EQ(r.ResText, "Ingen area räcker");
    EXPECT_EQ(t.Kabelarea.tal(), o.sista);
}

INSTANTIATE_TEST_SUITE_P(
    Ledare, Sida1_Omrade,
    testing::Values(Omrade{"Cu_Flerledare", Ledningstyp::Flerledare, Ledarmaterial::Cu_Cu, Isoleringstyp::PVC, false, "1,5", 300},
                    Omrade{"AlCu_Flerledare", Ledningstyp::Flerledare, Ledarmaterial::Al_Cu, Isoleringstyp::PEX_EPR, false, "1,5", 300},
                    Omrade{"AlAl_Flerledare", Ledningstyp::Flerledare, Ledarmaterial::Al_Al, Isoleringstyp::PVC, false, "2,5", 300},
                    Omrade{"Plan_Hangande", Ledningstyp::Enledare_Plan, Ledarmaterial::Cu_Cu, Isoleringstyp::PVC, true, "25", 630},
                    Omrade{"Plan_PaStege", Ledningstyp::Enledare_Plan, Ledarmaterial::Al_Al, Isoleringstyp::PVC, false, "2,5", 300},
                    Omrade{"Oisolerad_Cu", Ledningstyp::Luftledning_Vagratt, Ledarmaterial::Cu_Cu, Isoleringstyp::Oisolerad, true, "10", 300},
                    Omrade{"Oisolerad_AlCu", Ledningstyp::Luftledning_Vagratt, Ledarmaterial::Al_Cu, Isoleringstyp::Oisolerad, true, "99", 910},
                    Omrade{"Oisolerad_AlAl", Ledningstyp::Luftledning_Lodratt, Ledarmaterial::Al_Al, Isoleringstyp::Oisolerad, true, "99", 910},
                    Omrade{"Oisolerad_AlMg", Ledningstyp::Luftledning_Vagratt, Ledarmaterial::AlMg, Isoleringstyp::Oisolerad, true, "31", 910},
                    Omrade{"Oisolerad_FeAl", Ledningstyp::Luftledning_Lodratt, Ledarmaterial::FeAl, Isoleringstyp::Oisolerad, true, "31", 910}),
    [](const testing::TestParamInfo<Omrade>& i) { return std::string(i.param.namn); });

TEST_F(Berakna_Fall, Sida1_ArealMedRegionensDecimaltecken)
{
    ingaBoxar();
    in.Sida = 1;
    in.InmatnText = "0";  // Krav_Sakring(0) = 0: the first area
    berakna('.');
    EXPECT_EQ(r.ResText, "1.5 mm²");
    berakna(',');
    EXPECT_EQ(r.ResText, "1,5 mm²");
}

TEST_F(Berakna_Fall, Sida1_OisoleradAlCuHittarLuftledningsarean)
{
    // Strom_Al: 99 → 220, 157 → 290, 234 → 375; bare conductors at 26-30 °C: 1
    kabel(Ledningstyp::Luftledning_Vagratt, Ledarmaterial::Al_Cu, Isoleringstyp::Oisolerad);
    endastDirluft({15});
    in.Sida = 1;
    in.InmatnBox = Skyddstyp::Effektbrytare;
    in.InmatnText = "300";
    ASSERT_TRUE(berakna().empty());
    EXPECT_EQ(r.ResText, "234 mm²");
    EXPECT_EQ(r.Stromv, "375");
    EXPECT_EQ(r.Forlsatt, "G");
    EXPECT_EQ(r.StromInst, "Max Ir =  375 A");
}

// Two cables in parallel on a ladder (factor 0.87 for two): E · 0.87 per area,
//   16 mm²: 14.3 · 16^0.62 = 79.78 → 69.41;  25: 101.22 → 88.06;
//   35: 12.9 · 35^0.64 = 125.54 → 109.22;   50: 12.9 · 50^0.64 = 157.74 → 137.23.
TEST_F(Berakna_Fall, Sida1_TvaKablarPaStege)
{
    in.Sida = 1;
    in.Paraledn = in.Luftkab = "2";
    in.InmatnText = "100";

    in.InmatnBox = Skyddstyp::Individuell_Sakring;  // Krav_Sakring(50) = 55: 16 mm² (69); Max_Sakring(69) = 50
    ASSERT_TRUE(berakna().empty());
    EXPECT_EQ(r.ResText, "16 mm²");
    EXPECT_EQ(r.Stromv, "69");
    EXPECT_EQ(r.StromInst, "50 A/kabel");
    EXPECT_EQ(r.RedtionFaktor, "0,870");

    in.InmatnBox = Skyddstyp::Gemensam_Sakring;  // Krav_Sakring(100) = 110: 35 mm² gives 109, 50 mm² 137; Max_Sakring(137) = 100
    ASSERT_TRUE(berakna().empty());
    EXPECT_EQ(r.ResText, "50 mm²");
    EXPECT_EQ(r.Stromv, "137");
    EXPECT_EQ(r.StromInst, "Max säkr =  100 A");
    EXPECT_EQ(r.Forlsatt, "E");
}

// The factor of a ground winner is multiplied in 32 bits, as the air temperature step is:
// ducts, two of them (0.85), 61-65 °C PEX (0.6), resistivity 2,0 (1.05), depth 1.
// 0.85f · 0.6f = 0.51000005f, · 1.05f = 0.53550005f; the same product rounded once from
// 64 bits would be 0.53549999f. The text is the decimal product 0,5355 either way.
TEST_F(Berakningsfall, MarkfaktornMultipliceras32Bitar)
{
    ingaBoxar();
    kabel(Ledningstyp::Flerledare, Ledarmaterial::Cu_Cu, Isoleringstyp::PEX_EPR);
    in.Mark2 = 1;
    in.Markror = "2";
    in.MarkTemp = 14;
    in.Resistiv = 4;
    in.ForlDjup = 0;
    ASSERT_TRUE(berakna().empty());
    EXPECT_EQ(r.Forlsatt, "D1");
    EXPECT_EQ(t.Tot_Faktor, 0.85f * 0.6f * 1.05f);
    EXPECT_EQ(r.RedtionFaktor, "0,536");
}

}  // namespace
}  // namespace dim
