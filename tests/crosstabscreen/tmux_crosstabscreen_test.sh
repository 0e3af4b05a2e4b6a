#!/usr/bin/env bash
# The crosstab screen Y of ERWERB/ALTGR (5 columns, 4 rows) in an 80 x 25
# terminal: the table takes the 50-row screen, of which the window shows the
# upper half; F12 shows the lower tiles, F11 the upper ones again, Esc ends
# the screen on 25 rows.
. "$(dirname "$0")/../app/tmux_lib.sh"

new_dir
start xscreen UMFRAGE.DAT
through_startup
keys x
wait_pattern_screen
type_text "ERWERB/ALTGR"
keys Enter
wait_for "Analyseart(" || fail "no analysis prompt after the pattern"

keys y
wait_for " 5x 4-KTB (baszgerd) »bivar Hae" || fail "no crosstab screen after 'y'"
pane | grep -qF "Fenster zu klein" && flaw "the too-small message is shown"
# Line 1: the pattern display, the prompt from column 46, the title from 69.
line1=$(printf '%-45s %s' "ERWERB -> ALTGR" " 5x 4-KTB (baszgerd) »")
top="┌───────────────────────────────┐"
bottom="└───────────────────────────────┘"
expect_row 1 "${line1}bivar Hae"
expect_row 3 "$top$top──────────────"
expect_row 4 "│abs Ha   1   2   3   4   5   Zs││spa re   1   2   3   4   5   Zs│"
# The third band of view b runs from row 19 to row 26, below the window.
expect_row 19 "$top$top"
expect_row 25 "│    Ss 130  47  17  86  20  300││    Ss 130  47  17  86  20 1000│"

# View a goes to the fourth band, rows 27 to 34: in the lower half.
keys a
wait_for "ChQ=" || fail "no statistics line after 'a'"
wait_for "»abs Haeuf" 5 || flaw "no title of view a"
keys F12
wait_row 2 "$top" 5 || flaw "F12: row 27 is not the top of view a"
expect_row 1 "$bottom$bottom"
expect_row 3 "│abs Ha   1   2   3   4   5   Zs│"
expect_row 8 "│    Ss 130  47  17  86  20  300│"
keys F11
wait_row 1 "${line1}abs Haeuf" 5 ||
  flaw "F11: the upper half is not back"

keys Escape
wait_for "Analyseart(" 5 || fail "no analysis prompt after Esc"
pane | grep -qF "abs Ha" && flaw "tiles left on the 25-row screen"
[ "$(t display -p -t "$ZQ_SESSION" '#{pane_height}')" = 25 ] || flaw "pane is not 25 rows"

keys C-c
rc=$(wait_rc) || fail "the program did not end after Ctrl-C"
[ "$rc" = 0 ] || flaw "exit code $rc"
finish
