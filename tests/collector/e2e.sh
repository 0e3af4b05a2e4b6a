#!/usr/bin/env bash
# Collects three data files with the real fallkorb, whole and filtered, and
# checks that zelora-q indexes the collected file with every case of the parts.
set -eu
src=${ZQ_SOURCE_DIR:?}
bin=${ZQ_BINARY_DIR:?}
work=$(mktemp -d /tmp/fallkorb_e2e_XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cd "$work"
mkdir teile
data=$src/examples/UMFRAGE.DAT
# The first part lacks its last line end, the second ends with a DOS Ctrl-Z.
head -n 100 "$data" | head -c -2 >teile/welle1.dat
sed -n '101,217p' "$data" >teile/WELLE2.DAT
printf '\x1a' >>teile/WELLE2.DAT
tail -n +218 "$data" >teile/welle3.dat
printf 'MZ' >teile/fallkorb.exe # a program file is never collected
parts=$(wc -l <"$data")
[ "$parts" -eq 300 ] || fail "parts hold $parts cases"

# Whole files: keys J (new output), J (begin), then J for each file.
printf 'JJJJJ' >keys
"$bin/fallkorb" teile ALLE.DAT <keys >fk.out || fail "fallkorb exit code $?"
grep -q '^Sammeln 3 mal \*\.\* nach ALLE.DAT (J/N) $' fk.out || fail "no Sammeln line: $(cat fk.out)"
[ "$(grep -c '^Hinzufuegen ' fk.out)" -eq 3 ] || fail "not three files offered"
grep -q '^--- Ende Fallkorb --- $' fk.out || fail "no end line"
# In key order, each part's cases on lines of their own: the original file.
cmp -s ALLE.DAT "$data" || fail "collected file differs from the parts in key order"

# Filtered: the lines whose column 6 holds "1" (the same selection by awk).
printf 'JJJJJ' >keys
"$bin/fallkorb" teile TEIL.DAT 6=1 <keys >fk2.out || fail "fallkorb exit code $?"
grep -q '^Pruefen Spaltenbereiche 6=<1>$' fk2.out || fail "no Pruefen line: $(cat fk2.out)"
want=$(awk 'substr($0,6,1)=="1"' "$data" | wc -l)
[ "$(wc -l <TEIL.DAT)" -eq "$want" ] || fail "filtered copy holds $(wc -l <TEIL.DAT), want $want"
grep -q "insg: *$want\$" fk2.out || fail "running total is not $want: $(tail -2 fk2.out)"

# An existing output with "j" stays as it is.
before=$(cksum <ALLE.DAT)
printf 'jJJJJ' | "$bin/fallkorb" teile ALLE.DAT >fk3.out || fail "fallkorb exit code $?"
[ "$(cksum <ALLE.DAT)" = "$before" ] || fail "existing output changed after j"

# On a real terminal: keys without Return, typed ahead in one go; only the
# answer to "Beginn Sammeln" is echoed; the terminal is as before afterwards.
unset TMUX
sock=$work/tmux.sock
trap 'tmux -S "$sock" kill-server 2>/dev/null; rm -rf "$work"' EXIT
tmux -S "$sock" new-session -d -x 100 -y 30 \
  "cd '$work' && '$bin/fallkorb' teile TTY.DAT; stty -a >stty.out; sleep 60"
pane() { tmux -S "$sock" capture-pane -p; }
wait_for() {
  for _ in $(seq 1 100); do
    pane | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "terminal never showed '$1': $(pane)"
}
wait_for '(J/N)'
tmux -S "$sock" send-keys j J j n J
wait_for '--- Ende Fallkorb ---'
pane | grep -q '^Sammeln 3 mal \*\.\* nach TTY.DAT (J/N) *$' || fail "first answer echoed: $(pane)"
pane | grep -q '^Beginn Sammeln (J/N) J *$' || fail "no echo of the answer: $(pane)"
pane | grep -q 'WELLE2  \.DAT (J/N) *$' || fail "skipped file not shown bare: $(pane)"
cmp -s TTY.DAT <(head -n 100 "$data"; tail -n +218 "$data") || fail "terminal run collected wrongly"
for _ in $(seq 1 50); do [ -s stty.out ] && break; sleep 0.1; done
grep -qw icanon stty.out && grep -qw echo stty.out || fail "terminal left raw: $(cat stty.out)"

# zelora-q on the collected files: one key passes "Beginn Auswertung", the
# end of input ends the run; the pattern screen shows the indexed cases.
cp "$src"/share/ZELORA-Q.ZSY "$src"/share/ZELORA-Q.ZSX .
cases() {
  cp "$src/examples/UMFRAGE.ZDB" "${1%.DAT}.ZDB"
  printf ' ' | timeout 30 "$bin/zelora-q" "$1" >"$1.zq" 2>&1 || fail "zelora-q on $1 ended with $?"
  grep -ao '[0-9][0-9]* Vgge: ' "$1.zq" | head -n 1 | grep -o '^[0-9]*'
}
n=$(cases ALLE.DAT)
[ "$n" = "$parts" ] || fail "zelora-q indexed '$n' cases of ALLE.DAT, the parts hold $parts"
n=$(cases TEIL.DAT)
[ "$n" = "$want" ] || fail "zelora-q indexed '$n' cases of TEIL.DAT, want $want"
echo "collected $parts cases whole and $want filtered; zelora-q indexed both"
