#!/usr/bin/env bash
# The program on a small tmpfs that is full, and then read-only: the list
# file is reported as not written, with the real cause, and none is left
# behind; with space again the next run makes it and reaches its main loop.
# Read-only with a list file there, the run reads it and analyses the data.
# Needs root for the mount; skips itself otherwise.
# Usage: fulldisk_test.sh <zelora-q>
set -u
prog=$(realpath "${1:?program}")
source "$(dirname "$0")/tmpfs_lib.sh" 256k
# run STATUS: one run, ending with the exit status given (1: the start
# ended on the error).
run() {
  (cd "$mnt" && printf 'x' | "$prog" UMF.DAT >"$tmp/screen.out" 2>&1)
  rc=$?
  [ $rc -eq "$1" ] || fail "exit code $rc, not $1"
}

cp "$src/share/ZELORA-Q.ZSY" "$src/share/ZELORA-Q.ZSX" "$mnt/"
printf '112\r\n230\r\n125\r\n212\r\n' >"$mnt/UMF.DAT"
printf '* 0 Test\r\n1:SEX\r\n2-3:AGE\r\n' >"$mnt/UMF.ZDB"
data=$(md5sum <"$mnt/UMF.DAT")
# The rest of the disk taken by one file.
dd if=/dev/zero of="$mnt/FILL" bs=4k 2>/dev/null

run 1
grep -aq 'E/A-Fehler beim Schreiben der Datei UMF.ZSH: Datentraeger voll (#39)' "$tmp/screen.out" ||
  fail "full disk not reported as such: $(screen)"
grep -aq 'Mehrfachzugriff' "$tmp/screen.out" && fail "full disk shown as Mehrfachzugriff: $(screen)"
grep -aq 'eingerichtet' "$tmp/screen.out" && fail "list file reported as made: $(screen)"
[ ! -e "$mnt/UMF.ZSH" ] || fail "a list file of $(stat -c %s "$mnt/UMF.ZSH") bytes is left behind"
[ "$(md5sum <"$mnt/UMF.DAT")" = "$data" ] || fail "the data file changed"

# Space again: the list file is made and the run reaches its main loop.
rm -f "$mnt/FILL"
run 0
grep -aq 'Datei <UMF.ZSH> eingerichtet' "$tmp/screen.out" || fail "list file not made: $(screen)"
grep -aq 'ungleich' "$tmp/screen.out" && fail "a stale list file was taken: $(screen)"
grep -aq 'UMF.ZDP abgeschlossen. <\$\$\$>' "$mnt/UMF.ZDP" || fail "no main loop: $(screen)"

# Read-only: a new list file cannot be made; the cause is named.
rm -f "$mnt/UMF.ZSH" "$mnt/UMF.ZDP"
mount -o remount,ro "$mnt" || fail "remount read-only"
run 1
grep -aq 'E/A-Fehler beim Schreiben der Datei UMF.ZSH: schreibgeschuetzt (#19)' "$tmp/screen.out" || fail "read-only folder not reported as such: $(screen)"
grep -aq 'Mehrfachzugriff' "$tmp/screen.out" && fail "read-only shown as Mehrfachzugriff: $(screen)"

# Read-only with the list file of an earlier run: the data is analysed all
# the same, the lists are read, and the cause is named, not Mehrfachzugriff.
mount -o remount,rw "$mnt" || fail "remount writable"
run 0
grep -aq 'Datei <UMF.ZSH> eingerichtet' "$tmp/screen.out" || fail "list file not made: $(screen)"
lists=$(md5sum <"$mnt/UMF.ZSH")
protocol=$(md5sum <"$mnt/UMF.ZDP")
mount -o remount,ro "$mnt" || fail "remount read-only"
# The protocol cannot be written: the run ends with the status of an I/O error.
run 3
grep -aq 'Listendatei UMF.ZSH nur lesbar: schreibgeschuetzt (#19)' "$tmp/screen.out" ||
  fail "read-only list file not said so: $(screen)"
grep -aq 'E/A-Fehler beim Schreiben der Datei UMF.ZDP: schreibgeschuetzt (#19)' "$tmp/screen.out" ||
  fail "read-only protocol not said so: $(screen)"
grep -aq 'Mehrfachzugriff' "$tmp/screen.out" && fail "read-only shown as Mehrfachzugriff: $(screen)"
grep -aq 'Vgge: ausgewaehlte' "$tmp/screen.out" || fail "no analysis on a read-only medium: $(screen)"
[ "$(md5sum <"$mnt/UMF.ZSH")" = "$lists" ] || fail "the list file changed"
[ "$(md5sum <"$mnt/UMF.ZDP")" = "$protocol" ] || fail "the protocol changed"
echo "full-disk test passed"
