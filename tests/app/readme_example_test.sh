#!/usr/bin/env bash
# The keyed sessions of the README run as written: their printf lines are
# taken from the README and run on the sample data (statement file
# included); the protocol then holds the tables the README names. The
# statement file shown in the README is the sample's.
# Usage: readme_example_test.sh <zelora-q>
set -u
prog=$(realpath "${1:?program}")
src=${ZQ_SOURCE_DIR:?}
tmp=$(mktemp -d /tmp/zq-readme-XXXXXX)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A fresh folder with the installation and the sample data.
fresh() {
  rm -rf "$tmp/run" && mkdir "$tmp/run" || fail "no folder"
  cp "$src/share/ZELORA-Q.ZSY" "$src/share/ZELORA-Q.ZSX" "$src/examples/UMFRAGE.DAT" \
     "$src/examples/UMFRAGE.ZDB" "$src/examples/UMFRAGE.ZDA" "$tmp/run/" || fail "sample not copied"
  cd "$tmp/run" || fail "no folder"
}

# The session of "Tasten aus einer Datei": the statements are declined.
line=$(grep -m1 "^printf 'nxALTGR" "$src/README.md") || fail "no keyed example in the README"
fresh
bash -c "$line" || fail "the printf line"
"$prog" UMFRAGE.DAT <tasten.txt >/dev/null 2>&1 || fail "exit code $?"
got=$(tr -d '\r' <UMFRAGE.ZDP | grep -E '^(ALTGR|ALTER|GESCHL\([12]?\) => BILDUNG)$' | tr '\n' '|')
want='ALTGR|ALTER|GESCHL() => BILDUNG|GESCHL(1) => BILDUNG|GESCHL(2) => BILDUNG|'
[ "$got" = "$want" ] || fail "protocol headings: $got"
grep -q 'UMFRAGE.ZDP abgeschlossen' UMFRAGE.ZDP || fail "protocol not closed"
[ -e UMFRAGE.ZDT ] && fail "declined statements wrote UMFRAGE.ZDT"

# The session of "Transformationen": the statements are taken.
line=$(grep -m1 "^printf 'JxBILD2" "$src/README.md") || fail "no keyed example of the statements"
run=$(grep -m1 "^zelora-q UMFRAGE.DAT < tasten-tfm.txt" "$src/README.md") ||
  fail "no call of the statements example"
fresh
bash -c "$line" || fail "the printf line of the statements"
bash -c "${run/zelora-q/\"$prog\"}" 2>/dev/null || fail "exit code $? of the statements example"
[ -f UMFRAGE.ZDT ] || fail "no UMFRAGE.ZDT"
tr -d '\r' <UMFRAGE.ZDP | grep -q '^Protokoll fuer Datei UMFRAGE.ZDT ' || fail "protocol does not name UMFRAGE.ZDT"
tr -d '\r' <UMFRAGE.ZDP | grep -qx 'BILD2' || fail "no table of BILD2"
tr -d '\r' <UMFRAGE.ZDP | grep -q '^  1: 194 ' || fail "BILD2 1 is not 194"
tr -d '\r' <UMFRAGE.ZDP | grep -q '^  2: 106 ' || fail "BILD2 2 is not 106"

# The session of "Anweisungsbildschirm und Hintergrundlisten": the first
# run saves the cases of age group 4 as list AB60, the second loads it and
# writes the frequencies of GESCHL over those cases to the protocol.
fresh
for name in listen laden; do
  case $name in
    listen) key="printf 'nx\\033KEINE" ;;
    laden) key="printf 'nx\\033LADEN AB60" ;;
  esac
  line=$(grep -m1 -F "$key" "$src/README.md") || fail "no keyed example tasten-$name.txt"
  run=$(grep -m1 -F "zelora-q UMFRAGE.DAT < tasten-$name.txt" "$src/README.md") ||
    fail "no call of tasten-$name.txt"
  bash -c "$line" || fail "the printf line of tasten-$name.txt"
  bash -c "${run/zelora-q/\"$prog\"}" 2>/dev/null || fail "exit code $? with tasten-$name.txt"
  if [ "$name" = listen ]; then
    # The list record: name, count, description, then one state per line.
    at=$(grep -abo -F '[        AB60] [  99] Befragte ab 60 Jahren---' UMFRAGE.ZSH | head -1 | cut -d: -f1)
    [ -n "$at" ] || fail "UMFRAGE.ZSH holds no list AB60 of 99 cases"
    states=$(tail -c +$((at + 129)) UMFRAGE.ZSH | head -c 300)
    want=$(tr -d '\r' <UMFRAGE.DAT | awk '{ printf "%s", substr($0, 9, 1) == "4" ? "+" : "-" }')
    [ "$states" = "$want" ] || fail "the states of list AB60 are not the cases of ALTGR 4"
    [ "$(head -c 36 UMFRAGE.ZSH | tail -c 6)" = "     1" ] || fail "list count in UMFRAGE.ZSH is not 1"
  fi
done
prot=$(tr -d '\r' <UMFRAGE.ZDP)
for want in '\KEINE' '\WAEHLEN ALTGR=4' '\SICHERN AB60' '\LADEN AB60' 'GESCHL'; do
  grep -qxF -- "$want" <<<"$prot" || fail "protocol lacks the line $want"
done
grep -q '^  1:  45 ' <<<"$prot" || fail "GESCHL 1 of list AB60 is not 45"
grep -q '^  2:  54 ' <<<"$prot" || fail "GESCHL 2 of list AB60 is not 54"
grep -q '^Su:   99 ' <<<"$prot" || fail "GESCHL of list AB60 does not sum to 99"
[ "$(grep -c 'UMFRAGE.ZDP abgeschlossen' <<<"$prot")" = 2 ] || fail "protocol not closed by both runs"
[ "$(grep -ao -F '[        AB60]' UMFRAGE.ZSH | wc -l)" = 1 ] || fail "list AB60 stored more than once"

# The statement file shown under "Transformationen" is the sample's.
shown=$(awk '/^## Transformationen/ { on = 1 } on && /^```/ { n++; next } on && n == 1 { print }' \
  "$src/README.md")
file=$(tr -d '\r' <"$src/examples/UMFRAGE.ZDA" | iconv -f CP437 -t UTF-8) || fail "UMFRAGE.ZDA not read"
[ "$shown" = "$file" ] || fail "the README's UMFRAGE.ZDA differs from examples/UMFRAGE.ZDA"
echo "README examples passed"
