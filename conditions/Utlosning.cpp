#include "conditions/Utlosning.h"

#include "conditions/Jamforelse.h"
#include "conditions/Villkorskonstanter.h"

#include <cmath>

namespace dim {
namespace {

struct Sakringsrad {
    double In, Ia_5s, Ia_04s;
};

// 355 A takes the 400 A values.
constexpr Sakringsrad Sakringar_gG[] = {
    {2, 9.2, 16},         {4, 19, 32},        {6, 27, 47},        {10, 47, 82},       {16, 65, 107},
    {20, 85, 145},        {25, 110, 180},     {32, 150, 265},     {35, 173, 295},     {40, 190, 310},
    {50, 260, 460},       {63, 320, 550},     {80, 440, 960},     {100, 580, 1450},   {125, 715, 1910},
    {160, 950, 2590},     {200, 1250, 3420},  {250, 1650, 4500},  {315, 2200, 6000},  {355, 2840, 8060},
    {400, 2840, 8060},    {500, 3800, 10600}, {630, 5100, 14140}, {800, 7000, 19000}, {1000, 9500, 24000},
    {1250, 13000, 35000},
};

// The upper instantaneous limit of IEC 60898-1: the breaker trips in under 0,1 s.
double dvargMultipel(Brytarkarakteristik k)
{
    switch (k) {
    case Brytarkarakteristik::B: return 5;
    case Brytarkarakteristik::C: return 10;
    case Brytarkarakteristik::D: return 20;
    }
    return 10;
}

// IEC 60947-2 allows the instantaneous release 20 % above its setting.
constexpr double Momentan_Tolerans = 1.2;

bool arSakring(Villkorsskydd s)
{
    return s == Villkorsskydd::Individuell_Sakring || s == Villkorsskydd::Gemensam_Sakring;
}

}  // namespace

double Ursprungsimpedans(const Villkorsfall& v) { return Spanningsfaktor_Min * Fasspanning / *v.Ik1; }

double Slingimpedans_Per_Meter(const Villkorsfall& v)
{
    const double r = Resistivitet(v.Fas) / v.Area + Resistivitet(v.PE) / v.Area_PE;
    const double x = 2 * Reaktans_Per_Ledare;
    return std::sqrt(r * r + x * x);
}

double Utlosningstid_Sekunder(const Villkorsfall& v)
{
    switch (v.Tid) {
    case Utlosningstid::Kort: return 0.4;
    case Utlosningstid::Lang: return 5;
    case Utlosningstid::Automatiskt: break;
    }
    // IEC 60364-4-41:2005/AMD1:2017, 411.3.2.2 and 411.3.2.3.
    switch (v.Krets) {
    case Kretstyp::Fast_Ansluten: return v.Skyddsvarde <= 32 ? 0.4 : 5;
    case Kretstyp::Med_Uttag: return v.Skyddsvarde <= 63 ? 0.4 : 5;
    case Kretstyp::Matande_Ledning: break;
    }
    return 5;
}

double Felstromsvagar(const Villkorsfall& v)
{
    return v.Skydd == Villkorsskydd::Individuell_Sakring ? 1 : v.Parallella;
}

std::optional<double> Ia_Sakring(double skyddsvarde, double tid)
{
    for (const Sakringsrad& r : Sakringar_gG)
        if (skyddsvarde <= r.In) return tid < 1 ? r.Ia_04s : r.Ia_5s;
    return std::nullopt;
}

std::optional<double> Utlosningsstrom(const Villkorsfall& v)
{
    if (arSakring(v.Skydd)) return Ia_Sakring(v.Skyddsvarde, Utlosningstid_Sekunder(v));
    if (v.Skydd == Villkorsskydd::Dvargbrytare) return dvargMultipel(v.Karakteristik) * v.Skyddsvarde;
    return Momentan_Tolerans * v.Momentan;
}

double Ik1_Vid(const Villkorsfall& v, double langd)
{
    return Spanningsfaktor_Min * Fasspanning /
           (Ursprungsimpedans(v) + Slingimpedans_Per_Meter(v) * langd / Felstromsvagar(v));
}

Utlosningsresultat Utlosning(const Villkorsfall& v)
{
    Utlosningsresultat r;
    r.Tid = Utlosningstid_Sekunder(v);
    r.Z0 = Ursprungsimpedans(v);
    r.Z_Per_Meter = Slingimpedans_Per_Meter(v);
    r.Ik1_Slut = Ik1_Vid(v, v.Langd);
    r.Ia = Utlosningsstrom(v);
    r.Uppfyllt = r.Ia && Minst(r.Ik1_Slut, *r.Ia);
    return r;
}

}  // namespace dim
