#!/usr/bin/env bash
# The real program on the sample data in tmux at 80 x 25: the start-up
# screen, Esc at "Beginn Auswertung", then a second start in the same
# directory with the pattern screen, its sort keys, a case listing with
# umlauts in the case text, and the end by Ctrl-C.
. "$(dirname "$0")/tmux_lib.sh"

new_dir

# --- First start: the start-up screen, then Esc ends the run at once.
start first UMFRAGE.DAT
through_startup
screen=$(pane)
want=(
  "Zelora-Q  Auswertung von Fragebogendaten"
  "Installation mit den Beispieldaten UMFRAGE.DAT, GROSS.DAT und STUDIE.DAT"
  "Eingabedatei: UMFRAGE.DAT Auswerten ab Zeile 1"
  "Beschreibung: UMFRAGE.ZDB  28 Variable"
  "FileSize inkl Ctrl-Z am Dateiende: 15000"
  "Datei <UMFRAGE.ZSH> eingerichtet"
  "Protokoll:    UMFRAGE.ZDP - neu"
  "Beginn Auswertung (AnyKey oder Esc) »"
)
# The banner line first, then the lines above in this order.
echo "$screen" | head -n 1 | grep -q '^Zelora-Q  Version ' ||
  flaw "first line is not the banner: '$(echo "$screen" | head -n 1)'"
last=1
for w in "${want[@]}"; do
  n=$(echo "$screen" | grep -nxF -- "$w" | head -n 1 | cut -d: -f1)
  if [ -z "$n" ]; then
    flaw "start-up line missing: '$w'"
  elif [ "$n" -le "$last" ]; then
    flaw "start-up line out of order (line $n): '$w'"
  else
    last=$n
  fi
done
echo "$screen" | grep -q "^DatenTransformationsDatei: UMFRAGE.ZDA" ||
  flaw "statement file not announced"
# The prompt mark is code page 437's 175, which the pane must show as U+00BB.
echo "$screen" | grep -q "$(printf '\xc2\xbb')\$" || flaw "prompt mark is not U+00BB"

keys Escape
rc=$(wait_rc) || fail "no end after Esc at 'Beginn Auswertung'"
[ "$rc" = 0 ] || flaw "exit code $rc after Esc at 'Beginn Auswertung'"
wait_for "--- Ende Zelora-Q ---" 5 || flaw "no end line after Esc at 'Beginn Auswertung'"
[ -s "$ZQ_DIR/err.txt" ] && flaw "program wrote to stderr: $(head -c 500 "$ZQ_DIR/err.txt")"
zdp=$ZQ_DIR/UMFRAGE.ZDP
[ -f "$zdp" ] || fail "no protocol file UMFRAGE.ZDP"
# Only the protocol header and the mark of the channel's return to the console.
tr -d '\r' <"$zdp" | sed -n 3p | grep -qx '<\$>' || flaw "protocol: line 3 is not '<\$>'"
[ "$(wc -l <"$zdp")" -eq 3 ] || flaw "protocol after Esc holds $(wc -l <"$zdp") lines, want 3"
grep -q 'abgeschlossen' "$zdp" && flaw "protocol closed although the main loop never ran"
expect_crlf "$zdp"
zsh=$ZQ_DIR/UMFRAGE.ZSH
# List file: header record and 301 index entries of 4 bytes.
[ "$(wc -c <"$zsh")" -eq $((128 + 4 * 301)) ] || flaw "list file size $(wc -c <"$zsh")"
hdr=$(head -c 36 "$zsh")
[ "$hdr" = "        1332       15000   300     0" ] || flaw "list file header '$hdr'"
[ "$(head -c 128 "$zsh" | tail -c 1 | od -An -tu1 | tr -d ' ')" = 255 ] ||
  flaw "byte 128 of the list file is not 255"
t kill-session -t first

# Case 1 gets "äöüß" in code page 437 in its empty columns 36-39 (the size
# stays, so the list file still matches); its listing must show them.
printf '\x84\x94\x81\xe1' |
  dd of="$ZQ_DIR/UMFRAGE.DAT" bs=1 seek=35 conv=notrunc status=none || fail "data not changed"

# --- Second start on the same data: the list file is found, the protocol grows.
start second UMFRAGE.DAT
through_startup
expect_line "Protokoll:    UMFRAGE.ZDP - erweitern"
pane | grep -q "eingerichtet" && flaw "list file set up again on the second start"
pane | grep -q "ungleich" && flaw "list file header reported as not matching"
keys x
wait_pattern_screen
expect_row 1 'UMFRAGE.DAT  300 Vgge: ausgewaehlte 300. \TFM: keine. FMW: ( ) aus'
expect_row 2 "KEIN Muster definiert !"
# Variables 1-10, 11-20 and 21-28 in three columns of ten rows.
expect_row 3 "[  1 4]   1= LFDNR       [ 17 1]  11= ZUF3        [ 29 3]  21= PUNKTE"
expect_row 4 "[  6 1]   2= GESCHL      [ 18 1]  12= ZUF4        [ 33 2]  22= LEBZUF"
expect_row 10 "[ 13 1]   8= ERWERB      [ 25 1]  18= MED4        [ 47 2]  28= INTERV"
expect_row 11 "[ 15 1]   9= ZUF1        [ 26 1]  19= MED5"
expect_row 12 "[ 16 1]  10= ZUF2        [ 27 1]  20= MED6"
expect_row 14 "Hilfe/Info: (F1)"
expect_row 15 "RET / ESC, Variable:"
pane | grep -q "Blaettern: BILD" && flaw "paging offered for 28 variables"

