#pragma once
// The counters that set a case beside what it is measured against.

#include <benchmark/benchmark.h>

#include <functional>

namespace dim::bench {

// The case against its floor: "pow" the pows of one run, "fall_ns" and "golv_ns" their
// times, "golv_kvot" the case's time over the floor's.
void Mot_Golvet(benchmark::State& state, const std::function<void()>& fall);

// An input change against the calculations it runs: "berakningar" how many, "andring_ns" and
// "berakning_ns" the change and one calculation alone, "kvot" the change's time over theirs.
void Mot_Berakningarna(benchmark::State& state, const std::function<void()>& andring, int berakningar,
                       const std::function<void()>& berakning);

}  // namespace dim::bench
