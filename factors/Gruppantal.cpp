#include "factors/Gruppantal.h"

#include <cmath>
#include <cstdint>

namespace dim {

std::optional<double> Gruppcell(std::span<const double> rad, int forsta, int over, double n)
{
    // A whole count forsta..over is its own column.
    if (n >= forsta && n <= over && n == std::floor(n)) return rad[static_cast<std::size_t>(n - forsta)];
    if (n > over) return rad.back();
    return std::nullopt;
}

double Gruppfaktor(std::span<const double> rad, int forsta, int over, double n)
{
    if (auto cell = Gruppcell(rad, forsta, over, n)) return *cell;
    // n is not above `over` here, so its ceiling is a count with a column of its own; below
    // the first column it takes the first.
    const double hel = n > forsta ? std::ceil(n) : forsta;
    return Gruppcell(rad, forsta, over, hel).value_or(rad.front());
}

double Kolumnfaktor(std::span<const int> antal, std::span<const double> rad, double n)
{
    for (std::size_t i = 0; i < antal.size(); ++i)
        if (n <= antal[i]) return rad[i];
    return rad.back();
}

Varde Cellfaktor(double cell)
{
    if (cell == 1.0) return Varde(std::int16_t{1});
    return Varde(cell);
}

int Antalsrad(int listindex)
{
    return listindex == 0 ? 0 : listindex == 1 ? 1 : 2;
}

}  // namespace dim
