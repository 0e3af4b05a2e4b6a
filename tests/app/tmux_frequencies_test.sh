#!/usr/bin/env bash
# Frequencies of the pattern GESCHL/ALTGR (sex -> age group) of the sample:
# "h" shows the bar chart on the screen, "H" sends it to the protocol file,
# Backspace and "t" switch to the table; Ctrl-C ends the run, which closes
# the protocol.
. "$(dirname "$0")/tmux_lib.sh"

new_dir
start freq UMFRAGE.DAT
through_startup
keys x
wait_pattern_screen
type_text "GESCHL/ALTGR"
keys Enter
wait_for "Analyseart(" || fail "no analysis prompt after the pattern"
expect_row 2 "300 Vgge gelesen, 300 verfuegbar: GESCHL -> ALTGR"
# Without a comparison "A" is not offered; no analysis chosen yet.
expect_row 3 "Hilfe/Info: (F1) (Esc) (Ret)  Analyseart(MHVZIXRSKY):"
zdp=$ZQ_DIR/UMFRAGE.ZDP
zdp_before=$(wc -c <"$zdp")

# The chart (2 percent per symbol) on the screen.
keys h
wait_for "Su:  300 100.0" || fail "no frequencies after 'h'"
chart=(
  "GESCHL -> ALTGR"
  "     Anz    %   inc  dec  inc%  dec%  MW Vz=1.177 M3=-0.369 M4=2.455"
  "  1:  25   8.3   25  300   8.3 100.0  11│████"
  "  2:  41  13.7   66  275  22.0  91.7  12│███████"
  "  3:  41  13.7  107  234  35.7  78.0  13│███████"
  "  4:  45  15.0  152  193  50.7  64.3  14│████████"
  "  5:  25   8.3  177  148  59.0  49.3  21│████"
  "  6:  31  10.3  208  123  69.3  41.0  22│█████"
  "  7:  38  12.7  246   92  82.0  30.7  23│██████"
  "  8:  54  18.0  300   54 100.0  18.0  24│█████████"
  "Su:  300 100.0                       827 AriMi= 2.76 (StPFeh= 0.1)"
)
screen=$(pane)
first=$(echo "$screen" | grep -nxF -- "${chart[0]}" | tail -n 1 | cut -d: -f1)
if [ -z "$first" ]; then
  flaw "no pattern display line '${chart[0]}'"
else
  i=0
  for w in "${chart[@]}"; do
    got=$(echo "$screen" | sed -n "$((first + i))p")
    [ "$got" = "$w" ] || flaw "chart line $i: got '$got', want '$w'"
    i=$((i + 1))
  done
fi
wait_for "Analyseart(MHVZIXRSKY): (H)" 5 || flaw "prompt does not show the current analysis"
pane | grep -qF "Hilfe/Info: (F1) (Esc) (Ret) (<──)  Analyseart(MHVZIXRSKY): (H)" ||
  flaw "prompt without the Backspace key symbol"
[ "$(wc -c <"$zdp")" -eq "$zdp_before" ] || flaw "'h' wrote to the protocol file"

# "H": the same result, in the file's code representation, into the protocol.
keys H
wait_for "H ---> *.ZDP" 5 || flaw "no ' ---> *.ZDP' on the screen after 'H'"
i=0
until [ "$(tr -d '\r' <"$zdp" | grep -cx '<\$>')" -ge 2 ]; do
  i=$((i + 1))
  [ $i -gt 200 ] && fail "protocol file did not get the result of 'H'"
  sleep 0.05
done
sleep 0.2
{
  printf '%s\r\n' "<\$>" ""
  for w in "${chart[@]}"; do printf '%s\r\n' "$w"; done
  printf '%s\r\n' "<\$>"
} | sed -e 's/│/|/' -e 's/█/#/g' -e 's/\(StPFeh= 0\.1)\)\r$/\1 \r/' >"$ZQ_TMP/want.zdp"
tail -n +3 "$zdp" >"$ZQ_TMP/got.zdp"
if ! cmp -s "$ZQ_TMP/want.zdp" "$ZQ_TMP/got.zdp"; then
  flaw "protocol after the header differs from the result:"
  diff <(cat -A "$ZQ_TMP/want.zdp") <(cat -A "$ZQ_TMP/got.zdp")
