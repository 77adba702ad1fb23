#include "factors/AnhopningMark.h"

#include "common/LasTal.h"
#include "factors/Gruppantal.h"
#include "records/Listindex.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace dim {
namespace {

// Rows by spacing option. Up to six circuits the tables are those of the 1999 edition; the
// 2009 edition extends them to twenty with lower factors, and no edition gives the factor
// of six circuits to more.

// Directly in ground, by MarkAvst: "Inget avstånd", "En kabeldiameter", "0,125 m avstånd",
// "0,250 m avstånd", "0,500 m avstånd".
constexpr std::array<int, 11> Direkt_Antal = {2, 3, 4, 5, 6, 7, 8, 9, 12, 16, 20};
constexpr std::array<double, 11> Direkt[5] = {
    {0.75, 0.65, 0.6, 0.55, 0.5, 0.45, 0.43, 0.41, 0.36, 0.32, 0.29},
    {0.8, 0.7, 0.6, 0.55, 0.55, 0.51, 0.48, 0.46, 0.42, 0.38, 0.35},
    {0.85, 0.75, 0.7, 0.65, 0.6, 0.59, 0.57, 0.55, 0.51, 0.47, 0.44},
    {0.9, 0.8, 0.75, 0.7, 0.7, 0.67, 0.65, 0.63, 0.59, 0.56, 0.53},
    {0.9, 0.85, 0.8, 0.8, 0.8, 0.76, 0.75, 0.74, 0.71, 0.68, 0.66},
};

// Ducts in ground, by RorAvst: "Inget avstånd", "0,25 m avstånd", "0,50 m avstånd",
// "1,00 m avstånd"; every count from 2 to 20 has its column.
constexpr std::array<int, 19> Ror_Antal = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
constexpr std::array<double, 19> Ror_Flerledare[4] = {
    {0.85, 0.75, 0.7, 0.65, 0.6, 0.57, 0.54, 0.52, 0.49, 0.47, 0.45, 0.44, 0.42, 0.41, 0.39, 0.38, 0.37, 0.35, 0.34},
    {0.9, 0.85, 0.8, 0.8, 0.8, 0.76, 0.74, 0.73, 0.72, 0.7, 0.69, 0.68, 0.68, 0.67, 0.66, 0.65, 0.65, 0.64, 0.63},
    {0.95, 0.9, 0.85, 0.85, 0.8, 0.8, 0.78, 0.77, 0.76, 0.75, 0.74, 0.73, 0.72, 0.72, 0.71, 0.7, 0.7, 0.69, 0.68},
    {0.95, 0.95, 0.9, 0.9, 0.9, 0.88, 0.88, 0.87, 0.86, 0.86, 0.85, 0.85, 0.84, 0.84, 0.83, 0.83, 0.83, 0.82, 0.82},
};
constexpr std::array<double, 19> Ror_Enledare[4] = {
    {0.8, 0.7, 0.65, 0.6, 0.6, 0.53, 0.5, 0.47, 0.45, 0.43, 0.41, 0.39, 0.37, 0.35, 0.34, 0.33, 0.31, 0.3, 0.29},
    {0.9, 0.8, 0.75, 0.7, 0.7, 0.66, 0.63, 0.61, 0.59, 0.57, 0.56, 0.54, 0.53, 0.52, 0.51, 0.5, 0.49, 0.48, 0.47},
    {0.9, 0.85, 0.8, 0.8, 0.8, 0.76, 0.74, 0.73, 0.72, 0.7, 0.69, 0.68, 0.68, 0.67, 0.66, 0.65, 0.65, 0.64, 0.63},
    {0.95, 0.9, 0.9, 0.9, 0.9, 0.87, 0.87, 0.86, 0.85, 0.85, 0.84, 0.84, 0.83, 0.83, 0.83, 0.82, 0.82, 0.82, 0.81},
};

// A spacing selects its row; with none selected, or an index past the rows, the first row
// counts.
template <class Rader>
const auto& Rad_For(const Rader& rader, int valt)
{
    return rader[valt >= 0 && static_cast<std::size_t>(valt) < std::size(rader) ? static_cast<std::size_t>(valt) : 0];
}

}  // namespace

void Korr_Anhopning_Mark(Berakningstillstand& t, const Kabelfall& fall)
{
    t.VFakt_Mark = t.VFakt_Direkt;
    const double n = Las_Tal(fall.Markkab);
    if (n < 2) {
        t.AFakt_Mark = Varde(std::int16_t{1});
        return;
    }
    t.AFakt_Mark = Kolumnfaktor(Direkt_Antal, Rad_For(Direkt, fall.MarkAvst), n);
}

void Korr_Anhopning_Markror(Berakningstillstand& t, const Kabelfall& fall)
{
    t.VFakt_Mark = t.VFakt_Ror;
    const double n = Las_Tal(fall.Markror);
    if (n < 2) {
        t.AFakt_Markror = 1.0f;
        return;
    }
    const auto& tabell = fall.Ledning == Ledningstyp::Flerledare ? Ror_Flerledare : Ror_Enledare;
    t.AFakt_Markror = static_cast<float>(Kolumnfaktor(Ror_Antal, Rad_For(tabell, fall.RorAvst), n));
}

}  // namespace dim
