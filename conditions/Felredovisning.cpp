/*
 * Turns the results of the disconnection and short-circuit calculations into Swedish text lines
 * that can be checked by hand. The current lines set each fault's loop in symbols beside the same
 * loop in mΩ; the energy lines give the device's I²t and then, where it differs, the cable's
 * share. Energy lines pair u.Fel[i] with k.Fel[i] by index alone, so k must have been worked out
 * from the same case and the same u. Fyra_Siffror returns both the text and the rounded value,
 * which lets a product be worked from the figures on the page.
 */
#include "conditions/Felredovisning.h"

#include "common/Talformer.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace dim {
namespace {

std::string utanNollor(std::string s, char d)
{
    // Without a separator the zeros belong to the whole part, so "100" stays "100". With one, the
    // loop stops at the separator at the latest: "2,500" gives "2,5" and "2,000" gives "2".
    if (s.find(d) == std::string::npos) return s;
    while (s.back() == '0') s.pop_back();
    if (s.back() == d) s.pop_back();
    return s;
}

// A whole count as it is, "2"; others with four figures.
std::string antal(double n, char d) { return utanNollor(Med_Decimaler(n, 0, d), d); }

// "0,95 · 230 V" and "218,5 V" with the separator given.
std::string spanningsfaktor(char d) { return Med_Decimaler(0.95, 2, d) + " · 230 V"; }
std::string drivande(char d) { return Med_Decimaler(0.95 * 230, 1, d) + " V"; }

std::string milliohm(double ohm, char d) { return Fyra_Siffror(ohm * 1000, d).text; }

// The loop of a fault in symbols and in mΩ: "(N - 1) · Z0 + N · z · L", "1 · 36,42 + 2 · 92,95".
struct Slinga {
    std::string symboler, siffror;
};

Slinga slinga(const Villkorsfall& v, const Utlosningsresultat& u, Felstalle s, char d)
{
    const std::string Z0 = milliohm(u.Z0, d), zL = milliohm(u.Z_Per_Meter * v.Langd, d);
    const double N = v.Parallella;
    switch (s) {
    case Felstalle::Slutet: return {"Z0 + z · L", Z0 + " + " + zL};
    // The worst point is where the direct way and the way round through the other cables are
    // equally long. With N = 3 that is 0,75 of the length: 0,75 direct, 0,25 + 1/2 round, and the
    // two in parallel make 0,375 = 3 / (4 · 2).
    case Felstalle::Samsta_Punkten:
        return {"Z0 + z · L · N / (4(N - 1))", Z0 + " + " + zL + " · " + antal(N, d) + " / " + antal(4 * (N - 1), d)};
    case Felstalle::Slutet_Alla_Hela: return {"N · Z0 + z · L", antal(N, d) + " · " + Z0 + " + " + zL};
    // The sum is per device current. N - 1 devices feed the fault, so Z0 carries N - 1 such
    // currents; z · L counts once for a healthy cable and N - 1 times for the faulted one, N in
    // all.
    case Felstalle::Borjan_Bakatmatat:
        return {"(N - 1) · Z0 + N · z · L", antal(N - 1, d) + " · " + Z0 + " + " + antal(N, d) + " · " + zL};
    }
    return {};
}

// (I_c / I_dev)² as the table has it: none for 1, (1/2)² or (N - 1)².
struct Andel {
    std::string text;
    double kvadrat = 1;
};

// An empty text means that the cable carries the device's own current, and the caller then leaves
// the share out. Two cables fed backwards end there too, since (2 - 1)² = 1; three give "2²" and
// 4.
Andel andel(Felstalle s, double parallella, char d)
{
    switch (s) {
    case Felstalle::Samsta_Punkten: return {"(1/2)²", 0.25};
    case Felstalle::Borjan_Bakatmatat:
        if (parallella - 1 == 1) return {};
        return {antal(parallella - 1, d) + "²", (parallella - 1) * (parallella - 1)};
    default: return {};
    }
}

// The fuse's Imax 0,1 s where the current reaches it.
std::optional<double> forbiTiondelen(const Villkorsfall& v, double strom)
{
    if (v.Skydd != Villkorsskydd::Individuell_Sakring && v.Skydd != Villkorsskydd::Gemensam_Sakring) return {};
    const std::optional<double> imax = Imax_01s_Sakring(v.Skyddsvarde);
    // Equality counts as reached, as in Sakringstid, so the wording changes at the same current as
    // the time curve does.
    if (!imax || strom < *imax) return {};
    return imax;
}

}  // namespace

