#!/usr/bin/env bash
# An installed program started in a data folder without settings files: it
# finds the installed ones, starts its main loop and ends in order, and so
# does the large edition on its study sample; the manual pages are installed
# and render (zelora-q-ext(1) and zelora-q-gross(1) as pages of their own,
# zelora-q(5) in man5).
# Usage: install_test.sh <build-dir>
set -u
build=${1:?build dir}
src=${ZQ_SOURCE_DIR:?}
tmp=$(mktemp -d /tmp/zq-install-XXXXXX)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$tmp/prefix" >"$tmp/install.log" 2>&1 ||
  { cat "$tmp/install.log"; fail "cmake --install"; }
for f in bin/zelora-q bin/zelora-q-ext bin/zelora-q-gross bin/fallkorb share/zelora-q/ZELORA-Q.ZSY \
         share/zelora-q/ZELORA-Q.ZSX share/man/man1/zelora-q.1 share/man/man1/fallkorb.1 \
         share/man/man1/zelora-q-ext.1 share/man/man1/zelora-q-gross.1 share/man/man5/zelora-q.5; do
  [ -e "$tmp/prefix/$f" ] || fail "not installed: $f"
done

mkdir "$tmp/daten"
cp "$src/examples/UMFRAGE.DAT" "$src/examples/UMFRAGE.ZDB" "$tmp/daten/"
cd "$tmp/daten"
# One key past "Beginn Auswertung"; the end of the keys ends the run.
printf 'x' | "$tmp/prefix/bin/zelora-q" UMFRAGE.DAT >"$tmp/screen.out" 2>&1
rc=$?
[ $rc -eq 0 ] || fail "exit code $rc"
[ ! -e ZELORA-Q.ZSY ] || fail "settings copied into the data folder"
grep -aq 'UMFRAGE.ZDP abgeschlossen. <\$\$\$>' UMFRAGE.ZDP ||
  fail "the run did not reach its main loop: $(tr -c '[:print:]\n' ' ' <"$tmp/screen.out" | tail -c 400)"
# The installed large edition on its study sample: the banner's key, then
# one past "Beginn Auswertung".
cp "$src/examples/STUDIE.DAT" "$src/examples/STUDIE.ZDB" .
printf 'xx' | "$tmp/prefix/bin/zelora-q-gross" STUDIE.DAT >"$tmp/screen.out" 2>&1
rc=$?
[ $rc -eq 0 ] || fail "zelora-q-gross: exit code $rc"
grep -aq 'STUDIE.ZDP abgeschlossen. <\$\$\$>' STUDIE.ZDP ||
  fail "zelora-q-gross did not reach its main loop: $(tr -c '[:print:]\n' ' ' <"$tmp/screen.out" | tail -c 400)"

if command -v man >/dev/null 2>&1; then
  for page in man1/zelora-q.1 man1/zelora-q-ext.1 man1/zelora-q-gross.1 man1/fallkorb.1 man5/zelora-q.5; do
    out=$(MANWIDTH=80 man -l -P cat "$tmp/prefix/share/man/$page" 2>&1) || fail "man -l $page"
    grep -q 'BESCHREIBUNG' <<<"$out" || fail "man -l $page shows no BESCHREIBUNG"
  done
  # As the man command finds them in the installed tree.
  out=$(MANPATH="$tmp/prefix/share/man" MANWIDTH=80 man -P cat 5 zelora-q 2>&1) || fail "man 5 zelora-q"
  grep -q 'DIE DATENBESCHREIBUNG' <<<"$out" || fail "man 5 zelora-q is not the page of the files"
fi
echo "install test passed"
