#!/usr/bin/env bash
# Builds the libFuzzer targets (preset fuzz: clang, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for the given number of seconds (default 10), starting from the seeds in
# fuzz/corpus/<target>. New inputs go to a scratch folder, so the seeds stay as committed;
# a failing input is left in build/fuzz/fynd/ and the script fails.
#   scripts/fuzz.sh          # about 30 s in all, as the test command runs it
#   scripts/fuzz.sh 3600     # an hour per target
set -euo pipefail
cd "$(dirname "$0")/.."
sekunder="${1:-10}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

fynd=build/fuzz/fynd
mkdir -p "$fynd"
for mal in LasTal Talformer Berakna Lista Dokument; do
  arbete=$(mktemp -d)
  flaggor=(-max_total_time="$sekunder" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0
           -artifact_prefix="$fynd/$mal-")
  [ -f "fuzz/$mal.dict" ] && flaggor+=(-dict="fuzz/$mal.dict")
  echo "=== Fuzzing $mal for $sekunder s"
  if ! "build/fuzz/fuzz/${mal}Fuzz" "${flaggor[@]}" "$arbete" "fuzz/corpus/$mal" >"$arbete.log" 2>&1; then
    tail -n 40 "$arbete.log"
    echo "Fuzzing $mal failed; the input is in $fynd/" >&2
    exit 1
  fi
  grep -E '^Done [0-9]+ runs' "$arbete.log" || true
  rm -rf "$arbete" "$arbete.log"
done
