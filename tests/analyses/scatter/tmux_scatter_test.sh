#!/usr/bin/env bash
# The scatter diagram of ALTER against LEBZUF on the sample, on a real
# terminal in tmux: the frame, the mean lines, the points and the labels
# are drawn, and the drawing takes its pauses (one millisecond per point
# and mean-line cell, five between the stages). Backspace shows the
# options line, Esc there leaves the diagram as it is.
. "$(dirname "$0")/../../app/tmux_lib.sh"

ms() { echo $(( $(date +%s%N) / 1000000 )); }

new_dir
start scatter UMFRAGE.DAT
through_startup
keys x
wait_pattern_screen
type_text "ALTER/LEBZUF"
keys Enter
wait_for "Analyseart(" || fail "no analysis prompt after the pattern"

# 201 distinct pairs: at least 201 + 23 + 15 milliseconds of pauses.
t0=$(ms)
keys s
wait_row 25 "Hilfe/Info: (F1) (Esc) (Ret) (<──)  Analyseart(MHVZIXRSKY): (S)" 20 ||
  fail "no analysis prompt after the diagram"
t1=$(ms)
echo "diagram drawn in $((t1 - t0)) ms"
[ $((t1 - t0)) -ge 239 ] || flaw "the diagram took $((t1 - t0)) ms, less than its pauses"

row 1 | grep -q "^ALTER -> LEBZUF  *Y'= -\?[0-9.]* \* X\[i\] [-+] [0-9.]* (r= -\?[0-9.]*)$" ||
  flaw "title row: '$(row 1)'"
row 23 | grep -q "^   └─*│─*$" || flaw "bottom of the frame: '$(row 23)'"
for n in 2 12 22; do
  row "$n" | grep -q '^...[│─]' || flaw "no left border on row $n: '$(row "$n")'"
done
points=$(pane | sed -n '2,22p' | grep -o '■' | wc -l)
[ "$points" -ge 40 ] || flaw "only $points points on the screen"
pane | sed -n '2,22p' | grep -q '┼' || flaw "no crossing of the mean lines"
pane | sed -n '2,22p' | grep -qF '*' || flaw "no end of the regression line"
# X labels: the minimum 18 from column 3 and the maximum 89 from column 76.
row 24 | grep -q "^   18 .* 89$" || flaw "label row: '$(row 24)'"
diagram=$(pane | sed -n '1,24p')

# Backspace: the options line; Esc there: no output, the diagram stays.
keys BSpace
wait_for "(Esc) (Ret) (<──) │ Grafik: (n)orm │ (h)aeuf │ sonst: (M)atrix (T)abelle │ »" 5 ||
  fail "no options line after Backspace"
keys Escape
wait_row 25 "Hilfe/Info: (F1) (Esc) (Ret) (<──)  Analyseart(MHVZIXRSKY): (S)" 5 ||
  fail "no analysis prompt after Esc at the options line"
[ "$(pane | sed -n '2,23p')" = "$(echo "$diagram" | sed -n '3,24p')" ] ||
  flaw "Esc at the options line changed the diagram"

keys C-c
rc=$(wait_rc) || fail "no end after Ctrl-C"
[ "$rc" = 0 ] || flaw "exit code $rc"
[ -s "$ZQ_DIR/err.txt" ] && flaw "program wrote to stderr: $(head -c 500 "$ZQ_DIR/err.txt")"
finish
