#!/usr/bin/env bash
# The cable-list mode on a long list shaped as an installation: a point of connection per
# 1000 rows, a board per 50 fed from it, the other rows fed from their board. Each row is
# sized twice (once alone for the tree, then on the figures carried down), and the tree of
# every row is held between the two readings. Prints the time, the rows per second and the
# peak resident memory (/usr/bin/time -v) for each length.
#   bench/natlista.sh [build folder, default build/bench] [lengths, default 100000 1000000]
set -euo pipefail
bygg=${1:-build/bench}
shift || true
langder=("$@")
[ ${#langder[@]} -gt 0 ] || langder=(100000 1000000)
program="$bygg/app/dimensionering"
[ -x "$program" ] || { echo "missing $program: build the bench preset first" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

printf '%10s %9s %10s %10s\n' rader s 'rader/s' 'RSS MB'
for n in "${langder[@]}"; do
  awk -v n="$n" -f "$(dirname "$0")/installation.awk" >"$tmp/lista.csv"
  /usr/bin/time -v -o "$tmp/tid" "$program" --lista "$tmp/lista.csv" --ut "$tmp/ut.csv" || true
  s=$(awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, d, ":"); t = 0; for (i = 1; i <= n; i++) t = t * 60 + d[i]; print t}' "$tmp/tid")
  kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$tmp/tid")
  [ "$(($(wc -l <"$tmp/ut.csv") - 1))" -eq "$n" ] || { echo "the output lacks rows" >&2; exit 1; }
  ! grep -q 'Matas från:' "$tmp/ut.csv" || { echo "a row was refused" >&2; exit 1; }
  awk -v n="$n" -v s="$s" -v kb="$kb" 'BEGIN {printf "%10d %9.2f %10.0f %10.1f\n", n, s, n / s, kb / 1024}'
done
