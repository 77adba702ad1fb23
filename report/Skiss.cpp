/*
 * Draws the circuit in two steps. valjFall turns the number of cables and the device type into a
 * symbol, a text and its place; Rita_Skiss then draws that on the surface without further
 * decisions about the device. The busbar and the cable line are the same in every sketch.
 */
#include "report/Skiss.h"

#include "common/Talformer.h"
#include "report/Kabelbeteckning.h"
#include "report/Rapportform.h"
#include "records/Listindex.h"
#include "report/Rityta.h"

#include <optional>
#include <string>

namespace dim {
namespace {

struct Skissfall {
    bool sakring;       // a fuse; else a circuit-breaker
    bool parallellbar;  // the bar that joins the parallel cables
    int vardeX;
    std::string varde;
};

// A P of 1 or less counts as one cable. One cable always gets a sketch, since S is below, equal to
// or above Dvargbrytare; only several cables can reach nullopt.
std::optional<Skissfall> valjFall(const Utfall& u, double P, int S)
{
    const std::string skydd = SignedText(Varde(u.T.Skydd_Varde));
    const bool en = P <= 1;
    if (en && S < Skyddstyp::Dvargbrytare) return Skissfall{true, false, 500, skydd + " A"};
    if (!en && S == Skyddstyp::Individuell_Sakring) return Skissfall{true, false, 400, skydd + " A/kabel"};
    if (S == Skyddstyp::Gemensam_Sakring) return Skissfall{true, true, 400, skydd + " A"};
    if (S == Skyddstyp::Dvargbrytare) return Skissfall{false, !en, 500, skydd + " A"};
    // The only case that does not show Skydd_Varde: three cables of 150 A give 3 * 150 = 450.
    if (S > Skyddstyp::Dvargbrytare) {
        // An adjustable breaker is set to the current value of all the cables together.
        const std::string varde = SignedText(Varde(en ? u.Strom() : P * u.Strom()));
        return Skissfall{false, !en, 500, varde + " A"};
    }
    return std::nullopt;
}

}  // namespace

void Rita_Skiss(const Utfall& u, const Kabelbeteckning& k, Rityta& yta, const Rapportform& form)
{
    const std::optional<Skissfall> fall = valjFall(u, k.P, u.fall.InmatnBox);
    if (!fall) return;
    // Only x is moved: (100, 200) becomes (600, 200) in the window and stays as it is on the page.
    const auto p = [&form](int x, int y) { return Punkt{x + form.marginal, y}; };
    const auto parallellbar = [&] { yta.Linje(p(1400, 200), p(1400, 600)); };

    yta.Linje(p(100, 200), p(100, 600));
    yta.Linje(p(100, 400), p(5000, 400));
    if (fall->sakring) {
        yta.Rektangel(p(500, 300), p(1000, 500));
        if (fall->parallellbar) parallellbar();
    } else {
        if (fall->parallellbar) parallellbar();
        // A cross centred on the cable line at (700, 400).
        yta.Linje(p(600, 300), p(800, 500));
        yta.Linje(p(600, 500), p(800, 300));
    }
    yta.Satt_Position(p(fall->vardeX, form.vardeY));
    yta.Skriv_Rad(fall->varde);
    // Without an area there is no designation to write, but the device and its value are already
    // drawn.
    if (k.ingen_area) return;
    yta.Satt_Position(p(1500, form.beteckningY));
    yta.Skriv_Rad(k.P <= 1 ? k.beteckning : k.paralleltext);
}

}  // namespace dim
