// The lowest-current search over the ticked installation boxes. Unless a case says
// otherwise: 25 mm², copper, PVC, one cable (every grouping factor 1), 26-30 °C (1).
//
// Reference currents at 25 mm² used below (coefficients as 32-bit floats):
//   A2 = 10.1 · 25^0.592   = 10.1 · 6.7233  =  67.905
//   A1 = 10.4 · 25^0.605   = 10.4 · 7.0106  =  72.910
//   B2 = 11.65 · 25^0.6005 = 11.65 · 6.9098 =  80.499
//   B1 = 11.84 · 25^0.628  = 11.84 · 7.5493 =  89.384
//   C  = 12.4 · 25^0.635   = 12.4 · 7.7213  =  95.744
//   E  = 12.9 · 25^0.64    = 12.9 · 7.8466  = 101.221
//   F  = 13.28 · 25^0.6564 (trefoil) = 109.851, 13.75 · 25^0.6581 (flat) = 114.363
//   G  = 18.75 · 25^0.637 (horizontal overhead, insulated) = 145.710
//   D1 = 14.6 · 25^0.55    = 14.6 · 5.8731  =  85.747
//   D2 = 91 (fixed, Cu PVC), 126 (Cu PEX row, 35 mm²), 49 (Al PEX, 10 mm²)
#include "tests/dimensioning/Berakningsfall.h"

#include <ostream>
#include <string>

