/*
 * Picks the part factors that belong to the winning method, multiplies them as whole hundredths in
 * 64-bit integers and rounds once, at the end, to thousandths. The text and the number both take
 * this path, so they agree on ties; when the integer product cannot be formed, both fall back to
 * Tot_Faktor. The winner fields and factors in the state must therefore come from the same search.
 */
#include "dimensioning/Totalfaktor.h"

#include "common/Talformer.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace dim {
namespace {

// The product in units of 10^-(2·antal), or none when a factor is no whole number of
// hundredths or the product would not fit.
struct Produkt {
    std::int64_t varde = 1;
    int faktorer = 0;
};

std::optional<Produkt> multiplicera(const std::vector<Varde>& delar)
{
    Produkt p;
    for (const Varde& d : delar) {
        const std::optional<std::int64_t> h = Hundradelar(d);
        // Each factor adds two decimals to the scale, so the count must rise with every
        // multiplication.
        if (!h || __builtin_mul_overflow(p.varde, *h, &p.varde)) return std::nullopt;
        ++p.faktorer;
    }
    return p;
}

std::int64_t tiopotens(int n)
{
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// Thousandths, half away from zero.
std::int64_t avrundaTillTusendelar(const Produkt& p)
{
    const int decimaler = 2 * p.faktorer;
    const std::int64_t belopp = p.varde < 0 ? -p.varde : p.varde;
    // A single factor has only two decimals and is scaled up: 65 becomes 650. From two factors on
    // this multiplies by 1 and the division below takes over.
    std::int64_t t = belopp * tiopotens(decimaler < 3 ? 3 - decimaler : 0);
    if (decimaler > 3) {
        const std::int64_t d = tiopotens(decimaler - 3);
        // Four factors give eight decimals, so d is 100000 and a remainder from 50000 rounds up.
        t = belopp / d + (belopp % d >= d / 2 ? 1 : 0);
    }
    return p.varde < 0 ? -t : t;
}

std::string skrivTreDecimaler(std::int64_t tusendelar, char decimaltecken)
{
    const std::int64_t belopp = tusendelar < 0 ? -tusendelar : tusendelar;
    std::string del = std::to_string(belopp % 1000);
    // Restores leading zeros: 1048 leaves "48", which must become "048".
    del.insert(0, 3 - del.size(), '0');
    return (tusendelar < 0 ? "-" : "") + std::to_string(belopp / 1000) + decimaltecken + del;
}

}  // namespace

std::vector<Varde> Totalfaktorns_Delar(const Berakningstillstand& t)
{
    if (t.Vald_RorLuft > 0 || t.Vald_DirLuft > 0) return {t.Delfakt_Anh, t.TFakt_Luft};
    if (t.Vald_Mark2 > 0) return {Varde(t.AFakt_Markror), t.TFakt_Mark, t.VFakt_Ror, t.DFakt_Mark};
    if (t.Vald_Mark1 > 0) return {t.AFakt_Mark, t.TFakt_Mark, t.VFakt_Direkt, t.DFakt_Mark};
    return {t.Delfakt_Anh};
}

std::string Totalfaktor_Text(const Berakningstillstand& t, char decimaltecken)
{
    const std::optional<Produkt> p = multiplicera(Totalfaktorns_Delar(t));
    if (!p) return TreDecimaler(t.Tot_Faktor, decimaltecken);
    return skrivTreDecimaler(avrundaTillTusendelar(*p), decimaltecken);
}

double Totalfaktor_Tal(const Berakningstillstand& t)
{
    const std::optional<Produkt> p = multiplicera(Totalfaktorns_Delar(t));
    if (!p) return std::round(static_cast<double>(t.Tot_Faktor) * 1000) / 1000;
    return static_cast<double>(avrundaTillTusendelar(*p)) / 1000;
}

}  // namespace dim
