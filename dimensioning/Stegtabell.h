#pragma once
// A step table: ordered thresholds, each with the value that applies on its side, and a
// last value for the rest. Every device step and fixed rating is one of these, so the
// numbers stand as data and the comparison is written once.

#include <cstddef>

namespace dim {

template <typename T>
struct Steg {
    double grans;
    T varde;
};

enum class Villkor {
    Under,  // the step applies while x < grans (ascending thresholds)
    Over,   // the step applies while x > grans (descending thresholds)
};

// The value of the first step whose condition holds for x, else sista. A float input
// widens to double exactly, so the comparison is the one on the input as given.
template <typename T, std::size_t N>
constexpr T Stegvarde(double x, const Steg<T> (&steg)[N], T sista, Villkor villkor = Villkor::Under)
{
    for (const Steg<T>& s : steg) {
        const bool galler = villkor == Villkor::Under ? x < s.grans : x > s.grans;
        if (galler) return s.varde;
    }
    return sista;
}

// An open range of accepted inputs: lag < x < hog.
constexpr bool Inom(double x, double lag, double hog) { return lag < x && x < hog; }

}  // namespace dim
