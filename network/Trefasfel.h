#pragma once
// The largest three-phase fault current at a point below a supply whose Ik3 max is known.
// The cables' sum is Zc = Rc + jXc; the supply has |Zs| = c_max · U / (√3 · Ik3 max) at an
// angle nobody gives. |Zs·e^jθ + Zc|² = |Zs|² + |Zc|² + 2|Zs|(Rc cos θ + Xc sin θ), and
// Rc cos θ + Xc sin θ is smallest at an end of 0°–90°, so the largest current for any angle
// is the larger of a purely resistive and a purely reactive supply:
//   Ik3 = c_max · U / (√3 · min(|Zs + Zc|, |j·Zs + Zc|)).
// Adding magnitudes instead would give a smaller current: on the unsafe side.

namespace dim {

// |Zs| of a supply, Ω.
double Matningsimpedans(double ik3Matning);

// Ik3 max in A with Rc and Xc in Ω; at Zc = 0 it is the supply's own figure exactly.
double Ik3_Max_Vid(double ik3Matning, double rc, double xc);

}  // namespace dim
