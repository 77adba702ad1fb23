#!/usr/bin/env bash
# Builds the optimised program and the benchmarks, and runs them: the calculation, the window
# model and the Qt window offscreen (Google Benchmark, with each ratio as a counter), then the
# cable-list mode on long lists, and the start-up of the program against an empty Qt window,
# alternately, under a private X server.
# Arguments are handed to the benchmark program, as --benchmark_filter=Berakna.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset bench >/dev/null
cmake --build --preset bench

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -m 700 "$tmp/xdg"
export XDG_RUNTIME_DIR="$tmp/xdg"

echo "=== Calculation, window model and Qt window"
build/bench/bench/dim_bench --benchmark_counters_tabular=true "$@"
echo "=== Cable list: 10^4, 10^5 and 10^6 rows"
bench/lista.sh build/bench
echo "=== Installation tree: 10^5 and 10^6 rows"
bench/nat.sh build/bench
echo "=== Cable list as an installation: 10^5 and 10^6 rows"
bench/natlista.sh build/bench
echo "=== Cable list: README's example installation repeated, 10^5 and 10^6 rows"
bench/anlaggningslista.sh build/bench
echo "=== The window on a list as an installation: 10^5 rows, edits of fed rows"
bench/natfonster.sh build/bench
echo "=== Start-up"
xvfb-run -a -s "-screen 0 1280x1024x24" bench/start.sh build/bench 10
