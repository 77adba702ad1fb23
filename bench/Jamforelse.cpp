/*
 * Times a case in alternation with its yardstick and stores both times and their ratio as
 * benchmark counters.
 */
#include "bench/Jamforelse.h"

#include "bench/Golv.h"
#include "bench/Matning.h"

#include <cstdint>

namespace dim::bench {

void Mot_Golvet(benchmark::State& state, const std::function<void()>& fall)
{
    // Counted before timing, because the floor must evaluate as many pows as one run of the case.
    const std::uint64_t n = Rakna_Pow(fall);
    const Par_ns tid = Basta_Vaxelvis_ns(fall, [n] { benchmark::DoNotOptimize(Golv_Termer(n)); });
    state.counters["pow"] = static_cast<double>(n);
    state.counters["fall_ns"] = tid.a;
    state.counters["golv_ns"] = tid.b;
    state.counters["golv_kvot"] = n > 0 ? tid.a / tid.b : 0;
}

void Mot_Berakningarna(benchmark::State& state, const std::function<void()>& andring, int berakningar,
                       const std::function<void()>& berakning)
{
    const Par_ns tid = Basta_Vaxelvis_ns(andring, berakning);
    state.counters["berakningar"] = berakningar;
    state.counters["andring_ns"] = tid.a;
    state.counters["berakning_ns"] = tid.b;
    // A change of 900 ns that runs 3 calculations of 200 ns gives 900 / 600 = 1.5; without
    // calculations it is 0.
    state.counters["kvot"] = berakningar > 0 ? tid.a / (berakningar * tid.b) : 0;
}

}  // namespace dim::bench
