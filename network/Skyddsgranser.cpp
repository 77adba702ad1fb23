/*
 * Turns a device's type and rating into the currents that bound its operation. Fuses take their
 * factors from a rating band and their lowest fast current from a table, while breakers use fixed
 * multiples of the rating or setting.
 */
#include "network/Skyddsgranser.h"

namespace dim {
namespace {

struct Imin_Rad {
    double In, Imin;
};

// The ratings must stay in ascending order, since the lookup stops at the first one above the
// rating sought.
constexpr Imin_Rad Imin_01s_gG[] = {
    {2, 6},      {4, 14},     {6, 26},      {10, 58},      {16, 85},      {20, 110},   {25, 150},
    {32, 200},   {35, 200},   {40, 260},    {50, 350},     {63, 450},     {80, 610},   {100, 820},
    {125, 1100}, {160, 1450}, {200, 1910},  {250, 2590},   {315, 3420},   {355, 3420}, {400, 4500},
    {500, 6000}, {630, 8060}, {800, 10600}, {1000, 14140}, {1250, 19000},
};

struct Faktorer {
    double nf, f;
};

Faktorer sakringsband(double inPerKabel)
{
    if (inPerKabel >= 16) return {1.25, 1.6};
    if (inPerKabel > 4) return {1.5, 1.9};
    return {1.5, 2.1};
}

double lagstaMomentanMultipel(Brytarkarakteristik k)
{
    switch (k) {
    case Brytarkarakteristik::B: return 3;
    case Brytarkarakteristik::C: return 5;
    case Brytarkarakteristik::D: return 10;
    }
    // Reached only by a value outside the three cases, which then gets the same multiple as C.
    return 5;
}

// The instantaneous release of IEC 60947-2 may operate 20 % below its setting.
constexpr double Momentan_Undre_Tolerans = 0.8;

}  // namespace

bool Ar_Sakring(Villkorsskydd s)
{
    return s == Villkorsskydd::Individuell_Sakring || s == Villkorsskydd::Gemensam_Sakring;
}

double Samlad_Markstrom(const Skyddsdata& s)
{
    return s.Typ == Villkorsskydd::Individuell_Sakring ? s.Parallella * s.Varde : s.Varde;
}

std::optional<double> Imin_01s_Sakring(double in)
{
    std::optional<double> imin;
    for (const Imin_Rad& r : Imin_01s_gG) {
        // 45 A passes the 40 A step, stops at 50 A and keeps 260 A. A rating above the last step
        // keeps the last figure.
        if (r.In > in) break;
        imin = r.Imin;
    }
    return imin;
}

Skyddsgranser Granser(const Skyddsdata& s)
{
    Skyddsgranser g;
    switch (s.Typ) {
    case Villkorsskydd::Individuell_Sakring:
    case Villkorsskydd::Gemensam_Sakring: {
        const double n = s.Typ == Villkorsskydd::Individuell_Sakring ? s.Parallella : 1;
        // The band comes from the rating per cable, before n is applied: two 10 A fuses use 1.5
        // and 1.9, giving 30 A and 38 A, not the factors of a 20 A fuse.
        const Faktorer f = sakringsband(s.Varde);
        g.I_nf = n * f.nf * s.Varde;
        g.I_f = n * f.f * s.Varde;
        if (const std::optional<double> imin = Imin_01s_Sakring(s.Varde)) g.I_m_min = n * *imin;
        return g;
    }
    case Villkorsskydd::Dvargbrytare:
        g.I_nf = 1.13 * s.Varde;
        g.I_f = 1.45 * s.Varde;
        g.I_m_min = lagstaMomentanMultipel(s.Karakteristik) * s.Varde;
        return g;
    case Villkorsskydd::Effektbrytare:
        g.I_nf = 1.05 * s.Varde;
        g.I_f = 1.30 * s.Varde;
        // A Momentan of 0 gives 0 here rather than none, so Selektivitet also tests that the value
        // is above 0.
        g.I_m_min = Momentan_Undre_Tolerans * s.Momentan;
        return g;
    }
    return g;
}

}  // namespace dim
