#!/usr/bin/env bash
# The real program on files that are no files and on names that differ only
# in letter case, in a temporary folder. No run may hang: each is bounded,
# and one that needs the bound fails the test.
# Usage: hostile_files_test.sh <zelora-q>
set -u
prog=$(realpath "${1:?program}")
src=${ZQ_SOURCE_DIR:?}
tmp=$(mktemp -d /tmp/zqhXXXX)  # short: the messages name the settings files with the folder
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
screen() { tr -c '[:print:]\n' ' ' <"$tmp/screen.out" | grep -a . | tail -n 12; }
# run KEYS ARGS...: the program in $tmp/w with the keys, at most 10 seconds.
run() {
  local keys=$1
  shift
  (cd "$tmp/w" && printf "$keys" | timeout 10 "$prog" "$@" >"$tmp/screen.out" 2>&1)
  rc=$?
  [ $rc -ne 124 ] && [ $rc -ne 137 ] || fail "the run on $* hangs: $(screen)"
}
shows() { tr -c '[:print:]\n' ' ' <"$tmp/screen.out" | grep -aqF -- "$1"; }
fresh() {
  rm -rf "$tmp/w"
  mkdir "$tmp/w"
  cp "$src/share/ZELORA-Q.ZSY" "$src/share/ZELORA-Q.ZSX" "$src/examples/UMFRAGE.DAT" \
    "$src/examples/UMFRAGE.ZDB" "$src/examples/UMFRAGE.ZDA" "$tmp/w/"
}

# Each file of the run as a named pipe: the name, what it is, and the run
# ends or goes on as without that file (the description and the statement
# file may be missing; Return answers the description's question, "x" the
# start and the pattern prompt).
pipe="keine Datei, sondern eine Pipe (FIFO)"
for f in ZELORA-Q.ZSY ZELORA-Q.ZSX UMFRAGE.DAT UMFRAGE.ZDB UMFRAGE.ZDA UMFRAGE.ZSH UMFRAGE.ZDP; do
  fresh
  rm -f "$tmp/w/$f"
  mkfifo "$tmp/w/$f"
  run '\rx\033\033' UMFRAGE.DAT
  shows "$pipe" || fail "$f as a pipe is not named as such: $(screen)"
  case $f in
    UMFRAGE.ZDB | UMFRAGE.ZDA) shows "Vgge: ausgewaehlte" || fail "no run without $f: $(screen)" ;;
    *) shows "Vgge: ausgewaehlte" && fail "a run with $f as a pipe: $(screen)" ;;
  esac
  [ -p "$tmp/w/$f" ] || fail "$f was written over"
done

# A data file that is a link to an endless device, and one that is a pipe
# named in the statement offer's place: refused at once.
fresh
ln -s /dev/zero "$tmp/w/NULLEN.DAT"
run 'x' NULLEN.DAT
shows "Eingabedatei: NULLEN.DAT +++ keine Datei, sondern ein Zeichengeraet" || fail "/dev/zero taken: $(screen)"
[ ! -e "$tmp/w/NULLEN.ZSH" ] || fail "a list file was made for a device"

# The name as typed wins over one that differs in letter case only; without
# an exact name the start-up says which of several it took.
fresh
for i in 1 2 3 4 5; do printf '1%d\r\n' "$i"; done >"$tmp/w/data.dat"
for i in 1 2 3 4 5 6 7 8; do printf '2%d\r\n' "$i"; done >"$tmp/w/Data.dat"
printf '* 0\r\n1:WELLE\r\n' >"$tmp/w/DATA.ZDB"
run 'x\033\033' data.dat
shows "DATA.DAT    5 Vgge" || fail "data.dat is not the file read: $(screen)"
shows "passen zu" && fail "an exact name reported as ambiguous: $(screen)"
# The run's own files follow from the name taken (the description is found
# ignoring case, as before).
[ -f "$tmp/w/data.ZSH" ] && [ -f "$tmp/w/data.ZDP" ] || fail "files not named after data.dat: $(ls "$tmp/w")"
run 'x\033\033' Data.dat
shows "DATA.DAT    8 Vgge" || fail "Data.dat is not the file read: $(screen)"
# The twin's list file is found only ignoring case: said, not hidden.
shows "1 Datei passt zu DATA.ZSH, genommen: data.ZSH" || fail "the shared list file is not said: $(screen)"
fresh
for i in 1 2 3 4 5; do printf '1%d\r\n' "$i"; done >"$tmp/w/data.dat"
for i in 1 2 3 4 5 6 7 8; do printf '2%d\r\n' "$i"; done >"$tmp/w/Data.dat"
run '\rx\033\033' DATA.DAT
shows "2 Dateien passen zu DATA.DAT, genommen: Data.dat" || fail "the file taken is not said: $(screen)"

# A file that is there but may not be read is not "nicht vorhanden" (only
# where the test does not run as root, who may read it anyway).
if [ "$(id -u)" -ne 0 ]; then
  fresh
  chmod 000 "$tmp/w/UMFRAGE.DAT"
  run 'x' UMFRAGE.DAT
  shows "nicht lesbar: Zugriff verweigert (#5)" || fail "unreadable data not said so: $(screen)"
  chmod 644 "$tmp/w/UMFRAGE.DAT"
fi
echo "hostile files test passed"
