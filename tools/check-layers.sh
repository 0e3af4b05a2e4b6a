#!/usr/bin/env bash
# Checks the one-way layering of src/: every #include points to the same
# layer or one below it, only app/ includes the run header, Fallkorb's
# collector/ uses only platform/ and base/, and the folders are exactly the
# layer map of the README (its "Layer map" list, bottom to top).
# Usage: check-layers.sh <source-dir>      exit 0 when clean, 1 with the faults
#        check-layers.sh --self-test <source-dir>
#            plants an upward include in a copy of the tree and expects the
#            check to refuse it.
set -u

if [ "${1:-}" = "--self-test" ]; then
  src=${2:?source dir}
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  cp -r "$src/src" "$src/README.md" "$tmp/"
  bash "$0" "$tmp" >/dev/null || { echo "self-test: the clean copy is refused"; exit 1; }
  printf '#include "pattern/store.h"\n' >>"$tmp/src/data/cases.cc"
  out=$(bash "$0" "$tmp") && { echo "self-test: an upward include passed"; exit 1; }
  grep -q 'data/cases.cc includes pattern/store.h' <<<"$out" || { echo "self-test: wrong report: $out"; exit 1; }
  cp "$src/src/data/cases.cc" "$tmp/src/data/cases.cc"
  printf '#include "app/run.h"\n' >>"$tmp/src/frequencies/frequencies.cc"
  out=$(bash "$0" "$tmp") && { echo "self-test: the run header below app/ passed"; exit 1; }
  grep -q 'frequencies/frequencies.cc includes app/run.h' <<<"$out" || { echo "self-test: wrong report: $out"; exit 1; }
  cp "$src/src/frequencies/frequencies.cc" "$tmp/src/frequencies/frequencies.cc"
  mkdir "$tmp/src/extra" && touch "$tmp/src/extra/x.h"
  out=$(bash "$0" "$tmp") && { echo "self-test: a folder missing from the map passed"; exit 1; }
  echo "self-test passed"
  exit 0
fi

root=${1:?source dir}
cd "$root" || exit 1

# The map: "- `name/`: ..." lines under the heading "Layer map", in order.
mapfile -t layers < <(awk '/^#+ .*Layer map/ { on = 1; next } on && /^#/ { on = 0 }
  on && /^- `[a-z_]+\/`/ { s = $0; sub(/^- `/, "", s); sub(/\/`.*/, "", s); print s }' README.md)
[ ${#layers[@]} -gt 0 ] || { echo "README.md has no layer map"; exit 1; }

declare -A rank
i=0
for l in "${layers[@]}"; do
  [ "$l" = collector ] && continue
  rank[$l]=$i
  i=$((i + 1))
done

faults=0
fault() { echo "$1"; faults=$((faults + 1)); }

# Folders against the map.
for d in src/*/; do
  d=${d%/}; d=${d#src/}
  printf '%s\n' "${layers[@]}" | grep -qx "$d" || fault "src/$d is not in the README's layer map"
done
for l in "${layers[@]}"; do
  [ -d "src/$l" ] || fault "the layer map names $l/, which does not exist"
done

# Includes.
while IFS= read -r file; do
  rel=${file#src/}
  layer=${rel%%/*}
  while IFS= read -r inc; do
    target=${inc%%/*}
    [ "$target" = "$inc" ] && continue  # not a project header
    if [ "$inc" = "app/run.h" ] && [ "$layer" != app ]; then
      fault "$rel includes app/run.h: only app/ may hold the run"
      continue
    fi
    if [ "$layer" = collector ]; then
      case $target in collector|platform|base) ;; *) fault "$rel includes $inc: Fallkorb uses only platform/ and base/" ;; esac
      continue
    fi
    [ -n "${rank[$target]+x}" ] || { fault "$rel includes $inc from an unknown folder"; continue; }
    [ -n "${rank[$layer]+x}" ] || continue
    [ "${rank[$target]}" -le "${rank[$layer]}" ] || fault "$rel includes $inc, a higher layer"
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find src -name '*.h' -o -name '*.cc' | sort)

[ $faults -eq 0 ] || { echo "$faults layering faults"; exit 1; }
echo "layers clean: ${layers[*]}"
