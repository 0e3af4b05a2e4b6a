#!/usr/bin/env bash
# Checks the one-way layering of src/: every #include points to the same
# layer or one below it, only app/ includes the run header, Fallkorb's
# collector/ uses only platform/ and base/, and the folders are exactly the
# layer map of the README (its "Layer map" list, bottom to top). The
# analyses are peers in one layer, src/analyses/<name>/ (the map's nested
# list): one includes another only where its entry declares it with
# "(uses `other/`)", and CMakeLists.txt links exactly those (ZQ_USES_<name>).
# Usage: check-layers.sh <source-dir>      exit 0 when clean, 1 with the faults
#        check-layers.sh --self-test <source-dir>
#            plants faulty includes and folders in a copy of the tree and
#            expects the check to refuse each.
set -u

if [ "${1:-}" = "--self-test" ]; then
  src=${2:?source dir}
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  cp -r "$src/src" "$src/README.md" "$src/CMakeLists.txt" "$tmp/"
  bash "$0" "$tmp" >/dev/null || { echo "self-test: the clean copy is refused"; exit 1; }
  # plant FILE LINE WHAT EXPECTED: the line appended to src/FILE must be
  # refused with a report holding EXPECTED; the file is restored after.
  plant() {
    printf '%s\n' "$2" >>"$tmp/src/$1"
    out=$(bash "$0" "$tmp") && { echo "self-test: $3 passed"; exit 1; }
    grep -qF "$4" <<<"$out" || { echo "self-test: wrong report for $3: $out"; exit 1; }
    cp "$src/src/$1" "$tmp/src/$1"
  }
  plant data/cases.cc '#include "pattern/store.h"' "an upward include" \
    'data/cases.cc includes pattern/store.h'
  plant analyses/frequencies/frequencies.cc '#include "app/run.h"' "the run header below app/" \
    'analyses/frequencies/frequencies.cc includes app/run.h'
  plant numeric/numeric.cc '#include "analyses/crosstab/table.h"' "an include of an analysis below them" \
    'numeric/numeric.cc includes analyses/crosstab/table.h'
  plant analyses/frequencies/frequencies.cc '#include "analyses/crosstab/table.h"' \
    "an undeclared include among the analyses" \
    'analyses/frequencies/frequencies.cc includes analyses/crosstab/table.h, a peer it does not declare'
  plant analyses/crosstab/table.cc '#include "analyses/crosstabscreen/tiles.h"' \
    "a declared use taken the other way" \
    'analyses/crosstab/table.cc includes analyses/crosstabscreen/tiles.h, a peer it does not declare'
  plant analyses/pairs/pairs.cc '#include "analyses/extra/x.h"' "an include of an unknown analysis" \
    'analyses/pairs/pairs.cc includes analyses/extra/x.h from an unknown folder'
  sed -i 's/^set(ZQ_USES_crosstabscreen crosstab)$/set(ZQ_USES_crosstabscreen crosstab pairs)/' "$tmp/CMakeLists.txt"
  out=$(bash "$0" "$tmp") && { echo "self-test: a link the map does not declare passed"; exit 1; }
  grep -qF "analyses/crosstabscreen/ uses 'crosstab' in the layer map but links 'crosstab pairs'" <<<"$out" ||
    { echo "self-test: wrong report: $out"; exit 1; }
  cp "$src/CMakeLists.txt" "$tmp/CMakeLists.txt"
  mkdir "$tmp/src/extra" && touch "$tmp/src/extra/x.h"
  out=$(bash "$0" "$tmp") && { echo "self-test: a folder missing from the map passed"; exit 1; }
  rm -r "$tmp/src/extra"
  mkdir "$tmp/src/analyses/extra" && touch "$tmp/src/analyses/extra/x.h"
  out=$(bash "$0" "$tmp") && { echo "self-test: an analysis missing from the map passed"; exit 1; }
  grep -qF 'src/analyses/extra is not in the README' <<<"$out" || { echo "self-test: wrong report: $out"; exit 1; }
  echo "self-test passed"
  exit 0
fi

root=${1:?source dir}
cd "$root" || exit 1

