// The calculation: the lowest-current search on the start-up case and on the heavy case,
// the area search on page 1 over the whole range, and the floor of each.
#include "bench/Fall.h"
#include "bench/Golv.h"
#include "bench/Jamforelse.h"
#include "dimensioning/Berakna.h"
#include "dimensioning/LagstaStrom.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace dim::bench {
namespace {

using Fallfabrik = std::unique_ptr<NyOverlast> (*)();

// One calculation over the inputs that the window model holds, on copies of its state.
struct Berakning {
    explicit Berakning(const NyOverlast& f) : in(f.Las_Kabelfall()), t(f.T) {}
    Kabelfall in;
    Berakningstillstand t;
    Resultat r;
};

template <class F>
void Mat_Mot_Golvet(benchmark::State& state, F kor)
{
    for (auto _ : state) kor();
    Mot_Golvet(state, kor);
}

void Lagsta_Strom_Bench(benchmark::State& state, Fallfabrik fall)
{
    Berakning b(*fall());
    Mat_Mot_Golvet(state, [&] { benchmark::DoNotOptimize(Lagsta_Strom(b.t, b.in, b.r)); });
}

void Berakna_Bench(benchmark::State& state, Fallfabrik fall)
{
    Berakning b(*fall());
    Mat_Mot_Golvet(state, [&] { benchmark::DoNotOptimize(Berakna(b.t, b.in, b.r, ',')); });
}

// The same through the window model: its controls read into the inputs, the results
// written back into its controls.
void Modellens_Berakna_Bench(benchmark::State& state, Fallfabrik fall)
{
    const std::unique_ptr<NyOverlast> f = fall();
    Mat_Mot_Golvet(state, [&] { f->Berakna(); });
}

// The floor alone, as many power terms as the case evaluates.
void Golv_Bench(benchmark::State& state, Fallfabrik fall, bool sida_berakna)
{
    Berakning b(*fall());
    const std::uint64_t n = Rakna_Pow([&] {
        if (sida_berakna)
            Berakna(b.t, b.in, b.r, ',');
        else
            Lagsta_Strom(b.t, b.in, b.r);
    });
    for (auto _ : state) benchmark::DoNotOptimize(Golv_Termer(n));
    state.counters["pow"] = static_cast<double>(n);
}

BENCHMARK_CAPTURE(Lagsta_Strom_Bench, Startfallet, Startfallet);
BENCHMARK_CAPTURE(Golv_Bench, Lagsta_Strom_Startfallet, Startfallet, false);
BENCHMARK_CAPTURE(Lagsta_Strom_Bench, Tungt_Fall, Tungt_Fall);
BENCHMARK_CAPTURE(Golv_Bench, Lagsta_Strom_Tungt_Fall, Tungt_Fall, false);
BENCHMARK_CAPTURE(Berakna_Bench, Tungt_Fall_Sida1, Tungt_Fall_Sida1);
BENCHMARK_CAPTURE(Modellens_Berakna_Bench, Tungt_Fall_Sida1, Tungt_Fall_Sida1);
BENCHMARK_CAPTURE(Golv_Bench, Berakna_Tungt_Fall_Sida1, Tungt_Fall_Sida1, true);
BENCHMARK_CAPTURE(Modellens_Berakna_Bench, Startfallet, Startfallet);

}  // namespace
}  // namespace dim::bench
