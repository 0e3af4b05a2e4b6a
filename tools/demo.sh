#!/usr/bin/env bash
# Lays out the sample data in build/demo and starts the program on it.
# $1 = program, $2 = std (UMFRAGE.DAT), ext (GROSS.DAT) or gross (STUDIE.DAT).
set -eu
prog=$(realpath "$1")
root=$(cd "$(dirname "$0")/.." && pwd)
demo=$root/build/demo
mkdir -p "$demo"
cp "$root"/share/ZELORA-Q.ZSY "$root"/share/ZELORA-Q.ZSX "$demo"/
for f in "$root"/examples/*.DAT "$root"/examples/*.ZDB "$root"/examples/*.ZDA; do
  [ -e "$f" ] || continue
  # A changed sample replaces the copy together with its list file.
  b=$(basename "$f")
  if ! cmp -s "$f" "$demo/$b"; then
    cp "$f" "$demo/$b"
    rm -f "$demo/${b%.*}.ZSH"
  fi
done
cd "$demo"
case $2 in
  ext) data=GROSS.DAT ;;
  gross) data=STUDIE.DAT ;;
  *) data=UMFRAGE.DAT ;;
esac
exec "$prog" "$data"
