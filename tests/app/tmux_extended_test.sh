#!/usr/bin/env bash
# The extended build on its large sample GROSS.DAT (3000 cases) in tmux:
# the banner with the limits waits for a key, all 3000 cases are indexed and
# collected, and the frequencies of REGION/ALTGR count all of them.
. "$(dirname "$0")/tmux_lib.sh"

ZQ_DIR=$(mktemp -d "$ZQ_TMP/run.XXXXXX") || fail "no temp dir"
cp "$ZQ_SRC"/share/ZELORA-Q.ZSY "$ZQ_SRC"/share/ZELORA-Q.ZSX \
   "$ZQ_SRC"/examples/GROSS.DAT "$ZQ_SRC"/examples/GROSS.ZDB "$ZQ_DIR"/ ||
  fail "sample data not copied"
start ext GROSS.DAT
wait_for "Auf geht's:" || fail "no banner of the extended build"
expect_line "Erweiterte Ausgabe fuer grosse Fallzahlen"
expect_line "Maximal: 3113 Vgge, 12 Var, 11 Lge Muster."
pane | grep -q "Beginn Auswertung" && flaw "start-up ran before the banner's key"
keys x
through_startup
expect_line "Eingabedatei: GROSS.DAT Auswerten ab Zeile 1"
expect_line "Beschreibung: GROSS.ZDB  10 Variable"
expect_line "FileSize inkl Ctrl-Z am Dateiende: 57000"
expect_line "Protokoll:    GROSS.ZDP - neu"
keys x
wait_row 7 "Fuer  10 Variable:              Abfolge: Ctrl-BILD" || fail "no pattern screen"
expect_row 1 'GROSS.DAT 3000 Vgge: ausgewaehlte 3000. \TFM: keine. FMW: ( ) aus'
expect_row 3 "[  1 4]   1= LFDNR       [ 10 1]   5= ALTGR       [ 14 1]   9= HHGROE"
type_text "REGION/ALTGR"
keys Enter
wait_for "Analyseart(MHVZIXRSKY):" || fail "no analysis prompt after the pattern"
expect_row 2 "3000 Vgge gelesen, 3000 verfuegbar: REGION -> ALTGR"
keys h
wait_for "Su: 3000 100.0" || fail "no frequencies after 'h'"
expect_line "  1:  85   2.8   85 3000   2.8 100.0  11│█"
expect_line " 16: 313  10.4 3000  313 100.0  10.4  44│█████"
expect_line "Su: 3000 100.0                      8215 AriMi= 2.74 (StPFeh= 0.0)"
keys C-c
rc=$(wait_rc) || fail "no end after Ctrl-C"
[ "$rc" = 0 ] || flaw "exit code $rc after Ctrl-C"
wait_for "--- Ende Zelora-Q ---" 5 || flaw "no end line after Ctrl-C"
# List file: header record and 3001 index entries of 4 bytes.
zsh=$ZQ_DIR/GROSS.ZSH
[ "$(wc -c <"$zsh")" -eq $((128 + 4 * 3001)) ] || flaw "list file size $(wc -c <"$zsh")"
hdr=$(head -c 36 "$zsh")
[ "$hdr" = "       12132       57000  3000     0" ] || flaw "list file header '$hdr'"
[ -s "$ZQ_DIR/err.txt" ] && flaw "program wrote to stderr: $(head -c 500 "$ZQ_DIR/err.txt")"

finish
