#!/usr/bin/env bash
# The real program with a statement file and a call with start line, count
# and filter: the transformed copy holds the whole file (the lines before
# the start line, then every line that passes the filter), and the run
# selects the same cases as the same call without statements.
# Usage: copy_whole_test.sh <zelora-q>
set -u
prog=$(realpath "${1:?program}")
src=${ZQ_SOURCE_DIR:?}
tmp=$(mktemp -d /tmp/zq-copy-XXXXXX)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
cd "$tmp" || exit 1
cp "$src/share/ZELORA-Q.ZSY" "$src/share/ZELORA-Q.ZSX" .
# 50 cases: SEX 2 in the odd lines, 1 in the even ones; AGE in columns 2-3.
for i in $(seq 1 50); do printf '%d%02d\r\n' $((1 + i % 2)) $((i % 90)); done >UMF.DAT
printf '* 0 Test\r\n1:SEX\r\n2-3:AGE\r\n' >UMF.ZDB
zda='UMF.ZDA  Test\r\n\\BEDINGUNG SEX=1\\4=M\\4=W\r\n'

# Runs the call ($@) with the keys in $keys; the number of selected cases
# the pattern screen shows.
selected() {
  rm -f UMF.ZSH UMF.ZDP UMF.ZDT
  printf '%s' "$keys" | timeout -k 2 20 "$prog" "$@" >screen.out 2>&1 || fail "$*: exit code $?"
  grep -ao 'Vgge: ausgewaehlte *[0-9]*' screen.out | head -n 1 | grep -o '[0-9]*$'
}

# call, lines of the copy, cases of the run
while read -r start filter lines cases; do
  call=(UMF.DAT "$start")
  [ "$filter" = - ] || call+=("$filter")
  rm -f UMF.ZDA
  keys=x
  plain=$(selected "${call[@]}")
  [ "$plain" = "$cases" ] || fail "${call[*]} without statements: $plain cases, not $cases"
  printf "$zda" >UMF.ZDA
  keys=Jx
  copied=$(selected "${call[@]}")
  [ -f UMF.ZDT ] || fail "${call[*]}: no copy: $(tr -c '[:print:]\n' ' ' <screen.out | tail -c 400)"
  got=$(wc -l <UMF.ZDT)
  [ "$got" -eq "$lines" ] || fail "${call[*]}: the copy holds $got lines, not $lines"
  [ "$copied" = "$cases" ] || fail "${call[*]} with the copy: $copied cases, not $cases"
  tail -n 1 UMF.ZDT | grep -q '^...[MW]' || fail "${call[*]}: the copy's last line not transformed"
done <<'CALLS'
3,10 1=2 26 5
3,10 - 50 10
1,4 1=1 25 2
5 - 50 46
2,40 1=1 26 20
CALLS
echo "copy test passed"
