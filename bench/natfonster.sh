#!/usr/bin/env bash
# The window on a long list shaped as an installation (bench/installation.awk: a point of
# connection per 1000 rows, a board per 50 fed from it, the other rows fed from their board):
# opened, then the length of a final circuit, of a board and of a point of connection in the
# middle changed by a metre in the main window and undone, each until idle, with the rows
# sized and the rows checked in the tree.
#   bench/natfonster.sh [build folder, default build/bench] [lengths, default 100000]
set -euo pipefail
bygg=${1:-build/bench}
shift || true
langder=("$@")
[ ${#langder[@]} -gt 0 ] || langder=(100000)
fonster="$bygg/bench/dim_listafonster"
[ -x "$fonster" ] || { echo "missing $fonster: build the bench preset first" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

for n in "${langder[@]}"; do
  awk -v n="$n" -f "$(dirname "$0")/installation.awk" >"$tmp/lista.csv"
  mitt=$((n / 2 / 1000 * 1000))
  echo "== $n rows"
  /usr/bin/time -v -o "$tmp/tid" "$fonster" "$tmp/lista.csv" "F$((mitt + 51))" "B$((mitt + 50))" "P$mitt"
  awk -F': ' '/Maximum resident set size/ {printf "peak %.1f MB\n", $2 / 1024}' "$tmp/tid"
done
