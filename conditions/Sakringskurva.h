#pragma once
// The operating time of a gG fuse read off straight lines in log-log through points of its
// rating (IEC 60269-2): (Ia 5 s, 5 s); (Ia 0,4 s, 0,4 s) where that current lies below the
// 0,1 s point; (Imax 0,1 s, 0,1 s). From one point (I1, t1) to the next (I2, t2):
//   t(I) = t1 · (I / I1)^−n,  n = ln(t1 / t2) / ln(I2 / I1).
// A fuse's highest time–current curve is convex in log-log (steep near its smallest melting
// current, near −2 where its I²t is constant), so lines through points on or above it lie
// above it: the time, and the energy I² · t, err on the long side. At and above the 0,1 s
// point the let-through no longer grows: Imax 0,1 s² · 0,1 s.

#include <optional>

namespace dim {

// t(I) in s; none for a rating above the table. Below Ia 5 s the first line goes on.
std::optional<double> Sakringstid(double skyddsvarde, double strom);

// The I²t let through at the current, I² · t(I), and Imax 0,1 s² · 0,1 s from that point on.
std::optional<double> Sakringsgenomslapp(double skyddsvarde, double strom);

}  // namespace dim
