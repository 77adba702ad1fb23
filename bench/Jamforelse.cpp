#include "bench/Jamforelse.h"

#include "bench/Golv.h"

namespace dim::bench {

void Mot_Golvet(benchmark::State& state, double fall_ns, std::uint64_t antal_pow)
{
    const double golv = Golv_ns(antal_pow);
    state.counters["pow"] = static_cast<double>(antal_pow);
    state.counters["golv_ns"] = golv;
    state.counters["golv_kvot"] = golv > 0 ? fall_ns / golv : 0;
}

void Mot_Berakningarna(benchmark::State& state, double andring_ns, int berakningar, double berakning_ns)
{
    state.counters["berakningar"] = berakningar;
    state.counters["berakning_ns"] = berakning_ns;
    state.counters["kvot"] = berakningar > 0 ? andring_ns / (berakningar * berakning_ns) : 0;
}

}  // namespace dim::bench
