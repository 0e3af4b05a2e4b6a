#!/usr/bin/env bash
# The real program on the sample data in tmux at 80 x 25: Esc at the
# pattern prompt opens the action prompt, HILFE shows the help of the
# prompt, ENDE ends the run with its end line and exit code 0.
. "$(dirname "$0")/tmux_lib.sh"

new_dir
start actions UMFRAGE.DAT
through_startup
keys Space
wait_pattern_screen "pattern prompt"

keys Escape
wait_row 19 "ESC | RET | <aktion> [ <leertaste> <spezifizierung> ]" 5 ||
  fail "no action prompt after Esc: row 19 '$(row 19)'"
expect_row 1 'UMFRAGE.DAT  300 Vgge: ausgewaehlte 300. \TFM: keine. FMW: ( ) aus'
expect_row 17 "ABWAEHL   SAMMELN   FEHLWERT"

# A word that begins several names is refused with the competing names.
type_text "A"
keys Enter
wait_for "ALLE ?   ABWAEHL ?" 5 || flaw "no ambiguity shown for 'A'"

keys Escape
type_text "hilfe"
keys Enter
wait_for "Hilfestellung:" 5 || fail "no help after HILFE"
wait_for "ANWS.HILFE" 5 || flaw "help topic not on line 25"
# The help waits at "weiter "; a key gives the action screen back.
wait_row 25 "ANWS.HILFE                                                            weiter »" 5 ||
  flaw "no pause after the help: row 25 '$(row 25)'"
keys Space
wait_row 19 "ESC | RET | <aktion> [ <leertaste> <spezifizierung> ]" 5 ||
  fail "action prompt not back after the help: row 19 '$(row 19)'"

type_text "ENDE"
keys Enter
rc=$(wait_rc) || fail "no end after ENDE"
[ "$rc" = 0 ] || flaw "exit code $rc after ENDE"
wait_for "--- Ende Zelora-Q ---" 5 || flaw "no end line after ENDE"
[ -s "$ZQ_DIR/err.txt" ] && flaw "program wrote to stderr: $(head -c 500 "$ZQ_DIR/err.txt")"
finish
