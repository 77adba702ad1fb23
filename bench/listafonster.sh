#!/usr/bin/env bash
# The window on long lists beside the list mode, in one run on the same file: the example's
# rows repeated to each length; the list mode sizes it with --ut, the window opens it until
# idle, takes one key in the area box, and moves, removes and restores the middle row.
# Prints the list mode's time and peak memory, the window's figures and its peak memory.
#   bench/listafonster.sh [build folder, default build/bench] [lengths, default 10000 100000]
set -euo pipefail
bygg=${1:-build/bench}
shift || true
langder=("$@")
[ ${#langder[@]} -gt 0 ] || langder=(10000 100000)
program="$bygg/app/dimensionering"
fonster="$bygg/bench/dim_listafonster"
for p in "$program" "$fonster"; do
  [ -x "$p" ] || { echo "missing $p: build the bench preset first" >&2; exit 1; }
done
exempel="$(dirname "$0")/../examples/kabellista.csv"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

sekunder() { awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, d, ":"); t = 0; for (i = 1; i <= n; i++) t = t * 60 + d[i]; print t}' "$1"; }
megabyte() { awk -F': ' '/Maximum resident set size/ {printf "%.1f", $2 / 1024}' "$1"; }

for n in "${langder[@]}"; do
  awk -v n="$n" 'NR == 1 {print; next} {r[++k] = $0} END {for (i = 0; i < n; i++) print r[i % k + 1]}' \
    "$exempel" >"$tmp/lista.csv"
  /usr/bin/time -v -o "$tmp/lista.tid" "$program" --lista "$tmp/lista.csv" --ut "$tmp/ut.csv"
  echo "== $n rows"
  echo "--lista --ut: $(sekunder "$tmp/lista.tid") s, $(megabyte "$tmp/lista.tid") MB"
  /usr/bin/time -v -o "$tmp/fonster.tid" "$fonster" "$tmp/lista.csv"
  echo "window: whole run $(sekunder "$tmp/fonster.tid") s, peak $(megabyte "$tmp/fonster.tid") MB"
done
