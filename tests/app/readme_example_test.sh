#!/usr/bin/env bash
# The keyed session of the README runs as written: its printf line is taken
# from the README and run on the sample data; the protocol then holds the
# five tables the README names.
# Usage: readme_example_test.sh <zelora-q>
set -u
prog=$(realpath "${1:?program}")
src=${ZQ_SOURCE_DIR:?}
tmp=$(mktemp -d /tmp/zq-readme-XXXXXX)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

line=$(grep -m1 "^printf 'xALTGR" "$src/README.md") || fail "no keyed example in the README"
cp "$src/share/ZELORA-Q.ZSY" "$src/share/ZELORA-Q.ZSX" "$src/examples/UMFRAGE.DAT" \
   "$src/examples/UMFRAGE.ZDB" "$tmp/"
cd "$tmp"
bash -c "$line" || fail "the printf line"
"$prog" UMFRAGE.DAT <tasten.txt >/dev/null 2>&1 || fail "exit code $?"
got=$(tr -d '\r' <UMFRAGE.ZDP | grep -E '^(ALTGR|ALTER|GESCHL\([12]?\) => BILDUNG)$' | tr '\n' '|')
want='ALTGR|ALTER|GESCHL() => BILDUNG|GESCHL(1) => BILDUNG|GESCHL(2) => BILDUNG|'
[ "$got" = "$want" ] || fail "protocol headings: $got"
grep -q 'UMFRAGE.ZDP abgeschlossen' UMFRAGE.ZDP || fail "protocol not closed"
echo "README example passed"
