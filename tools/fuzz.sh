#!/usr/bin/env bash
# Runs the fuzz targets of tests/fuzz with libFuzzer (clang), each for
# FUZZ_SECONDS (default 60) on FUZZ_JOBS processes (default 1), and keeps
# what they find: inputs that reach new code are merged into the target's
# corpus, crashing inputs are kept in build/fuzz/crashes/<target>/ and
# reported. Usage: tools/fuzz.sh [target...]   (default: every target with
# the standard limits; name <target>_ext for the extended ones, <target>_gross
# for the large ones)
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$src/build/fuzz}
seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-1}

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is needed (tools/install-deps.sh installs it)" >&2
  exit 1
fi
if [ ! -f "$build/build.ninja" ]; then
  CXX=clang++ cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZQ_FUZZ=ON -DZQ_WERROR=ON -DZQ_STATIC_RUNTIME=OFF
fi

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$src"/tests/fuzz/*.cc; do
    t=$(basename "$f" .cc)
    [ "$t" = replay_main ] || targets+=("$t")
  done
fi
cmake --build "$build" -j "${FUZZ_BUILD_JOBS:-4}" --target "${targets[@]/#/fuzz_}"

found=0
for t in "${targets[@]}"; do
  # A target's _ext and _gross forms (extended and large limits) share its
  # corpus and dictionary.
  base=${t%_ext}
  base=${base%_gross}
  corpus=$src/tests/fuzz/corpus/$base
  work=$build/work/$t
  crashes=$build/crashes/$t
  mkdir -p "$corpus" "$work" "$crashes" "$build/logs"
  log=$build/logs/$t.log
  echo "fuzz: $t for ${seconds}s on $jobs process(es), log $log"
  args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048
        -dict="$src/tests/fuzz/dict/$base.dict" -artifact_prefix="$crashes/")
  if [ "$jobs" -gt 1 ]; then args+=(-fork="$jobs" -ignore_crashes=1); fi
  # A crash ends a single process with a non-zero status; the crash files
  # are looked at below either way.
  "$build/fuzz_$t" "${args[@]}" "$work" "$corpus" >"$log" 2>&1 || true
  grep -a -E '^#[0-9]+' "$log" | tail -n 1 || true
  # Only inputs that reach new code go into the corpus (edges, not hit
  # counts, so that it stays small).
  "$build/fuzz_$t" -merge=1 -use_counters=0 -timeout=10 -rss_limit_mb=2048 "$corpus" "$work" >>"$log" 2>&1 || true
  n=$(find "$crashes" -type f | wc -l)
  if [ "$n" -gt 0 ]; then
    echo "fuzz: $t: $n finding(s) in $crashes" >&2
    found=1
  fi
done
exit $found
