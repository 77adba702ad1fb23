#include "factors/AnhopningLuft.h"

#include "common/LasTal.h"
#include "records/Listindex.h"

#include <cstdint>

namespace dim {
namespace {

struct Luftfaktorer {
    double luft, vagg, tak;
};

// Counts 2 to 8 have a row of their own; they must match exactly.
constexpr Luftfaktorer Exakt[7] = {
    {0.8, 0.85, 0.81},   // 2
    {0.7, 0.79, 0.72},   // 3
    {0.65, 0.75, 0.68},  // 4
    {0.6, 0.73, 0.66},   // 5
    {0.57, 0.72, 0.64},  // 6
    {0.54, 0.72, 0.63},  // 7
    {0.52, 0.71, 0.62},  // 8
};

// Counts above 8 fall in bands, the largest first.
struct Band {
    double over;
    Luftfaktorer f;
};
constexpr Band Band_Over8[4] = {
    {19, {0.38, 0.7, 0.61}},
    {15, {0.41, 0.7, 0.61}},
    {11, {0.45, 0.7, 0.61}},
    {8, {0.5, 0.7, 0.61}},
};

void Satt(Berakningstillstand& t, const Luftfaktorer& f)
{
    t.AFakt_Luft = f.luft;
    t.AFakt_Vagg = f.vagg;
    t.AFakt_Tak = f.tak;
}

}  // namespace

void Korr_Anhopning_Luft(Berakningstillstand& t, const Kabelfall& fall)
{
    const Varde ett(std::int16_t{1});
    if (t.Isoleringstyp == Isoleringstyp::Mineral_105) {
        t.AFakt_Luft = t.AFakt_Vagg = t.AFakt_Tak = ett;
        return;
    }
    const double n = Las_Tal(fall.Luftkab);
    for (const Band& b : Band_Over8)
        if (n > b.over) return Satt(t, b.f);
    for (int k = 2; k <= 8; ++k)
        if (n == k) return Satt(t, Exakt[k - 2]);
    // One cable, and every count without a row (0, negative, a fraction below 8): only the
    // wooden ceiling reduces it.
    t.AFakt_Luft = ett;
    t.AFakt_Vagg = ett;
    t.AFakt_Tak = 0.95;
}

}  // namespace dim
