/*
 * Finds a fuse's operating time by choosing the segment between its tabulated points that holds
 * the current and reading the time off that line. Sakringsgenomslapp turns the time into I²t.
 */
#include "conditions/Sakringskurva.h"

#include "conditions/Utlosning.h"

#include <cmath>
#include <vector>

namespace dim {
namespace {

constexpr double Tid_01s = 0.1;

struct Punkt {
    double I, t;
};

std::vector<Punkt> punkter(double ia5, double ia04, double imax)
{
    std::vector<Punkt> p = {{ia5, 5}};
    // Currents must rise strictly from point to point, or pALinjen would divide by ln 1 = 0 or get
    // a rising line.
    if (ia04 < imax) p.push_back({ia04, 0.4});
    p.push_back({imax, Tid_01s});
    return p;
}

double pALinjen(const Punkt& a, const Punkt& b, double strom)
{
    const double n = std::log(a.t / b.t) / std::log(b.I / a.I);
    return a.t * std::pow(strom / a.I, -n);
}

}  // namespace

std::optional<double> Sakringstid(double skyddsvarde, double strom)
{
    const std::optional<double> ia5 = Ia_Sakring(skyddsvarde, 5);
    const std::optional<double> ia04 = Ia_Sakring(skyddsvarde, 0.4);
    const std::optional<double> imax = Imax_01s_Sakring(skyddsvarde);
    if (!ia5 || !ia04 || !imax) return std::nullopt;
    // Time falls with the square of the current, so I² · t stays at Imax² · 0,1.
    if (strom >= *imax) return Tid_01s * (*imax / strom) * (*imax / strom);
    const std::vector<Punkt> p = punkter(*ia5, *ia04, *imax);
    // Stops at the last segment; below the first point i stays 0.
    std::size_t i = 0;
    while (i + 2 < p.size() && strom >= p[i + 1].I) ++i;
    return pALinjen(p[i], p[i + 1], strom);
}

std::optional<double> Sakringsgenomslapp(double skyddsvarde, double strom)
{
    const std::optional<double> t = Sakringstid(skyddsvarde, strom);
    if (!t) return std::nullopt;
    return strom * strom * *t;
}

}  // namespace dim
