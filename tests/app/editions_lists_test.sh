#!/usr/bin/env bash
# A list file made by one edition and opened by another, for every pair of
# the three editions. The file holds the data file's line index and one
# state per line, nothing of the edition: for the same lines all three
# write the same bytes and load each other's lists; for a different number
# of lines (an edition that holds fewer cases) the lists are refused with
# the EliMax warning and the refusal of the list actions, and nothing is
# misread or written.
# Usage: editions_lists_test.sh <zelora-q> <zelora-q-ext> <zelora-q-gross>
set -u
declare -A prog=([std]=$(realpath "${1:?zelora-q}") [ext]=$(realpath "${2:?zelora-q-ext}")
                 [gross]=$(realpath "${3:?zelora-q-gross}"))
# The keys before the first prompt: the start's key, and the banner's key
# in the editions that show one.
declare -A start=([std]=x [ext]=xx [gross]=xx)
# The whole line counts each edition holds of the 3200 lines below.
declare -A whole=([std]=500 [ext]=3113 [gross]=3200)
src=${ZQ_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}
tmp=$(mktemp -d "${TMPDIR:-/tmp}/zq-editions.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }

mkdir "$tmp/d"
cp "$src"/share/ZELORA-Q.ZSY "$src"/share/ZELORA-Q.ZSX "$tmp/d/"
# 3200 cases, SEX 1 and 2 in turn.
for ((i = 1; i <= 3200; i++)); do printf '%04d%d\r\n' "$i" $((1 + i % 2)); done >"$tmp/d/L.DAT"
printf '* 0 Test\r\n1-4:NR\r\n5:SEX\r\n' >"$tmp/d/L.ZDB"

# session EDITION COUNT KEYS: one run on the first COUNT lines, the keys
# after the start's (Esc first: the action prompt).
session() {
  local e=$1 count=$2 keys=$3 call=(L.DAT)
  [ "$count" -lt 3200 ] && call+=("1,$count")
  rm -f "$tmp/d/L.ZDP"
  (cd "$tmp/d" && printf '%s\033%b' "${start[$e]}" "$keys" |
    timeout -k 2 30 "${prog[$e]}" "${call[@]}" >/dev/null 2>&1)
  local rc=$?
  [ "$rc" -eq 0 ] || fail "$e ${call[*]}: exit status $rc"
}
# made EDITION COUNT: a fresh list file of that edition, with list "m" (the
# cases of SEX 1) saved, copied to $tmp/EDITION.COUNT.ZSH.
made() {
  rm -f "$tmp/d/L.ZSH"
  session "$1" "$2" 'KEINE\rWAEHLEN SEX=1\rSICHERN m\rmaenner\rENDE\r'
  local half
  half=$(printf '%4d' $(($2 / 2)))
  grep -aqF "[           m] [$half] maenner" "$tmp/d/L.ZSH" || fail "$1 $2: list m not saved"
  cp "$tmp/d/L.ZSH" "$tmp/$1.$2.ZSH"
}
# The frequencies of SEX in the protocol, after the actions: the keys that
# get there, and the rows of the table.
table='\033SEX\rH'
# The large edition writes the row number in four places, the others in three.
rows() { grep -a '^ *[12]:' "$tmp/d/L.ZDP" | sed 's/^ *\([12]\):/  \1:/' | cut -c1-19; }

# The same 500 lines: one file, byte for byte, whichever edition made it.
for e in std ext gross; do made $e 500; done
for e in ext gross; do
  cmp -s "$tmp/std.500.ZSH" "$tmp/$e.500.ZSH" || fail "$e writes another list file than std for 500 lines"
done
# ...and each edition loads the list another one saved: only SEX 1 is left.
for a in std ext gross; do
  for b in std ext gross; do
    [ "$a" = "$b" ] && continue
    cp "$tmp/$a.500.ZSH" "$tmp/d/L.ZSH"
    session $b 500 "LADEN m\\r$table"
    [ "$(rows)" = "  1: 250 100.0  250" ] ||
      fail "$b did not load the list of $a (500 lines): $(rows | tr '\n' '|')"
  done
done

# Each edition's whole count: a list file of another one is refused, the
# selection stays all cases, nothing is saved into it.
for e in std ext gross; do made $e "${whole[$e]}"; done
for a in std ext gross; do
  for b in std ext gross; do
    [ "$a" = "$b" ] && continue
    na=${whole[$a]} nb=${whole[$b]}
    cp "$tmp/$a.$na.ZSH" "$tmp/d/L.ZSH"
    session $b "$nb" "LADEN m\\rxUND m\\rxSICHERN n\\rx$table"
    h1=$(printf '%4d' $((nb / 2))) h2=$(printf '%4d' $(((nb + 1) / 2)))
    [ "$(rows | cut -c1-8 | tr '\n' '|')" = "  1:$h1|  2:$h2|" ] ||
      fail "$b took the lists of $a ($na lines on $nb): $(rows | tr '\n' '|')"
    cmp -s "$tmp/$a.$na.ZSH" "$tmp/d/L.ZSH" || fail "$b changed the list file of $a"
  done
done

[ "$fails" -eq 0 ] || { echo "$fails check(s) failed"; exit 1; }
echo "PASS"
