// The input rules, as short sequences of user actions on a started window, each with the
// control states and results it must leave.
//
// The numbers below are those of the start-up case (multi-core Cu PVC on one ladder,
// 26-30 °C, temperature factor 1) unless a test changes it. Method E, copper PVC:
// 12.9 * S^0.64 for S >= 17, 14.3 * S^0.62 for S < 17.
#include "records/Listindex.h"
#include "tests/window/Fonster.h"

#include <string>

namespace dim::test {
namespace {

using test::PrintTo;

TEST_F(Fonster, LuftledningKryssarHangkabelOchFlerledareAvmarkerarDen)
{
    f.Ledning.setValtIndex(Ledningstyp::Luftledning_Vagratt);  // "Luftledn. vågrätt"
    EXPECT_EQ(f.T.Ledningstyp, Ledningstyp::Luftledning_Vagratt);
    EXPECT_EQ(f.DirLuft(15).varde(), 1);
    // An insulated overhead line hangs in free air: method G, Cu PVC horizontal
    // 18.75 * 25^0.637 = 18.75 * 7.7711 = 145.71 A, no factor. The ladder stays ticked but
    // offers no method for this cable type.
    EXPECT_EQ(visat(f), (Resultattexter{"G", "1,000", "146", "146 A", "Max säkr =  125 A"}));
    EXPECT_EQ(f.DirLuft(14).varde(), 1);
    EXPECT_EQ(f.DirLuft(15).forgrundsfarg(), Farg_Vinnare);

    kryssa(f.DirLuft(15));  // the user unticks it, then ticks it again
    kryssa(f.DirLuft(15));
    EXPECT_EQ(f.DirLuft(15).varde(), 1);

    f.Ledning.setValtIndex(Ledningstyp::Flerledare);  // "Flerledare"
    EXPECT_EQ(f.DirLuft(15).varde(), 0);
    EXPECT_EQ(visat(f), (Resultattexter{"E", "1,000", "101", "101 A", "Max säkr =  80 A"}));
}

// Whatever the user had ticked, the cable type decides: ALUS and the overhead lines hang in
// free air.
class Kabeltyp : public Fonster, public testing::WithParamInterface<std::int16_t> {};

TEST_P(Kabeltyp, BestammerHangkabelnAvenOmAnvandarenKryssatDen)
{
    kryssa(f.DirLuft(15));
    ASSERT_EQ(f.DirLuft(15).varde(), 1);
    f.Ledning.setValtIndex(GetParam());
    EXPECT_EQ(f.T.Ledningstyp, GetParam());
    EXPECT_EQ(f.DirLuft(15).varde(), GetParam() >= Ledningstyp::Hangspiral_ALUS ? 1 : 0);
    forvantaEnHelBerakning();
}

std::string Kabeltypnamn(const testing::TestParamInfo<std::int16_t>& i)
{
    const char* namn[] = {"", "EnledareTriangel", "EnledarePlan", "ALUS", "LuftlednVagratt", "LuftlednLodratt"};
    return namn[i.param];
}

INSTANTIATE_TEST_SUITE_P(Start, Kabeltyp,
                         testing::Values(Ledningstyp::Enledare_Triangel, Ledningstyp::Enledare_Plan,
                                         Ledningstyp::Hangspiral_ALUS, Ledningstyp::Luftledning_Vagratt,
                                         Ledningstyp::Luftledning_Lodratt),
                         Kabeltypnamn);

constexpr const char* Fullskarm = "Fullskärm";
constexpr const char* Fullskarm_Tips = "Ange om fullskärmsutförande eller inte";
constexpr const char* Mineral = "Mineral åtkom- lig för beröring";
constexpr const char* Mineral_Tips = "Ange om 70 °C kabel går att beröra";

struct Kabel {
    const char* namn;
    std::int16_t ledning, material, isol;
    const char* caption;  // nullptr: Isolberor hidden
    const char* tooltip;
};

class Isolering : public Fonster, public testing::WithParamInterface<Kabel> {};

TEST_P(Isolering, VisarIsolberorBaraForSinaTvaFall)
{
    const Kabel& k = GetParam();
    valjKabel(f, k.ledning, k.material, k.isol);
    EXPECT_EQ(f.T.Ledarmaterial, k.material);
    EXPECT_EQ(f.T.Isoleringstyp, k.isol);
    EXPECT_EQ(f.Isolberor.synlig(), k.caption != nullptr);
    if (k.caption) {
        EXPECT_EQ(f.Isolberor.caption(), k.caption);
        EXPECT_EQ(f.Isolberor.tooltip(), k.tooltip);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Start, Isolering,
    testing::Values(Kabel{"Flerledare_AlCu_PEX", Ledningstyp::Flerledare, Ledarmaterial::Al_Cu, Isoleringstyp::PEX_EPR, Fullskarm, Fullskarm_Tips},
                    Kabel{"Flerledare_CuCu_PEX", Ledningstyp::Flerledare, Ledarmaterial::Cu_Cu, Isoleringstyp::PEX_EPR, nullptr, nullptr},
                    Kabel{"Flerledare_AlAl_PEX", Ledningstyp::Flerledare, Ledarmaterial::Al_Al, Isoleringstyp::PEX_EPR, nullptr, nullptr},
                    Kabel{"Flerledare_AlCu_PVC", Ledningstyp::Flerledare, Ledarmaterial::Al_Cu, Isoleringstyp::PVC, nullptr, nullptr},
                    Kabel{"Triangel_AlCu_PEX", Ledningstyp::Enledare_Triangel, Ledarmaterial::Al_Cu, Isoleringstyp::PEX_EPR, nullptr, nullptr},
                    Kabel{"Flerledare_CuCu_Mineral70", Ledningstyp::Flerledare, Ledarmaterial::Cu_Cu, Isoleringstyp::Mineral_70, Mineral, Mineral_Tips},
                    Kabel{"Plan_AlAl_Mineral70", Ledningstyp::Enledare_Plan, Ledarmaterial::Al_Al, Isoleringstyp::Mineral_70, Mineral, Mineral_Tips},
                    Kabel{"Lodratt_FeAl_Mineral70", Ledningstyp::Luftledning_Lodratt, Ledarmaterial::FeAl, Isoleringstyp::Mineral_70, Mineral, Mineral_Tips},
                    Kabel{"Flerledare_AlCu_Mineral70", Ledningstyp::Flerledare, Ledarmaterial::Al_Cu, Isoleringstyp::Mineral_70, Mineral, Mineral_Tips},
                    Kabel{"Flerledare_CuCu_Mineral105", Ledningstyp::Flerledare, Ledarmaterial::Cu_Cu, Isoleringstyp::Mineral_105, nullptr, nullptr},
                    Kabel{"Flerledare_AlCu_Oisolerad", Ledningstyp::Flerledare, Ledarmaterial::Al_Cu, Isoleringstyp::Oisolerad, nullptr, nullptr}),
    Namn<Kabel>);

TEST_F(Fonster, FullskarmDoljsPaCuCuOchBytsMotMineral)
{
    f.Material.setValtIndex(Ledarmaterial::Al_Cu);  // "Al/Cu"
    f.Isol.setValtIndex(Isoleringstyp::PEX_EPR);      // "PEX/EPR"
    ASSERT_TRUE(f.Isolberor.synlig());
    kryssa(f.Isolberor);

    f.Material.setValtIndex(Ledarmaterial::Cu_Cu);  // "Cu/Cu"
    EXPECT_FALSE(f.Isolberor.synlig());
    EXPECT_EQ(f.Isolberor.varde(), 1) << "hiding keeps the tick";

    f.Material.setValtIndex(Ledarmaterial::Al_Cu);
    EXPECT_TRUE(f.Isolberor.synlig());
    EXPECT_EQ(f.Isolberor.caption(), Fullskarm);
    f.Isol.setValtIndex(Isoleringstyp::Mineral_70);  // "Mineral 70°C"
    EXPECT_EQ(f.Isolberor.caption(), Mineral);
    EXPECT_EQ(f.Isolberor.tooltip(), Mineral_Tips);
    f.Isol.setValtIndex(Isoleringstyp::PEX_EPR);
    EXPECT_EQ(f.Isolberor.caption(), Fullskarm);
    EXPECT_EQ(f.Isolberor.tooltip(), Fullskarm_Tips);
}

// Mineral 70 °C multi-core on the ladder: method E, S > 5: 17.4 * 25^0.6 = 17.4 * 6.8986
// = 120.04 A; accessible to touch 0.9 * 120.04 = 108.03 A. The factor stays 1.
TEST_F(Fonster, MineralAtkomligForBeroringRaknasOm)
{
    f.Isol.setValtIndex(Isoleringstyp::Mineral_70);
    EXPECT_EQ(visat(f), (Resultattexter{"E", "1,000", "120", "120 A", "Max säkr =  100 A"}));
    kryssa(f.Isolberor);
    EXPECT_EQ(visat(f), (Resultattexter{"E", "1,000", "108", "108 A", "Max säkr =  80 A"}));
    kryssa(f.Isolberor);
    EXPECT_EQ(f.Stromv.text(), "120");
}

// Three cables touching on one ladder: factor 0.82, so 101.22 * 0.82 = 83.00 A per cable,
// 3 * 83 = 249 A in all; the largest fuse per cable for 83 A: 83 < 88 gives 63 A.
TEST_F(Fonster, ParallellaKablarStyrAnhopningen)
{
    skriv(f.Paraledn, "3");
    for (const Textruta* r : {&f.Luftkab, &f.Markkab, &f.Markror}) EXPECT_EQ(r->text(), "3") << r->namn();
    const Resultattexter tre{"E", "0,820", "83", "249 A", "63 A/kabel"};
    EXPECT_EQ(visat(f), tre);

    skriv(f.Paraledn, "");
    for (const Textruta* r : {&f.Luftkab, &f.Markkab, &f.Markror}) EXPECT_EQ(r->text(), "3") << r->namn();
    EXPECT_EQ(visat(f), tre);

    lamna(f.Paraledn);
    for (const Textruta* r : {&f.Paraledn, &f.Luftkab, &f.Markkab, &f.Markror}) EXPECT_EQ(r->text(), "1") << r->namn();
    EXPECT_EQ(visat(f), (Resultattexter{"E", "1,000", "101", "101 A", "Max säkr =  80 A"}));

    skriv(f.Paraledn, "2");
    lamna(f.Paraledn);
    EXPECT_EQ(f.Paraledn.text(), "2") << "a box that is not empty is left as typed";
}

TEST_F(Fonster, AnhopningISjalvaRutanSkrivsOverAvParallella)
{
    skriv(f.Luftkab, "3");
    EXPECT_EQ(f.Stromv.text(), "83");
    skriv(f.Paraledn, "2");
    EXPECT_EQ(f.Luftkab.text(), "2");
}

struct Anhopningsruta {
    const char* namn;
    Textruta& (*ruta)(NyOverlast&);
};

class Anhopning : public Fonster, public testing::WithParamInterface<Anhopningsruta> {};

TEST_P(Anhopning, TomRutaFyllsMedParallellaNarManLamnarDen)
{
    Textruta& ruta = GetParam().ruta(f);
    skriv(f.Paraledn, "2");
    skriv(ruta, "5");
    skriv(ruta, "");
    EXPECT_EQ(f.Paraledn.text(), "2");
    lamna(ruta);
    EXPECT_EQ(ruta.text(), "2");
    forvantaEnHelBerakning();

    // Blanks are text: the box is not empty and stays as typed.
    skriv(ruta, " ");
    lamna(ruta);
    EXPECT_EQ(ruta.text(), " ");
}

INSTANTIATE_TEST_SUITE_P(
    Start, Anhopning,
    testing::Values(Anhopningsruta{"Luftkab", [](NyOverlast& f) -> Textruta& { return f.Luftkab; }},
                    Anhopningsruta{"Markkab", [](NyOverlast& f) -> Textruta& { return f.Markkab; }},
                    Anhopningsruta{"Markror", [](NyOverlast& f) -> Textruta& { return f.Markror; }}),
    Namn<Anhopningsruta>);

TEST_F(Fonster, TomInmatningRaknasGenastSomNoll)
{
    skriv(f.InmatnText, "");
    // Area 0 gives no candidate: no method, no current value, no red box.
    EXPECT_EQ(f.T.Kabelarea.tal(), 0.0);
    EXPECT_EQ(f.Forlsatt.text(), "");
    EXPECT_EQ(f.Stromv.text(), "0");
    EXPECT_EQ(f.ResText.text(), "0 A");
    EXPECT_EQ(f.StromInst.text(), "Max säkr =  0 A");
    for (std::uint32_t farg : farger(f)) EXPECT_EQ(farg, Farg_Normal);

    lamna(f.InmatnText);
    EXPECT_EQ(f.InmatnText.text(), "") << "the input box is not refilled";
}

struct Flikbyte {
    const char* namn;
    const char* inmatning;
    Resultattexter sida1;
    double area1;
    Resultattexter sida0;
};

class Flikar : public Fonster, public testing::WithParamInterface<Flikbyte> {};

TEST_P(Flikar, SammaTalLasesSomInstallningOchSomArea)
{
    const Flikbyte& b = GetParam();
    skriv(f.InmatnText, b.inmatning);

    f.SSTab1.setFlik(1);
    EXPECT_EQ(f.Label8.caption(), "Ange önskad inställning på skyddet A:");
    EXPECT_EQ(f.Label9.caption(), "Kabelarea mm²:");
    EXPECT_EQ(f.InmatnText.text(), b.inmatning);
    EXPECT_EQ(visat(f), b.sida1);
    EXPECT_FLOAT_EQ(static_cast<float>(f.T.Kabelarea.tal()), static_cast<float>(b.area1));

    f.SSTab1.setFlik(0);
    EXPECT_EQ(f.Label8.caption(), "Ange kabelarean mm²:");
    EXPECT_EQ(f.Label9.caption(), "Strömvärde A:");
    EXPECT_EQ(f.T.Kabelarea.tal(), std::stod(b.inmatning));
    EXPECT_EQ(visat(f), b.sida0);
}

INSTANTIATE_TEST_SUITE_P(
    Start, Flikar,
    testing::Values(
        // 25 A needs Krav_Sakring(25) = 28 A (25 < 26). S < 17: 14.3 * S^0.62 gives
        // 1.5 -> 18.39, 2.5 -> 25.24, 4 -> 14.3 * 2.3620 = 33.78: 34 >= 28 at 4 mm². The largest
        // fuse for 34 A (34 < 35) is 25 A. Back on page 0: 101 A for 25 mm² as at start-up.
        Flikbyte{"Inst25", "25", {"E", "1,000", "34", "4 mm²", "Max säkr =  25 A"}, 4,
                 {"E", "1,000", "101", "101 A", "Max säkr =  80 A"}},
        // 16 A needs Krav_Sakring(16) = 18 A (16 < 17); 1.5 mm² gives 18.39 -> 18 >= 18. The
        // largest fuse for 18 A (18 < 22) is 16 A. Back on page 0: 14.3 * 16^0.62 = 14.3 * 5.5790
        // = 79.78 -> 80 A, fuse 63 A (80 < 88).
        Flikbyte{"Inst16", "16", {"E", "1,000", "18", "1,5 mm²", "Max säkr =  16 A"}, 1.5,
                 {"E", "1,000", "80", "80 A", "Max säkr =  63 A"}}),
    Namn<Flikbyte>);

TEST_F(Fonster, VarjeAlternativgruppArSinEgen)
{
    f.Rannavst(1).valj();
    EXPECT_FALSE(f.Rannavst(0).vald());
    EXPECT_TRUE(f.Rannlok(0).vald());
    f.Rannlok(1).valj();
    EXPECT_FALSE(f.Rannlok(0).vald());
    EXPECT_TRUE(f.Rannavst(1).vald());
    f.Stegavst(1).valj();
    EXPECT_FALSE(f.Stegavst(0).vald());
    EXPECT_TRUE(f.Rannavst(1).vald());
    f.MarkAvst(3).valj();
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(f.MarkAvst(i).vald(), i == 3);
    EXPECT_TRUE(f.RorAvst(0).vald());
}

// Two ladders of three touching cables: factor 0.8, so 101.22 * 0.8 = 80.98 -> 81 A; the
// option and the count reach the calculation through their handlers.
TEST_F(Fonster, StegarnasAntalOchAvstandRaknasOm)
{
    skriv(f.Luftkab, "3");
    f.Antsteg.setValtIndex(1);
    EXPECT_EQ(f.Stromv.text(), "81");
    EXPECT_EQ(f.RedtionFaktor.text(), "0,800");
    // Spaced on two ladders, three cables: 0.98; 101.22 * 0.98 = 99.20 -> 99 A.
    f.Stegavst(1).valj();
    EXPECT_EQ(f.Stromv.text(), "99");
    EXPECT_EQ(f.RedtionFaktor.text(), "0,980");
}

TEST_F(Fonster, HjalpOchAvslutaGarTillSinaTjanster)
{
    const Resultattexter fore = visat(f);
    f.Command2.klicka();
    EXPECT_EQ(hjalp.anrop, 1);
    EXPECT_EQ(avslutare.anrop, 0);
    f.Avbryt.klicka();
    EXPECT_EQ(hjalp.anrop, 1);
    EXPECT_EQ(avslutare.anrop, 1);
    EXPECT_EQ(visat(f), fore);
}

}  // namespace
}  // namespace dim::test
