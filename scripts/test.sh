#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test, once under the C locale
# and once under Swedish, where a decimal comma catches number handling that leans on the
# C library's locale. The X display has five screens for the screenshots: a 5:4 monitor,
# a laptop, a small netbook, an old 4:3 monitor and a full-HD one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
echo "=== Layout of the changed lines"
scripts/formatkontroll.sh
cmake --preset dev >/dev/null
cmake --build --preset dev

for loc in C sv_SE.UTF-8; do
  echo "=== Tests under LC_ALL=$loc"
  LC_ALL=$loc LANG=$loc xvfb-run -a -s "-screen 0 1280x1024x24 -screen 1 1366x768x24 -screen 2 1024x600x24 -screen 3 1024x768x24 -screen 4 1920x1080x24" \
    ctest --preset dev -j "$(nproc)"
done

# --- Package: the .deb from the release build, its contents, and the unpacked program.
echo "=== Package"
scripts/test-paket.sh
# --- End of package

# --- Sanitizers: the whole suite once more, built by the asan preset (AddressSanitizer,
# UndefinedBehaviorSanitizer, LeakSanitizer). Every report aborts its test program, and any
# report text in the output fails the step as well. The display has the screens of the run above.
skarmar="-screen 0 1280x1024x24 -screen 1 1366x768x24 -screen 2 1024x600x24 -screen 3 1024x768x24 -screen 4 1920x1080x24"
cmake --preset asan >/dev/null
cmake --build --preset asan
echo "=== Tests under the sanitizers (LC_ALL=sv_SE.UTF-8)"
asan_logg=build/asan/ctest-sanitizers.log
if ! LC_ALL=sv_SE.UTF-8 LANG=sv_SE.UTF-8 \
     ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
     UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
     xvfb-run -a -s "$skarmar" \
     ctest --preset asan -j "$(nproc)" --output-log "$asan_logg"; then
  echo "Tests failed under the sanitizers" >&2
  exit 1
fi
if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$asan_logg"; then
  grep -nE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$asan_logg" | head -20 >&2
  echo "Sanitizer reports in the test output ($asan_logg)" >&2
  exit 1
fi
# --- End of sanitizers

# --- Fuzzing: each libFuzzer target for 10 s from its seed corpus (about 30 s in all);
# scripts/fuzz.sh N runs them longer.
echo "=== Fuzzing"
scripts/fuzz.sh 10
# --- End of fuzzing
