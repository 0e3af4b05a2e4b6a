#!/usr/bin/env bash
# Installs the build tools and test libraries that are missing (Debian/Ubuntu).
set -u
need=()
command -v cmake  >/dev/null 2>&1 || need+=(cmake)
command -v ninja  >/dev/null 2>&1 || need+=(ninja-build)
command -v g++    >/dev/null 2>&1 || need+=(g++)
command -v tmux   >/dev/null 2>&1 || need+=(tmux)
[ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
command -v groff  >/dev/null 2>&1 || need+=(groff-base)
command -v clang++ >/dev/null 2>&1 || need+=(clang)
[ ${#need[@]} -eq 0 ] && exit 0

echo "Installiere fehlende Pakete / installing missing packages: ${need[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  echo "Fehler: ${need[*]} fehlen, und weder root noch sudo steht zur Verfuegung." >&2
  echo "Error: please install ${need[*]} (apt-get install ${need[*]}) as root." >&2
  exit 1
fi
if ! command -v apt-get >/dev/null 2>&1; then
  echo "Error: apt-get not found; please install ${need[*]} by hand." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -qq || true
"${run[@]}" apt-get install -y -qq "${need[@]}" || {
  echo "Error: apt-get could not install ${need[*]}." >&2
  exit 1
}