namespace dim {
namespace {

class Lagsta_Strom_Fall : public Berakningsfall {
protected:
    // Only the winner's box is red, every other box has the normal colour.
    void forvantaRodEndast(const std::string& box, int index)
    {
        for (int i = 1; i <= 15; ++i)
            EXPECT_EQ(r.DirLuft_Farg[i], box == "DirLuft" && i == index ? Farg_Vinnare : Farg_Normal) << "DirLuft " << i;
        for (int i = 1; i <= 7; ++i)
            EXPECT_EQ(r.RorLuft_Farg[i], box == "RorLuft" && i == index ? Farg_Vinnare : Farg_Normal) << "RorLuft " << i;
        EXPECT_EQ(r.Mark1_Farg, box == "Mark1" ? Farg_Vinnare : Farg_Normal);
        EXPECT_EQ(r.Mark2_Farg, box == "Mark2" ? Farg_Vinnare : Farg_Normal);
    }
};

TEST_F(Lagsta_Strom_Fall, IngenBoxGerIngetResultatMenLuftensAnhopning)
{
    ingaBoxar();
    in.Luftkab = "3";  // bunched factor 0.7
    r.DirLuft_Farg[14] = Farg_Vinnare;  // left red by an earlier pass
    ASSERT_TRUE(lagsta().empty());
    EXPECT_EQ(r.Stromv, "0");
    EXPECT_EQ(r.Forlsatt, "");
    EXPECT_EQ(t.Lagsta_Varde.tal(), 10000);
    EXPECT_EQ(t.Vald_RorLuft + t.Vald_DirLuft + t.Vald_Mark1 + t.Vald_Mark2, 0);
    EXPECT_EQ(t.Tot_Faktor, 0.7f);
    forvantaRodEndast("", 0);
}

TEST_F(Lagsta_Strom_Fall, StegeGerMetodEOchRodStege)
{
    r.DirLuft_Farg[9] = Farg_Vinnare;
    lagsta();
    EXPECT_EQ(r.Forlsatt, "E");
    EXPECT_EQ(r.Stromv, "101");  // 101.221
    EXPECT_NEAR(t.Lagsta_Varde.tal(), 101.221, 0.001);
    EXPECT_EQ(t.Vald_DirLuft, 14);
    EXPECT_EQ(t.Tot_Faktor, 1.0f);
    forvantaRodEndast("DirLuft", 14);
}

// One box alone: its method, label and factor.
struct Enbox {
    const char* namn;
    bool rorluft;  // RorLuft, else DirLuft
    int index;
    std::int16_t ledning;
    const char* luftkab;
    const char* etikett;
    const char* stromv;
    float tot_faktor;
};

void PrintTo(const Enbox& s, std::ostream* os) { *os << s.namn; }

class En_Box : public Lagsta_Strom_Fall, public testing::WithParamInterface<Enbox> {};

TEST_P(En_Box, GerMetodOchStrom)
{
    const Enbox& e = GetParam();
    ingaBoxar();
    kabel(e.ledning, Ledarmaterial::Cu_Cu, Isoleringstyp::PVC);
    (e.rorluft ? in.RorLuft[e.index] : in.DirLuft[e.index]) = 1;
    in.Luftkab = e.luftkab;
    lagsta();
    EXPECT_EQ(r.Forlsatt, e.etikett);
    EXPECT_EQ(r.Stromv, e.stromv);
    EXPECT_FLOAT_EQ(t.Tot_Faktor, e.tot_faktor);
    EXPECT_EQ(e.rorluft ? t.Vald_RorLuft : t.Vald_DirLuft, e.index);
    forvantaRodEndast(e.rorluft ? "RorLuft" : "DirLuft", e.index);
}

INSTANTIATE_TEST_SUITE_P(
    Rader, En_Box,
    testing::Values(
        // A2 for multi-core in an insulated wall, A1 otherwise
        Enbox{"RorLuft1_Flerledare_A2", true, 1, Ledningstyp::Flerledare, "1", "A2", "68", 1},
        Enbox{"RorLuft1_Enledare_A1", true, 1, Ledningstyp::Enledare_Triangel, "1", "A1", "73", 1},
        Enbox{"DirLuft3_Flerledare_A1", false, 3, Ledningstyp::Flerledare, "1", "A1", "73", 1},
        Enbox{"RorLuft3_Flerledare_B2", true, 3, Ledningstyp::Flerledare, "1", "B2", "80", 1},
        Enbox{"RorLuft3_Enledare_B1", true, 3, Ledningstyp::Enledare_Plan, "1", "B1", "89", 1},
        // open channel and the floor ducts are always B1
        Enbox{"DirLuft6_Flerledare_B1", false, 6, Ledningstyp::Flerledare, "1", "B1", "89", 1},
        Enbox{"RorLuft5_Flerledare_B1", true, 5, Ledningstyp::Flerledare, "1", "B1", "89", 1},
        Enbox{"RorLuft6_Flerledare_B1", true, 6, Ledningstyp::Flerledare, "1", "B1", "89", 1},
        // B2 · 0.8 = 64.399; rows A and B report the bunched factor
        Enbox{"RorLuft3_TvaKablar", true, 3, Ledningstyp::Flerledare, "2", "B2", "64", 0.8f},
        Enbox{"DirLuft9_C", false, 9, Ledningstyp::Flerledare, "1", "C", "96", 1},
        // under a wooden ceiling a single cable is reduced: C · 0.95 = 90.957
        Enbox{"DirLuft10_C_Tak", false, 10, Ledningstyp::Flerledare, "1", "C", "91", 0.95f},
        // single layer on a wall, two cables: C · 0.85 = 81.383
        Enbox{"DirLuft11_C_Vagg", false, 11, Ledningstyp::Flerledare, "2", "C", "81", 0.85f},
        // hanging: multi-core E, single-core F, bunched factor; three cables E · 0.7 = 70.855
        Enbox{"DirLuft15_Flerledare_E", false, 15, Ledningstyp::Flerledare, "3", "E", "71", 0.7f},
        Enbox{"DirLuft15_Triangel_F", false, 15, Ledningstyp::Enledare_Triangel, "1", "F", "110", 1},
        Enbox{"DirLuft15_Plan_F", false, 15, Ledningstyp::Enledare_Plan, "1", "F", "114", 1},
        // insulated overhead line: G, no factor even with three cables
        Enbox{"DirLuft15_Luftledning_G", false, 15, Ledningstyp::Luftledning_Vagratt, "3", "G", "146", 1},
        // four cables: tray 0.79 → 79.965, ladder 0.8 → 80.977
        Enbox{"DirLuft13_Ranna", false, 13, Ledningstyp::Flerledare, "4", "E", "80", 0.79f},
        Enbox{"DirLuft14_Stege", false, 14, Ledningstyp::Flerledare, "4", "E", "81", 0.8f},
        Enbox{"DirLuft14_Stege_Enledare_F", false, 14, Ledningstyp::Enledare_Triangel, "1", "F", "110", 1}),
    [](const testing::TestParamInfo<Enbox>& i) { return std::string(i.param.namn); });

TEST_F(Lagsta_Strom_Fall, KedjaProvarBaraForstaMarkeradeBoxen)
{
    // DirLuft(7) alone: B2 = 80.499 for a multi-core cable.
    endastDirluft({7});
    lagsta();
    ASSERT_EQ(r.Forlsatt, "B2");
    ASSERT_EQ(r.Stromv, "80");

    // With DirLuft(6) ticked too, only DirLuft(6) of the B chain is evaluated: B1 = 89.384,
    // although DirLuft(7) would be lower. C, outside the chain, still competes (95.744).
    endastDirluft({6, 7, 9});
    lagsta();
    EXPECT_EQ(r.Forlsatt, "B1");
    EXPECT_EQ(r.Stromv, "89");
    EXPECT_EQ(t.Vald_DirLuft, 6);
    forvantaRodEndast("DirLuft", 6);
}

TEST_F(Lagsta_Strom_Fall, KedjaA_RorLuft1FoereDirLuft3)
{
    ingaBoxar();
    in.RorLuft[1] = 1;
    in.DirLuft[3] = 1;
    lagsta();
    EXPECT_EQ(r.Forlsatt, "A2");
    EXPECT_EQ(r.Stromv, "68");
    EXPECT_EQ(t.Vald_RorLuft, 1);
    EXPECT_EQ(t.Vald_DirLuft, 0);
}

struct Lika {
    const char* namn;
    std::vector<int> dirluft;
    int vinnare;
    const char* etikett;
};

void PrintTo(const Lika& s, std::ostream* os) { *os << s.namn; }

class Lika_Varden : public Lagsta_Strom_Fall, public testing::WithParamInterface<Lika> {};

// One cable: every grouping factor is 1, so these boxes give equal values and the first in
// row order (A..C, hanging, tray, ladder) keeps the win.
TEST_P(Lika_Varden, ForstaIRadordningVinner)
{
    const Lika& l = GetParam();
    endastDirluft(l.dirluft);
    lagsta();
    EXPECT_EQ(t.Vald_DirLuft, l.vinnare);
    EXPECT_EQ(r.Forlsatt, l.etikett);
    forvantaRodEndast("DirLuft", l.vinnare);
}

INSTANTIATE_TEST_SUITE_P(
    Rader, Lika_Varden,
    testing::Values(Lika{"Murvagg_och_Vagg", {9, 11}, 9, "C"}, Lika{"Vagg_och_Vagg_i_kedja", {11, 12}, 11, "C"},
                    Lika{"Ranna_och_Stege", {13, 14}, 13, "E"}, Lika{"Stege_och_Ranna_och_Hang", {14, 13, 15}, 15, "E"}),
    [](const testing::TestParamInfo<Lika>& i) { return std::string(i.param.namn); });

// Conditions that keep a row out.
struct Utan {
    const char* namn;
    std::int16_t ledning, material, isol;
    bool rorluft;
    int index;
};

void PrintTo(const Utan& s, std::ostream* os) { *os << s.namn; }

class Ingen_Kandidat : public Lagsta_Strom_Fall, public testing::WithParamInterface<Utan> {};

TEST_P(Ingen_Kandidat, GerIngetResultat)
{
    const Utan& u = GetParam();
    ingaBoxar();
    kabel(u.ledning, u.material, u.isol);
    (u.rorluft ? in.RorLuft[u.index] : in.DirLuft[u.index]) = 1;
    ASSERT_TRUE(lagsta().empty());
    EXPECT_EQ(r.Stromv, "0");
    EXPECT_EQ(r.Forlsatt, "");
    forvantaRodEndast("", 0);
}

INSTANTIATE_TEST_SUITE_P(
    Villkor, Ingen_Kandidat,
    testing::Values(Utan{"Vagg_AlMg", Ledningstyp::Flerledare, Ledarmaterial::AlMg, Isoleringstyp::PVC, true, 3}, Utan{"Vagg_Luftledning", Ledningstyp::Luftledning_Vagratt, Ledarmaterial::Cu_Cu, Isoleringstyp::PVC, true, 3},
                    Utan{"Murvagg_FeAl", Ledningstyp::Flerledare, Ledarmaterial::FeAl, Isoleringstyp::PVC, false, 9}, Utan{"Stege_AlMg", Ledningstyp::Flerledare, Ledarmaterial::AlMg, Isoleringstyp::PVC, false, 14},
                    Utan{"Ranna_Luftledning", Ledningstyp::Luftledning_Lodratt, Ledarmaterial::Cu_Cu, Isoleringstyp::PVC, false, 13}, Utan{"Stege_ALUS", Ledningstyp::Hangspiral_ALUS, Ledarmaterial::Al_Al, Isoleringstyp::PEX_EPR, false, 14},
                    Utan{"Vagg_Mineral_saknar_koefficienter", Ledningstyp::Flerledare, Ledarmaterial::Cu_Cu, Isoleringstyp::Mineral_70, true, 3}),
    [](const testing::TestParamInfo<Utan>& i) { return std::string(i.param.namn); });

TEST_F(Lagsta_Strom_Fall, MarkradernaHopparOverOisolerad)
{
    ingaBoxar();
    kabel(Ledningstyp::Luftledning_Vagratt, Ledarmaterial::Cu_Cu, Isoleringstyp::Oisolerad);
    in.Mark1 = in.Mark2 = 1;
    ASSERT_TRUE(lagsta().empty());
    EXPECT_EQ(r.Stromv, "0");
}

// A typed area below the ground table's first one gets no rating directly in ground; from
// 1,5 mm² on, Cu PVC is rated 20 A up to 2,5 mm².
TEST_F(Lagsta_Strom_Fall, DirektIMarkUnderMinstaArean)
{
    struct {
        double area;
        const char* stromv;
        const char* metod;
    } const fall[] = {{1e-300, "0", ""}, {1, "0", ""}, {1.49, "0", ""}, {1.5, "20", "D2"}, {2.4, "20", "D2"}};
    ingaBoxar();
    in.Mark1 = 1;
    neutralMark();
    for (const auto& f : fall) {
        t.Kabelarea = f.area;
        ASSERT_TRUE(lagsta().empty());
        EXPECT_EQ(r.Stromv, f.stromv) << f.area;
        EXPECT_EQ(r.Forlsatt, f.metod) << f.area;
        EXPECT_EQ(t.Vald_Mark1, f.metod[0] ? 1 : 0) << f.area;
    }
}

TEST_F(Lagsta_Strom_Fall, KandidatOver10000VinnerAldrig)
{
    // E = 12.9 · 40000^0.64 = 12.9 · 881.7 = 11373.9
    t.Kabelarea = 40000.0;
    lagsta();
    EXPECT_EQ(r.Stromv, "0");
    EXPECT_EQ(t.Lagsta_Varde.tal(), 10000);
}

TEST_F(Lagsta_Strom_Fall, LufttemperaturTillampasEnGangPaVinnarenILuft)
{
    in.LuftTemp = 5;  // 31-35 °C, PVC 0.94
    in.Mark1 = 1;
    neutralMark();
    in.Resistiv = 2;  // direct 1.45: D2 = 91 · 1.45 = 131.95, above the air value
    lagsta();
    // E · 0.94 = 101.221 · 0.94 = 95.148
    EXPECT_EQ(r.Forlsatt, "E");
    EXPECT_EQ(r.Stromv, "95");
    EXPECT_NEAR(t.Lagsta_Varde.tal(), 95.148, 0.001);
    EXPECT_EQ(t.Tot_Faktor, 0.94f);
    forvantaRodEndast("DirLuft", 14);
}

TEST_F(Lagsta_Strom_Fall, MarkVinnerUtanLufttemperatur)
{
    in.LuftTemp = 5;  // air: 95.148
    in.Mark1 = 1;
    neutralMark();
    in.Resistiv = 6;  // 3,0 K·m/W: direct 0.9
    lagsta();
    // D2 = 91 · 1 · 1 · 0.9 · 1 = 81.9; the air factor 0.94 stays out of it
    EXPECT_EQ(r.Forlsatt, "D2");
    EXPECT_EQ(r.Stromv, "82");
    EXPECT_NEAR(t.Lagsta_Varde.tal(), 81.9, 0.0001);
    EXPECT_EQ(t.Tot_Faktor, 0.9f);
    EXPECT_EQ(t.Delfakt_Anh.tal(), 1);
    EXPECT_EQ(t.Vald_Mark1, 1);
    EXPECT_EQ(t.Vald_DirLuft, 0);
    forvantaRodEndast("Mark1", 0);
}

TEST_F(Lagsta_Strom_Fall, RorIMarkSlarLuftenMedLitenMarginal)
{
    in.Mark1 = in.Mark2 = 1;
    neutralMark();
    in.Resistiv = 2;  // 1,0 K·m/W: ducts 1.18, direct 1.45
    lagsta();
    // air E = 101.221; D2 = 91 · 1.45 = 131.95; D1 = 85.747 · 1.18 = 101.182
    EXPECT_EQ(r.Forlsatt, "D1");
    EXPECT_EQ(r.Stromv, "101");
    EXPECT_NEAR(t.Lagsta_Varde.tal(), 101.182, 0.001);
    EXPECT_EQ(t.Tot_Faktor, 1.18f);
    EXPECT_EQ(t.Vald_Mark2, 1);
    EXPECT_EQ(t.Vald_Mark1 + t.Vald_DirLuft + t.Vald_RorLuft, 0);
    forvantaRodEndast("Mark2", 0);
}

TEST_F(Lagsta_Strom_Fall, HalvaAmpereAvrundasUppat)
{
    // Al PEX 10 mm² directly in ground: 49 A; six cables without spacing: 0.5.
    // 49 · 0.5 = 24.5 exactly, shown as 25.
    ingaBoxar();
    kabel(Ledningstyp::Flerledare, Ledarmaterial::Al_Cu, Isoleringstyp::PEX_EPR);
    in.Mark1 = 1;
    in.Markkab = "6";
    neutralMark();
    t.Kabelarea = 10.0;
    lagsta();
    EXPECT_EQ(t.Lagsta_Varde.tal(), 24.5);
    EXPECT_EQ(r.Stromv, "25");
    EXPECT_EQ(t.Tot_Faktor, 0.5f);
}

struct Mineral {
    const char* namn;
    std::int16_t isol;
    int isolberor;
    const char* stromv;
};

void PrintTo(const Mineral& s, std::ostream* os) { *os << s.namn; }

class Mineral_Beroring : public Lagsta_Strom_Fall, public testing::WithParamInterface<Mineral> {};

// Cu 35 mm² directly in ground: PVC row 109, PEX row (mineral too) 126; mineral leaves the
// ground factors at 1. Within reach, 70 °C mineral: 126 · 0.9 = 113.4; the reported factor
// stays 1.
TEST_P(Mineral_Beroring, TioProcentAvdrag)
{
    const Mineral& m = GetParam();
    ingaBoxar();
    kabel(Ledningstyp::Flerledare, Ledarmaterial::Cu_Cu, m.isol);
    in.Mark1 = 1;
    in.Isolberor = m.isolberor;
    neutralMark();
    t.Kabelarea = 35.0;
    lagsta();
    EXPECT_EQ(r.Stromv, m.stromv);
    EXPECT_EQ(t.Tot_Faktor, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Fall, Mineral_Beroring,
    testing::Values(Mineral{"Mineral70_Atkomlig", Isoleringstyp::Mineral_70, 1, "113"}, Mineral{"Mineral70_Ej_Atkomlig", Isoleringstyp::Mineral_70, 0, "126"},
                    Mineral{"Mineral105_Atkomlig", Isoleringstyp::Mineral_105, 1, "126"}, Mineral{"PVC_Atkomlig", Isoleringstyp::PVC, 1, "109"}),
    [](const testing::TestParamInfo<Mineral>& i) { return std::string(i.param.namn); });

TEST_F(Lagsta_Strom_Fall, UnderUppstartSkrivsIngenting)
{
    t.Uppstart = 1;
    t.Kabelarea = 25.0;
    t.Lagsta_Varde = 55.0;
    r.Stromv = "55";
    r.Forlsatt = "B2";
    r.DirLuft_Farg[14] = 7;
    EXPECT_TRUE(lagsta().empty());
    EXPECT_EQ(t.Lagsta_Varde.tal(), 55.0);
    EXPECT_EQ(r.Stromv, "55");
    EXPECT_EQ(r.Forlsatt, "B2");
    EXPECT_EQ(r.DirLuft_Farg[14], 7u);
}

}  // namespace
}  // namespace dim
