#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test, once under the C locale
# and once under Swedish, where a decimal comma catches number handling that leans on the
# C library's locale. The X display has three screens for the screenshots: a 5:4 monitor,
# a laptop and a small netbook.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev

for loc in C sv_SE.UTF-8; do
  echo "=== Tests under LC_ALL=$loc"
  LC_ALL=$loc LANG=$loc xvfb-run -a -s "-screen 0 1280x1024x24 -screen 1 1366x768x24 -screen 2 1024x600x24" \
    ctest --preset dev -j "$(nproc)"
done

# --- Package: the .deb from the release build, its contents, and the unpacked program.
echo "=== Package"
scripts/test-paket.sh
# --- End of package
