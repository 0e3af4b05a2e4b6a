# Shared pieces of the tmux tests of the real program: a fresh copy of the
# installation and sample data, a private tmux server at 80 x 25, bounded
# waits on the pane and on files, and the failure report.
# Sourced by bash scripts; $1 of the script is the program to run.

ZQ_PROG=$(realpath "${1:-}" 2>/dev/null)
if ! command -v tmux >/dev/null 2>&1; then
  echo "SKIP: tmux is not installed"
  exit 77
fi
[ -n "$ZQ_PROG" ] && [ -x "$ZQ_PROG" ] || { echo "FAIL: no program at '${1:-}'"; exit 1; }
ZQ_SRC=${ZQ_SOURCE_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
: "${TERM:=xterm-256color}"
export TERM
unset TMUX
export LC_ALL=C.UTF-8
CR=$(printf '\r')

ZQ_SOCK="zq-e2e-$$"
ZQ_TMP=$(mktemp -d "${TMPDIR:-/tmp}/zq-e2e.XXXXXX") || exit 1
ZQ_SESSION=""
ZQ_DIR=""
ZQ_FAILS=0

zq_cleanup() {
  tmux -L "$ZQ_SOCK" kill-server >/dev/null 2>&1
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$ZQ_SOCK"
  rm -rf "$ZQ_TMP"
}
trap zq_cleanup EXIT
trap 'exit 1' INT TERM HUP

t() { tmux -L "$ZQ_SOCK" -f /dev/null "$@"; }

# The pane of the current session, as text.
pane() { t capture-pane -p -t "$ZQ_SESSION" 2>/dev/null; }
# Line $1 (1-25) of the pane.
row() { pane | sed -n "${1}p"; }

report() {
  echo "--- pane of session '$ZQ_SESSION':"
  pane
  echo "--- end of pane"
  if [ -n "$ZQ_DIR" ] && [ -s "$ZQ_DIR/err.txt" ]; then
    echo "--- stderr of the program:"
    head -c 4000 "$ZQ_DIR/err.txt"
  fi
}
# Hard failure: the test cannot go on.
fail() {
  echo "FAIL: $*"
  report
  exit 1
}
# Soft failure: noted, the test goes on; the script fails at its end.
flaw() {
  echo "FAIL: $*"
  ZQ_FAILS=$((ZQ_FAILS + 1))
}
finish() {
  if [ "$ZQ_FAILS" -gt 0 ]; then
    echo "$ZQ_FAILS check(s) failed"
    report
    exit 1
  fi
  echo "PASS"
  exit 0
}

# A fresh directory $ZQ_DIR with the settings files and the sample data.
new_dir() {
  ZQ_DIR=$(mktemp -d "$ZQ_TMP/run.XXXXXX") || fail "no temp dir"
  cp "$ZQ_SRC"/share/ZELORA-Q.ZSY "$ZQ_SRC"/share/ZELORA-Q.ZSX \
     "$ZQ_SRC"/examples/UMFRAGE.DAT "$ZQ_SRC"/examples/UMFRAGE.ZDB \
     "$ZQ_SRC"/examples/UMFRAGE.ZDA "$ZQ_DIR"/ || fail "sample data not copied"
}

# Starts the program in $ZQ_DIR in session $1 with the parameters $2...
# and stdin from the file $ZQ_STDIN if set (else the pane's terminal).
# The exit code goes to rc.txt, stderr to err.txt; the pane stays open
# afterwards so that the last screen can be read. Should the test itself be
# killed, a watchdog ends everything in the pane, and so the tmux server.
start() {
  ZQ_SESSION=$1
  shift
  rm -f "$ZQ_DIR/rc.txt"
  : >"$ZQ_DIR/args"
  [ $# -gt 0 ] && printf '%s\n' "$@" >"$ZQ_DIR/args"
  local input=""
  [ -n "${ZQ_STDIN:-}" ] && input="<'$ZQ_STDIN'"
  cat >"$ZQ_DIR/run.sh" <<EOS
( while kill -0 $$ 2>/dev/null; do sleep 1; done; kill -HUP 0 ) &
cd '$ZQ_DIR' || exit 1
mapfile -t args <args
'$ZQ_PROG' "\${args[@]}" $input 2>err.txt
echo "rc=\$?" >rc.tmp
mv rc.tmp rc.txt
wait
EOS
  t -u new-session -d -s "$ZQ_SESSION" -x 80 -y 25 "bash '$ZQ_DIR/run.sh'" ||
    fail "tmux did not start"
}

# Waits up to $2 seconds (default 15) until the pane shows the text $1.
wait_for() {
  local i=0 n=$(( ${2:-15} * 20 ))
  until pane | grep -qF -- "$1"; do
    i=$((i + 1))
    [ $i -gt $n ] && return 1
    sleep 0.05
  done
  return 0
}
# Like wait_for, but for line $1 of the pane being exactly $2.
wait_row() {
  local i=0 n=$(( ${3:-15} * 20 ))
  until [ "$(row "$1")" = "$2" ]; do
    i=$((i + 1))
    [ $i -gt $n ] && return 1
    sleep 0.05
  done
  return 0
}
# Waits up to $1 seconds (default 15) for the program's exit code; prints it.
wait_rc() {
  local i=0 n=$(( ${1:-15} * 20 ))
  until [ -f "$ZQ_DIR/rc.txt" ]; do
    i=$((i + 1))
    [ $i -gt $n ] && return 1
    sleep 0.05
  done
  sed 's/^rc=//' "$ZQ_DIR/rc.txt"
}
# Waits up to $3 seconds (default 15) until file $1 holds the line $2
# (carriage returns left out).
wait_file_line() {
  local i=0 n=$(( ${3:-15} * 20 ))
  until [ -f "$1" ] && tr -d '\r' <"$1" | grep -qxF -- "$2"; do
    i=$((i + 1))
    [ $i -gt $n ] && return 1
    sleep 0.05
  done
  return 0
}

keys() { t send-keys -t "$ZQ_SESSION" "$@" || fail "send-keys $*"; }
type_text() { t send-keys -t "$ZQ_SESSION" -l -- "$1" || fail "send-keys -l $1"; }

# Checks that line $1 of the pane is exactly $2 (trailing blanks are never
# seen in a capture).
expect_row() {
  local got
  got=$(row "$1")
  [ "$got" = "$2" ] || flaw "line $1: got '$got', want '$2'"
}
# Checks that the pane holds the line $1 exactly (somewhere).
expect_line() {
  pane | grep -qxF -- "$1" || flaw "no line '$1' on the screen"
}

# Start-up up to "Beginn Auswertung": the statement file of the sample is
# offered; it is declined, so that the data stay as they are.
through_startup() {
  local i=0
  until pane | grep -qF "Beginn Auswertung (AnyKey oder Esc) »"; do
    if pane | grep -qF "(J/N/B)"; then
      keys n
      wait_for "Beginn Auswertung (AnyKey oder Esc) »" ||
        fail "no 'Beginn Auswertung' after declining the statements"
      break
    fi
    i=$((i + 1))
    [ $i -gt 300 ] && fail "start-up did not reach 'Beginn Auswertung'"
    sleep 0.05
  done
}

# The pattern screen of the sample is complete once its overview prompt is up.
wait_pattern_screen() {
  wait_row 13 "Fuer  28 Variable:              Abfolge: Ctrl-BILD" ||
    fail "${1:-pattern screen} not shown"
}

# Checks that every line of file $1 ends with CR LF and none holds a lone CR.
expect_crlf() {
  local lines crlf
  lines=$(tr -cd '\n' <"$1" | wc -c)
  crlf=$(grep -c "$CR\$" "$1")
  [ "$lines" -eq "$crlf" ] || flaw "$1: $lines lines, only $crlf end with CR LF"
  [ -z "$(tail -c 1 "$1" | tr -d '\n')" ] || flaw "$1: last line has no line end"
  [ "$(tr -cd '\r' <"$1" | wc -c)" -eq "$crlf" ] || flaw "$1: carriage return inside a line"
}
