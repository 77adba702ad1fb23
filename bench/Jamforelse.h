#pragma once
// The counters that set a case beside what it is measured against.

#include <benchmark/benchmark.h>

#include <cstdint>

namespace dim::bench {

// The case's time against its floor: "pow" the pows of one run, "golv_ns" the floor's time,
// "golv_kvot" the case's time over the floor's.
void Mot_Golvet(benchmark::State& state, double fall_ns, std::uint64_t antal_pow);

// An input change against the calculations it runs: "berakningar" how many, "berakning_ns"
// one alone, "kvot" the change's time over theirs.
void Mot_Berakningarna(benchmark::State& state, double andring_ns, int berakningar, double berakning_ns);

}  // namespace dim::bench
