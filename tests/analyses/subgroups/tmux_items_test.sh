#!/usr/bin/env bash
# Subgroup comparison V in the items mode on the sample, in the real
# program: the 27 items GESCHL-INTERV stop at the page pause before the
# 21st; Return goes on, and every item keeps its label, the one on the row
# of the pause included. Upper-case "V" sends the same table to the protocol.
. "$(dirname "$0")/../../app/tmux_lib.sh"

labels=(GESCH ALTER ALTGR BILDU EINKO WOHNO ERWER ZUF1 ZUF2 ZUF3 ZUF4 ZUF5 ZUF6
  MED1 MED2 MED3 MED4 MED5 MED6 PUNKT LEBZU ANZME ZUFSU ZUFAN ZUFMW BILD2 INTER)
# The row of item $1 (a label) on the pane, empty when there is none.
item_row() { pane | grep -E "^ {0,8}$1: " | tail -n 1; }
# Checks that the items $1..$2 (1-based) show their labels.
expect_items() {
  local k
  for ((k = $1; k <= $2; k++)); do
    [ -n "$(item_row "${labels[k - 1]}")" ] || flaw "item $k: no row labelled '${labels[k - 1]}'"
  done
}

new_dir
start sub UMFRAGE.DAT
through_startup
keys x
wait_pattern_screen
type_text "GESCHL-INTERV"
keys Enter
wait_for "Analyseart(" || fail "no analysis prompt after the pattern"
keys v
wait_row 25 "(ESC) (Ret) »" || fail "no page pause after 20 items"
expect_items 3 20
[ -z "$(item_row LEBZU)" ] || flaw "item 21 written before the pause"
got=$(row 24)
[ "$got" = "    PUNKT:  288  96.0  114692.72 21033   26   73.03  120    1.18   398.24" ] ||
  flaw "item 20: '$got'"

keys Enter
wait_for "Analyseart(MHVZI): (V)" 5 || fail "no analysis prompt after the table"
expect_items 10 27
got=$(item_row LEBZU)
[ "$got" = "    LEBZU:  300 100.0     659.80  1931    3    6.44   10    0.09     2.20" ] ||
  flaw "item 21 after the pause: '$got'"
got=$(item_row INTER)
[ "${got:0:21}" = "    INTER:  300 100.0" ] || flaw "item 27: '$got'"
pane | grep -qF "(ESC) (Ret)" && flaw "the pause line stayed on the screen"
[ "$(pane | grep -c "^ *[A-Z0-9]*: ")" -ge 18 ] || flaw "items missing after the pause"

# The protocol: all 27 rows, one after the other, no pause.
zdp=$ZQ_DIR/UMFRAGE.ZDP
keys V
wait_file_line "$zdp" "<\$>" 5 || fail "no result in the protocol"
i=0
until [ "$(tr -d '\r' <"$zdp" | grep -cx '<\$>')" -ge 2 ]; do
  i=$((i + 1))
  [ $i -gt 100 ] && fail "protocol file did not get the result of 'V'"
  sleep 0.05
done
tr -d '\r' <"$zdp" | grep -E "^ +[A-Z0-9]+: " | sed -E 's/^ +([A-Z0-9]+): .*/\1/' >"$ZQ_TMP/got"
printf '%s\n' "${labels[@]}" >"$ZQ_TMP/want"
cmp -s "$ZQ_TMP/want" "$ZQ_TMP/got" || flaw "protocol labels: $(tr '\n' ' ' <"$ZQ_TMP/got")"
tr -d '\r' <"$zdp" | grep -qF "StPFeh  Varianz  StdAbw   Mom3   Mom4" || flaw "no protocol heading"
expect_crlf "$zdp"

keys C-c
rc=$(wait_rc) || fail "no end after Ctrl-C"
[ "$rc" = 0 ] || flaw "exit code $rc after Ctrl-C"
[ -s "$ZQ_DIR/err.txt" ] && flaw "program wrote to stderr: $(head -c 500 "$ZQ_DIR/err.txt")"

finish