# The map: "- `name/`: ..." lines under the heading "Layer map", in order;
# under "- `analyses/`" the nested "  - `name/` (uses `peer/`, ...): ..." lines.
# Printed as "layer NAME" and "peer NAME PEER...".
mapfile -t map < <(awk '/^#+ .*Layer map/ { on = 1; next } on && /^#/ { on = 0 }
  on && /^- `[a-z_]+\/`/ { s = $0; sub(/^- `/, "", s); sub(/\/`.*/, "", s); top = s; print "layer " s }
  on && top == "analyses" && /^  +- `[a-z_]+\/`/ {
    s = $0; sub(/^ +- `/, "", s); name = s; sub(/\/`.*/, "", name); line = "peer " name
    rest = s; sub(/^[a-z_]+\/` */, "", rest)
    if (rest ~ /^\(uses /) {
      uses = rest; sub(/\).*/, "", uses)
      while (match(uses, /`[a-z_]+\/`/)) {
        line = line " " substr(uses, RSTART + 1, RLENGTH - 3); uses = substr(uses, RSTART + RLENGTH)
      }
    }
    print line
  }' README.md)

layers=()
analyses=()
declare -A rank uses
i=0
for entry in "${map[@]}"; do
  read -r kind name peers <<<"$entry"
  if [ "$kind" = layer ]; then
    layers+=("$name")
    [ "$name" = collector ] && continue
    rank[$name]=$i
    i=$((i + 1))
  else
    analyses+=("$name")
    uses[$name]=" $peers "
  fi
done
[ ${#layers[@]} -gt 0 ] || { echo "README.md has no layer map"; exit 1; }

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
if [ -d src/analyses ]; then
  for d in src/analyses/*/; do
    [ -d "$d" ] || continue
    d=${d%/}; d=${d#src/analyses/}
    [ -n "${uses[$d]+x}" ] || fault "src/analyses/$d is not in the README's layer map"
  done
  for f in src/analyses/*; do
    [ -d "$f" ] || fault "$f lies outside an analysis folder"
  done
fi
for a in "${analyses[@]}"; do
  [ -d "src/analyses/$a" ] || fault "the layer map names analyses/$a/, which does not exist"
  for p in ${uses[$a]}; do
    [ -n "${uses[$p]+x}" ] || fault "the layer map lets analyses/$a/ use $p/, which is no analysis"
  done
  # The build links what the map declares: set(ZQ_USES_<name> ...) in CMakeLists.txt.
  if [ -f CMakeLists.txt ]; then
    linked=$(sed -n "s/^set(ZQ_USES_$a \(.*\))\$/\1/p" CMakeLists.txt | tr ' ' '\n' | sort | tr '\n' ' ')
    declared=$(printf '%s\n' ${uses[$a]} | sed '/^$/d' | sort | tr '\n' ' ')
    [ "$linked" = "$declared" ] ||
      fault "analyses/$a/ uses '${declared% }' in the layer map but links '${linked% }' in CMakeLists.txt"
  fi
done

# Includes.
while IFS= read -r file; do
  rel=${file#src/}
  layer=${rel%%/*}
  analysis=
  if [ "$layer" = analyses ]; then
    analysis=${rel#analyses/}; analysis=${analysis%%/*}
  fi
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
    if [ "$target" = analyses ]; then
      peer=${inc#analyses/}
      if [ "$peer" = "${peer%%/*}" ] || [ -z "${uses[${peer%%/*}]+x}" ]; then
        fault "$rel includes $inc from an unknown folder"
        continue
      fi
      peer=${peer%%/*}
      if [ -n "$analysis" ] && [ "$peer" != "$analysis" ] && [[ "${uses[$analysis]-}" != *" $peer "* ]]; then
        fault "$rel includes $inc, a peer it does not declare"
        continue
      fi
    fi
    [ -n "${rank[$layer]+x}" ] || continue
    [ "${rank[$target]}" -le "${rank[$layer]}" ] || fault "$rel includes $inc, a higher layer"
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find src -name '*.h' -o -name '*.cc' | sort)

[ $faults -eq 0 ] || { echo "$faults layering faults"; exit 1; }
echo "layers clean: ${layers[*]}"
echo "analyses, peers: ${analyses[*]}"
for a in "${analyses[@]}"; do
  read -r -a p <<<"${uses[$a]}"
  [ ${#p[@]} -eq 0 ] || echo "  $a uses ${p[*]}"
done
