#include "bench/Golv.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

namespace {

std::uint64_t antal_pow = 0;

}  // namespace

// The linker sends every call of pow here (--wrap=pow) and __real_pow is the C library's.
extern "C" double __real_pow(double x, double y);
extern "C" double __wrap_pow(double x, double y)
{
    ++antal_pow;
    return __real_pow(x, y);
}

namespace dim::bench {
namespace {

// Coefficient pairs and areas of the size the tables hold, read through memory so that the
// compiler cannot fold them.
struct Term {
    double x, y;
};
std::array<Term, 8> termer = {{{12.9, 0.64}, {14.6, 0.55}, {10.4, 0.605}, {11.84, 0.628},
                               {13.28, 0.6564}, {0.00006, 2.14}, {17.8, 0.623}, {9.9, 0.64}}};
double area = 25.0;

double Termer_I(std::uint64_t n)
{
    double summa = 0;
    for (std::uint64_t i = 0; i < n; ++i) {
        const Term& t = termer[i % termer.size()];
        const float s = static_cast<float>(area);
        const float x = static_cast<float>(t.x);
        const float y = static_cast<float>(t.y);
        summa += static_cast<double>(x) * std::pow(static_cast<double>(s), static_cast<double>(y));
    }
    return summa;
}

}  // namespace

std::uint64_t Antal_Pow() { return antal_pow; }

double Golv_Termer(std::uint64_t n)
{
    benchmark::DoNotOptimize(termer);
    benchmark::DoNotOptimize(area);
    return Termer_I(n);
}


}  // namespace dim::bench
