#!/usr/bin/env bash
# The real program on a small tmpfs that fills up while a table goes to the
# protocol: the screen names the full disk, and once there is space again
# the output that follows (the run's closing line, or the next run's
# header) starts on a new line after a note, never glued onto the cut line.
# Needs root for the mount; skips itself otherwise.
# Usage: fulldisk_protocol_test.sh <zelora-q>
set -u
prog=$(realpath "${1:?program}")
source "$(dirname "$0")/tmpfs_lib.sh" 256k
zdp=$mnt/UMF.ZDP
note='+++ Ausgabe davor unvollstaendig (Schreibfehler) +++'

cp "$src/share/ZELORA-Q.ZSY" "$src/share/ZELORA-Q.ZSX" "$mnt/"
# 40 cases with 40 different ages: a frequency table of about 3 KB.
for i in $(seq 10 49); do printf '1%02d\r\n' "$i"; done >"$mnt/UMF.DAT"
printf '* 0 Test\r\n1:SEX\r\n2-3:AGE\r\n' >"$mnt/UMF.ZDB"

# A first run with space makes the list file and the protocol.
(cd "$mnt" && printf 'x' | timeout -k 2 20 "$prog" UMF.DAT >"$tmp/screen.out" 2>&1) ||
  fail "first run: exit code $?"
[ -f "$zdp" ] || fail "no protocol: $(screen)"

# Pads the protocol with a whole line so that its last page of the tmpfs has
# 400 bytes left: room for the next run's header, not for the table.
pad() {
  local size need
  size=$(stat -c %s "$zdp")
  need=$(( (4096 - 400 - size % 4096 + 4096) % 4096 ))
  [ "$need" -ge 2 ] || need=$((need + 4096))
  { head -c $((need - 2)) /dev/zero | tr '\0' '*'; printf '\r\n'; } >>"$zdp"
}
# Takes the rest of the disk.
fill() { dd if=/dev/zero of="$mnt/FILL" bs=4k 2>/dev/null; }

# Checks that the note stands on a line of its own and that no closing line
# is glued onto other text.
check_mended() {
  grep -aq "^$note"$'\r'"\$" "$zdp" || fail "$1: no note line: $(tail -c 300 "$zdp" | cat -A)"
  if grep -a 'abgeschlossen' "$zdp" | grep -avq '^UMF.ZDP abgeschlossen\. <\$\$\$>'$'\r''$'; then
    fail "$1: a closing line glued onto other text: $(grep -a abgeschlossen "$zdp" | cat -A)"
  fi
}

# --- The disk fills during the table; space again before the run ends.
pad
fill
(cd "$mnt" && {
  printf 'xAGE\rH'
  # The failure is on the screen (and the program waits for a key) before
  # the space is freed.
  for _ in $(seq 1 100); do
    grep -aq 'Schreibfehler' "$tmp/screen.out" 2>/dev/null && break
    sleep 0.1
  done
  rm -f "$mnt/FILL"
  printf '\r'
} | timeout -k 2 30 "$prog" UMF.DAT >"$tmp/screen.out" 2>&1)
rc=$?
# A result lost to the disk is an input/output error of the run.
[ "$rc" -eq 3 ] || fail "run on a full disk: exit code $rc, not 3"
grep -aq '+++ Schreibfehler auf UMF.ZDP: Datentraeger voll (#39)' "$tmp/screen.out" ||
  fail "full disk not reported as such: $(screen)"
[ -e "$mnt/FILL" ] && fail "the failure was never shown: $(screen)"
# The cut line ended, the note, the closing line.
printf '\r\n%s\r\n%s\r\n' "$note" 'UMF.ZDP abgeschlossen. <$$$>' >"$tmp/want"
tail -c "$(stat -c %s "$tmp/want")" "$zdp" | cmp -s - "$tmp/want" ||
  fail "the closing line does not follow the note: $(tail -c 300 "$zdp" | cat -A)"
[ "$(tail -c $(( $(stat -c %s "$tmp/want") + 2 )) "$zdp" | head -c 2 | od -An -c | tr -d ' ')" = '\r\n' ] &&
  fail "the table was not cut inside a line: $(tail -c 300 "$zdp" | cat -A)"
check_mended "space again in the run"

# --- The disk stays full to the end of the run; the next run mends it.
pad
fill
(cd "$mnt" && printf 'xAGE\rH\r' | timeout -k 2 20 "$prog" UMF.DAT >"$tmp/screen.out" 2>&1)
rc=$?
[ "$rc" -eq 3 ] || fail "second run on a full disk: exit code $rc, not 3"
grep -aq '+++ Schreibfehler auf UMF.ZDP: Datentraeger voll (#39)' "$tmp/screen.out" ||
  fail "second full disk not reported as such: $(screen)"
last=$(tail -c 2 "$zdp" | od -An -c | tr -d ' ')
[ "$last" = '\r\n' ] && fail "the protocol was not cut: $(tail -c 200 "$zdp" | cat -A)"
cut=$(stat -c %s "$zdp")
rm -f "$mnt/FILL"
(cd "$mnt" && printf 'x' | timeout -k 2 20 "$prog" UMF.DAT >"$tmp/screen.out" 2>&1) ||
  fail "run with space again: exit code $?"
tail -c +$((cut + 1)) "$zdp" | head -n 3 | tr -d '\r' >"$tmp/after"
[ "$(sed -n 2p "$tmp/after")" = "$note" ] || fail "the next run starts without the note: $(cat -A "$tmp/after")"
[ -z "$(sed -n 1p "$tmp/after")" ] || fail "the cut line was not ended: $(cat -A "$tmp/after")"
sed -n 3p "$tmp/after" | grep -q '^Zelora-Q' || fail "no header after the note: $(cat -A "$tmp/after")"
check_mended "the next run"
echo "full-disk protocol test passed"
