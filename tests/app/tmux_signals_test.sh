#!/usr/bin/env bash
# SIGTERM and SIGHUP to the real program in tmux, at the analysis prompt
# after a result went to the protocol: the end sequence runs (the end line
# shown, the protocol closed with its closing line, exit code 0), the
# terminal's modes are as before the start, and the list file's lock is free.
. "$(dirname "$0")/tmux_lib.sh"

for sig in TERM HUP; do
  new_dir
  ZQ_SESSION="sig$sig"
  # The program runs under the pid the wrapper wrote; the terminal's modes
  # are taken before and after it.
  cat >"$ZQ_DIR/prog.sh" <<EOS
echo \$\$ >pid.txt
exec '$ZQ_PROG' UMFRAGE.DAT 2>err.txt
EOS
  cat >"$ZQ_DIR/run.sh" <<EOS
( while kill -0 $$ 2>/dev/null; do sleep 1; done; kill -KILL 0 ) &
cd '$ZQ_DIR' || exit 1
stty -g >before.txt
bash prog.sh
echo "rc=\$?" >rc.tmp
stty -g >after.txt
mv rc.tmp rc.txt
sleep 60
EOS
  t -u new-session -d -s "$ZQ_SESSION" -x 80 -y 25 "bash '$ZQ_DIR/run.sh'" || fail "tmux did not start"
  through_startup
  keys x
  wait_pattern_screen
  type_text "GESCHL"
  keys Enter
  wait_for "Analyseart" || fail "no analysis prompt"
  keys H
  wait_file_line "$ZQ_DIR/UMFRAGE.ZDP" "<\$>" || fail "the frequencies did not reach the protocol"
  wait_for "Analyseart" || fail "no analysis prompt after the frequencies"
  sleep 0.2
  kill "-$sig" "$(cat "$ZQ_DIR/pid.txt")" || fail "no program to signal"
  rc=$(wait_rc 15) || fail "SIG$sig did not end the program"
  [ "$rc" = 0 ] || flaw "SIG$sig: exit code $rc"
  wait_for "--- Ende Zelora-Q ---" 5 || flaw "SIG$sig: no end line on the screen"
  [ "$(tail -n 1 "$ZQ_DIR/UMFRAGE.ZDP" | tr -d '\r')" = "UMFRAGE.ZDP abgeschlossen. <\$\$\$>" ] ||
    flaw "SIG$sig: protocol not closed: '$(tail -n 1 "$ZQ_DIR/UMFRAGE.ZDP")'"
  cmp -s "$ZQ_DIR/before.txt" "$ZQ_DIR/after.txt" ||
    flaw "SIG$sig: terminal modes not restored: $(cat "$ZQ_DIR/before.txt") / $(cat "$ZQ_DIR/after.txt")"
  if command -v flock >/dev/null 2>&1; then
    flock -n "$ZQ_DIR/UMFRAGE.ZSH" true || flaw "SIG$sig: the list file is still locked"
  fi
  t kill-session -t "$ZQ_SESSION" >/dev/null 2>&1
done
finish
