#pragma once
// One way of timing for a case and for what it is compared with, so that their ratio
// compares like with like: the best of five runs of about 20 ms each.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace dim::bench {

template <class F>
double Basta_ns(F&& f)
{
    using Klocka = std::chrono::steady_clock;
    std::uint64_t varv = 1;
    for (;;) {
        const auto start = Klocka::now();
        for (std::uint64_t v = 0; v < varv; ++v) f();
        if (Klocka::now() - start > std::chrono::milliseconds(20)) break;
        varv *= 2;
    }
    double basta = 1e300;
    for (int k = 0; k < 5; ++k) {
        const auto start = Klocka::now();
        for (std::uint64_t v = 0; v < varv; ++v) f();
        const std::chrono::duration<double, std::nano> tid = Klocka::now() - start;
        basta = std::min(basta, tid.count() / static_cast<double>(varv));
    }
    return basta;
}

}  // namespace dim::bench
