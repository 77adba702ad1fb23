/*
 * Works out the earth-fault current through the device of one Villkorsfall and the current Ia that
 * the device needs to operate in time, and compares the two. Ursprungsimpedans and
 * Slingimpedans_Per_Meter turn the case into Z0 and z, which Felfall_Vid combines according to how
 * the parallel cables are protected. Langd_For_Felstrom is the same set of formulas solved for the
 * length, so a change in one has to be made in the other. No state is kept between calls, and what
 * builds on Z0 dereferences Ik1 without a test, so the caller checks it first.
 */
#include "conditions/Utlosning.h"

#include "conditions/Jamforelse.h"
#include "conditions/Villkorskonstanter.h"

#include <algorithm>
#include <cmath>

namespace dim {
namespace {

struct Sakringsrad {
    double In, Ia_5s, Ia_04s, Imax_01s;
};

// 355 A takes the 400 A values, and 35 A the 0,1 s figure of 40 A. The 6 A fuse's 5 s gate
// is that of IEC 60269-2, 28 A, the larger figure.
constexpr Sakringsrad Sakringar_gG[] = {
    {2, 9.2, 16, 23},
    {4, 19, 32, 47},
    {6, 28, 47, 72},
    {10, 47, 82, 110},
    {16, 65, 107, 150},
    {20, 85, 145, 200},
    {25, 110, 180, 260},
    {32, 150, 265, 350},
    {35, 173, 295, 450},
    {40, 190, 310, 450},
    {50, 260, 460, 610},
    {63, 320, 550, 820},
    {80, 440, 960, 1100},
    {100, 580, 1450, 1450},
    {125, 715, 1910, 1910},
    {160, 950, 2590, 2590},
    {200, 1250, 3420, 3420},
    {250, 1650, 4500, 4500},
    {315, 2200, 6000, 6000},
    {355, 2840, 8060, 8060},
    {400, 2840, 8060, 8060},
    {500, 3800, 10600, 10600},
    {630, 5100, 14140, 14140},
    {800, 7000, 19000, 19000},
    {1000, 9500, 24000, 24000},
    {1250, 13000, 35000, 35000},
};

// Takes the first row that is large enough, which works because the table is sorted by rising In:
// 36 A gets the 40 A row. Null above 1250 A.
const Sakringsrad* sakringsrad(double skyddsvarde)
{
    for (const Sakringsrad& r : Sakringar_gG)
        if (skyddsvarde <= r.In) return &r;
    return nullptr;
}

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

bool individuell(const Villkorsfall& v) { return v.Skydd == Villkorsskydd::Individuell_Sakring; }

// The share of z · L in the loop of the common device's worst point: N / (4(N − 1)).
double samstaPunktensAndel(double N) { return N / (4 * (N - 1)); }

double strom(double slinga) { return Spanningsfaktor_Min * Fasspanning / slinga; }

}  // namespace

// With Ik1 = 1000 A this is 0.95 · 230 / 1000 = 0.2185 Ω.
double Ursprungsimpedans(const Villkorsfall& v) { return Spanningsfaktor_Min * Fasspanning / *v.Ik1; }

double Slingimpedans_Per_Meter(const Villkorsfall& v)
{
    // Phase and PE are in series, so their resistances add, each with its own metal and area:
    // copper 10 mm² for both gives 0.0045 Ω/m.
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

std::optional<double> Ia_Sakring(double skyddsvarde, double tid)
{
    const Sakringsrad* r = sakringsrad(skyddsvarde);
    if (!r) return std::nullopt;
    // The table has two time columns, so a time below 1 s reads the 0,4 s one and a longer time
    // the 5 s one.
    return tid < 1 ? r->Ia_04s : r->Ia_5s;
}

std::optional<double> Imax_01s_Sakring(double skyddsvarde)
{
    const Sakringsrad* r = sakringsrad(skyddsvarde);
    if (!r) return std::nullopt;
    return r->Imax_01s;
}

std::optional<double> Utlosningsstrom(const Villkorsfall& v)
{
    if (arSakring(v.Skydd)) return Ia_Sakring(v.Skyddsvarde, Utlosningstid_Sekunder(v));
    // A C16 breaker needs 10 · 16 = 160 A, whatever the required time.
    if (v.Skydd == Villkorsskydd::Dvargbrytare) return dvargMultipel(v.Karakteristik) * v.Skyddsvarde;
    return Momentan_Tolerans * v.Momentan;
}

double Ik1_Vid(const Villkorsfall& v, double langd)
{
    return strom(Ursprungsimpedans(v) + Slingimpedans_Per_Meter(v) * langd / std::max(v.Parallella, 1.0));
}

std::vector<Felfall> Felfall_Vid(const Villkorsfall& v, double langd)
{
    const double Z0 = Ursprungsimpedans(v);
    const double zL = Slingimpedans_Per_Meter(v) * langd;
    const double N = v.Parallella;
    if (N <= 1) {
        const double i = strom(Z0 + zL);
        return {{Felstalle::Slutet, i, i}};
    }
    if (!individuell(v)) {
        // For N = 2 the share is 2 / 4 = 0.5, for N = 3 it is 3 / 8 = 0.375.
        const double i = strom(Z0 + zL * samstaPunktensAndel(N));
        return {{Felstalle::Samsta_Punkten, i, i / 2}};
    }
    // A fuse carries 1/N of the total 0.95 · U0 / (Z0 + zL / N), which gives N · Z0 + zL in the
    // divisor.
    const double a = strom(N * Z0 + zL);
    // The N − 1 remaining fuses share a current that runs out through their cables in parallel and
    // back through the whole faulted one.
    const double b = strom((N - 1) * Z0 + N * zL);
    return {{Felstalle::Slutet_Alla_Hela, a, a}, {Felstalle::Borjan_Bakatmatat, b, (N - 1) * b}};
}

double Minsta_Felstrom_Vid(const Villkorsfall& v, double langd)
{
    double minst = INFINITY;
    for (const Felfall& f : Felfall_Vid(v, langd)) minst = std::min(minst, f.I_Skydd);
    return minst;
}

double Langd_For_Felstrom(const Villkorsfall& v, double strom)
{
    // The loop impedance at which exactly this current flows. The parameter hides the helper strom
    // here, so the division is written out.
    const double q = Spanningsfaktor_Min * Fasspanning / strom;
    const double Z0 = Ursprungsimpedans(v);
    const double z = Slingimpedans_Per_Meter(v);
    const double N = v.Parallella;
    if (N <= 1) return (q - Z0) / z;
    if (!individuell(v)) return (q - Z0) / (z * samstaPunktensAndel(N));
    // Both faults must reach the current, so the shorter of the two lengths decides.
    return std::min((q - N * Z0) / z, (q - (N - 1) * Z0) / (N * z));
}

Utlosningsresultat Utlosning(const Villkorsfall& v)
{
    Utlosningsresultat r;
    r.Tid = Utlosningstid_Sekunder(v);
    r.Z0 = Ursprungsimpedans(v);
    r.Z_Per_Meter = Slingimpedans_Per_Meter(v);
    r.Ik1_Slut = Ik1_Vid(v, v.Langd);
    r.Fel = Felfall_Vid(v, v.Langd);
    // Styrande starts at 0, so the search begins at the second fault; a tie keeps the earlier one.
    for (std::size_t i = 1; i < r.Fel.size(); ++i)
        if (r.Fel[i].I_Skydd < r.Fel[r.Styrande].I_Skydd) r.Styrande = i;
    r.Ia = Utlosningsstrom(v);
    // A fuse without an Ia fails the condition, and the test has to come before the dereference.
    r.Uppfyllt = r.Ia && Minst(r.I_Skydd_Minst(), *r.Ia);
    return r;
}

}  // namespace dim
