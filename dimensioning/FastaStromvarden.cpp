#include "dimensioning/FastaStromvarden.h"

#include "dimensioning/Stegtabell.h"
#include "records/Listindex.h"

namespace dim {
namespace {

using Ampere = std::int16_t;

// The thresholds fall on or just below the standard areas, so each standard area of the
// range meets exactly one step.
constexpr Steg<Ampere> ALUS[] = {{50, 95}, {95, 140}};
constexpr Ampere ALUS_Sista = 220;

constexpr Steg<Ampere> Cu[] = {
    {15, 45},   {25, 65},   {35, 85},   {50, 115},  {70, 160},  {95, 185},
    {120, 245}, {150, 280}, {185, 310}, {240, 345}, {300, 420},
};
constexpr Ampere Cu_Sista = 470;

constexpr Steg<Ampere> Al[] = {
    {157, 220}, {234, 290}, {329, 375}, {454, 450}, {593, 540}, {774, 630}, {910, 730},
};
constexpr Ampere Al_Sista = 795;

constexpr Steg<Ampere> AlMg[] = {
    {62, 105},  {99, 155},  {157, 210}, {234, 275}, {329, 355},
    {454, 425}, {593, 510}, {774, 595}, {910, 690},
};
constexpr Ampere AlMg_Sista = 755;

constexpr Steg<Ampere> FeAl[] = {
    {62, 100},  {99, 150},  {157, 195}, {234, 270}, {329, 340},
    {454, 420}, {593, 510}, {774, 595}, {910, 690}, {1179, 755},
};
constexpr Ampere FeAl_Sista = 890;

// Directly in ground (D2), one row per conductor and insulation. For aluminium the first
// step covers everything below 4 mm².
constexpr Steg<Ampere> Mark_Cu_PVC[] = {
    {2.5, 20}, {4, 26},    {6, 34},    {10, 42},   {16, 55},   {25, 71},   {35, 91},  {50, 109},
    {70, 129}, {95, 158},  {120, 190}, {150, 216}, {185, 243}, {240, 276}, {300, 321},
};
constexpr Ampere Mark_Cu_PVC_Sista = 366;

constexpr Steg<Ampere> Mark_Cu_PEX[] = {
    {2.5, 23}, {4, 30},    {6, 39},    {10, 48},   {16, 63},   {25, 82},   {35, 105}, {50, 126},
    {70, 149}, {95, 182},  {120, 220}, {150, 250}, {185, 281}, {240, 319}, {300, 371},
};
constexpr Ampere Mark_Cu_PEX_Sista = 424;

constexpr Steg<Ampere> Mark_Al_PVC[] = {
    {2.5, 19}, {4, 19},    {6, 25},    {10, 31},   {16, 42},   {25, 53},   {35, 71},  {50, 85},
    {70, 100}, {95, 123},  {120, 147}, {150, 168}, {185, 188}, {240, 214}, {300, 247},
};
constexpr Ampere Mark_Al_PVC_Sista = 282;

constexpr Steg<Ampere> Mark_Al_PEX[] = {
    {2.5, 23}, {4, 23},    {6, 30},    {10, 38},   {16, 49},   {25, 64},   {35, 82},  {50, 98},
    {70, 116}, {95, 142},  {120, 170}, {150, 194}, {185, 217}, {240, 247}, {300, 286},
};
constexpr Ampere Mark_Al_PEX_Sista = 326;

constexpr double Minsta_Markarea = 1.5;

template <std::size_t N>
Ampere Inom_Intervall(double area, double lag, double hog, const Steg<Ampere> (&steg)[N], Ampere sista)
{
    return Inom(area, lag, hog) ? Stegvarde(area, steg, sista) : Ampere{0};
}

}  // namespace

void Strom_ALUS(double area, std::int16_t& ut) { ut = Inom_Intervall(area, 24, 96, ALUS, ALUS_Sista); }

void Strom_Cu(double area, std::int16_t& ut) { ut = Inom_Intervall(area, 9, 301, Cu, Cu_Sista); }

void Strom_Al(double area, std::int16_t& ut) { ut = Inom_Intervall(area, 98, 911, Al, Al_Sista); }

void Strom_AlMg(double area, std::int16_t& ut) { ut = Inom_Intervall(area, 30, 911, AlMg, AlMg_Sista); }

void Strom_FeAl(double area, std::int16_t& ut) { ut = Inom_Intervall(area, 30, 1180, FeAl, FeAl_Sista); }

void Strom_Mark(std::int16_t& ut, double area, std::int16_t Ledarmaterial, std::int16_t Isoleringstyp)
{
    ut = 0;
    // The table starts at 1,5 mm²: a thinner conductor (or no area at all) would otherwise
    // take the rating of 1,5 mm², which it cannot carry.
    if (!(area >= Minsta_Markarea)) return;
    // Nothing selected: an index before the first item.
    if (Ledarmaterial < Ledarmaterial::Cu_Cu || Isoleringstyp < Isoleringstyp::PVC) return;
    const bool koppar = Ledarmaterial == Ledarmaterial::Cu_Cu;
    const bool pvc = Isoleringstyp == Isoleringstyp::PVC;
    if (koppar)
        ut = pvc ? Stegvarde(area, Mark_Cu_PVC, Mark_Cu_PVC_Sista) : Stegvarde(area, Mark_Cu_PEX, Mark_Cu_PEX_Sista);
    else
        ut = pvc ? Stegvarde(area, Mark_Al_PVC, Mark_Al_PVC_Sista) : Stegvarde(area, Mark_Al_PEX, Mark_Al_PEX_Sista);
}

}  // namespace dim
