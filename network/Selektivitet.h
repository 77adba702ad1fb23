#pragma once
// Selectivity of a row's device with the device of the row that feeds it, from the
// standards' limits alone (a maker's selectivity tables can give higher limits):
//   gG under gG: selective when In(feeder) ≥ 1,6 · In(row) (IEC 60269-1);
//   every other pair: not selective unless I_f(row) < I_nf(feeder) in the overload range;
//   then selective when Ik3 max at the row's start lies below the feeder's I_m,min, and
//   otherwise (also when Ik3 max is not known) selective up to I_m,min in whole A.
// Fuses on each of N parallel cables count as one fuse of N times the rating, on either side.

#include "network/Skyddsgranser.h"

#include <optional>
#include <string>

namespace dim {

enum class Selektivitetsgrad { Selektivt, Ej_Selektivt, Selektivt_Upp_Till, Ej_Bedomd };

// The ratio of two gG fuses in series that IEC 60269-1 holds selective.
inline constexpr double Sakringskvot = 1.6;

struct Selektivitetsresultat {
    Selektivitetsgrad Grad = Selektivitetsgrad::Ej_Bedomd;
    double Upp_Till = 0;  // X of "Selektivt upp till X A": I_m,min of the feeder, whole A
    Skyddsgranser Matare, Rad;
};

// Ej_Bedomd without a device value on either side, and where the pair is not gG under gG
// and the feeder's lowest instantaneous current is not known (a fuse below the table, an
// MCCB without Ii).
Selektivitetsresultat Selektivitet(const Skyddsdata& matare, const Skyddsdata& rad, std::optional<double> ik3Borjan);

// "Selektivt", "Ej selektivt", "Selektivt upp till 1000 A"; empty where not judged.
std::string Selektivitetstext(const Selektivitetsresultat& r);

}  // namespace dim
