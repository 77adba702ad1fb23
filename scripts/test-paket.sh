#!/usr/bin/env bash
# Builds the Debian package from the release build and checks it: what it holds, what it
# depends on, its menu entry and software-centre record, and that the program, unpacked
# into a temporary root, starts and has its help file in the directory of its own file.
set -euo pipefail
cd "$(dirname "$0")/.."

id=se.dimensionering.Dimensionering
programkatalog=usr/lib/dimensionering

fel() {
  echo "test-paket: FEL: $*" >&2
  exit 1
}
ok() { echo "test-paket: ok: $*"; }

cmake --preset release >/dev/null
cmake --build --preset release
rm -f build/release/deb/*.deb
cpack --preset release >/dev/null
debs=(build/release/deb/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fel "expected one package in build/release/deb, found: ${debs[*]}"
deb=${debs[0]}
echo "test-paket: $deb"

# --- Contents
innehall=$(dpkg-deb -c "$deb" | awk '{ print substr($6, 3) }')
harfil() { grep -qxF "$1" <<<"$innehall" || fel "the package lacks $1"; }
harfil usr/bin/dimensionering
harfil "$programkatalog/dimensionering"
harfil "usr/share/applications/$id.desktop"
harfil "usr/share/icons/hicolor/scalable/apps/$id.svg"
harfil "usr/share/metainfo/$id.metainfo.xml"
harfil "$programkatalog/Vektaron.chm"
grep -qE "^$programkatalog/hjalp/.+\.html?$" <<<"$innehall" || fel "the package lacks the HTML help in $programkatalog/hjalp/"
ok "program, help file, HTML help, menu entry, icon and metainfo in the package"
lank=$(dpkg-deb -c "$deb" | awk '$6 == "./usr/bin/dimensionering" { print $8 }')
[ -n "$lank" ] && [ "${lank#/}" = "$lank" ] || fel "usr/bin/dimensionering is not a relative link (target: '$lank')"
ok "usr/bin/dimensionering -> $lank"

# --- Relations
falt() { dpkg-deb -f "$deb" "$1"; }
for paket in libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2 qt6-translations-l10n libqt6svg6; do
  falt Depends | tr ',' '\n' | grep -qE "^ *$paket( |$)" || fel "Depends lacks $paket: $(falt Depends)"
done
[ "$(falt Recommends)" = xchm ] || fel "Recommends is '$(falt Recommends)', not xchm"
ok "Depends: $(falt Depends)"

# --- Unpacked
rot=$(mktemp -d)
pid=
stada() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$rot"
}
trap stada EXIT
dpkg -x "$deb" "$rot"

skrivbord="$rot/usr/share/applications/$id.desktop"
desktop-file-validate "$skrivbord" || fel "desktop-file-validate rejects $id.desktop"
grep -qx 'Name=Dimensionering av lågspänningsledning' "$skrivbord" || fel "the menu entry lacks its Swedish name"
grep -qx 'Categories=Science;Engineering;Electronics;' "$skrivbord" || fel "the menu entry's categories differ"
grep -qx "Icon=$id" "$skrivbord" || fel "the menu entry names another icon than $id"
ok "desktop-file-validate $id.desktop"
appstreamcli validate --no-net "$rot/usr/share/metainfo/$id.metainfo.xml" >/dev/null \
  || fel "appstreamcli rejects $id.metainfo.xml: $(appstreamcli validate --no-net "$rot/usr/share/metainfo/$id.metainfo.xml")"
ok "appstreamcli validate $id.metainfo.xml"

program=$(readlink -f "$rot/usr/bin/dimensionering")
[ "$program" = "$rot/$programkatalog/dimensionering" ] || fel "the start link leads to $program"
[ -x "$program" ] || fel "$program is not executable"
[ -f "$(dirname "$program")/Vektaron.chm" ] || fel "Vektaron.chm is not in $(dirname "$program")"
ok "Vektaron.chm lies beside the unpacked program"

# Started through the start link, as the menu does. The program's directory as Qt sees it
# is that of /proc/<pid>/exe.
logg="$rot/dimensionering.log"
QT_QPA_PLATFORM=offscreen "$rot/usr/bin/dimensionering" >"$logg" 2>&1 &
pid=$!
sleep 2
if ! kill -0 "$pid" 2>/dev/null; then
  status=0
  wait "$pid" || status=$?
  pid=
  cat "$logg" >&2
  fel "the unpacked program ended at once with status $status"
fi
[ "$(readlink "/proc/$pid/exe")" = "$program" ] || fel "the running program is $(readlink "/proc/$pid/exe"), not $program"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
ok "the unpacked program ran offscreen for 2 s as $program"
