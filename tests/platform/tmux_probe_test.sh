#!/bin/sh
# Runs the terminal probe in a private tmux server at 80 x 25, sends keys and
# checks the codes the probe reads and the characters the pane shows.
# Every wait is bounded; the server is killed on every way out.
probe=$1
if ! command -v tmux >/dev/null 2>&1; then
  echo "SKIP: tmux is not installed"
  exit 77
fi
[ -x "$probe" ] || { echo "FAIL: no probe program at $probe"; exit 1; }
: "${TERM:=xterm-256color}"
export TERM
unset TMUX
export LC_ALL=C.UTF-8
dir=$(mktemp -d "${TMPDIR:-/tmp}/zqtmux.XXXXXX") || exit 1
sock="zqprobe$$"
log="$dir/keys.log"
cleanup() {
  tmux -L "$sock" kill-server >/dev/null 2>&1
  tmux -L "${sock}s" kill-server >/dev/null 2>&1
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
fail() {
  echo "FAIL: $*"
  echo "--- key log:"; cat "$log" 2>/dev/null
  echo "--- pane:"; tmux -L "$sock" capture-pane -p -t probe 2>/dev/null
  exit 1
}
t() { tmux -L "$sock" -f /dev/null "$@"; }
ts() { tmux -L "${sock}s" -f /dev/null "$@"; }

# Waits up to 5 s until the log has at least $1 lines.
wait_lines() {
  i=0
  while [ "$(cat "$log" 2>/dev/null | wc -l)" -lt "$1" ]; do
    i=$((i + 1))
    [ $i -gt 100 ] && return 1
    sleep 0.05
  done
  return 0
}

t -u new-session -d -s probe -x 80 -y 25 "exec '$probe' '$log'" || fail "tmux did not start"
wait_lines 1 || fail "probe did not get ready"

# Frame characters of code page 437 in the pane as Unicode.
i=0
until t capture-pane -p -t probe | grep -q "BEREIT"; do
  i=$((i + 1)); [ $i -gt 100 ] && fail "probe screen not drawn"; sleep 0.05
done
line1=$(t capture-pane -p -t probe | head -n 1)
want="╔══╗ ┌─┬┐ │┼│ █▓▒░ äöüßÄ"
[ "$line1" = "$want" ] || fail "frame characters: got '$line1', want '$want'"

# Keys and the codes they must give.
n=1
check() {
  expect=$1
  shift
  t send-keys -t probe "$@" || fail "send-keys $*"
  n=$((n + 1))
  wait_lines $n || fail "no key read for: $*"
  got=$(sed -n "${n}p" "$log")
  [ "$got" = "$expect" ] || fail "keys '$*': got '$got', want '$expect'"
}
check "0 59" F1
check "0 86" S-F3
check "0 95" C-F2
check "0 113" M-F10
check "0 81" NPage
check "0 132" C-PPage
check "0 118" C-NPage
check "0 72" Up
check "0 80" Down
check "0 75" Left
check "0 77" Right
check "0 71" Home
check "0 79" End
check "0 82" IC
check "0 83" DC
check "27" Escape
check "132" -l "ä"
check "8" BSpace
check "13" Enter
check "97" a

# The keys written back to the screen model show up in the pane too.
t capture-pane -p -t probe | grep -q "^Taste 0 113$" || fail "key echo not shown"

# A resize while waiting for a key draws again at once: the message when the
# window got too small, the whole screen when it is large enough again.
t resize-window -t probe -x 70 -y 22 || fail "resize-window"
i=0
until t capture-pane -p -t probe | grep -q "Fenster zu klein (70 x 22)"; do
  i=$((i + 1)); [ $i -gt 100 ] && fail "no redraw after shrinking the window"; sleep 0.05
done
t resize-window -t probe -x 80 -y 25 || fail "resize-window"
i=0
while t capture-pane -p -t probe | grep -q "Fenster zu klein"; do
  i=$((i + 1)); [ $i -gt 100 ] && fail "no redraw after enlarging the window"; sleep 0.05
done
[ "$(t capture-pane -p -t probe | head -n 1)" = "$want" ] || fail "screen not drawn again after the resize"

# Ctrl-C gives SIGINT, which ends the input; the probe logs the end and leaves.
t send-keys -t probe C-c
n=$((n + 1))
wait_lines $n || fail "probe did not end on Ctrl-C"
[ "$(sed -n "${n}p" "$log")" = "ENDE" ] || fail "Ctrl-C did not end the input"

# A window smaller than 80 x 25 gets the message on its last row until a key,
# which only takes it away (it answers nothing); what fits is drawn.
rm -f "$log"
# A session that keeps this server up while the probes come and go.
ts -u new-session -d -s keep "sleep 120" || fail "tmux did not start"
ts new-session -d -s small -x 60 -y 20 "exec '$probe' '$log'" || fail "tmux did not start"
wait_lines 1 || fail "probe did not get ready in the small window"
i=0
until ts capture-pane -p -t small | grep -q "Fenster zu klein (60 x 20), nötig sind 80 x 25 Zeichen"; do
  i=$((i + 1)); [ $i -gt 100 ] && fail "no message for the small window"; sleep 0.05
done
ts capture-pane -p -t small | grep -q "^BEREIT" || fail "small window: screen not drawn"
ts send-keys -t small x
i=0
while ts capture-pane -p -t small | grep -q "Fenster zu klein"; do
  i=$((i + 1)); [ $i -gt 100 ] && fail "message stays after a key"; sleep 0.05
done
ts send-keys -t small y
wait_lines 2 || fail "small window: no key read after the message"
[ "$(sed -n 2p "$log")" = "121" ] || fail "small window: the key at the message was read: $(sed -n 2p "$log")"
# A new size brings the message back; an extended key takes it away whole.
ts resize-window -t small -x 60 -y 19 || fail "resize-window"
i=0
until ts capture-pane -p -t small | grep -q "Fenster zu klein (60 x 19)"; do
  i=$((i + 1)); [ $i -gt 100 ] && fail "no message for the smaller window"; sleep 0.05
done
ts send-keys -t small F1
i=0
while ts capture-pane -p -t small | grep -q "Fenster zu klein"; do
  i=$((i + 1)); [ $i -gt 100 ] && fail "message stays after F1"; sleep 0.05
done
ts send-keys -t small z
wait_lines 3 || fail "small window: no key read after F1 at the message"
[ "$(sed -n 3p "$log")" = "122" ] || fail "small window: F1 at the message was read: $(sed -n 3p "$log")"
ts send-keys -t small q

# SIGQUIT (Ctrl-\) ends the probe at once, and the shell behind it finds the
# terminal restored: line mode, echo, the main screen.
rm -f "$log"
cat >"$dir/quit.sh" <<EOS
ulimit -c 0
trap : QUIT
'$probe' '$log'
stty -a >'$dir/stty.tmp' 2>&1
mv '$dir/stty.tmp' '$dir/stty'
sleep 10
EOS
ts new-session -d -s quit -x 80 -y 25 "sh '$dir/quit.sh'" || fail "tmux did not start"
wait_lines 1 || fail "probe did not get ready for SIGQUIT"
i=0
until ts capture-pane -p -t quit | grep -q "BEREIT"; do
  i=$((i + 1)); [ $i -gt 100 ] && fail "probe screen not drawn"; sleep 0.05
done
ts send-keys -t quit 'C-\'
i=0
until [ -f "$dir/stty" ]; do
  i=$((i + 1)); [ $i -gt 100 ] && fail "probe did not end on SIGQUIT"; sleep 0.05
done
grep -q "ENDE" "$log" && fail "SIGQUIT went through the normal end"
grep -Eq "(^| )icanon( |;|$)" "$dir/stty" || fail "terminal left without line mode: $(cat "$dir/stty")"
grep -Eq "(^| )echo( |;|$)" "$dir/stty" || fail "terminal left without echo: $(cat "$dir/stty")"

# At the normal end the last screen stays and the shell goes on below it.
rm -f "$log" "$dir/stty"
cat >"$dir/end.sh" <<EOS
'$probe' '$log'
echo SHELL-WEITER
stty -a >'$dir/stty.tmp' 2>&1
mv '$dir/stty.tmp' '$dir/stty'
sleep 10
EOS
ts new-session -d -s end -x 80 -y 25 "sh '$dir/end.sh'" || fail "tmux did not start"
wait_lines 1 || fail "probe did not get ready for the end"
ts send-keys -t end x
wait_lines 2 || fail "no key read before the end"
ts send-keys -t end q
i=0
until [ -f "$dir/stty" ]; do
  i=$((i + 1)); [ $i -gt 100 ] && fail "probe did not end on q"; sleep 0.05
done
pane=$(ts capture-pane -p -t end)
want=$(printf 'BEREIT\nTaste 120\nTaste 113\nSHELL-WEITER')
echo "$pane" | sed -n '2,5p' | grep -q . || fail "pane empty after the end"
[ "$(echo "$pane" | sed -n '2,5p')" = "$want" ] || fail "last screen after the end: $pane"
grep -Eq "(^| )icanon( |;|$)" "$dir/stty" || fail "terminal left without line mode after q"

# Keys from a file with the screen on the terminal: decoded the same way, the
# end of the file ends the input, the screen is drawn, the modes come back.
rm -f "$log" "$dir/stty"
printf '\033[Aab\033' >"$dir/keys"
cat >"$dir/file.sh" <<EOS
'$probe' '$log' <'$dir/keys'
stty -a >'$dir/stty.tmp' 2>&1
mv '$dir/stty.tmp' '$dir/stty'
sleep 10
EOS
ts new-session -d -s file -x 80 -y 25 "sh '$dir/file.sh'" || fail "tmux did not start"
i=0
until [ -f "$dir/stty" ]; do
  i=$((i + 1)); [ $i -gt 100 ] && fail "probe did not end at the end of the key file"; sleep 0.05
done
[ "$(tr '\n' ' ' <"$log")" = "BEREIT 0 72 97 98 27 ENDE " ] || fail "key file: $(tr '\n' ' ' <"$log")"
ts capture-pane -p -t file | grep -q "^Taste 27$" || fail "key file: screen not drawn"
grep -Eq "(^| )echo( |;|$)" "$dir/stty" || fail "terminal left without echo after a key file"
echo "PASS"
exit 0
