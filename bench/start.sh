#!/usr/bin/env bash
# The program's start against an empty Qt window and against a window with one line of
# text, started in turn, N times each, on the X display of the caller. Prints every run, then
# the medians of the time from main to the first turn of the event loop after the window is
# shown and of the peak resident memory (from /usr/bin/time -v), and the program's ratios.
#   bench/start.sh [build folder, default build/bench] [runs, default 10]
set -euo pipefail
bygg=${1:-build/bench}
varv=${2:-10}
declare -A fil=([programmet]="$bygg/bench/dim_start" [tomt]="$bygg/bench/dim_tomt_fonster"
                [text]="$bygg/bench/dim_text_fonster")
for f in "${fil[@]}"; do
  [ -x "$f" ] || { echo "missing $f: build the bench preset first" >&2; exit 1; }
done
[ -n "${DISPLAY:-}" ] || { echo "no X display: run under xvfb-run" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Qt wants a private runtime folder; without one it warns on every start.
mkdir -m 700 "$tmp/xdg"
export XDG_RUNTIME_DIR="$tmp/xdg"

# One run: "<ms> <kB>".
kor() {
  /usr/bin/time -v -o "$tmp/tid" "$1" >"$tmp/ut"
  local ms kb
  ms=$(awk '/^start_ms/ {print $2}' "$tmp/ut")
  kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$tmp/tid")
  [ -n "$ms" ] && [ -n "$kb" ] || { echo "no measurement from $1" >&2; exit 1; }
  echo "$ms $kb"
}

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

namn=(tomt text programmet)
# One start of each first, so that no run meets files not yet read.
for n in "${namn[@]}"; do kor "${fil[$n]}" >/dev/null; done
for n in "${namn[@]}"; do : >"$tmp/$n"; done
for ((i = 1; i <= varv; i++)); do
  for n in "${namn[@]}"; do
    kor "${fil[$n]}" | tee -a "$tmp/$n" | awk -v n="$n" -v i="$i" '{printf "%-10s %2d: %7.2f ms %8.1f MB\n", n, i, $1, $2 / 1024}'
  done
done

declare -A ms kb
for n in "${namn[@]}"; do
  ms[$n]=$(cut -d' ' -f1 "$tmp/$n" | median)
  kb[$n]=$(cut -d' ' -f2 "$tmp/$n" | median)
done
awk -v n="$varv" -v pm="${ms[programmet]}" -v tm="${ms[tomt]}" -v xm="${ms[text]}" \
    -v pk="${kb[programmet]}" -v tk="${kb[tomt]}" -v xk="${kb[text]}" 'BEGIN {
  printf "median of %d runs each, alternating\n", n
  printf "start:    program %6.1f ms, empty window %6.1f ms, window with text %6.1f ms\n", pm, tm, xm
  printf "peak RSS: program %6.1f MB, empty window %6.1f MB, window with text %6.1f MB\n", pk / 1024, tk / 1024, xk / 1024
  printf "start ratio    %.2f against the empty window, %.2f against the window with text\n", pm / tm, pm / xm
  printf "peak RSS ratio %.2f against the empty window, %.2f against the window with text\n", pk / tk, pk / xk
}'
