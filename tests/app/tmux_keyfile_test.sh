#!/usr/bin/env bash
# Keys from a file or from /dev/null instead of a keyboard: the run ends by
# itself at the end of the keys, through the regular end, with exit code 0,
# whether the screen is a file or a terminal (tmux).
. "$(dirname "$0")/tmux_lib.sh"

# Runs the program in $ZQ_DIR with stdin from $1 and stdout to out.txt,
# bounded; sets rc and secs.
run_plain() {
  local t0
  t0=$(date +%s)
  (cd "$ZQ_DIR" && exec timeout -k 2 20 "$ZQ_PROG" UMFRAGE.DAT <"$1" >out.txt 2>err.txt)
  rc=$?
  secs=$(( $(date +%s) - t0 ))
}

# --- No keys at all: the run ends at the first prompt.
new_dir
run_plain /dev/null
[ "$rc" -eq 124 ] || [ "$rc" -eq 137 ] && fail "no end with stdin from /dev/null ($secs s)"
[ "$rc" -eq 0 ] || flaw "exit code $rc with stdin from /dev/null"
[ "$secs" -le 5 ] || flaw "run with stdin from /dev/null took $secs s"
out=$ZQ_DIR/out.txt
grep -q -- "--- Ende Zelora-Q ---" "$out" || flaw "no end line with stdin from /dev/null"
[ -s "$ZQ_DIR/err.txt" ] && flaw "program wrote to stderr: $(head -c 500 "$ZQ_DIR/err.txt")"
grep -q abgeschlossen "$ZQ_DIR/UMFRAGE.ZDP" && flaw "protocol closed although the main loop never ran"
# The statement file may be offered first; it is then declined in the keys.
pre=""
grep -qF "(J/N/B)" "$out" && pre="n"
if [ -z "$pre" ]; then
  grep -qF "Beginn Auswertung (AnyKey oder Esc)" "$out" ||
    flaw "/dev/null: the run did not reach 'Beginn Auswertung'"
fi

# The keys of a short session: begin, the pattern GESCHL/ALTGR, "H" to the
# protocol, then nothing more.
printf '%sx%s\r%s' "$pre" "GESCHL/ALTGR" "H" >"$ZQ_TMP/keys"

# The protocol after the session: header, its "<$>", the chart, "<$>", and
# the closing line of the run.
check_protocol() {
  local zdp=$ZQ_DIR/UMFRAGE.ZDP
  [ -f "$zdp" ] || { flaw "$1: no protocol file"; return; }
  printf '%s\r\n' "<\$>" "" "GESCHL -> ALTGR" \
    "     Anz    %   inc  dec  inc%  dec%  MW Vz=1.177 M3=-0.369 M4=2.455" \
    "  1:  25   8.3   25  300   8.3 100.0  11|####" \
    "  2:  41  13.7   66  275  22.0  91.7  12|#######" \
    "  3:  41  13.7  107  234  35.7  78.0  13|#######" \
    "  4:  45  15.0  152  193  50.7  64.3  14|########" \
    "  5:  25   8.3  177  148  59.0  49.3  21|####" \
    "  6:  31  10.3  208  123  69.3  41.0  22|#####" \
    "  7:  38  12.7  246   92  82.0  30.7  23|######" \
    "  8:  54  18.0  300   54 100.0  18.0  24|#########" \
    "Su:  300 100.0                       827 AriMi= 2.76 (StPFeh= 0.1) " \
    "<\$>" "UMFRAGE.ZDP abgeschlossen. <\$\$\$>" >"$ZQ_TMP/want.zdp"
  if ! tail -n +3 "$zdp" | cmp -s "$ZQ_TMP/want.zdp" -; then
    flaw "$1: protocol differs from the session's result:"
    diff <(cat -A "$ZQ_TMP/want.zdp") <(tail -n +3 "$zdp" | cat -A)
  fi
}

# --- Keys from a file, screen to a file.
new_dir
run_plain "$ZQ_TMP/keys"
[ "$rc" -eq 124 ] || [ "$rc" -eq 137 ] && fail "no end with keys from a file ($secs s)"
[ "$rc" -eq 0 ] || flaw "exit code $rc with keys from a file"
[ "$secs" -le 5 ] || flaw "run with keys from a file took $secs s"
grep -q -- "--- Ende Zelora-Q ---" "$ZQ_DIR/out.txt" || flaw "no end line with keys from a file"
grep -qF " Ausgabe ---> Datei UMFRAGE.ZDP (WIN) 2" "$ZQ_DIR/out.txt" ||
  flaw "keys from a file: end without the output file line"
[ -s "$ZQ_DIR/err.txt" ] && flaw "program wrote to stderr: $(head -c 500 "$ZQ_DIR/err.txt")"
check_protocol "keys from a file"

# --- Keys from a file, screen on a terminal.
new_dir
cp "$ZQ_TMP/keys" "$ZQ_DIR/keys"
ZQ_STDIN=keys start keyfile UMFRAGE.DAT
rc=$(wait_rc 20) || fail "no end with keys from a file on a terminal"
[ "$rc" = 0 ] || flaw "exit code $rc with keys from a file on a terminal"
wait_for "--- Ende Zelora-Q ---" 5 || flaw "no end line with keys from a file on a terminal"
wait_for "Su:  300 100.0" 1 && flaw "result of 'H' shown on the screen"
[ -s "$ZQ_DIR/err.txt" ] && flaw "program wrote to stderr: $(head -c 500 "$ZQ_DIR/err.txt")"
check_protocol "keys from a file on a terminal"

finish
