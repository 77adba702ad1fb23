#!/usr/bin/env bash
# A private CUPS scheduler for the printing tests. Its configuration, spool, state and
# socket live in one folder, and it listens on nothing else, so a system scheduler, if one
# runs, is never touched.
#   testcups.sh start FOLDER   starts it with two PDF queues, "PDF" (the default) and "PDF2"
#   testcups.sh stop FOLDER    stops the scheduler started there, by its PID
# Clients reach it with CUPS_SERVER=FOLDER/cups.sock.
set -euo pipefail
export LC_ALL=C

[ $# -eq 2 ] || { echo "usage: $0 start|stop FOLDER" >&2; exit 2; }
kommando=$1
katalog=$(realpath -m "$2")
export CUPS_SERVER=$katalog/cups.sock

stoppa() {
  [ -f "$katalog/cupsd.pid" ] || return 0
  local pid
  pid=$(cat "$katalog/cupsd.pid")
  # Only a scheduler that still runs on this folder's configuration is ours to stop.
  if [ -r "/proc/$pid/cmdline" ] && tr '\0' ' ' <"/proc/$pid/cmdline" | grep -qF -- "$katalog/cupsd.conf"; then
    kill "$pid"
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then kill -9 "$pid"; fi
  fi
  rm -f "$katalog/cupsd.pid"
}

konfigurera() {
  rm -rf "$katalog"
  mkdir -p "$katalog"/{ppd,spool/tmp,cache,state,log}
  # The filters run as lp and must reach the spool below this folder.
  chmod 0711 "$katalog"
  cat >"$katalog/cups-files.conf" <<KONF
ServerRoot $katalog
RequestRoot $katalog/spool
TempDir $katalog/spool/tmp
CacheDir $katalog/cache
StateDir $katalog/state
AccessLog $katalog/log/access_log
ErrorLog $katalog/log/error_log
PageLog $katalog/log/page_log
SystemGroup root
FileDevice No
KONF
  cat >"$katalog/cupsd.conf" <<KONF
Listen $CUPS_SERVER
LogLevel warn
Browsing No
WebInterface No
DefaultShared No
<Location />
  Order allow,deny
  Allow localhost
</Location>
<Policy default>
  <Limit CUPS-Add-Modify-Printer CUPS-Delete-Printer CUPS-Add-Modify-Class CUPS-Delete-Class CUPS-Set-Default>
    AuthType Default
    Require user @SYSTEM
    Order deny,allow
  </Limit>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
KONF
}

# Without pdftocairo the text reaches the PDF as Type 3 glyphs, which pdftotext cannot read.
ko() {
  if ! lpadmin -p "$1" -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd \
    -o printer-is-shared=false -o PageSize=A4 -o pdftops-renderer-default=pdftocairo 2>"$katalog/log/lpadmin.err"; then
    cat "$katalog/log/lpadmin.err" >&2
    return 1
  fi
}

starta() {
  stoppa
  konfigurera
  /usr/sbin/cupsd -f -c "$katalog/cupsd.conf" -s "$katalog/cups-files.conf" \
    </dev/null >"$katalog/log/cupsd.out" 2>&1 &
  echo $! >"$katalog/cupsd.pid"
  for _ in $(seq 100); do
    if lpstat -r 2>/dev/null | grep -q "scheduler is running"; then
      if ko PDF && ko PDF2 && lpadmin -d PDF; then return 0; fi
      stoppa
      return 1
    fi
    kill -0 "$(cat "$katalog/cupsd.pid")" 2>/dev/null || break
    sleep 0.1
  done
  echo "The private CUPS scheduler did not start:" >&2
  cat "$katalog/log/cupsd.out" "$katalog/log/error_log" 2>/dev/null >&2 || true
  stoppa
  return 1
}

case $kommando in
  start) starta ;;
  stop) stoppa ;;
  *) echo "usage: $0 start|stop FOLDER" >&2; exit 2 ;;
esac
