#!/usr/bin/env bash
# The installation tree on long lists: builds and reads it for each length, and prints the
# peak resident memory (/usr/bin/time -v) beside the program's own times.
#   bench/nat.sh [build folder, default build/bench] [lengths, default 100000 1000000]
set -euo pipefail
bygg=${1:-build/bench}
shift || true
langder=("$@")
[ ${#langder[@]} -gt 0 ] || langder=(100000 1000000)
program="$bygg/bench/dim_natminne"
[ -x "$program" ] || { echo "missing $program: build the bench preset first" >&2; exit 1; }
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
for n in "${langder[@]}"; do
  /usr/bin/time -v -o "$tmp" "$program" "$n"
  awk -F': ' '/Maximum resident set size/ {printf "  största RSS %.1f MB\n", $2 / 1024}' "$tmp"
done
