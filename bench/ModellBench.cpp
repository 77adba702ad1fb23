// An input change on the window model with its nested chain: text typed into Paraledn is
// copied into the three grouping counts, each copy recalculating, and recalculates itself.
#include "bench/Fall.h"
#include "bench/Jamforelse.h"
#include "dimensioning/Berakna.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace dim::bench {
namespace {

using Fallfabrik = std::unique_ptr<NyOverlast> (*)();

void Paraledn_Bench(benchmark::State& state, Fallfabrik fall)
{
    const std::unique_ptr<NyOverlast> f = fall();
    const char* texter[] = {"2", "3"};
    int val = 0;
    const auto skriv = [&] {
        val ^= 1;
        f->Paraledn.setText(texter[val]);
    };
    for (auto _ : state) skriv();

    const int fore = f->Antal_Berakningar();
    skriv();
    const int berakningar = f->Antal_Berakningar() - fore;
    // One calculation alone over the inputs that the change leaves.
    const Kabelfall in = f->Las_Kabelfall();
    Berakningstillstand t = f->T;
    Resultat r;
    Mot_Berakningarna(state, skriv, berakningar, [&] { benchmark::DoNotOptimize(Berakna(t, in, r, ',')); });
}

BENCHMARK_CAPTURE(Paraledn_Bench, Startfallet, Startfallet);
BENCHMARK_CAPTURE(Paraledn_Bench, Tungt_Fall, Tungt_Fall);

}  // namespace
}  // namespace dim::bench
