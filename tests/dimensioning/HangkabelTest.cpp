// Cables that can only hang in air: ALUS and bare conductors with "hängkabel, isolator"
// ticked. When an input must change first, the calculation hands back the changes and
// writes nothing; once the inputs agree, the pass runs to its end.
#include "tests/dimensioning/Berakningsfall.h"

#include <ostream>
#include <string>

namespace dim {
namespace {

using S = Indataandring::Slag;

const Indataandringar Visa_Alla = {{S::Visa_Ranna}, {S::Visa_Stege}, {S::Visa_Mark_Direkt}, {S::Visa_Mark_Ror}};
const Indataandringar ALUS_Val = {{S::ValjMaterial, Ledarmaterial::Al_Al}, {S::ValjIsol, Isoleringstyp::PEX_EPR}};

Indataandringar Foljt_Av(Indataandringar a, const Indataandringar& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class Hangkabel_Fall : public Berakningsfall {
protected:
    // Results that a calculation would overwrite, so that "writes nothing" can be seen.
    void tidigareResultat()
    {
        t.Lagsta_Varde = 55.0;
        t.Tot_Faktor = 0.5f;
        t.Skydd_Varde = 63;
        t.Kabelarea = 77.0;
        t.Vald_DirLuft = 9;
        r.Stromv = "55";
        r.Forlsatt = "C";
        r.ResText = "55 A";
        r.StromInst = "Max säkr =  50 A";
        r.RedtionFaktor = "0,500";
        r.DirLuft_Farg[9] = Farg_Vinnare;
    }

    void forvantaOrort()
    {
        EXPECT_EQ(t.Lagsta_Varde.tal(), 55.0);
        EXPECT_EQ(t.Tot_Faktor, 0.5f);
        EXPECT_EQ(t.Skydd_Varde, 63);
        EXPECT_EQ(t.Kabelarea.tal(), 77.0);
        EXPECT_EQ(t.Vald_DirLuft, 9);
        EXPECT_TRUE(t.AFakt_Luft.arTom()) << "no factor procedure ran";
        EXPECT_EQ(r.Stromv, "55");
        EXPECT_EQ(r.Forlsatt, "C");
        EXPECT_EQ(r.ResText, "55 A");
        EXPECT_EQ(r.StromInst, "Max säkr =  50 A");
        EXPECT_EQ(r.RedtionFaktor, "0,500");
        EXPECT_EQ(r.DirLuft_Farg[9], Farg_Vinnare);
        EXPECT_EQ(r.DirLuft_Farg[14], 0u);
    }
};

TEST_F(Hangkabel_Fall, ALUS_AvmarkerarOchValjerMaterialOchIsolering)
{
    kabel(Ledningstyp::Hangspiral_ALUS, Ledarmaterial::Cu_Cu, Isoleringstyp::PVC);
    in.DirLuft[15] = in.DirLuft[14] = in.DirLuft[3] = 1;
    in.RorLuft[2] = 1;
    in.Mark1 = 1;
    tidigareResultat();
    const Indataandringar forvantat = Foljt_Av(
        Foljt_Av({{S::AvmarkeraDirLuft, 3}, {S::AvmarkeraDirLuft, 14}, {S::AvmarkeraRorLuft, 2}, {S::AvmarkeraMark1}},
                 Visa_Alla),
        ALUS_Val);
    EXPECT_EQ(lagsta(), forvantat);
    forvantaOrort();
}

// Page 0 hands on the changes of the search; page 1 asks for the ALUS selections before it
// searches at all, and the search of the nested calculation then asks for the unticks.
TEST_F(Hangkabel_Fall, BeraknaGerAndringarnaPaBadaSidorna)
{
    kabel(Ledningstyp::Hangspiral_ALUS, Ledarmaterial::Cu_Cu, Isoleringstyp::PVC);
    in.DirLuft[15] = 1;  // and the ladder of the start-up case
    tidigareResultat();
    EXPECT_EQ(berakna(), Foljt_Av(Foljt_Av({{S::AvmarkeraDirLuft, 14}}, Visa_Alla), ALUS_Val));
    forvantaOrort();

    in.Sida = 1;
    EXPECT_EQ(berakna(), ALUS_Val);
    forvantaOrort();

    kabel(Ledningstyp::Hangspiral_ALUS, Ledarmaterial::Al_Al, Isoleringstyp::PEX_EPR);
    EXPECT_EQ(berakna(), Foljt_Av(Foljt_Av({{S::AvmarkeraDirLuft, 14}}, Visa_Alla), ALUS_Val));
    forvantaOrort();
}

TEST_F(Hangkabel_Fall, ALUS_MedRattMaterialAvmarkerarAndaAndra)
{
    kabel(Ledningstyp::Hangspiral_ALUS, Ledarmaterial::Al_Al, Isoleringstyp::PEX_EPR);
    endastDirluft({15});
    in.Mark2 = 1;
    EXPECT_EQ(lagsta(), Foljt_Av(Foljt_Av({{S::AvmarkeraMark2}}, Visa_Alla), ALUS_Val));
}

TEST_F(Hangkabel_Fall, ALUS_UtanAndraBoxarValjerBaraMaterialOchIsolering)
{
    kabel(Ledningstyp::Hangspiral_ALUS, Ledarmaterial::Al_Al, Isoleringstyp::PVC);  // "PVC" still selected
    endastDirluft({15});
    EXPECT_EQ(lagsta(), Foljt_Av(Visa_Alla, ALUS_Val));
}

TEST_F(Hangkabel_Fall, ALUS_SomRedanStammerRaknasMedFaktorEtt)
{
    kabel(Ledningstyp::Hangspiral_ALUS, Ledarmaterial::Al_Al, Isoleringstyp::PEX_EPR);
    endastDirluft({15});
    in.LuftTemp = 5;  // 31-35 °C, PEX/EPR 0.96
    in.Luftkab = "3";  // the bunched factor 0.7 does not touch the ALUS rating
    ASSERT_TRUE(lagsta().empty());
    // Strom_ALUS(25) = 95, unreduced; 95 · 0.96 = 91.2
    EXPECT_EQ(r.Forlsatt, "F");
    EXPECT_EQ(r.Stromv, "91");
    EXPECT_EQ(t.Vald_DirLuft, 15);
    EXPECT_EQ(t.Tot_Faktor, 0.96f);
    EXPECT_EQ(t.Delfakt_Anh.slag(), Varde::Slag::Heltal16);
    EXPECT_EQ(t.Delfakt_Anh.tal(), 1);
    EXPECT_EQ(r.DirLuft_Farg[15], Farg_Vinnare);
}

TEST_F(Hangkabel_Fall, ALUS_UtanHangboxAndrarIngenting)
{
    // The ladder stays ticked, but hanging is not.
    kabel(Ledningstyp::Hangspiral_ALUS, Ledarmaterial::Cu_Cu, Isoleringstyp::PVC);
    EXPECT_TRUE(lagsta().empty());
    EXPECT_EQ(r.Stromv, "0");
}

TEST_F(Hangkabel_Fall, OisoleradLuftledningAvmarkerarUtanMaterialval)
{
    kabel(Ledningstyp::Luftledning_Vagratt, Ledarmaterial::AlMg, Isoleringstyp::Oisolerad);
    endastDirluft({15});
    in.RorLuft[3] = 1;
    in.Mark2 = 1;
    tidigareResultat();
    EXPECT_EQ(lagsta(), Foljt_Av({{S::AvmarkeraRorLuft, 3}, {S::AvmarkeraMark2}}, Visa_Alla));
    forvantaOrort();
}

// Both pages ask for the unticks before they write anything: page 1 neither stores the
// requirement nor tries an area.
TEST_F(Hangkabel_Fall, OisoleradLuftledningAvmarkerarPaBadaSidornaUtanAttSkriva)
{
    kabel(Ledningstyp::Luftledning_Vagratt, Ledarmaterial::AlMg, Isoleringstyp::Oisolerad);
    endastDirluft({15});
    in.RorLuft[3] = 1;
    in.InmatnText = "100";
    const Indataandringar forvantat = Foljt_Av({{S::AvmarkeraRorLuft, 3}}, Visa_Alla);
    for (int sida : {0, 1}) {
        in.Sida = sida;
        tidigareResultat();
        t.Area_Nr = 5;
        EXPECT_EQ(berakna(), forvantat) << "page " << sida;
        forvantaOrort();
        EXPECT_EQ(t.Area_Nr, 5) << "page " << sida;
    }
}

TEST_F(Hangkabel_Fall, OisoleradFlerledareAvmarkerarOckso)
{
    kabel(Ledningstyp::Flerledare, Ledarmaterial::Cu_Cu, Isoleringstyp::Oisolerad);
    in.DirLuft[15] = 1;
    EXPECT_EQ(lagsta(), Foljt_Av({{S::AvmarkeraDirLuft, 14}}, Visa_Alla));
}

TEST_F(Hangkabel_Fall, OisoleradProvasPaIsolerkombonsEgetVal)
{
    kabel(Ledningstyp::Luftledning_Vagratt, Ledarmaterial::AlMg, Isoleringstyp::PVC);
    in.DirLuft[15] = 1;
    t.Isoleringstyp = Isoleringstyp::Oisolerad;  // the stored insulation alone does not force anything
    EXPECT_TRUE(lagsta().empty());
}

TEST_F(Hangkabel_Fall, OisoleradAlMgGerGMedLufttemperaturen)
{
    kabel(Ledningstyp::Luftledning_Vagratt, Ledarmaterial::AlMg, Isoleringstyp::Oisolerad);
    endastDirluft({15});
    in.InmatnText = "99";
    in.LuftTemp = 6;  // 36-40 °C; bare conductors take the Mineral 105 °C column: 0.92
    ASSERT_TRUE(berakna().empty());
    // Strom_AlMg(99) = 210; 210 · 0.92 = 193.2
    EXPECT_EQ(r.Forlsatt, "G");
    EXPECT_EQ(r.Stromv, "193");
    EXPECT_EQ(r.RedtionFaktor, "0,920");
    EXPECT_EQ(t.Tot_Faktor, 0.92f);
    EXPECT_EQ(t.Delfakt_Anh.tal(), 1);
}

// Page 1: ALUS asks for its material and insulation before it tries an area.
TEST_F(Hangkabel_Fall, Sida1_ALUS_ValjerMaterialOchIsoleringForst)
{
    kabel(Ledningstyp::Hangspiral_ALUS, Ledarmaterial::Cu_Cu, Isoleringstyp::PVC);
    ingaBoxar();
    in.Sida = 1;
    tidigareResultat();
    EXPECT_EQ(berakna(), ALUS_Val);
    forvantaOrort();
}

struct ALUS_Krav {
    const char* namn;
    const char* installning;
    const char* restext;
    const char* stromv;
};

void PrintTo(const ALUS_Krav& s, std::ostream* os) { *os << s.namn; }

class Sida1_ALUS : public Hangkabel_Fall, public testing::WithParamInterface<ALUS_Krav> {};

// An adjustable breaker (type 4) requires the setting itself. Ratings 95, 140, 220 A at
// 25, 50, 95 mm²; above 220 A no area, and the boxes show 95 mm², the last one tried.
TEST_P(Sida1_ALUS, ArealFranKravet)
{
    const ALUS_Krav& k = GetParam();
    kabel(Ledningstyp::Hangspiral_ALUS, Ledarmaterial::Al_Al, Isoleringstyp::PEX_EPR);
    endastDirluft({15});
    in.Sida = 1;
    in.InmatnBox = Skyddstyp::Effektbrytare;
    in.InmatnText = k.installning;
    ASSERT_TRUE(berakna().empty());
    EXPECT_EQ(r.ResText, k.restext);
    EXPECT_EQ(r.Stromv, k.stromv);
    EXPECT_EQ(r.Forlsatt, "F");
}

INSTANTIATE_TEST_SUITE_P(
    Krav, Sida1_ALUS,
    testing::Values(ALUS_Krav{"Krav_95", "95", "25 mm²", "95"}, ALUS_Krav{"Krav_96", "96", "50 mm²", "140"},
                    ALUS_Krav{"Krav_140", "140", "50 mm²", "140"}, ALUS_Krav{"Krav_150", "150", "95 mm²", "220"},
                    ALUS_Krav{"Krav_220", "220", "95 mm²", "220"},
                    ALUS_Krav{"Krav_221", "221", "Ingen area räcker", "220"}),
    [](const testing::TestParamInfo<ALUS_Krav>& i) { return std::string(i.param.namn); });

// The ALUS area is tried with the air temperature factor, as every other cable's is, so the
// setting the window then allows is never below the one asked for. PEX/EPR factors:
// 26-30 °C 1, 36-40 °C 0.91, 51-55 °C 0.76, so 25, 50 and 95 mm² carry
//   95, 140, 220 A;  86, 127, 200 A;  72, 106, 167 A.
// A fuse of 80, 150, 220 A requires 88, 177, 276 A; a breaker the setting itself.
struct ALUS_Temperatur {
    const char* namn;
    int lufttemp;
    int skydd;
    const char* installning;
    const char* restext;
    const char* stromv;
    const char* strominst;
};

void PrintTo(const ALUS_Temperatur& s, std::ostream* os) { *os << s.namn; }

class Sida1_ALUS_Temperatur : public Hangkabel_Fall, public testing::WithParamInterface<ALUS_Temperatur> {};

TEST_P(Sida1_ALUS_Temperatur, ArealenBarInstallningen)
{
    const ALUS_Temperatur& k = GetParam();
    kabel(Ledningstyp::Hangspiral_ALUS, Ledarmaterial::Al_Al, Isoleringstyp::PEX_EPR);
    endastDirluft({15});
    in.Sida = 1;
    in.LuftTemp = k.lufttemp;
    in.InmatnBox = k.skydd;
    in.InmatnText = k.installning;
    ASSERT_TRUE(berakna().empty());
    EXPECT_EQ(r.ResText, k.restext);
    EXPECT_EQ(r.Stromv, k.stromv);
    EXPECT_EQ(r.StromInst, k.strominst);
    EXPECT_EQ(r.Forlsatt, "F");
}

constexpr int T26_30 = 4, T36_40 = 6, T51_55 = 9;
constexpr int Sakring = Skyddstyp::Individuell_Sakring, Brytare = Skyddstyp::Effektbrytare;
const char* const Ingen = "Ingen area räcker";

INSTANTIATE_TEST_SUITE_P(
    Installningar, Sida1_ALUS_Temperatur,
    testing::Values(
        ALUS_Temperatur{"Sakring80_26_30", T26_30, Sakring, "80", "25 mm²", "95", "Max säkr =  80 A"},
        ALUS_Temperatur{"Sakring150_26_30", T26_30, Sakring, "150", "95 mm²", "220", "Max säkr =  160 A"},
        ALUS_Temperatur{"Sakring220_26_30", T26_30, Sakring, "220", Ingen, "220", "Max säkr =  160 A"},
        ALUS_Temperatur{"Sakring80_36_40", T36_40, Sakring, "80", "50 mm²", "127", "Max säkr =  100 A"},
        ALUS_Temperatur{"Sakring150_36_40", T36_40, Sakring, "150", "95 mm²", "200", "Max säkr =  160 A"},
        ALUS_Temperatur{"Sakring220_36_40", T36_40, Sakring, "220", Ingen, "200", "Max säkr =  160 A"},
        ALUS_Temperatur{"Sakring80_51_55", T51_55, Sakring, "80", "50 mm²", "106", "Max säkr =  80 A"},
        ALUS_Temperatur{"Sakring150_51_55", T51_55, Sakring, "150", Ingen, "167", "Max säkr =  125 A"},
        ALUS_Temperatur{"Brytare80_26_30", T26_30, Brytare, "80", "25 mm²", "95", "Max Ir =  95 A"},
        ALUS_Temperatur{"Brytare150_26_30", T26_30, Brytare, "150", "95 mm²", "220", "Max Ir =  220 A"},
        ALUS_Temperatur{"Brytare220_26_30", T26_30, Brytare, "220", "95 mm²", "220", "Max Ir =  220 A"},
        ALUS_Temperatur{"Brytare80_36_40", T36_40, Brytare, "80", "25 mm²", "86", "Max Ir =  86 A"},
        ALUS_Temperatur{"Brytare150_36_40", T36_40, Brytare, "150", "95 mm²", "200", "Max Ir =  200 A"},
        ALUS_Temperatur{"Brytare220_36_40", T36_40, Brytare, "220", Ingen, "200", "Max Ir =  200 A"},
        ALUS_Temperatur{"Brytare80_51_55", T51_55, Brytare, "80", "50 mm²", "106", "Max Ir =  106 A"},
        ALUS_Temperatur{"Brytare150_51_55", T51_55, Brytare, "150", "95 mm²", "167", "Max Ir =  167 A"},
        ALUS_Temperatur{"Brytare220_51_55", T51_55, Brytare, "220", Ingen, "167", "Max Ir =  167 A"}),
    [](const testing::TestParamInfo<ALUS_Temperatur>& i) { return std::string(i.param.namn); });

TEST_F(Hangkabel_Fall, Sida1_ALUS_150A_VisarInstallningen)
{
    kabel(Ledningstyp::Hangspiral_ALUS, Ledarmaterial::Al_Al, Isoleringstyp::PEX_EPR);
    endastDirluft({15});
    in.Sida = 1;
    in.InmatnBox = Skyddstyp::Effektbrytare;
    in.InmatnText = "150";
    ASSERT_TRUE(berakna().empty());
    EXPECT_EQ(t.Kabelarea.tal(), 95);
    EXPECT_EQ(r.StromInst, "Max Ir =  220 A");
    EXPECT_EQ(r.RedtionFaktor, "1,000");
}

}  // namespace
}  // namespace dim
