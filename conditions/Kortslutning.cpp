/*
 * Compares the energy each fault puts into its cable with what the weaker of the phase and
 * protective conductors withstands. Kortslutning takes the faults and their currents from the
 * disconnection result, has felenergi work out one energy each, and lets the largest decide. The
 * disconnection must therefore be calculated first, and its own verdict is carried into this one.
 */
#include "conditions/Kortslutning.h"

#include "conditions/Jamforelse.h"
#include "conditions/Sakringskurva.h"

#include <algorithm>

namespace dim {
namespace {

// Breakers clear a fault at or above their instantaneous limit within this time.
constexpr double Brytartid = 0.1;

// Table 43A's PVC rows part at this area.
constexpr double PVC_Grans = 300;

bool arSakring(Villkorsskydd s)
{
    return s == Villkorsskydd::Individuell_Sakring || s == Villkorsskydd::Gemensam_Sakring;
}

// E_dev and the cable's share of it; none for a fuse above the table.
std::optional<Felenergi> felenergi(const Villkorsfall& v, const Felfall& f)
{
    Felenergi e;
    // A typed I²t holds for each fault alike and needs no fuse table, so a rating above the table
    // still gets an energy here.
    if (v.I2t) {
        e.E_Skydd = *v.I2t;
    } else if (arSakring(v.Skydd)) {
        const std::optional<double> t = Sakringstid(v.Skyddsvarde, f.I_Skydd);
        if (!t) return std::nullopt;
        e.Tid = *t;
        e.E_Skydd = f.I_Skydd * f.I_Skydd * e.Tid;
    } else {
        e.Tid = Brytartid;
        e.E_Skydd = f.I_Skydd * f.I_Skydd * e.Tid;
    }
    // The energy follows the square of the current: a cable carrying twice the device's current
    // takes four times E_dev.
    const double andel = f.I_Kabel / f.I_Skydd;
    e.Energi = e.E_Skydd * andel * andel;
    return e;
}

}  // namespace

std::optional<double> K_Varde(Villkorsisolering isolering, Ledarmetall metall, double area)
{
    const bool cu = metall == Ledarmetall::Cu;
    switch (isolering) {
    case Villkorsisolering::PVC:
        // An area of exactly 300 still takes the higher k.
        if (area <= PVC_Grans) return cu ? 115 : 76;
        return cu ? 103 : 68;
    case Villkorsisolering::PEX_EPR: return cu ? 143 : 94;
    case Villkorsisolering::Mineral_70: return cu ? std::optional<double>(115) : std::nullopt;
    case Villkorsisolering::Mineral_105: return cu ? std::optional<double>(135) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<Kortslutningsresultat> Kortslutning(const Villkorsfall& v, const Utlosningsresultat& u)
{
    const std::optional<double> kFas = K_Varde(v.Isolering, v.Fas, v.Area);
    const std::optional<double> kPE = K_Varde(v.Isolering, v.PE, v.Area_PE);
    if (!kFas || !kPE) return std::nullopt;
    Kortslutningsresultat r;
    r.k_Fas = *kFas;
    r.k_PE = *kPE;
    const double fas = r.k_Fas * r.k_Fas * v.Area * v.Area;
    const double pe = r.k_PE * r.k_PE * v.Area_PE * v.Area_PE;
    r.Tal = std::min(fas, pe);
    r.Tillverkarens = v.I2t.has_value();
    bool kand = true;
    for (const Felfall& f : u.Fel) {
        const std::optional<Felenergi> e = felenergi(v, f);
        kand = kand && e;
        // An unknown energy goes in as zeros to keep r.Fel in step with u.Fel by index; kand
        // remembers it, so the condition cannot be met on that zero.
        r.Fel.push_back(e.value_or(Felenergi{}));
    }
    // Strictly greater, so the first of several equal faults governs.
    for (std::size_t i = 1; i < r.Fel.size(); ++i)
        if (r.Fel[i].Energi > r.Fel[r.Styrande].Energi) r.Styrande = i;
    // Without faults Styrande points at nothing; Strom and Energi then stay 0.
    if (!u.Fel.empty()) {
        r.Strom = u.Fel[r.Styrande].I_Kabel;
        r.Energi = r.Fel[r.Styrande].Energi;
    }
    r.Uppfyllt = u.Uppfyllt && kand && Minst(r.Tal, r.Energi);
    return r;
}

}  // namespace dim
