#include "factors/Koefficienter.h"

#include "records/Listindex.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace dim {
namespace {

struct Par {
    double x, y;
};

// A set being filled: every entry starts at 0.
struct Utdata {
    Koefficientsats s;

    void forsta(Par p) { s.x1 = p.x; s.y1 = p.y; }
    void andra(Par p) { s.x2 = p.x; s.y2 = p.y; }
};

// Copper takes the copper set and every material after it in the list the aluminium set;
// nothing selected (-1) has no set.
std::optional<int> Metall(std::int16_t material)
{
    if (material == Ledarmaterial::Cu_Cu) return 0;
    if (material > Ledarmaterial::Cu_Cu) return 1;
    return std::nullopt;
}

// PVC and PEX/EPR share one layout of tables, the two mineral insulations another.
std::optional<int> Plast(std::int16_t isol)
{
    switch (isol) {
    case Isoleringstyp::PVC: return 0;
    case Isoleringstyp::PEX_EPR: return 1;
    default: return std::nullopt;
    }
}
std::optional<int> Mineral(std::int16_t isol)
{
    switch (isol) {
    case Isoleringstyp::Mineral_70: return 0;
    case Isoleringstyp::Mineral_105: return 1;
    default: return std::nullopt;
    }
}

// Mineral bands: S < 5 and S > 5; an area of exactly 5 belongs to neither.
std::optional<int> Mineralband(double s)
{
    if (s < 5) return 0;
    if (s > 5) return 1;
    return std::nullopt;
}

double Area(const Berakningstillstand& t) { return t.Kabelarea.tal(); }

// Koeff_A: [PVC, PEX/EPR][copper, aluminium]
struct AKoeff {
    Par ett, tva_under121, tva_fran121;
};
constexpr AKoeff A_Tabell[2][2] = {
    {{{10.4, 0.605}, {10.1, 0.592}, {9.462, 0.605}},
     {{7.94, 0.612}, {7.712, 0.5984}, {7.225, 0.612}}},
    {{{13.34, 0.611}, {12.95, 0.598}, {12.12, 0.611}},
     {{10.9, 0.605}, {10.58, 0.592}, {9.92, 0.605}}},
};

// Koeff_B: [PVC, PEX/EPR][copper, aluminium] variant 1, variant 2
constexpr Par B_Tabell[2][2][2] = {
    {{{11.84, 0.628}, {11.65, 0.6005}}, {{9.265, 0.627}, {9.03, 0.601}}},
    {{{15.62, 0.6252}, {15.17, 0.6}}, {{12.3, 0.63}, {11.95, 0.605}}},
};

// Koeff_C, PVC and PEX/EPR: [insulation][S < 17, S >= 17][copper, aluminium]
constexpr Par C_Plast[2][2][2] = {
    {{{13.5, 0.625}, {10.5, 0.625}}, {{12.4, 0.635}, {9.536, 0.6324}}},
    {{{17, 0.623}, {13.5, 0.625}}, {{15.4, 0.635}, {11.5, 0.639}}},
};
// Koeff_C, mineral: [70°C, 105°C][S < 5, S > 5][cable type 0 or 1, cable type 2]
constexpr Par C_Mineral[2][2][2] = {
    {{{14.9, 0.612}, {16.8, 0.59}}, {{16.24, 0.5995}, {18, 0.59}}},
    {{{19, 0.6}, {21.2, 0.58}}, {{20.3, 0.6}, {23.88, 0.5794}}},
};

// Koeff_D: [PVC, PEX/EPR][copper, aluminium]
constexpr Par D_Tabell[2][2] = {
    {{14.6, 0.55}, {11.3, 0.55}},
    {{17.3, 0.549}, {13.3, 0.551}},
};

// Koeff_E, PVC and PEX/EPR: [insulation][S < 17, S >= 17][copper, aluminium]
constexpr Par E_Plast[2][2][2] = {
    {{{14.3, 0.62}, {11, 0.62}}, {{12.9, 0.64}, {9.9, 0.64}}},
    {{{17.8, 0.623}, {13.7, 0.623}}, {{16.4, 0.637}, {12.6, 0.635}}},
};
// Koeff_E, mineral: [70°C, 105°C][S < 5, S > 5]
constexpr Par E_Mineral[2][2] = {
    {{16.5, 0.58}, {17.4, 0.6}},
    {{20.5, 0.58}, {21.8, 0.6}},
};

// Koeff_F, PVC and PEX/EPR: [insulation][trefoil, flat][copper, aluminium]; copper of
// S >= 301 also has a second term.
struct FKoeff {
    Par ett, andra_fran301;
};
constexpr FKoeff F_Plast[2][2][2] = {
    {{{{13.28, 0.6564}, {0.00006, 2.14}}, {{9.9, 0.663}, {}}},
     {{{13.75, 0.6581}, {0.00012, 2.01}}, {{10.2, 0.666}, {}}}},
    {{{{16, 0.6633}, {0.0006, 1.793}}, {{11.9, 0.671}, {}}},
     {{{16.57, 0.665}, {0.0003, 1.876}}, {{12.3, 0.673}, {}}}},
};
// Koeff_F, mineral: [70°C, 105°C][S < 5, S > 5][trefoil, flat]
constexpr Par F_Mineral[2][2][2] = {
    {{{16.5, 0.58}, {18, 0.59}}, {{17.4, 0.6}, {20.15, 0.5845}}},
    {{{20.5, 0.58}, {23, 0.57}}, {{21.8, 0.6}, {25, 0.585}}},
};

// Koeff_G, PVC and PEX/EPR: [insulation][horizontal, vertical][copper, aluminium]
constexpr Par G_Plast[2][2][2] = {
    {{{18.75, 0.637}, {13.9, 0.647}}, {{15.8, 0.654}, {11.5, 0.668}}},
    {{{22.9, 0.644}, {16.5, 0.659}}, {{19.1, 0.662}, {13.8, 0.676}}},
};
// Koeff_G, mineral: [70°C, 105°C][horizontal, vertical]
struct GKoeff {
    Par under5, over5, andra_fran121;
};
constexpr GKoeff G_Mineral[2][2] = {
    {{{23, 0.58}, {25.17, 0.5785}, {1.9e-11, 5.15}}, {{20.2, 0.59}, {22, 0.58}, {1e-11, 5.25}}},
    {{{29, 0.57}, {31.58, 0.5791}, {1.8e-7, 3.55}}, {{26.1, 0.549}, {27.55, 0.5792}, {1.3e-10, 4.8}}},
};

// Cable types as the mineral rows of Koeff_C tell them apart: multi-core and trefoil
// against flat.
std::optional<int> C_Typ(std::int16_t typ)
{
    switch (typ) {
    case Ledningstyp::Flerledare:
    case Ledningstyp::Enledare_Triangel: return 0;
    case Ledningstyp::Enledare_Plan: return 1;
    default: return std::nullopt;
    }
}
// The two cable types of method F: trefoil, flat.
std::optional<int> F_Typ(std::int16_t typ)
{
    switch (typ) {
    case Ledningstyp::Enledare_Triangel: return 0;
    case Ledningstyp::Enledare_Plan: return 1;
    default: return std::nullopt;
    }
}
// The two cable types of method G: horizontal, vertical overhead line.
std::optional<int> G_Typ(std::int16_t typ)
{
    switch (typ) {
    case Ledningstyp::Luftledning_Vagratt: return 0;
    case Ledningstyp::Luftledning_Lodratt: return 1;
    default: return std::nullopt;
    }
}

}  // namespace