fi
head -n 1 "$zdp" | grep -q "^Zelora-Q  Version .*$CR\$" || flaw "protocol line 1 is not the banner"
sed -n 2p "$zdp" |
  grep -qE "^Protokoll fuer Datei UMFRAGE\.DAT {27}\[[ 1-3][0-9]\.[ 1][0-9]\.[0-9]{4},[0-2][0-9]:[0-5][0-9]\] $CR\$" ||
  flaw "protocol header line 2: '$(sed -n 2p "$zdp")'"
expect_crlf "$zdp"
zdp_size=$(wc -c <"$zdp")

# Return: a new pattern, for which the same analysis runs at once on the
# screen. ALTER has 71 values, so the page pause stops after 20 rows.
keys Enter
wait_pattern_screen "pattern screen after Return"
expect_row 2 "GESCHL -> ALTGR"
pane | sed -n 15p | grep -q "edieren mit PFEIL$" || flaw "history not offered: '$(row 15)'"
type_text "ALTER"
keys Enter
wait_row 25 "(ESC) (Ret) »" || fail "no page pause for ALTER"
expect_row 2 "300 Vgge gelesen, 300 verfuegbar: ALTER"
expect_row 4 "     Anz    %   inc  dec  inc%  dec%  MW Vz=316.917 M3=135.533 M4=207885.935"
# 3.0 % is 1.5 symbols and 1.0 % is 0.5: halves go to the even neighbour.
expect_row 7 "  3:   9   3.0   19  290   6.3  96.7  20│██"
expect_row 15 " 11:   3   1.0   50  253  16.7  84.3  29│"
expect_row 24 " 20:   7   2.3   93  214  31.0  71.3  38│█"
[ "$(wc -c <"$zdp")" -eq "$zdp_size" ] || flaw "the preselected analysis wrote to the protocol"
# Return: the heading again, then the next 20 rows.
keys Enter
wait_row 24 " 40:   1   0.3  194  107  64.7  35.7  58│" ||
  fail "no second page after Return: line 24 '$(row 24)'"
got=$(pane | grep -A 1 -xF "     Anz    %   inc  dec  inc%  dec%  MW" | tail -n 1)
[ "$got" = " 21:   3   1.0   96  207  32.0  69.0  39│" ] ||
  flaw "heading not repeated before row 21: got '$got' after it"
expect_row 25 "(ESC) (Ret) »"
# Esc ends the table without its footer; only "MHVZI" for one group.
keys Escape
wait_row 25 "Hilfe/Info: (F1) (Esc) (Ret) (<──)  Analyseart(MHVZI): (H)" 5 ||
  flaw "no analysis prompt after Esc at the page pause: '$(row 25)'"
pane | grep -q "^Su:" && flaw "footer written after Esc at the page pause"

# Back to GESCHL/ALTGR, whose chart comes at once; Backspace shows the
# options prompt of the chart, "t" turns it into the table.
keys Enter
wait_pattern_screen "pattern screen after the page pause"
type_text "GESCHL/ALTGR"
keys Enter
wait_for "Su:  300 100.0" || fail "no chart for the pattern typed again"
wait_for "Analyseart(MHVZIXRSKY): (H)" 5 || fail "no analysis prompt after the chart"
keys BSpace
wait_for "Grafik: [1 █ = 2 %] │ (a)bs │ (P)rop │ (t)abellarisch │ »" 5 ||
  fail "no options prompt after Backspace"
pane | grep -qF "(Esc) (Ret) (<──) Grafik: " || flaw "options prompt without the key hint"
keys t
wait_for "Varianz und StdAbw:" || fail "no table after 't'"
table=(
  "GESCHL -> ALTGR"
  "     Anz    %   MW     MW-AM       DifQu    Anz*Dif     Anz*DifQu   z-norm"
  "  1:  25   8.3  11     -1.76        3.09     -43.92        77.147   -1.619"
  "  2:  41  13.7  12     -0.76        0.57     -31.02        23.474   -0.697"
  "  3:  41  13.7  13      0.24        0.06       9.98         2.428    0.224"
  "  4:  45  15.0  14      1.24        1.55      55.95        69.564    1.146"
  "  5:  25   8.3  21     -1.76        3.09     -43.92        77.147   -1.619"
  "  6:  31  10.3  22     -0.76        0.57     -23.46        17.749   -0.697"
  "  7:  38  12.7  23      0.24        0.06       9.25         2.250    0.224"
  "  8:  54  18.0  24      1.24        1.55      67.14        83.477    1.146"
  "Su:  300       827      ----        ----       0.00       353.237     ----"
  "mW:  300 100.0  AM=     2.76      Varianz und StdAbw:       1.177    1.085"
  "                StPFeh= 0.063   Mom3= -0.369   Mom4= 2.455"
)
screen=$(pane)
first=$(echo "$screen" | grep -nxF -- "${table[1]}" | tail -n 1 | cut -d: -f1)
if [ -z "$first" ]; then
  flaw "no table heading '${table[1]}'"
