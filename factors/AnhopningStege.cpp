#include "factors/AnhopningStege.h"

#include "common/LasTal.h"
#include "factors/Gruppantal.h"
#include "records/Listindex.h"

#include <cstdint>
#include <span>

namespace dim {
namespace {

// Multi-core cables, columns n = 1 to 8 and the last column. Touching rows match 1 to 8
// exactly; spaced rows only 1 to 5, so their cells for 6 to 8 equal the last column.
// Rows by ladder count "1", "2", ">2".
constexpr double Fler_Taet[3][9] = {
    {1, 0.87, 0.82, 0.8, 0.8, 0.79, 0.79, 0.79, 0.78},
    {1, 0.86, 0.8, 0.78, 0.78, 0.76, 0.76, 0.76, 0.73},
    {1, 0.85, 0.79, 0.76, 0.76, 0.73, 0.73, 0.73, 0.7},
};
constexpr double Fler_Gles[3][9] = {
    {1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 0.99, 0.98, 0.97, 0.97, 0.96, 0.96, 0.96, 0.96},
    {1, 0.98, 0.97, 0.96, 0.96, 0.93, 0.93, 0.93, 0.93},
};

// Single-core cables in three-phase circuits, columns n = 1, 2 and the last column.
constexpr double En_Taet[3][3] = {
    {1, 0.97, 0.96},
    {0.98, 0.93, 0.89},
    {0.97, 0.9, 0.86},
};
constexpr double En_Gles[3][3] = {
    {1, 1, 1},
    {0.97, 0.95, 0.93},
    {0.96, 0.94, 0.9},
};

}  // namespace

void LFakt_stege(const Berakningstillstand& t, const Kabelfall& fall, Varde& SFakt)
{
    if (t.Isoleringstyp == Isoleringstyp::Mineral_105) {
        SFakt = Varde(std::int16_t{1});
        return;
    }
    const int r = Antalsrad(fall.Antsteg);
    const double n = Las_Tal(fall.Luftkab);
    double f;
    if (t.Ledningstyp == Ledningstyp::Flerledare)
        f = fall.Stegavst == 0 ? Gruppfaktor(Fler_Taet[r], 1, Fler_Taet_Over, n)
                               : Gruppfaktor(Fler_Gles[r], 1, Fler_Gles_Over, n);
    else
        f = Gruppfaktor(fall.Stegavst == 0 ? En_Taet[r] : En_Gles[r], 1, En_Over, n);
    SFakt = Cellfaktor(f);
}

}  // namespace dim