Koefficientsats Koeff_A(const Berakningstillstand& t)
{
    Utdata ut;
    const auto isol = Plast(t.Isoleringstyp);
    const auto metall = Metall(t.Ledarmaterial);
    if (!isol || !metall) return ut.s;
    const AKoeff& k = A_Tabell[*isol][*metall];
    ut.forsta(k.ett);
    ut.andra(Area(t) < 121 ? k.tva_under121 : k.tva_fran121);
    return ut.s;
}

Koefficientsats Koeff_B(const Berakningstillstand& t)
{
    Utdata ut;
    const auto isol = Plast(t.Isoleringstyp);
    const auto metall = Metall(t.Ledarmaterial);
    if (!isol || !metall) return ut.s;
    ut.forsta(B_Tabell[*isol][*metall][0]);
    ut.andra(B_Tabell[*isol][*metall][1]);
    return ut.s;
}

Koefficientsats Koeff_C(const Berakningstillstand& t)
{
    Utdata ut;
    const double s = Area(t);
    if (const auto isol = Plast(t.Isoleringstyp)) {
        if (const auto metall = Metall(t.Ledarmaterial)) ut.forsta(C_Plast[*isol][s < 17 ? 0 : 1][*metall]);
    } else if (const auto min = Mineral(t.Isoleringstyp)) {
        const auto band = Mineralband(s);
        const auto typ = C_Typ(t.Ledningstyp);
        if (band && typ) ut.forsta(C_Mineral[*min][*band][*typ]);
    }
    return ut.s;
}

