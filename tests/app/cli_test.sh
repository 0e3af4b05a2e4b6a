#!/usr/bin/env bash
# The command line of the real programs: --help and -h, --version, unknown
# options, and the exit status of regular ends, of starts that end on an
# error, of faulty calls and of a second run on the same data. Every run is
# bounded and reads its keys from /dev/null or a file.
# Usage: cli_test.sh <zelora-q> <zelora-q-ext> <fallkorb> <zelora-q-gross>
set -u
zq=$(realpath "${1:?zelora-q}")
zqx=$(realpath "${2:?zelora-q-ext}")
fk=$(realpath "${3:?fallkorb}")
zqg=$(realpath "${4:?zelora-q-gross}")
src=${ZQ_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}
export LC_ALL=C.UTF-8
tmp=$(mktemp -d "${TMPDIR:-/tmp}/zq-cli.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
fails=0
flaw() { echo "FAIL: $*"; fails=$((fails + 1)); }

# go WANT PROGRAM ARGS...: runs in $tmp/d with no keys; out.txt, err.txt.
go() {
  local want=$1 rc
  shift
  (cd "$tmp/d" && exec timeout -k 2 20 "$@" </dev/null >"$tmp/out.txt" 2>"$tmp/err.txt")
  rc=$?
  [ "$rc" -eq "$want" ] || flaw "$(basename "$1") ${*:2}: exit status $rc, not $want"
}
fresh() {
  rm -rf "$tmp/d"
  mkdir "$tmp/d"
  cp "$src"/share/ZELORA-Q.ZSY "$src"/share/ZELORA-Q.ZSX "$src"/examples/UMFRAGE.DAT \
     "$src"/examples/UMFRAGE.ZDB "$tmp/d/"
}
fresh

# --- Help and version: on standard output, nothing else touched.
for p in "$zq" "$zqx" "$zqg"; do
  for opt in --help -h; do
    go 0 "$p" "$opt"
    grep -qF "Aufruf: $(basename "$p") [Optionen] [Parameter]" "$tmp/out.txt" ||
      flaw "$(basename "$p") $opt: no usage: $(head -c 300 "$tmp/out.txt")"
    grep -qF "Parameter: <eindatei> [<abzeile>[,<anzahl>]] [<spalte>=<auswahl>] [*.zdb] [/@]" \
      "$tmp/out.txt" || flaw "$(basename "$p") $opt: no syntax line"
    grep -qF -- "--aufzeichnen DATEI" "$tmp/out.txt" || flaw "$(basename "$p") $opt: no --aufzeichnen"
    grep -qF "Rückgabewert: 0" "$tmp/out.txt" || flaw "$(basename "$p") $opt: not German UTF-8 text"
    awk 'length($0) > 80 { bad = 1 } END { exit bad }' "$tmp/out.txt" ||
      flaw "$(basename "$p") $opt: a line wider than 80 columns"
    [ -s "$tmp/err.txt" ] && flaw "$(basename "$p") $opt wrote to stderr"
  done
done
go 0 "$zq" --version
[ "$(cat "$tmp/out.txt")" = "Zelora-Q  Version 1.0  vom 22.12.2026" ] ||
  flaw "zelora-q --version: $(cat "$tmp/out.txt")"
go 0 "$zqx" --version
[ "$(head -n 1 "$tmp/out.txt")" = "Zelora-Q  Version 1.0  vom 22.12.2026" ] &&
  grep -qx "Erweiterte Ausgabe fuer grosse Fallzahlen" "$tmp/out.txt" ||
  flaw "zelora-q-ext --version: $(cat "$tmp/out.txt")"
go 0 "$zqg" --version
[ "$(cat "$tmp/out.txt")" = "$(printf '%s\n' "Zelora-Q  Version 1.0  vom 22.12.2026" \
  "Grosse Ausgabe fuer viele Variable und grosse Fallzahlen")" ] ||
  flaw "zelora-q-gross --version: $(cat "$tmp/out.txt")"
go 0 "$fk" --version
[ "$(cat "$tmp/out.txt")" = "Fallkorb  Version 1.0  vom 22.12.2026" ] ||
  flaw "fallkorb --version: $(cat "$tmp/out.txt")"
go 0 "$fk" -h
grep -qF "Aufruf: fallkorb [Optionen] <eingabe> <ausgabe> [SpaBereich[,Bereich]=<zeichen>]" \
  "$tmp/out.txt" || flaw "fallkorb -h: no usage"
[ "$(ls "$tmp/d" | wc -l)" -eq 4 ] || flaw "help or version wrote files: $(ls "$tmp/d")"

# --- Unknown options and a missing file name: status 2, a message on stderr.
for p in "$zq" "$fk"; do
  go 2 "$p" --hilfe UMFRAGE.DAT
  grep -qF "unbekannte Option --hilfe" "$tmp/err.txt" || flaw "$(basename "$p"): no message: $(cat "$tmp/err.txt")"
  [ -s "$tmp/out.txt" ] && flaw "$(basename "$p") --hilfe: the run started"
  go 2 "$p" UMFRAGE.DAT --aufzeichnen
  grep -qF "braucht einen Dateinamen" "$tmp/err.txt" || flaw "$(basename "$p"): no message for --aufzeichnen"
done
[ -e "$tmp/d/UMFRAGE.ZSH" ] && flaw "a refused option started a run"

# --- zelora-q: the statuses of runs and starts.
go 0 "$zq" UMFRAGE.DAT
grep -aqF -- "--- Ende Zelora-Q ---" "$tmp/out.txt" || flaw "no end line"
go 0 "$zq" -- UMFRAGE.DAT
go 1 "$zq" FEHLT.DAT
grep -aqF "nicht vorhanden" "$tmp/out.txt" || flaw "missing data file: no message"
go 2 "$zq" UMFRAGE.DAT 1 2 3 4 5
grep -aqF "mehr als 5 Aufrufparameter" "$tmp/out.txt" || flaw "six parameters: no message"
# The options do not count as parameters.
go 0 "$zq" --aufzeichnen "$tmp/k1" UMFRAGE.DAT 1 1,300 /@@ UMFRAGE.ZDB
go 2 "$zq" UMFRAGE.DAT 0
go 2 "$zq" UMFRAGE.DAT FEHLT.ZDB
# The settings file missing.
mv "$tmp/d/ZELORA-Q.ZSX" "$tmp/d/ZSX.SAV"
go 1 "$zq" UMFRAGE.DAT
mv "$tmp/d/ZSX.SAV" "$tmp/d/ZELORA-Q.ZSX"
# A data file without a valid case.
: >"$tmp/d/LEER.DAT"
cp "$tmp/d/UMFRAGE.ZDB" "$tmp/d/LEER.ZDB"
go 1 "$zq" LEER.DAT
# Esc at the statement offer ends the start on purpose.
cp "$src"/examples/UMFRAGE.ZDA "$tmp/d/"
printf '\033' >"$tmp/esc"
(cd "$tmp/d" && exec timeout -k 2 20 "$zq" UMFRAGE.DAT <"$tmp/esc" >"$tmp/out.txt" 2>&1)
rc=$?
[ "$rc" -eq 0 ] || flaw "Esc at the statement offer: exit status $rc"
grep -aqF "(J/N/B)" "$tmp/out.txt" || flaw "no statement offer"
rm -f "$tmp/d/UMFRAGE.ZDA"
# A recording that cannot be made ends the start.
go 1 "$zq" --aufzeichnen "$tmp/fehlt/tasten" UMFRAGE.DAT
grep -qF "Aufzeichnung $tmp/fehlt/tasten nicht zu" "$tmp/err.txt" || flaw "no message for the recording"
[ -s "$tmp/out.txt" ] && flaw "the run started without its recording"
# A recording into the file the keys come from would feed the run its own keys.
for p in "$zq" "$fk"; do
  printf 'x' >"$tmp/eigen"
  (cd "$tmp/d" && exec timeout -k 2 20 "$p" --aufzeichnen "$tmp/eigen" UMFRAGE.DAT in \
    <"$tmp/eigen" >"$tmp/out.txt" 2>"$tmp/err.txt")
  rc=$?
  [ "$rc" -eq 2 ] || flaw "$(basename "$p"): recording into its own keys: exit status $rc"
  grep -qF "ist die Tasteneingabe selbst" "$tmp/err.txt" || flaw "$(basename "$p"): no message for its own keys"
done
# A recording beside keys from a file holds the keys read.
printf '\033' >"$tmp/esc"
rm -f "$tmp/k2"
go 0 "$zq" --aufzeichnen="$tmp/k2" UMFRAGE.DAT
[ -f "$tmp/k2" ] && [ ! -s "$tmp/k2" ] || flaw "no keys read, yet a recording: $(od -c "$tmp/k2" | head -2)"
(cd "$tmp/d" && exec timeout -k 2 20 "$zq" --aufzeichnen="$tmp/k2" UMFRAGE.DAT <"$tmp/esc" >/dev/null 2>&1)
[ "$(cat "$tmp/k2")" = "$(printf '\033[27u')" ] || flaw "Esc not recorded as ESC [27u: $(od -c "$tmp/k2" | head -2)"

# A second run on the same data while another holds its list file.
if command -v flock >/dev/null 2>&1; then
  exec 9<>"$tmp/d/UMFRAGE.ZSH"
  flock -n 9 || flaw "the list file could not be locked for the test"
  go 1 "$zq" UMFRAGE.DAT
  grep -aqF "Mehrfachzugriff" "$tmp/out.txt" ||
    flaw "second run: no Mehrfachzugriff: $(tr -c '[:print:]\n' ' ' <"$tmp/out.txt" | tail -c 400)"
  exec 9>&-
else
  echo "note: flock is missing; the second run is not tried"
fi

# --- fallkorb: a faulty call 2, nothing to collect 1, collected 0, N 0.
mkdir -p "$tmp/d/in"
printf '0001AB\r\n' >"$tmp/d/in/a.dat"
go 2 "$fk" in
go 2 "$fk" in alle.dat 1-5,7,=AB
go 1 "$fk" leer alle.dat
printf 'JJJ' >"$tmp/jjj"
(cd "$tmp/d" && exec timeout -k 2 20 "$fk" in alle.dat <"$tmp/jjj" >"$tmp/out.txt" 2>&1)
rc=$?
[ "$rc" -eq 0 ] || flaw "fallkorb collecting: exit status $rc"
[ "$(cat "$tmp/d/alle.dat")" = "$(printf '0001AB\r\n')" ] || flaw "fallkorb: nothing collected"
go 0 "$fk" in neu.dat
[ -e "$tmp/d/neu.dat" ] && flaw "fallkorb: collected without a J"

if [ "$fails" -gt 0 ]; then
  echo "$fails check(s) failed"
  exit 1
fi
echo "PASS"
