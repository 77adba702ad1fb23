#!/usr/bin/env bash
# The cable-list mode on README's example installation repeated to each length: each copy's
# Beteckning and Matas från get the copy's number, so that every copy is a tree of its own
# and no name is doubled. Sized with --ut into a file, one run each, best of three for the
# shorter ones. Prints the time, the rows per second and the peak resident memory
# (/usr/bin/time -v) for each length.
#   bench/anlaggningslista.sh [build folder, default build/bench] [lengths, default 100000 1000000]
set -euo pipefail
bygg=${1:-build/bench}
shift || true
langder=("$@")
[ ${#langder[@]} -gt 0 ] || langder=(100000 1000000)
program="$bygg/app/dimensionering"
[ -x "$program" ] || { echo "missing $program: build the bench preset first" >&2; exit 1; }
exempel="$(dirname "$0")/../examples/anlaggning.csv"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
rader=$(($(wc -l <"$exempel") - 1))

printf '%10s %9s %10s %10s\n' rader s 'rader/s' 'RSS MB'
for n in "${langder[@]}"; do
  awk -F';' -v OFS=';' -v n="$n" 'NR == 1 {print; next} {r[++k] = $0}
    END {
      for (i = 0; i < n; i++) {
        $0 = r[i % k + 1]; kopia = int(i / k)
        $1 = $1 "-" kopia
        if ($2 != "") $2 = $2 "-" kopia
        print
      }
    }' "$exempel" >"$tmp/lista.csv"
  varv=3
  if [ "$n" -ge 1000000 ]; then varv=1; fi
  bast=""
  for ((i = 0; i < varv; i++)); do
    /usr/bin/time -v -o "$tmp/tid" "$program" --lista "$tmp/lista.csv" --ut "$tmp/ut.csv" || true
    s=$(awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, d, ":"); t = 0; for (i = 1; i <= n; i++) t = t * 60 + d[i]; print t}' "$tmp/tid")
    kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$tmp/tid")
    if [ -z "$bast" ] || awk -v a="$s" -v b="$bast" 'BEGIN {exit !(a < b)}'; then bast=$s; bastkb=$kb; fi
  done
  [ "$(($(wc -l <"$tmp/ut.csv") - 1))" -eq "$n" ] || { echo "the output lacks rows" >&2; exit 1; }
  ! grep -q 'Matas från:' "$tmp/ut.csv" || { echo "a row was refused" >&2; exit 1; }
  awk -v n="$n" -v s="$bast" -v kb="$bastkb" 'BEGIN {printf "%10d %9.2f %10.0f %10.1f\n", n, s, n / s, kb / 1024}'
done
echo "(the example installation's $rader rows repeated)"
