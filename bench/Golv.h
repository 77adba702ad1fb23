#pragma once
// The floor of a calculation: the arithmetic that no implementation of it can avoid. Each
// power term x · S^y of the current formulas takes the area S and its coefficients x and y
// to 32 bits and evaluates one 64-bit pow; the floor of a calculation is as many of these as
// it evaluates pows, and nothing else.

#include <cstdint>

namespace dim::bench {

// How many pows the program has evaluated so far. The benchmark program is linked so that
// every call of pow passes through a counter, in the calculation and in the floor alike.
std::uint64_t Antal_Pow();

// The pows that f evaluates, counted over one run of it.
template <class F>
std::uint64_t Rakna_Pow(F&& f)
{
    const std::uint64_t fore = Antal_Pow();
    f();
    return Antal_Pow() - fore;
}

// n power terms, summed so that none can be left out.
double Golv_Termer(std::uint64_t n);

}  // namespace dim::bench
