#!/usr/bin/env bash
# The crosstab screen Y of ERWERB against column 29 (5 columns, 3 rows: the
# first digit of PUNKTE, blank, 0 or 1) in an 80 x 25 terminal: the table
# takes the 50-row screen, of which the window shows the upper half; F12
# shows the lower tiles, F11 the upper ones again, Esc ends the screen on
# 25 rows.
. "$(dirname "$0")/../../app/tmux_lib.sh"

new_dir
start xscreen UMFRAGE.DAT
through_startup
keys x
wait_pattern_screen
type_text "ERWERB/29"
keys Enter
wait_for "Analyseart(" || fail "no analysis prompt after the pattern"

# Line 1: the pattern display, the prompt from column 46, the title from 69.
line1=$(printf '%-45s %s' "ERWERB -> 29" " 5x 3-KTB (baszgerd) »")
top="┌───────────────────────────────┐"
bottom="└───────────────────────────────┘"
abs="│abs Ha   1   2   3   4   5   Zs│"
keys y
wait_for " 5x 3-KTB (baszgerd) »bivar Hae" || fail "no crosstab screen after 'y'"
pane | grep -qF "Fenster zu klein" && flaw "the too-small message is shown"
expect_row 1 "${line1}bivar Hae"
expect_row 3 "$top$top──────────────"
expect_row 4 "$abs│spa re   1   2   3   4   5   Zs│"
expect_row 6 "│     0 110  44  16  73  17  260││     0 846 936 941 849 850    -│"
expect_row 8 "│    Ss 130  47  17  86  20  300││    Ss 130  47  17  86  20  300│"
# Three bands of view b, rows 3 to 23.
expect_row 17 "$top$top"
expect_row 23 "$bottom$bottom"

# View a goes to the fourth band, rows 24 to 30: mostly below the window.
keys a
wait_for "ChQ=" || fail "no statistics line after 'a'"
wait_row 1 "${line1}abs Haeuf" 5 || flaw "no title of view a"
expect_row 24 "$top"
expect_row 25 "$abs"
keys F12
wait_row 1 "│         4   1   .   6   1   12│" 5 || flaw "F12: row 26 is not the first row of view a"
expect_row 2 "│     0 110  44  16  73  17  260│"
expect_row 4 "│    Ss 130  47  17  86  20  300│"
expect_row 5 "$bottom"
expect_row 6 ""
keys F11
wait_row 1 "${line1}abs Haeuf" 5 || flaw "F11: the upper half is not back"
expect_row 25 "$abs"

keys Escape
wait_for "Analyseart(" 5 || fail "no analysis prompt after Esc"
pane | grep -qF "abs Ha" && flaw "tiles left on the 25-row screen"

keys C-c
rc=$(wait_rc) || fail "the program did not end after Ctrl-C"
[ "$rc" = 0 ] || flaw "exit code $rc"
finish