# Ctrl-PgDn: by name, by start column (the description's order here), by number.
keys C-NPage
wait_row 3 "[  7 2]   3= ALTER       [  1 4]   1= LFDNR       [ 16 1]  10= ZUF2" ||
  flaw "Ctrl-PgDn did not sort by name: line 3 '$(row 3)'"
expect_row 12 "[ 33 2]  22= LEBZUF      [ 15 1]   9= ZUF1"
keys C-NPage
wait_row 3 "[  1 4]   1= LFDNR       [ 17 1]  11= ZUF3        [ 29 3]  21= PUNKTE" ||
  flaw "second Ctrl-PgDn did not sort by start column: line 3 '$(row 3)'"
keys C-PPage
wait_row 3 "[  1 4]   1= LFDNR       [ 17 1]  11= ZUF3        [ 29 3]  21= PUNKTE" ||
  flaw "Ctrl-PgUp did not restore the description's order: line 3 '$(row 3)'"
# PgDn does not move 28 variables.
keys NPage
sleep 0.3
expect_row 3 "[  1 4]   1= LFDNR       [ 17 1]  11= ZUF3        [ 29 3]  21= PUNKTE"

# F1 at the pattern line: its help section pauses at "$*", its last page
# waits too (the help scrolled the screen), then the pattern screen is back
# as it was, the help gone.
keys F1
wait_for "Hilfestellung:    Musterzeile: was ausgewertet wird" 5 || flaw "no help after F1"
wait_row 25 "VARUEB.F1                                                             weiter »" 5 ||
  flaw "no pause of the help: line 25 '$(row 25)'"
keys Space
wait_for "zum Anweisungsbildschirm, F1 zeigt diese Hilfe." 5 || flaw "no last page of the help"
keys Space
wait_pattern_screen "pattern prompt after F1"
expect_row 1 'UMFRAGE.DAT  300 Vgge: ausgewaehlte 300. \TFM: keine. FMW: ( ) aus'
expect_row 15 "RET / ESC, Variable:"
pane | grep -q "Hilfestellung" && flaw "help still shown after its last page"
# Esc: the action prompt with the table of the settings file; Esc on its
# empty line leaves it while cases are selected, back to the pattern screen.
keys Escape
wait_row 19 "ESC | RET | <aktion> [ <leertaste> <spezifizierung> ]" 5 ||
  flaw "no action prompt after Esc: row 19 '$(row 19)'"
expect_row 13 "ALLE      OHNE      WENN      LISTEN    UND       AUSGABE   HILFE"
expect_row 18 "FIXIEREN  UMKODIER                                          ENDE"
keys Escape
wait_pattern_screen "pattern prompt after Esc at the action prompt"

# A comparison lists its cases: case 1 with its umlauts as Unicode.
type_text "LFDNR=0001"
keys Enter
wait_for "(N)umeriert »" || fail "no case listing for LFDNR=0001"
expect_line "  1=0001 25034442 545424 011111 101 04 äöüß       07"
keys Escape
wait_for "1 Vorgaenge nachgewiesen" 5 || flaw "no count after the case listing"
wait_for "Analyseart(AMHVZI):" 5 || flaw "no analysis prompt with A after the comparison"

# Ctrl-C ends the run through its end sequence.
keys C-c
rc=$(wait_rc) || fail "no end after Ctrl-C"
[ "$rc" = 0 ] || flaw "exit code $rc after Ctrl-C"
wait_for "--- Ende Zelora-Q ---" 5 || flaw "no end line after Ctrl-C"
[ -s "$ZQ_DIR/err.txt" ] && flaw "program wrote to stderr: $(head -c 500 "$ZQ_DIR/err.txt")"
# Both runs' headers, the closing line of the second run at the end.
[ "$(grep -c '^Protokoll fuer Datei UMFRAGE.DAT ' "$zdp")" -eq 2 ] ||
  flaw "protocol does not hold two headers"
[ "$(tail -n 1 "$zdp")" = "UMFRAGE.ZDP abgeschlossen. <\$\$\$>$CR" ] ||
  flaw "protocol does not end with its closing line: '$(tail -n 1 "$zdp")'"
expect_crlf "$zdp"
hdr=$(head -c 36 "$zsh")
[ "$hdr" = "        1332       15000   300     0" ] || flaw "list file header after the end '$hdr'"

finish