else
  first=$((first - 1))
  i=0
  for w in "${table[@]}"; do
    got=$(echo "$screen" | sed -n "$((first + i))p")
    [ "$got" = "$w" ] || flaw "table line $i: got '$got', want '$w'"
    i=$((i + 1))
  done
fi
[ "$(tr -d '\r' <"$zdp" | grep -cx '<\$>')" -eq 2 ] || flaw "the table on the screen reached the protocol"

# Bar lengths of the last chart on the screen, one per row.
bars() {
  pane | grep -E '^  [1-8]:.*│' | tail -n 8 |
    sed -e 's/.*│//' -e 's/█/#/g' | awk '{ print length($0) }' | tr '\n' ' '
}
# Waits up to 5 s for the bar lengths $1 (an earlier chart may still be seen).
expect_bars() {
  local i=0
  until [ "$(bars)" = "$1 " ]; do
    i=$((i + 1))
    [ $i -gt 100 ] && { flaw "$2: bar lengths '$(bars)', want '$1'"; return; }
    sleep 0.05
  done
}
# From the table, "a" gives a chart of 2 cases per symbol (12.5 symbols
# are 12, 20.5 are 20, 15.5 are 16); "P" and 5 make it 5 cases per symbol.
wait_for "Analyseart(MHVZIXRSKY): (H)" 5 || fail "no analysis prompt after the table"
keys BSpace
wait_for "(Esc) (Ret) (<──) Grafik: │ (r)el │ (a)bs │ »" 5 ||
  fail "no options prompt of the table: '$(pane | grep Grafik)'"
keys a
wait_for "(Esc) (Ret) (<──) Grafik: │ (r)el │ (a)bs │ »a" 5 || flaw "choice not echoed"
wait_for "Su:  300 100.0" || fail "no chart after 'a'"
expect_bars "12 20 20 22 12 16 19 27" "2 cases per symbol"
wait_for "Analyseart(MHVZIXRSKY): (H)" 5 || fail "no analysis prompt after the chart"
keys BSpace
wait_for "Grafik: [1 █ = 2 MT] │ (r)el │ (P)rop │ (t)abellarisch │ »" 5 ||
  fail "no options prompt of the case chart"
keys P
wait_for "je Symbol wieviel Merkmalstraeger:" 5 || fail "no question for the scale"
type_text "5"
keys Enter
wait_for "je Symbol wieviel Merkmalstraeger: 5" 5 || flaw "scale not echoed"
wait_for "Su:  300 100.0" || fail "no chart after the scale"
expect_bars "5 8 8 9 5 6 8 11" "5 cases per symbol"

# Ctrl-C ends the run like the end of the keys: the protocol gets its closing line.
wait_for "Analyseart(MHVZIXRSKY): (H)" 5 || flaw "no analysis prompt after the chart"
size=$(wc -c <"$zdp")
keys C-c
rc=$(wait_rc) || fail "no end after Ctrl-C"
[ "$rc" = 0 ] || flaw "exit code $rc after Ctrl-C"
wait_for "--- Ende Zelora-Q ---" 5 || flaw "no end line after Ctrl-C"
[ "$(tail -c +$((size + 1)) "$zdp")" = "UMFRAGE.ZDP abgeschlossen. <\$\$\$>$CR" ] ||
  flaw "closing line not appended: '$(tail -c +$((size + 1)) "$zdp" | cat -A)'"
expect_crlf "$zdp"
[ -s "$ZQ_DIR/err.txt" ] && flaw "program wrote to stderr: $(head -c 500 "$ZQ_DIR/err.txt")"

finish
