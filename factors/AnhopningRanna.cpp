#include "factors/AnhopningRanna.h"

#include "common/LasTal.h"
#include "factors/Gruppantal.h"
#include "records/Listindex.h"

#include <cstdint>
#include <span>

namespace dim {
namespace {

// Multi-core cables, columns n = 1 to 8 and the last column. Touching rows match 1 to 8
// exactly; spaced rows only 1 to 5, so their cells for 6 to 8 equal the last column.
// Horizontal trays, rows "1", "2", ">2".
constexpr double Fler_Horisont_Taet[3][9] = {
    {1, 0.88, 0.82, 0.79, 0.79, 0.76, 0.76, 0.76, 0.73},
    {1, 0.87, 0.8, 0.77, 0.77, 0.73, 0.73, 0.73, 0.68},
    {1, 0.86, 0.79, 0.76, 0.76, 0.71, 0.71, 0.71, 0.66},
};
constexpr double Fler_Horisont_Gles[3][9] = {
    {1, 1, 0.98, 0.95, 0.95, 0.91, 0.91, 0.91, 0.91},
    {1, 0.99, 0.96, 0.92, 0.92, 0.87, 0.87, 0.87, 0.87},
    {1, 0.98, 0.95, 0.91, 0.91, 0.85, 0.85, 0.85, 0.85},
};
// Vertical trays, rows "1" and "2" or ">2".
constexpr double Fler_Vertikal_Taet[2][9] = {
    {1, 0.88, 0.82, 0.78, 0.78, 0.73, 0.73, 0.73, 0.72},
    {1, 0.88, 0.81, 0.76, 0.76, 0.71, 0.71, 0.71, 0.7},
};
constexpr double Fler_Vertikal_Gles[2][9] = {
    {1, 0.91, 0.89, 0.88, 0.88, 0.87, 0.87, 0.87, 0.87},
    {1, 0.91, 0.88, 0.87, 0.87, 0.85, 0.85, 0.85, 0.85},
};

// Single-core cables in three-phase circuits, columns n = 1, 2 and the last column. Vertical
// touching rows match only n = 1 exactly; every n above 1 takes the last column.
constexpr int En_Vertikal_Taet_Over = 1;

constexpr double En_Horisont_Taet[3][3] = {
    {0.98, 0.91, 0.87},
    {0.96, 0.87, 0.81},
    {0.95, 0.85, 0.78},
};
constexpr double En_Horisont_Gles[3][3] = {
    {1, 0.98, 0.96},
    {0.97, 0.93, 0.89},
    {0.96, 0.92, 0.86},
};
constexpr double En_Vertikal_Taet[2][3] = {
    {0.96, 0.86, 0.86},
    {0.95, 0.84, 0.84},
};
constexpr double En_Vertikal_Gles[2][3] = {
    {1, 0.91, 0.89},
    {1, 0.9, 0.86},
};

struct Rad {
    std::span<const double> celler;
    int over;
};

// The tray count is a list index: horizontal 0 "1", 1 "2", anything else ">2";
// vertical 0 "1", anything else the shared row of "2" and ">2".
int Vertikalrad(int antrann) { return antrann == 0 ? 0 : 1; }

Rad Flerledare(const Kabelfall& fall)
{
    if (fall.Rannlok == 0) {
        const int r = Antalsrad(fall.Antrann);
        return fall.Rannavst == 0 ? Rad{Fler_Horisont_Taet[r], Fler_Taet_Over}
                                  : Rad{Fler_Horisont_Gles[r], Fler_Gles_Over};
    }
    const int r = Vertikalrad(fall.Antrann);
    return fall.Rannavst == 0 ? Rad{Fler_Vertikal_Taet[r], Fler_Taet_Over} : Rad{Fler_Vertikal_Gles[r], Fler_Gles_Over};
}

Rad Enledare(const Kabelfall& fall)
{
    if (fall.Rannlok == 0) {
        const int r = Antalsrad(fall.Antrann);
        return fall.Rannavst == 0 ? Rad{En_Horisont_Taet[r], En_Over} : Rad{En_Horisont_Gles[r], En_Over};
    }
    const int r = Vertikalrad(fall.Antrann);
    return fall.Rannavst == 0 ? Rad{En_Vertikal_Taet[r], En_Vertikal_Taet_Over} : Rad{En_Vertikal_Gles[r], En_Over};
}

}  // namespace

void LFakt_Ranna(const Berakningstillstand& t, const Kabelfall& fall, Varde& RFakt)
{
    if (t.Isoleringstyp == Isoleringstyp::Mineral_105) {
        RFakt = Varde(std::int16_t{1});
        return;
    }
    const Rad rad = t.Ledningstyp == Ledningstyp::Flerledare ? Flerledare(fall) : Enledare(fall);
    RFakt = Cellfaktor(Gruppfaktor(rad.celler, 1, rad.over, Las_Tal(fall.Luftkab)));
}

}  // namespace dim
