#!/usr/bin/env bash
# The large build on its study sample STUDIE.DAT (9999 cases, 63 variables)
# in tmux: the banner with the limits waits for a key, all 9999 cases are
# indexed and collected, a pattern over 30 variables is taken, and the
# frequencies count every case; the list file holds the full index.
. "$(dirname "$0")/tmux_lib.sh"

ZQ_DIR=$(mktemp -d "$ZQ_TMP/run.XXXXXX") || fail "no temp dir"
cp "$ZQ_SRC"/share/ZELORA-Q.ZSY "$ZQ_SRC"/share/ZELORA-Q.ZSX \
   "$ZQ_SRC"/examples/STUDIE.DAT "$ZQ_SRC"/examples/STUDIE.ZDB "$ZQ_DIR"/ ||
  fail "sample data not copied"
start gross STUDIE.DAT
wait_for "Auf geht's:" || fail "no banner of the large build"
expect_line "Grosse Ausgabe fuer viele Variable und grosse Fallzahlen"
expect_line "Maximal: 9999 Vgge, 128 Var, 64 Lge Muster."
pane | grep -q "Beginn Auswertung" && flaw "start-up ran before the banner's key"
keys x
through_startup
expect_line "Eingabedatei: STUDIE.DAT Auswerten ab Zeile 1"
expect_line "Beschreibung: STUDIE.ZDB  63 Variable"
expect_line "FileSize inkl Ctrl-Z am Dateiende: 839916"
expect_line "Protokoll:    STUDIE.ZDP - neu"
keys x
wait_for "Fuer  63 Variable:" || fail "no pattern screen"
expect_row 1 'STUDIE.DAT 9999 Vgge: ausgewaehlte 9999. \TFM: keine. FMW: ( ) aus'
# A pattern over 30 variables: 9999 patterns collected, nearly all distinct.
type_text "REGION:ZUF01-ZUF10,VERTR01-VERTR10,EINST01-EINST09"
keys Enter
wait_for "Analyseart(MHVZIXRSKY):" || fail "no analysis prompt after the long pattern"
pane | grep -q "Ueberlauf" && flaw "the store overflowed"
pane | grep -qF "9999 Vgge gelesen, 9999 verfuegbar: REGION" || flaw "the long pattern did not collect 9999 cases"
# Return: a new pattern.
keys Enter
wait_for "Variable:" || fail "no pattern prompt again"
type_text "WOHNORT/FAMST"
keys Enter
wait_for "9999 Vgge gelesen, 9999 verfuegbar: WOHNORT -> FAMST" || fail "no collection of WOHNORT/FAMST"
keys h
wait_for "Su:  9999 100.0" || fail "no frequencies of all 9999 cases after 'h'"
keys C-c
rc=$(wait_rc) || fail "no end after Ctrl-C"
[ "$rc" = 0 ] || flaw "exit code $rc after Ctrl-C"
wait_for "--- Ende Zelora-Q ---" 5 || flaw "no end line after Ctrl-C"
# List file: header record and 10000 index entries of 4 bytes.
zsh=$ZQ_DIR/STUDIE.ZSH
[ "$(wc -c <"$zsh")" -eq $((128 + 4 * 10000)) ] || flaw "list file size $(wc -c <"$zsh")"
hdr=$(head -c 36 "$zsh")
[ "$hdr" = "       40128      839916  9999     0" ] || flaw "list file header '$hdr'"
[ -s "$ZQ_DIR/err.txt" ] && flaw "program wrote to stderr: $(head -c 500 "$ZQ_DIR/err.txt")"

finish
