#!/usr/bin/env bash
# Times zelora-q-ext against PSPP, side by side in one run, on 3113 cases of
# ten one-column variables with a few blanks:
#   - a keyed session of ten frequency tables (H) against PSPP's FREQUENCIES
#     of the same ten variables with mean, standard deviation, skewness and
#     kurtosis, read with DATA LIST FIXED;
#   - one table against one FREQUENCIES table;
# then zelora-q-gross the same way on 9999 cases (ten tables), its peak
# memory there and in a session of every analysis on the study sample, and
# the benchmark of every analysis at full load (speed_bench_gross_test);
#   - Fallkorb against cat and awk (tools/bench-fallkorb.sh);
# and prints the ratios, the collection time, the peak memory and the bytes
# of a keystroke. PSPP is installed with apt-get when missing; no test needs it.
# Usage: tools/bench-vs-pspp.sh [build-dir]   (default build/release; an
#        optimised build of zelora-q-ext, zelora-q-gross, fallkorb and the
#        test programs)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build/release}")
zq=$build/zelora-q-ext
zqg=$build/zelora-q-gross
for p in "$zq" "$zqg"; do
  [ -x "$p" ] || { echo "no $p: build first (make build)" >&2; exit 1; }
done

if ! command -v pspp >/dev/null 2>&1; then
  echo "PSPP fehlt / installing PSPP ..." >&2
  run=(); [ "$(id -u)" -eq 0 ] || run=(sudo)
  DEBIAN_FRONTEND=noninteractive "${run[@]}" apt-get install -y -qq pspp >/dev/null ||
    { echo "could not install pspp" >&2; exit 1; }
fi

work=$(mktemp -d /tmp/zq_bench_XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$root"/share/ZELORA-Q.ZSY "$root"/share/ZELORA-Q.ZSX .

# $1 cases, ten variables in columns 1-10, codes 1-5, about 3 % blanks, in
# $2.DAT with its description $2.ZDB, and in $3 with LF line ends for PSPP.
make_data() {
  awk -v n="$1" 'BEGIN { srand(11);
    for (i = 1; i <= n; i++) { s = "";
      for (j = 1; j <= 10; j++) s = s (rand() < 0.03 ? " " : int(rand() * 5) + 1);
      printf "%s\r\n", s } }' >"$2.DAT"
  {
    printf '* 0 Benchmark: zehn einstellige Variable\r\n'
    for j in $(seq 1 10); do printf '%d:V%d\r\n' "$j" "$j"; done
  } >"$2.ZDB"
  tr -d '\r' <"$2.DAT" >"$3"
}
make_data 3113 BENCH bench.txt
make_data 9999 GROSS gross.txt

# The keyed sessions: the first key starts the run; the first pattern gets
# "h", every further pattern reruns the preselected H at once; Return at the
# analysis prompt leads to the next pattern, the end of the keys ends the run.
keys_ten=$(printf 'x'; printf 'V1\rh\r'; for j in $(seq 2 10); do printf 'V%d\r\r' "$j"; done)
keys_one=$(printf 'xV1\rh\r')
printf '%s' "$keys_ten" >ten.keys
printf '%s' "$keys_one" >one.keys
cat >ten.sps <<'EOF'
DATA LIST FIXED FILE='bench.txt' /V1 1 V2 2 V3 3 V4 4 V5 5 V6 6 V7 7 V8 8 V9 9 V10 10.
FREQUENCIES /VARIABLES=V1 TO V10 /STATISTICS=MEAN STDDEV SKEWNESS KURTOSIS.
EOF
cat >one.sps <<'EOF'
DATA LIST FIXED FILE='bench.txt' /V1 1.
FREQUENCIES /VARIABLES=V1 /STATISTICS=MEAN STDDEV SKEWNESS KURTOSIS.
EOF
sed 's/bench\.txt/gross.txt/' ten.sps >gross.sps

