#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12, and the Swedish locale
# that the tests run under. Safe to run again: it installs only what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-qpa-plugins
  # the help viewer's window brought to the front on X
  libxcb1-dev pkg-config
  # the SVG image plugin that draws the window's icon when the program is built; Qt 6's lconvert
  # for the dialogs' Swedish
  libqt6svg6 qt6-l10n-tools
  libgtest-dev libbenchmark-dev
  locales
  fonts-dejavu-core fonts-liberation2
  qt6-translations-l10n
  xvfb xauth
  # the screen reader's view: the AT-SPI bus and its Python bindings, on a private session bus
  at-spi2-core python3-pyatspi dbus-daemon
  # help: the compiler of the help file, its viewer, a second reader of the compiled file
  # and the window lister that finds the viewer on the test display
  fp-utils xchm libchm-bin x11-utils
  # printing tests: a private CUPS scheduler with a PDF queue, and reading the PDF back
  cups printer-driver-cups-pdf poppler-utils
  # fuzzing with libFuzzer and the sanitizers
  clang libclang-rt-14-dev
  # the layout check of the changed lines (git clang-format)
  git clang-format
  # the package: CPack reads the binaries' types with file; the package checks
  file desktop-file-utils appstream
  # benchmarks: the peak memory of the start-up comparison
  time
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if ! locale -a 2>/dev/null | grep -qi '^sv_SE\.utf-\?8$'; then
  as_root sed -i 's/^# *sv_SE.UTF-8/sv_SE.UTF-8/' /etc/locale.gen
  grep -q '^sv_SE.UTF-8' /etc/locale.gen || echo 'sv_SE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  as_root locale-gen >/dev/null
fi
