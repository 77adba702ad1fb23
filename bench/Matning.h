#pragma once
// One way of timing for a case and for what it is compared with, so that their ratio
// compares like with like: the best of five runs of about 20 ms each.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace dim::bench {

// How many calls of f take about 20 ms.
template <class F>
std::uint64_t Varv_For(F& f)
{
    using Klocka = std::chrono::steady_clock;
    std::uint64_t varv = 1;
    for (;;) {
        const auto start = Klocka::now();
        for (std::uint64_t v = 0; v < varv; ++v) f();
        if (Klocka::now() - start > std::chrono::milliseconds(20)) return varv;
        varv *= 2;
    }
}

template <class F>
double Ns_Per_Anrop(F& f, std::uint64_t varv)
{
    using Klocka = std::chrono::steady_clock;
    const auto start = Klocka::now();
    for (std::uint64_t v = 0; v < varv; ++v) f();
    const std::chrono::duration<double, std::nano> tid = Klocka::now() - start;
    return tid.count() / static_cast<double>(varv);
}

template <class F>
double Basta_ns(F&& f)
{
    const std::uint64_t varv = Varv_For(f);
    double basta = 1e300;
    for (int k = 0; k < 5; ++k) basta = std::min(basta, Ns_Per_Anrop(f, varv));
    return basta;
}

// Two things timed in turn, seven runs each, so that a change of the machine's speed during
// the measurement (another program, the clock frequency) falls on both alike.
struct Par_ns {
    double a, b;
};
template <class F, class G>
Par_ns Basta_Vaxelvis_ns(F&& f, G&& g)
{
    const std::uint64_t varv_f = Varv_For(f), varv_g = Varv_For(g);
    Par_ns basta{1e300, 1e300};
    for (int k = 0; k < 7; ++k) {
        basta.a = std::min(basta.a, Ns_Per_Anrop(f, varv_f));
        basta.b = std::min(basta.b, Ns_Per_Anrop(g, varv_g));
    }
    return basta;
}

}  // namespace dim::bench