Visat_Tal Fyra_Siffror(double v, char decimaltecken)
{
    // The power of ten of the first digit sets the decimals: 36,4217 has 1 and gets 3 - 1 = 2,
    // "36,42". Zero is taken apart because its logarithm is minus infinity. The clamp gives whole
    // numbers from 1000 up and at most 12 decimals for very small values.
    const double storlek = v == 0 ? 0 : std::floor(std::log10(std::fabs(v)));
    const int decimaler = static_cast<int>(std::clamp(3 - storlek, 0.0, 12.0));
    const double skala = std::pow(10.0, decimaler);
    const double avrundat = std::round(v * skala) / skala;
    return {utanNollor(Med_Decimaler(avrundat, decimaler, decimaltecken), decimaltecken), avrundat};
}

std::string Felstallets_Namn(Felstalle s, double parallella, char d)
{
    switch (s) {
    case Felstalle::Slutet: return "fel vid kabelns slut";
    case Felstalle::Samsta_Punkten:
        // With two cables N / (2(N - 1)) is 1, the far end itself, so no fraction is written;
        // three give 3 / 4, "0,75".
        if (parallella <= 2) return "fel vid kablarnas slut";
        return "fel på den sämsta punkten längs en kabel, " +
               Fyra_Siffror(parallella / (2 * (parallella - 1)), d).text + " av längden från början";
    case Felstalle::Slutet_Alla_Hela: return "fel vid kablarnas slut, alla säkringar hela";
    case Felstalle::Borjan_Bakatmatat: return "fel i början av en kabel, matat bakåt genom de andra";
    }
    return {};
}

std::vector<std::string> Felstromsrader(const Villkorsfall& v, const Utlosningsresultat& u, char d)
{
    std::vector<std::string> ut;
    ut.push_back("Z0 = " + spanningsfaktor(d) + " / Ik1 min = " + milliohm(u.Z0, d) + " mΩ, z = " +
                 Fyra_Siffror(u.Z_Per_Meter * 1000, d).text + " mΩ/m, z · L = " + milliohm(u.Z_Per_Meter * v.Langd, d) +
                 " mΩ, Ik1 vid slutet med alla kablar " + Hela(u.Ik1_Slut) + " A");
    for (const Felfall& f : u.Fel) {
        const Slinga s = slinga(v, u, f.Stalle, d);
        // The current is the one already in u, not one worked from the rounded loop. For "1 ·
        // 36,42 + 2 · 92,95" the loop is 222,32 mΩ, and 218,5 V over it gives about 983 A to
        // compare with.
        std::string rad = Felstallets_Namn(f.Stalle, v.Parallella, d) + ": I = " + spanningsfaktor(d) + " / (" +
                          s.symboler + ") = " + drivande(d) + " / (" + s.siffror + ") mΩ = " + Hela(f.I_Skydd) +
                          " A i skyddet";
        if (f.I_Kabel != f.I_Skydd) rad += ", " + Hela(f.I_Kabel) + " A i den felande kabeln";
        ut.push_back(rad);
    }
    return ut;
}

std::vector<std::string> Felenergirader(const Villkorsfall& v, const Utlosningsresultat& u,
                                        const Kortslutningsresultat& k, char d)
{
    std::vector<std::string> ut;
    for (std::size_t i = 0; i < u.Fel.size() && i < k.Fel.size(); ++i) {
        const Felfall& f = u.Fel[i];
        const Felenergi& e = k.Fel[i];
        std::string rad = Felstallets_Namn(f.Stalle, v.Parallella, d);
        double skydd = 0;
        // The maker's figure goes first because it replaces the time curve at every current; its
        // Tid is 0 and would make the product below 0.
        if (k.Tillverkarens) {
            skydd = e.E_Skydd;
            rad += ": skyddets I²t " + Med_Decimaler(skydd, 0, d) + " A²s";
        } else if (const std::optional<double> imax = forbiTiondelen(v, f.I_Skydd)) {
            // Past the 0,1 s point the let-through is that point's.
            skydd = *imax * *imax * 0.1;
            const std::string tiondel = Med_Decimaler(0.1, 1, d) + " s";
            rad += ": I²t = (Imax " + tiondel + ")² · " + tiondel + " = " + Med_Decimaler(*imax, 0, d) + "² · " +
                   tiondel + " = " + Med_Decimaler(skydd, 0, d) + " A²s";
        } else {
            // The product uses the rounded current and time, so it can differ slightly from k's
            // energy but agrees with the line: 1234² · 0,1 gives 152276.
            const Visat_Tal I = Fyra_Siffror(f.I_Skydd, d), t = Fyra_Siffror(e.Tid, d);
            skydd = I.varde * I.varde * t.varde;
            rad += ": I²t = " + I.text + "² · " + t.text + " s = " + Med_Decimaler(skydd, 0, d) + " A²s";
        }
        if (const Andel a = andel(f.Stalle, v.Parallella, d); !a.text.empty())
            rad += ", i kabeln · " + a.text + " = " + Med_Decimaler(skydd * a.kvadrat, 0, d) + " A²s";
        ut.push_back(rad);
    }
    return ut;
}

}  // namespace dim
