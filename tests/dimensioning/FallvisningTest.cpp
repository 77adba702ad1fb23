/*
 * Checks what is shown for a case before anything is calculated: the question at the touch box,
 * the ALUS notice, the headings of the page and the typed cable area. Each test builds a
 * Kabelfall, passes it to one display function and compares the answer, with an empty optional
 * where there is nothing to show. Tables pin chosen cases, while loops sweep the selection values.
 * One sweep holds the question against Isolberor_Beraknas from the input rules, so those two have
 * to change together.
 */
#include "dimensioning/Fallvisning.h"

#include "dimensioning/Fallregler.h"
#include "records/Kabelfalt.h"
#include "records/Listindex.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace dim {
namespace {

Kabelfall Kabel(int ledning, int material, int isol)
{
    Kabelfall k;
    k.Ledning = ledning;
    k.Material = material;
    k.Isol = isol;
    return k;
}

TEST(Beroringsfraga_For, FragarEfterKabeln)
{
    struct Fall {
        int ledning, material, isol;
        std::optional<Beroringsfraga> fraga;
    };
    namespace L = Ledningstyp;
    namespace M = Ledarmaterial;
    namespace I = Isoleringstyp;
    // The first row asks about the screen, and the next four each change one selection from it and
    // lose the question, so it takes all three together.
    const Fall fall[] = {
        {L::Flerledare, M::Al_Cu, I::PEX_EPR, Fraga_Fullskarm},
        {L::Enledare_Triangel, M::Al_Cu, I::PEX_EPR, std::nullopt},  // the screen is a multi-core cable's
        {L::Flerledare, M::Cu_Cu, I::PEX_EPR, std::nullopt},
        {L::Flerledare, M::Al_Al, I::PEX_EPR, std::nullopt},
        {L::Flerledare, M::Al_Cu, I::PVC, std::nullopt},
        {L::Flerledare, M::Cu_Cu, I::Mineral_70, Fraga_Mineral},
        {L::Enledare_Plan, M::Al_Al, I::Mineral_70, Fraga_Mineral},  // by the insulation alone
        {L::Flerledare, M::Cu_Cu, I::Mineral_105, std::nullopt},
        {L::Flerledare, M::Cu_Cu, I::PVC, std::nullopt},
        {L::Flerledare, M::Al_Cu, Inget_Val, std::nullopt},
        {Inget_Val, Inget_Val, Inget_Val, std::nullopt},
    };
    for (const Fall& f : fall)
        EXPECT_EQ(Beroringsfraga_For(Kabel(f.ledning, f.material, f.isol)), f.fraga)
            << f.ledning << " " << f.material << " " << f.isol;
    // The headings are compared character for character, including the space after the hyphen.
    EXPECT_EQ(Fraga_Fullskarm.rubrik, "Fullskärm");
    EXPECT_EQ(Fraga_Mineral.rubrik, "Mineral åtkom- lig för beröring");
}

// The box asks about touch exactly where the calculation reads its tick; "Fullskärm" is the
// same box for the report alone.
TEST(Beroringsfraga_For, BeroringFragasDarBerakningenLaserKrysset)
{
    // Each range runs from -1 to one past the last named value, so selections outside the lists
    // must agree too.
    for (int ledning = -1; ledning <= Ledningstyp::Luftledning_Lodratt + 1; ++ledning)
        for (int material = -1; material <= Ledarmaterial::FeAl + 1; ++material)
            for (int isol = -1; isol <= Isoleringstyp::Oisolerad + 1; ++isol) {
                const Kabelfall k = Kabel(ledning, material, isol);
                // An empty optional equals no question, so both "no question" and Fraga_Fullskarm
                // count as false here.
                EXPECT_EQ(Beroringsfraga_For(k) == Fraga_Mineral, Isolberor_Beraknas(k))
                    << ledning << " " << material << " " << isol;
            }
}

TEST(Visar_Alusregel, BaraForHangspiralen)
{
    // Cu/Cu and PVC are not what ALUS is forced to, so the notice must follow the cable type
    // alone.
    for (int ledning = -1; ledning <= Ledningstyp::Luftledning_Lodratt + 1; ++ledning)
        EXPECT_EQ(Visar_Alusregel(Kabel(ledning, Ledarmaterial::Cu_Cu, Isoleringstyp::PVC)),
                  ledning == Ledningstyp::Hangspiral_ALUS)
            << ledning;
    // The notice names what the rule forces.
    EXPECT_EQ(Alusregel_Text, "Hängspiral ALUS: alltid Al/Al, PEX/EPR, hängande fritt");
}

TEST(Sidrubriker_For, TaltFaltetArAreaEllerInstallning)
{
    Kabelfall k;
    EXPECT_EQ(Sidrubriker_For(k), Rubriker_Strom);
    EXPECT_EQ(Rubriker_Strom.inmatning, "Ange kabelarean mm²:");
    EXPECT_EQ(Rubriker_Strom.resultat, "Strömvärde A:");
    k.Sida = 1;
    EXPECT_EQ(Sidrubriker_For(k), Rubriker_Area);
    EXPECT_EQ(Rubriker_Area.inmatning, "Ange önskad inställning på skyddet A:");
    EXPECT_EQ(Rubriker_Area.resultat, "Kabelarea mm²:");
}

TEST(Angiven_Kabelarea, DetSkrivnaTaletUtomPaAreasidan)
{
    struct Fall {
        int sida;
        const char* text;
        std::optional<double> area;
    };
    // Comma and point both work as decimal sign, and the space in "1 250" is skipped. Unreadable
    // or empty text gives 0, and a minus sign is kept. On page 1 even a readable "25" gives no
    // area, because the number there is a setting.
    const Fall fall[] = {
        {0, "25", 25.0}, {0, "2,5", 2.5}, {0, "2.5", 2.5},         {0, "1 250", 1250.0},  {0, "abc", 0.0},
        {0, "", 0.0},    {0, "-4", -4.0}, {1, "25", std::nullopt}, {1, "", std::nullopt},
    };
    for (const Fall& f : fall) {
        Kabelfall k;
        k.Sida = f.sida;
        k.InmatnText = f.text;
        EXPECT_EQ(Angiven_Kabelarea(k), f.area) << f.sida << " \"" << f.text << '"';
    }
}

}  // namespace
}  // namespace dim