Koefficientsats Koeff_D(const Berakningstillstand& t)
{
    Utdata ut;
    const auto isol = Plast(t.Isoleringstyp);
    const auto metall = Metall(t.Ledarmaterial);
    if (isol && metall) ut.forsta(D_Tabell[*isol][*metall]);
    return ut.s;
}

Koefficientsats Koeff_E(const Berakningstillstand& t)
{
    Utdata ut;
    const double s = Area(t);
    if (const auto isol = Plast(t.Isoleringstyp)) {
        if (const auto metall = Metall(t.Ledarmaterial)) ut.forsta(E_Plast[*isol][s < 17 ? 0 : 1][*metall]);
    } else if (const auto min = Mineral(t.Isoleringstyp)) {
        if (const auto band = Mineralband(s)) ut.forsta(E_Mineral[*min][*band]);
    }
    return ut.s;
}

Koefficientsats Koeff_F(const Berakningstillstand& t)
{
    Utdata ut;
    const double s = Area(t);
    const auto typ = F_Typ(t.Ledningstyp);
    if (!typ) return ut.s;
    if (const auto isol = Plast(t.Isoleringstyp)) {
        const auto metall = Metall(t.Ledarmaterial);
        if (!metall) return ut.s;
        const FKoeff& k = F_Plast[*isol][*typ][*metall];
        ut.forsta(k.ett);
        if (*metall == 0 && s >= 301) ut.andra(k.andra_fran301);
    } else if (const auto min = Mineral(t.Isoleringstyp)) {
        if (const auto band = Mineralband(s)) ut.forsta(F_Mineral[*min][*band][*typ]);
    }
    return ut.s;
}

Koefficientsats Koeff_G(const Berakningstillstand& t)
{
    Utdata ut;
    const double s = Area(t);
    const auto typ = G_Typ(t.Ledningstyp);
    if (!typ) return ut.s;
    if (const auto isol = Plast(t.Isoleringstyp)) {
        if (const auto metall = Metall(t.Ledarmaterial)) ut.forsta(G_Plast[*isol][*typ][*metall]);
    } else if (const auto min = Mineral(t.Isoleringstyp)) {
        const GKoeff& k = G_Mineral[*min][*typ];
        if (s < 5) {
            ut.forsta(k.under5);
        } else if (s > 5) {
            ut.forsta(k.over5);
            if (s >= 121) ut.andra(k.andra_fran121);
        }
    }
    return ut.s;
}

double Stromvarde1(float Area, float x1, float y1)
{
    // pow of a negative base with a fractional exponent is NaN: such an area has no current.
    if (!(Area > 0.0f)) return 0.0;
    return static_cast<double>(x1) * std::pow(static_cast<double>(Area), static_cast<double>(y1));
}

double Stromvarde2(float Area, float x1, float y1, float x2, float y2)
{
    if (!(Area > 0.0f)) return 0.0;
    const double s = Area;
    return static_cast<double>(x1) * std::pow(s, static_cast<double>(y1))
           - static_cast<double>(x2) * std::pow(s, static_cast<double>(y2));
}

}  // namespace dim
