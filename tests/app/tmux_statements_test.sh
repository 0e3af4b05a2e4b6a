#!/usr/bin/env bash
# The real program on the sample data in tmux: the statement file
# UMFRAGE.ZDA is taken with J, the transformed copy UMFRAGE.ZDT is written
# and becomes the input file, and the pattern screen shows it with the
# statements switched off. The copy's columns 36-45 are checked against the
# sample's statements worked out here on every line.
. "$(dirname "$0")/tmux_lib.sh"

new_dir
start offer UMFRAGE.DAT
wait_for "DatenTransformationsDatei: UMFRAGE.ZDA - durchfuehren ? (ESC) (J/N/B) »" ||
  fail "statement file not offered"
keys J
wait_for "aufbereitete Eingabedatei: UMFRAGE.ZDT   Anz Vgg: 300" ||
  fail "no transformed copy announced"
expect_line "Durchfuehren 3 Transformationen fuer UMFRAGE.DAT"
# The header line is longer than the screen is wide.
pane | grep -qF "Kopfzeile: UMFRAGE.ZDA  Transformationen zu UMFRAGE.DAT (f" || flaw "no header line shown"
pane | grep -qF "+++" && flaw "the sample's statements give a message"
wait_for "Beginn Auswertung (AnyKey oder Esc) »" || fail "no 'Beginn Auswertung' after the copy"
keys x
wait_pattern_screen
expect_row 1 'UMFRAGE.ZDT  300 Vgge: ausgewaehlte 300. \TFM: aus. FMW: ( ) aus'

# A comparison on a filled column lists its cases from the copy.
type_text "BILD2=2"
keys Enter
wait_for "(N)umeriert »" || fail "no case listing for BILD2=2"
keys Escape
wait_for "Vorgaenge nachgewiesen" 5 || flaw "no count after the case listing"

keys C-c
rc=$(wait_rc) || fail "no end after Ctrl-C"
[ "$rc" = 0 ] || flaw "exit code $rc after Ctrl-C"
[ -s "$ZQ_DIR/err.txt" ] && flaw "program wrote to stderr: $(head -c 500 "$ZQ_DIR/err.txt")"

zdt=$ZQ_DIR/UMFRAGE.ZDT
[ -f "$zdt" ] || fail "no UMFRAGE.ZDT"
cmp -s "$ZQ_SRC/examples/UMFRAGE.DAT" "$ZQ_DIR/UMFRAGE.DAT" || flaw "the data file was changed"
ls "$ZQ_DIR" | grep -q 'ZT\$' && flaw "a partial copy was left behind"
expect_crlf "$zdt"
grep -q '^Protokoll fuer Datei UMFRAGE.ZDT ' "$ZQ_DIR/UMFRAGE.ZDP" ||
  flaw "the protocol does not name the copy"

# The sample's statements on every line: ANZMED (36) counts the ones in
# 22-27; ZUFSUM (38-39), ZUFANZ (40) and ZUFMW (42-43, mean times 10) over
# the answered ZUF1-ZUF6 (15-20); BILD2 (45) is 1 for BILDUNG (10) 1 or 2,
# else 2.
tr -d '\r' <"$ZQ_SRC/examples/UMFRAGE.DAT" | awk '
  function put(s, col, text) { return substr(s, 1, col - 1) text substr(s, col + length(text)) }
  function right(v, w) { v = v ""; if (length(v) > w) { s = ""; while (length(s) < w) s = s "#"; return s }
                         while (length(v) < w) v = " " v; return v }
  {
    line = $0
    while (length(line) < 45) line = line " "  # the sample lines are 48 long
    media = substr(line, 22, 6)
    anz = gsub(/1/, "1", media)
    sum = 0; n = 0
    for (i = 15; i <= 20; i++) { c = substr(line, i, 1); if (c ~ /[0-9]/) { sum += c; n++ } }
    mean = n > 0 ? right(int(sum * 10 / n + 0.5), 2) : "  "
    b = substr(line, 10, 1)
    line = put(line, 36, right(anz, 1))
    line = put(line, 38, right(sum, 2))
    line = put(line, 40, right(n, 1))
    line = put(line, 42, mean)
    line = put(line, 45, (b == "1" || b == "2") ? "1" : "2")
    print line
  }' >"$ZQ_TMP/want.zdt"
diff <(tr -d '\r' <"$zdt") "$ZQ_TMP/want.zdt" >"$ZQ_TMP/diff.txt" ||
  flaw "UMFRAGE.ZDT differs from the statements worked out by hand: $(head -n 6 "$ZQ_TMP/diff.txt")"

finish