# The shell's own clock; bash 5 has it.
[ -n "${EPOCHREALTIME:-}" ] || { echo "needs bash 5 (EPOCHREALTIME)" >&2; exit 1; }

# The two commands side by side: one run of each that is not counted (the
# list file made by the first run stays, as it does for a user), then
# rounds of one run each, in turn, so that a drift of the machine's speed
# meets both alike. Prints each side's median, minimum and maximum wall
# time in seconds.
rounds=21
side_by_side() {
  local a=() b=() t0 t1
  "$1" >/dev/null 2>&1
  "$2" >/dev/null 2>&1
  for _ in $(seq 1 "$rounds"); do
    t0=$EPOCHREALTIME  # no process of its own, unlike date
    "$1" >/dev/null 2>&1
    t1=$EPOCHREALTIME
    a+=("$t0 $t1")
    t0=$EPOCHREALTIME
    "$2" >/dev/null 2>&1
    t1=$EPOCHREALTIME
    b+=("$t0 $t1")
  done
  for side in a b; do
    local -n runs=$side
    printf '%s\n' "${runs[@]}" | awk '{ printf "%.5f\n", $2 - $1 }' | sort -g |
      awk '{ t[NR] = $1 } END { printf "%s %s %s ", t[int((NR + 1) / 2)], t[1], t[NR] }'
  done
  echo
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
ms() { awk -v a="$1" 'BEGIN { printf "%.1f ms", a * 1000 }'; }

# A check that the keys give ten tables: the same session with each table
# also sent to the protocol (the screen shows only its last picture when the
# keys come faster than it is drawn).
keys_check=$(printf 'x'; printf 'V1\rH\r'; for j in $(seq 2 10); do printf 'V%d\rH\r' "$j"; done)
printf '%s' "$keys_check" >check.keys
rm -f BENCH.ZSH BENCH.ZDP
"$zq" BENCH.DAT <check.keys >/dev/null 2>&1
tables=$(grep -ao 'AriMi=' BENCH.ZDP | wc -l)
[ "$tables" -eq 10 ] || { echo "the keyed session gave $tables tables, not 10" >&2; exit 1; }
rm -f GROSS.ZSH GROSS.ZDP
"$zqg" GROSS.DAT <check.keys >/dev/null 2>&1
tables=$(grep -ao 'Su: 9999' GROSS.ZDP | wc -l)
[ "$tables" -eq 10 ] || { echo "zelora-q-gross: the keyed session gave $tables tables, not 10" >&2; exit 1; }

# Each side is one process started from this shell, the keys read from a file.
run_ten() { "$zq" BENCH.DAT <ten.keys; }
run_one() { "$zq" BENCH.DAT <one.keys; }
ps_ten_run() { pspp ten.sps; }
ps_one_run() { pspp one.sps; }
read -r zq_ten zq_ten_min zq_ten_max ps_ten ps_ten_min ps_ten_max < <(side_by_side run_ten ps_ten_run)
read -r zq_one zq_one_min zq_one_max ps_one ps_one_min ps_one_max < <(side_by_side run_one ps_one_run)
run_gross() { "$zqg" GROSS.DAT <ten.keys; }
ps_gross_run() { pspp gross.sps; }
read -r zq_gross zq_gross_min zq_gross_max ps_gross ps_gross_min ps_gross_max < <(side_by_side run_gross ps_gross_run)

rss=$( { /usr/bin/time -f '%M' "$zq" BENCH.DAT <ten.keys >/dev/null; } 2>&1 | tail -1)
rss_gross=$( { /usr/bin/time -f '%M' "$zqg" GROSS.DAT <ten.keys >/dev/null; } 2>&1 | tail -1)

# zelora-q-gross on the study sample, every analysis with its views, the
# largest at full load (the keys of speed_bench_gross_test): the peak
# memory of a whole session.
cp "$root"/examples/STUDIE.DAT "$root"/examples/STUDIE.ZDB .
esc=$'\033' bs=$'\b'
{
  printf 'x\rPUNKTE\rh%s%st%s' "$esc" "$bs" "$esc"
  printf '\rLFDNR\r%sm%s%sf%s' "$esc" "$esc" "$bs" "$esc"
  printf '\rEINST01-EINST12\r%si' "$esc"
  for _ in $(seq 1 66); do printf '%s' "$esc"; done
  printf 't%ss%sm%s' "$esc" "$esc" "$esc"
  printf '\rBILDUNG/EINKOMM\rvxdaszgeri%s%sybaszgerd%sk%sts' "$esc" "$esc" "$esc" "$bs"
  printf '\rALTER/INTERV\r%s' "$esc"
  for v in d a s z g e r i; do printf '%s%s' "$v" "$esc"; done
  printf '%sv%sk%s%sms' "$esc" "$esc" "$esc" "$bs"
  printf '\rLFDNR/PUNKTE\rrks%sm%s' "$bs" "$esc"
} >study.keys
rss_study=$( { /usr/bin/time -f '%M' "$zqg" STUDIE.DAT <study.keys >/dev/null; } 2>&1 | tail -1)

span() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f-%.1f ms", a * 1000, b * 1000 }'; }
echo "ten tables, 3113 cases: zelora-q-ext $(ms "$zq_ten"), pspp $(ms "$ps_ten"), ratio $(ratio "$zq_ten" "$ps_ten") (goal <= 0.1)"
echo "one table,  3113 cases: zelora-q-ext $(ms "$zq_one"), pspp $(ms "$ps_one"), ratio $(ratio "$zq_one" "$ps_one") (goal <= 0.2)"
echo "  medians of $rounds rounds side by side; spread: ten zelora-q-ext $(span "$zq_ten_min" "$zq_ten_max"), pspp $(span "$ps_ten_min" "$ps_ten_max"); one zelora-q-ext $(span "$zq_one_min" "$zq_one_max"), pspp $(span "$ps_one_min" "$ps_one_max")"
echo "  fastest runs: ratio ten $(ratio "$zq_ten_min" "$ps_ten_min"), one $(ratio "$zq_one_min" "$ps_one_min") (a wide spread: a busy machine; $(nproc) processors, load $(cut -d' ' -f1 /proc/loadavg))"
echo "peak RSS of the ten-table session: ${rss} KiB (goal < 4096)"
echo "ten tables, 9999 cases: zelora-q-gross $(ms "$zq_gross"), pspp $(ms "$ps_gross"), ratio $(ratio "$zq_gross" "$ps_gross") (goal <= 0.2)"
echo "  spread: zelora-q-gross $(span "$zq_gross_min" "$zq_gross_max"), pspp $(span "$ps_gross_min" "$ps_gross_max"); fastest runs: ratio $(ratio "$zq_gross_min" "$ps_gross_min")"
echo "peak RSS of zelora-q-gross: ten tables at 9999 cases ${rss_gross} KiB, every analysis on STUDIE.DAT ${rss_study} KiB (goal < 8192)"
if [ -x "$build/app_gross_test" ]; then
  (cd "$root" && ZQ_SOURCE_DIR="$root" "$build/app_gross_test" --gtest_filter='SpeedBenchGross.*' 2>/dev/null) |
    grep '^\[ bench \]' | sed 's/^\[ bench \] */speed: /' || true
fi
if [ -x "$build/pattern_ext_test" ]; then
  (cd "$root" && "$build/pattern_ext_test" --gtest_filter='*Bench*' 2>/dev/null) |
    grep -E '^collection of|^  (case loop|sort|merge|total|collect) ' | sed 's/^ */collection: /' || true
fi
if [ -x "$build/platform_test" ]; then
  "$build/platform_test" --gtest_filter='RenderBench.*' 2>/dev/null | grep '\[bench\]' || true
fi
if [ -x "$build/fallkorb" ]; then
  bash "$root/tools/bench-fallkorb.sh" "$build/fallkorb"
fi
