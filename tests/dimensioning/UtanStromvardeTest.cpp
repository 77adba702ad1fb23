// Inputs for which a variant has no current value: an ambient past the insulation's limit,
// an air winner that the temperature factor lifts to 10000 A, a winner below half an ampere.
// The window then shows what it shows when no variant gives one, and the ground rows still
// compete when only the air winner is lost.
#include "tests/dimensioning/Berakningsfall.h"

#include <ostream>
#include <string>

namespace dim {
namespace {

class Utan_Stromvarde : public Berakningsfall {
protected:
    void forvantaIngetResultat(const std::string& fall)
    {
        EXPECT_EQ(r.Stromv, "0") << fall;
        EXPECT_EQ(r.Forlsatt, "") << fall;
        EXPECT_EQ(t.Lagsta_Varde.tal(), Inget_Resultat) << fall;
        EXPECT_EQ(t.Vald_RorLuft + t.Vald_DirLuft + t.Vald_Mark1 + t.Vald_Mark2, 0) << fall;
        for (int i = 1; i <= 15; ++i) EXPECT_EQ(r.DirLuft_Farg[i], Farg_Normal) << fall << ", DirLuft " << i;
        for (int i = 1; i <= 7; ++i) EXPECT_EQ(r.RorLuft_Farg[i], Farg_Normal) << fall << ", RorLuft " << i;
        EXPECT_EQ(r.Mark1_Farg, Farg_Normal) << fall;
        EXPECT_EQ(r.Mark2_Farg, Farg_Normal) << fall;
    }
};

// The last band the standard lists for an insulation, and the first past it.
struct Grans {
    const char* namn;
    int isol;
    bool mark;     // ground temperature (Mark1 and Mark2), else air (the ladder)
    int sista;     // index of the last band with a rating
    const char* sista_strom;
};

void PrintTo(const Grans& g, std::ostream* os) { *os << g.namn; }

class Temperaturgrans : public Utan_Stromvarde, public testing::WithParamInterface<Grans> {};

// Cu 25 mm² multi-core on the ladder (E), or directly in ground and in ducts with every
// ground factor 1 but the temperature.
TEST_P(Temperaturgrans, IngenKandidatEfterSistaBandet)
{
    const Grans& g = GetParam();
    kabel(Ledningstyp::Flerledare, Ledarmaterial::Cu_Cu, g.isol);
    if (g.mark) {
        ingaBoxar();
        in.Mark1 = in.Mark2 = 1;
        neutralMark();
    }
    int& band = g.mark ? in.MarkTemp : in.LuftTemp;

    band = g.sista;
    ASSERT_TRUE(berakna().empty());
    EXPECT_EQ(r.Stromv, g.sista_strom) << "the last listed band still rates the cable";

    for (int k = g.sista + 1; k < 18; ++k) {
        band = k;
        ASSERT_TRUE(berakna().empty());
        forvantaIngetResultat("band " + std::to_string(k));
        EXPECT_EQ(r.RedtionFaktor, "1,000") << "the factor shown when no variant gives a value";
        EXPECT_EQ(r.ResText, "0 A");
        EXPECT_EQ(r.StromInst, "Max säkr =  0 A");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Isoleringar, Temperaturgrans,
    testing::Values(
        // air: PVC 101.2 · 0.5 at "56-60"; PEX/EPR 126.5 · 0.41 at "76-80"; 70 °C mineral
        // 120.8 · 0.45 at "56-60"
        Grans{"Luft_PVC_56_60", Isoleringstyp::PVC, false, 10, "51"}, Grans{"Luft_PEX_76_80", Isoleringstyp::PEX_EPR, false, 14, "52"},
        Grans{"Luft_Mineral70_56_60", Isoleringstyp::Mineral_70, false, 10, "54"},
        // ground: PVC 0.45 at "56-60": D1 85.747 · 0.45 = 38.6
        Grans{"Mark_PVC_56_60", Isoleringstyp::PVC, true, 13, "39"}),
    [](const testing::TestParamInfo<Grans>& i) { return std::string(i.param.namn); });

TEST_F(Utan_Stromvarde, Mineral105OchOisoleradHarVarjeBand)
{
    kabel(Ledningstyp::Flerledare, Ledarmaterial::Cu_Cu, Isoleringstyp::Mineral_105);
    in.LuftTemp = 17;  // 91-95 °C: 0.32
    berakna();
    EXPECT_EQ(r.Forlsatt, "E");
    EXPECT_NE(r.Stromv, "0");

    // a bare copper overhead line, hanging: the 105 °C column
    kabel(Ledningstyp::Luftledning_Vagratt, Ledarmaterial::Cu_Cu, Isoleringstyp::Oisolerad);
    endastDirluft({15});
    berakna();
    EXPECT_EQ(r.Forlsatt, "G");
    EXPECT_NE(r.Stromv, "0");
}

TEST_F(Utan_Stromvarde, PEXIMarkHarVarjeBand)
{
    kabel(Ledningstyp::Flerledare, Ledarmaterial::Cu_Cu, Isoleringstyp::PEX_EPR);
    ingaBoxar();
    in.Mark2 = 1;
    neutralMark();
    in.MarkTemp = 17;  // 76-80 °C: 0.38
    berakna();
    EXPECT_EQ(r.Forlsatt, "D1");
    EXPECT_EQ(r.RedtionFaktor, "0,380");
    EXPECT_NE(r.Stromv, "0");
}

TEST_F(Utan_Stromvarde, MarkradVinnerNarLuftvinnarenFaller)
{
    in.LuftTemp = 11;  // 61-65 °C: no factor for PVC in air
    in.Mark1 = 1;
    neutralMark();
    ASSERT_TRUE(berakna().empty());
    // The ladder's 101.221 is dropped before the ground rows; D2 = 91 competes alone.
    EXPECT_EQ(r.Forlsatt, "D2");
    EXPECT_EQ(r.Stromv, "91");
    EXPECT_EQ(t.Vald_Mark1, 1);
    EXPECT_EQ(t.Vald_DirLuft, 0);
    EXPECT_EQ(r.Mark1_Farg, Farg_Vinnare);
    EXPECT_EQ(r.DirLuft_Farg[14], Farg_Normal);
    EXPECT_EQ(r.RedtionFaktor, "1,000");
}

// The air factor of a cold band can lift a winner in air to the no-result value.
struct Kall {
    const char* namn;
    std::vector<int> dirluft, rorluft;
    int luft_temp;
    const char* area;
    const char* stromv;
    const char* forlsatt;
    const char* faktor;
};

void PrintTo(const Kall& k, std::ostream* os) { *os << k.namn; }

class Kall_Luft : public Utan_Stromvarde, public testing::WithParamInterface<Kall> {};

TEST_P(Kall_Luft, VinnarenOver10000Faller)
{
    const Kall& k = GetParam();
    endastDirluft(k.dirluft);
    for (int i : k.rorluft) in.RorLuft[i] = 1;
    in.LuftTemp = k.luft_temp;
    in.InmatnText = k.area;
    ASSERT_TRUE(berakna().empty());
    EXPECT_EQ(r.Stromv, k.stromv);
    EXPECT_EQ(r.Forlsatt, k.forlsatt);
    EXPECT_EQ(r.RedtionFaktor, k.faktor);
    if (std::string(k.stromv) == "0") forvantaIngetResultat(k.namn);
}

INSTANTIATE_TEST_SUITE_P(
    Fall, Kall_Luft,
    testing::Values(
        // B2 on a wall in conduit: 9091 A at 26-30 °C, times 1.22 at "<11" is past 10000.
        Kall{"Ror_Vagg_26_30", {}, {7}, 4, "65536", "9091", "B2", "1,000"},
        Kall{"Ror_Vagg_Under11", {}, {7}, 0, "65536", "0", "", "1,000"},
        // The ladder at "<11": 8093 · 1.22 = 9873 at 23500 mm², above 10000 at 24000 mm².
        Kall{"Stege_Under11_23500", {14}, {}, 0, "23500", "9873", "E", "1,220"},
        Kall{"Stege_Under11_24000", {14}, {}, 0, "24000", "0", "", "1,000"}),
    [](const testing::TestParamInfo<Kall>& i) { return std::string(i.param.namn); });

TEST_F(Utan_Stromvarde, MarkradTavlarUnder10000NarLuftvinnarenFaller)
{
    in.LuftTemp = 0;
    in.Mark2 = 1;
    neutralMark();
    in.InmatnText = "24000";
    ASSERT_TRUE(berakna().empty());
    EXPECT_EQ(r.Forlsatt, "D1");
    EXPECT_EQ(t.Vald_Mark2, 1);
    EXPECT_EQ(r.Mark2_Farg, Farg_Vinnare);
    EXPECT_GT(t.Lagsta_Varde.tal(), 0);
    EXPECT_LT(t.Lagsta_Varde.tal(), Inget_Resultat);
}

TEST_F(Utan_Stromvarde, VinnareUnderEnHalvAmpereVisasInte)
{
    // D2 rates any area below 1.5 mm² at its first step, 20 A, far above the ladder's E:
    // 14.3 · 0.001^0.62 = 0.197 A.
    in.Mark1 = 1;
    neutralMark();
    for (const char* area : {"0,000001", "0,001"}) {
        in.InmatnText = area;
        ASSERT_TRUE(berakna().empty());
        forvantaIngetResultat(area);
        EXPECT_EQ(r.RedtionFaktor, "1,000") << area;
    }
    in.InmatnText = "0,01";  // E: 14.3 · 0.01^0.62 = 0.824, shown as 1 A
    berakna();
    EXPECT_EQ(r.Stromv, "1");
    EXPECT_EQ(r.Forlsatt, "E");
}

}  // namespace
}  // namespace dim
