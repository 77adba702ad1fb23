#include "network/Trefasfel.h"

#include "network/Natkonstanter.h"

#include <algorithm>
#include <cmath>

namespace dim {
namespace {

double drivandeSpanning() { return Spanningsfaktor_Max * Huvudspanning / std::sqrt(3.0); }

}  // namespace

double Matningsimpedans(double ik3Matning) { return drivandeSpanning() / ik3Matning; }

double Ik3_Max_Vid(double ik3Matning, double rc, double xc)
{
    // The supply's own figure, not its round trip through |Zs|: a breaking capacity equal
    // to it is met.
    if (rc == 0 && xc == 0) return ik3Matning;
    const double zs = Matningsimpedans(ik3Matning);
    const double resistiv = std::hypot(zs + rc, xc);
    const double reaktiv = std::hypot(rc, zs + xc);
    return drivandeSpanning() / std::min(resistiv, reaktiv);
}

}  // namespace dim
