#!/usr/bin/env bash
# Times fallkorb against the usual shell tools on 50 data files of 1 MiB:
# whole-file collection against cat, filtered collection against awk.
# Usage: tools/bench-fallkorb.sh [path/to/fallkorb]  (an optimised build is best)
set -eu
fk=$(realpath "${1:-build/release/fallkorb}")
work=$(mktemp -d /tmp/fallkorb_bench_XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir teile

# 50 files of exactly 1 MiB: 16384 lines of 62 characters and CR LF, codes 0-9 and A-D.
awk 'BEGIN { srand(7); c = "0123456789ABCD";
  for (i = 1; i <= 16384; i++) { s = sprintf("%06d", i);
    for (j = 7; j <= 62; j++) s = s substr(c, int(rand() * 14) + 1, 1);
    printf "%s\r\n", s } }' >line.dat
[ "$(wc -c <line.dat)" -eq 1048576 ] || { echo "sample is not 1 MiB" >&2; exit 1; }
for i in $(seq -w 1 50); do cp line.dat "teile/w$i.dat"; done
rm line.dat
keys=$(printf 'J%.0s' $(seq 1 52))

# Best of three wall-clock runs of a command, in seconds.
best() {
  local b=""
  for _ in 1 2 3; do
    rm -f out.dat
    local t0 t1
    t0=$(date +%s.%N)
    "$@" >/dev/null
    t1=$(date +%s.%N)
    b=$(echo "$t0 $t1 $b" | awk '{ d = $2 - $1; if ($3 == "" || d < $3) d = d; else d = $3; printf "%.4f", d }')
  done
  echo "$b"
}

whole_fk=$(best bash -c "printf '$keys' | '$fk' teile out.dat")
cmp -s out.dat <(cat teile/*.dat) || { echo "whole copy differs from cat" >&2; exit 1; }
whole_cat=$(best bash -c "cat teile/*.dat >out.dat")

filt_fk=$(best bash -c "printf '$keys' | '$fk' teile out.dat 8-9,12=AB")
fk_lines=$(wc -l <out.dat)
mv out.dat fk.dat
filt_awk=$(best bash -c "awk '{ k = substr(\$0, 8, 2) substr(\$0, 12, 1); if (index(k, \"AB\")) print }' teile/*.dat >out.dat")
awk_lines=$(wc -l <out.dat)
cmp -s fk.dat out.dat || { echo "filtered: fallkorb $fk_lines lines, awk $awk_lines" >&2; exit 1; }

# Ratios are fallkorb's time over the tool's: below 1 fallkorb is faster.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "whole,    50 x 1 MiB: fallkorb ${whole_fk} s, cat ${whole_cat} s, fallkorb/cat $(ratio "$whole_fk" "$whole_cat")"
echo "filtered, $fk_lines lines taken: fallkorb ${filt_fk} s, awk ${filt_awk} s, fallkorb/awk $(ratio "$filt_fk" "$filt_awk")"
