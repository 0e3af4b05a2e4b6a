#!/usr/bin/env bash
# The manual pages share/man/zelora-q.1, zelora-q-ext.1, zelora-q-gross.1,
# fallkorb.1 and zelora-q.5: they render without a single warning, have their sections, and
# quote the call lines and limits the programs have. Renders with groff, else with man -l; exit code 77
# (skipped) when neither can render a page.
set -u -o pipefail

src=${ZQ_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

# render PAGE WIDTH OUT ERR: the page as plain UTF-8 text, lines WIDTH wide;
# the formatter's warnings go to ERR.
# Hyphens and minus signs come out as "-", as most terminals show them.
plain() { sed 's/\xe2\x80\x90/-/g; s/\xe2\x88\x92/-/g'; }
if command -v groff >/dev/null 2>&1; then
  render() {
    groff -man -Tutf8 -ww -P-cbou -rLL="$2"n "$1" 2>"$4" | plain >"$3"
  }
  # A plain ASCII terminal lacks umlauts and quotes: the page brings stand-ins.
  ascii_warnings() { groff -man -Tascii -ww -z "$1" 2>&1; }
elif command -v man >/dev/null 2>&1; then
  render() {
    MANWIDTH=$2 MAN_KEEP_FORMATTING= man --warnings=w -E UTF-8 -l "$1" 2>"$4" | plain >"$3"
  }
  ascii_warnings() { :; }
else
  echo "SKIP: neither groff nor man is installed"
  exit 77
fi

# A formatter that cannot render a plain page is no formatter to judge by.
printf '.TH PROBE 1\n.SH NAME\nprobe \\- probe\n' >"$tmp/probe.1"
if ! render "$tmp/probe.1" 80 "$tmp/probe.txt" "$tmp/probe.err" || ! grep -q probe "$tmp/probe.txt"; then
  echo "SKIP: no working formatter for manual pages: $(head -c 300 "$tmp/probe.err")"
  exit 77
fi

# check_page FILE TITLE SECTION...: renders the page at 80 columns (as a
# terminal shows it) and as long lines (for the quotes below), without any
# warning, and finds every section heading.
check_page() {
  local page=$src/share/man/$1 title=$2 name sect
  shift 2
  sect=${page##*.}
  name=$(basename "$page" ".$sect")
  [ "$sect" = 1 ] || name=$name.$sect
  [ -f "$page" ] || { fail "$page is missing"; return; }
  grep -m 1 '^\.TH ' "$page" | grep -q "^\.TH $title $sect " || fail "$name: no .TH $title $sect line"
  local width
  for width in 80 2000; do
    if ! render "$page" "$width" "$tmp/$name.$width" "$tmp/$name.$width.err"; then
      fail "$name: rendering at width $width failed: $(head -c 500 "$tmp/$name.$width.err")"
    elif [ -s "$tmp/$name.$width.err" ]; then
      fail "$name: warnings at width $width:"
      cat "$tmp/$name.$width.err" >&2
    fi
  done
  local ascii
  ascii=$(ascii_warnings "$page")
  [ -z "$ascii" ] || fail "$name: warnings for an ASCII terminal: $ascii"
  local section
  for section in "$@"; do
    grep -qxF "$section" "$tmp/$name.80" || fail "$name: no section $section"
  done
}

common=(NAME "ÜBERSICHT" BESCHREIBUNG PARAMETER EXIT-STATUS UMGEBUNG DATEIEN BEISPIELE "SIEHE AUCH")
check_page zelora-q.1 'ZELORA\\-Q' "${common[@]}" BEDIENUNG "TASTENEINGABE AUS EINER DATEI" \
  "AUSGABEN UND GRENZEN" "EINSCHRÄNKUNGEN"
check_page fallkorb.1 FALLKORB "${common[@]}" DIALOG
check_page zelora-q-ext.1 'ZELORA\\-Q\\-EXT' NAME "ÜBERSICHT" BESCHREIBUNG BEISPIELE "SIEHE AUCH"
check_page zelora-q-gross.1 'ZELORA\\-Q\\-GROSS' NAME "ÜBERSICHT" BESCHREIBUNG BEISPIELE "SIEHE AUCH"
check_page zelora-q.5 'ZELORA\\-Q' NAME "ÜBERSICHT" BESCHREIBUNG "DIE DATENDATEI" \
  "DIE DATENBESCHREIBUNG" "DIE ANWEISUNGSDATEI" "DIE PROTOKOLLDATEI" "DIE LISTENDATEI" \
  BEISPIELE "SIEHE AUCH"

# Each page renders with man -l from the top of the source tree, as a
# reader of the sources calls it (a page made of ".so man1/..." does not).
if command -v man >/dev/null 2>&1; then
  for page in zelora-q.1 zelora-q-ext.1 zelora-q-gross.1 fallkorb.1 zelora-q.5; do
    out=$(cd "$src" && MANWIDTH=80 man -l -P cat "share/man/$page" 2>&1)
    rc=$?
    if [ $rc -ne 0 ] || ! grep -q BESCHREIBUNG <<<"$out" || grep -q "can't open" <<<"$out"; then
      fail "man -l share/man/$page from the source tree: $(head -c 300 <<<"$out")"
    fi
  done
fi
# Every page names the others that exist.
for page in zelora-q.1 zelora-q-ext.1 zelora-q-gross.1 zelora-q.5; do
  [ -f "$tmp/${page%.1}.2000" ] && f="$tmp/${page%.1}.2000" || f="$tmp/$page.2000"
  [ -f "$f" ] || continue
  grep -q 'SIEHE AUCH' "$f" || continue
  for ref in 'zelora-q(5)' 'fallkorb(1)'; do
    [ "$page" = zelora-q.5 ] && [ "$ref" = 'zelora-q(5)' ] && continue
    sed -n '/^SIEHE AUCH/,$p' "$f" | grep -qF "$ref" || fail "$page: SIEHE AUCH does not name $ref"
  done
done

# has NAME TEXT WHAT: the long-line rendering of a page holds TEXT.
has() {
  [ -f "$tmp/$1.2000" ] || return
  grep -qF -- "$2" "$tmp/$1.2000" || fail "$1: does not say $3: \"$2\""
}

# The call lines exactly as the programs show them.
syntax=$(sed -n 's/^ *"\(<eindatei>[^"]*\)";.*/\1/p' "$src/src/app/startup.cc")
usage=$(sed -n 's/.*kUsage = "\(Fallkorb [^"]*[^ "]\) *";.*/\1/p' "$src/src/collector/run.cc")
[ -n "$syntax" ] || fail "no syntax line found in src/app/startup.cc"
[ -n "$usage" ] || fail "no usage line found in src/collector/run.cc"
[ -n "$syntax" ] && has zelora-q "$syntax" "the call line"
[ -n "$usage" ] && has fallkorb "$usage" "the call line"

# The limits of the three builds.
limit() {  # limit std|ext|gross NAME
  awk -v want="$1" -v name="$2" '
    $0 == "#if defined(ZELORA_EXTENDED)" { set = "ext"; next }
    $0 == "#elif defined(ZELORA_GROSS)" { set = "gross"; next }
    /^#else/ { set = "std"; next }
    /^#endif/ { set = ""; next }
    set == want && $0 ~ ("int " name " = ") { sub(/.*= */, ""); sub(/;.*/, ""); print }
  ' "$src/src/base/limits.h"
}
declare -A L
limits_found=1
for set in std ext gross; do
  for n in MusMax VarMax VarMux MusMux HisMax HisLen; do
    L[$set.$n]=$(limit $set $n)
    if [ -z "${L[$set.$n]}" ]; then
      fail "limit $n of the $set build not found in src/base/limits.h"
      limits_found=0
    fi
  done
done
if [ "$limits_found" -eq 1 ]; then
  has zelora-q "höchstens ${L[std.MusMax]} (zelora-q), ${L[ext.MusMax]} (zelora-q-ext) bzw. ${L[gross.MusMax]} (zelora-q-gross)" "the cases"
  has zelora-q "(bzw. ${L[ext.MusMax]}, ${L[gross.MusMax]}) ab" "the overflow of the other builds"
  # The page gives one figure for zelora-q and zelora-q-gross where they agree.
  for n in VarMax VarMux MusMux HisMax HisLen; do
    [ "${L[std.$n]}" = "${L[gross.$n]}" ] ||
      fail "zelora-q: $n of zelora-q-gross (${L[gross.$n]}) is not that of zelora-q (${L[std.$n]})"
  done
  has zelora-q "+++ mehr als ${L[std.MusMax]} Vorgaenge +++" "the overflow message"
  has zelora-q "Datenbeschreibung: höchstens ${L[std.VarMax]} bzw. ${L[ext.VarMax]}." "the variables"
  has zelora-q "Musterzeile: höchstens ${L[std.VarMux]} bzw. ${L[ext.VarMux]}." "the pattern items"
  has zelora-q "beiträgt: höchstens ${L[std.MusMux]} bzw. ${L[ext.MusMux]}." "the pattern length"
  has zelora-q "${L[std.HisMax]} Einträge von höchstens $((L[std.HisLen] - 1)) bzw. $((L[ext.HisLen] - 1)) Zeichen" \
    "the history"
  has zelora-q "Maximal: ${L[ext.MusMax]} Vgge, ${L[ext.VarMax]} Var, ${L[ext.MusMux]} Lge Muster." \
    "the extended build's banner"
  banner="Maximal: ${L[gross.MusMax]} Vgge, ${L[gross.VarMax]} Var, ${L[gross.MusMux]} Lge Muster."
  has zelora-q "$banner" "the large build's banner"
  has zelora-q-gross "$banner" "its banner"
fi

exit "$failed"
