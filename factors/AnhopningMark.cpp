#include "factors/AnhopningMark.h"

#include "common/LasTal.h"
#include "factors/Gruppantal.h"
#include "records/Listindex.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace dim {
namespace {

// A count with no column of its own in its row; it takes the last column instead.
constexpr double Streck = 0;

// Rows by spacing option, columns n = 2, 3, 4, 5 and the last column, which holds every
// count above `over`. Counts 2 to `over` must match exactly.
struct Markrad {
    double celler[5];
    int over;
};

// Directly in ground, by MarkAvst: "Inget avstånd", "En kabeldiameter", "0,125 m avstånd",
// "0,250 m avstånd", "0,500 m avstånd".
constexpr Markrad Direkt[5] = {
    {{0.75, 0.65, 0.6, 0.55, 0.5}, 5},
    {{0.8, 0.7, 0.6, 0.55, 0.55}, 5},
    {{0.85, 0.75, 0.7, 0.65, 0.6}, 5},
    {{0.9, 0.8, 0.75, Streck, 0.7}, 4},
    {{0.9, 0.85, Streck, Streck, 0.8}, 3},
};

// Ducts in ground, by RorAvst: "Inget avstånd", "0,25 m avstånd", "0,50 m avstånd",
// "1,00 m avstånd".
constexpr Markrad Ror_Flerledare[4] = {
    {{0.85, 0.75, 0.7, 0.65, 0.6}, 5},
    {{0.9, 0.85, 0.8, 0.8, 0.8}, 5},
    {{0.95, 0.9, 0.85, 0.85, 0.8}, 5},
    {{0.95, 0.95, 0.9, Streck, 0.9}, 4},
};
constexpr Markrad Ror_Enledare[4] = {
    {{0.8, 0.7, 0.65, 0.6, 0.6}, 5},
    {{0.9, 0.8, 0.75, 0.7, 0.7}, 5},
    {{0.9, 0.85, 0.8, 0.8, 0.8}, 5},
    {{0.95, 0.9, 0.9, Streck, 0.9}, 4},
};

// The first selected option counts; a group with none selected counts as its first option.
template <std::size_t N>
std::size_t ValtAlternativ(const std::array<bool, N>& grupp)
{
    for (std::size_t i = 0; i < N; ++i)
        if (grupp[i]) return i;
    return 0;
}

double Faktor(const Markrad& rad, double n) { return Gruppfaktor(rad.celler, 2, rad.over, n); }

}  // namespace

void Korr_Anhopning_Mark(Berakningstillstand& t, const Indata& in)
{
    t.VFakt_Mark = t.VFakt_Direkt;
    const double n = Las_Tal(in.Markkab);
    if (n < 2) {
        t.AFakt_Mark = Varde(std::int16_t{1});
        return;
    }
    t.AFakt_Mark = Faktor(Direkt[ValtAlternativ(in.MarkAvst)], n);
}

void Korr_Anhopning_Markror(Berakningstillstand& t, const Indata& in)
{
    t.VFakt_Mark = t.VFakt_Ror;
    const double n = Las_Tal(in.Markror);
    if (n < 2) {
        t.AFakt_Markror = 1.0f;
        return;
    }
    const Markrad* tabell = in.Ledning == Ledningstyp::Flerledare ? Ror_Flerledare : Ror_Enledare;
    t.AFakt_Markror = static_cast<float>(Faktor(tabell[ValtAlternativ(in.RorAvst)], n));
}

}  // namespace dim
