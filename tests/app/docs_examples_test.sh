#!/usr/bin/env bash
# Every command example of README.md and of the manual pages runs as
# written. docs_extract.sh takes the commands, the files the text asks the
# reader to write and the outputs it shows out of the documents; each
# command must be listed in the table below under a scenario, which sets up
# a fresh folder as the text says (the programs installed into a temporary
# prefix), runs the scenario's commands in document order with a time
# limit and stdin from /dev/null unless the command redirects it, and
# checks what the text says they do. A command the table names that the
# documents no longer show fails the test until the table follows; a new
# one without a scenario is run in a folder with the sample data and must
# end with 0.
# Usage: docs_examples_test.sh <build-dir>
set -u -o pipefail
build=$(realpath "${1:?build dir}")
src=${ZQ_SOURCE_DIR:?}
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d /tmp/zq-docs-XXXXXX)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

docs=(README.md share/man/zelora-q.1 share/man/zelora-q-ext.1 share/man/zelora-q-gross.1 share/man/fallkorb.1
      share/man/zelora-q.5)

# scenario <TAB> document <TAB> command, in document order per scenario.
# Scenario "build": the build and install commands themselves; make test
# (which runs this test) and the install test run them.
table=$(cat <<'EOF'
build	README.md	make run     # baut das Programm und startet es auf den Beispieldaten
build	README.md	make test    # baut alles und führt alle Tests aus (auch unter ASan/UBSan)
build	README.md	make run
build	README.md	make run-ext
build	README.md	make run-gross
build	README.md	make build
build	README.md	cmake -S . -B b -DCMAKE_BUILD_TYPE=Release -DZQ_TESTS=OFF
build	README.md	make test
install	README.md	cmake --install build/release --prefix /usr/local     # oder z. B. --prefix ~/.local
pages	README.md	man zelora-q
pages	README.md	man zelora-q-ext
pages	README.md	man zelora-q-gross
pages	README.md	man fallkorb
pages	README.md	man 5 zelora-q
pages	README.md	man -l share/man/zelora-q.5
start	README.md	zelora-q UMFRAGE.DAT
home	README.md	cd ~/umfrage && zelora-q UMFRAGE.DAT
keyfile	README.md	zelora-q UMFRAGE.DAT < tasten.txt
keys	README.md	printf 'nxALTGR\rH\rALTER\r\033H\rGESCHL:BILDUNG\rH\033[6~H\033[6~H' > tasten.txt
keys	README.md	zelora-q UMFRAGE.DAT < tasten.txt > /dev/null
lists	README.md	printf 'nx\033KEINE\rWAEHLEN ALTGR=4\rSICHERN AB60\rBefragte ab 60 Jahren\rENDE\r' > tasten-listen.txt
lists	README.md	zelora-q UMFRAGE.DAT < tasten-listen.txt > /dev/null
lists	README.md	printf 'nx\033LADEN AB60\r\rGESCHL\rH\033ENDE\r' > tasten-laden.txt
lists	README.md	zelora-q UMFRAGE.DAT < tasten-laden.txt > /dev/null
sample	README.md	python3 examples/gen_sample.py
own	README.md	zelora-q FRAGEN.DAT
own	README.md	printf 'xZUF1\rH' > tasten.txt
own	README.md	zelora-q FRAGEN.DAT < tasten.txt > /dev/null
own	README.md	iconv -f CP437 -t UTF-8 FRAGEN.ZDP
record	README.md	zelora-q --aufzeichnen sitzung.txt UMFRAGE.DAT
record	README.md	zelora-q UMFRAGE.DAT < sitzung.txt
tfm	README.md	printf 'JxBILD2\rH' > tasten-tfm.txt
tfm	README.md	zelora-q UMFRAGE.DAT < tasten-tfm.txt > /dev/null
collect	README.md	fallkorb daten ALLE.DAT
collect	README.md	fallkorb daten W2.DAT 6=2
collect	README.md	fallkorb daten AB.DAT 5-6,10=AB
collect	README.md	fallkorb daten X.DAT 1-3=A B
collect	README.md	fallkorb daten X.DAT 1-5
collect	README.md	printf 'JJJJJ' | fallkorb daten ALLE.DAT
keyfile	share/man/zelora-q.1	zelora-q UMFRAGE.DAT < tasten.txt
start	share/man/zelora-q.1	zelora-q UMFRAGE.DAT
call	share/man/zelora-q.1	zelora-q UMFRAGE.DAT 5,10 12=2 /@
session	share/man/zelora-q.1	printf 'nxGESCHL/ALTGR\rH' > tasten.txt
session	share/man/zelora-q.1	zelora-q UMFRAGE.DAT < tasten.txt > /dev/null
session	share/man/zelora-q.1	tail UMFRAGE.ZDP
ext	share/man/zelora-q.1	zelora-q-ext GROSS.DAT
ext	share/man/zelora-q-ext.1	zelora-q-ext GROSS.DAT
gross	share/man/zelora-q.1	zelora-q-gross STUDIE.DAT
gross	share/man/zelora-q-gross.1	zelora-q-gross STUDIE.DAT
collect	share/man/fallkorb.1	printf 'JJJJJ' | fallkorb daten ALLE.DAT
collect	share/man/fallkorb.1	fallkorb daten ALLE.DAT
collect	share/man/fallkorb.1	fallkorb 'daten/*.dat' W2.DAT 6=2
collect	share/man/fallkorb.1	fallkorb daten AB.DAT 5-6,10=AB
files	share/man/zelora-q.5	printf 'JxALTGR\rH\033NOTIZ erster Lauf\r' > tasten.txt
files	share/man/zelora-q.5	printf 'KEINE\rWAEHLEN GESCHL=2\rSICHERN FRAUEN\rBefragte Frauen\rENDE\r' >> tasten.txt
files	share/man/zelora-q.5	zelora-q FRAGEN.DAT < tasten.txt > /dev/null
files	share/man/zelora-q.5	cat FRAGEN.ZDT
files	share/man/zelora-q.5	iconv -f CP437 -t UTF-8 FRAGEN.ZDP
files	share/man/zelora-q.5	head -c 36 FRAGEN.ZSH; echo
files	share/man/zelora-q.5	tail -c 138 FRAGEN.ZSH | cut -c 1-40,127-
template	share/man/zelora-q.5	iconv -f CP437 -t UTF-8 NAME.ZDP
EOF
)

# --- The examples of the documents, each kept in a folder of its own. ---
mkdir "$tmp/docs"
extracted=$tmp/extracted.tsv
: >"$extracted"
for doc in "${docs[@]}"; do
  d=$tmp/docs/$(basename "$doc")
  mkdir "$d"
  bash "$here/docs_extract.sh" "$src/$doc" | awk -v d="$d" -v doc="$doc" -v list="$extracted" '
    /^@@ / {
      kind = $2
      if (kind == "cmd") { cmd = 1; next }
      n++
      out = d "/" sprintf("%02d", n) "." kind (NF > 2 ? "." $3 : "")
      printf "" >out
      if (kind == "out") print "out\t" out >>(d "/stream")
      next
    }
    cmd { print doc "\t" $0 >>list; print "cmd\t" $0 >>(d "/stream"); cmd = 0; next }
    { print >>out }
  '
done
sort -u "$extracted" >"$tmp/have"
cut -f2- <<<"$table" | sort -u >"$tmp/want"
# A command the table names but no document shows any more: its example
# was changed or dropped, and the table must follow.
stale=$(comm -13 "$tmp/have" "$tmp/want")
[ -z "$stale" ] || { fail "the table names commands no document shows (changed or gone):"; echo "$stale"; }
# A command no scenario knows yet runs as "plain": in a fresh folder with
# the sample data, where it must end with 0 in time.
while IFS=$'\t' read -r doc cmd; do
  echo "NOTE: $doc: \"$cmd\" has no scenario of its own; it is only run"
  table+=$'\n'"plain"$'\t'"$doc"$'\t'"$cmd"
done < <(comm -23 "$tmp/have" "$tmp/want")

# A block of a document: block DOC KIND [NAME] prints it.
block() {
  local f
  f=$(ls "$tmp/docs/$(basename "$1")/"*".$2${3:+.$3}" 2>/dev/null | head -1)
  [ -n "$f" ] && cat "$f"
}
# The N-th output block of a document.
nth_out() { ls "$tmp/docs/$(basename "$1")/"*.out 2>/dev/null | sed -n "$2p"; }

# --- The programs, installed as the README says, into a temporary prefix. ---
prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 ||
  { cat "$tmp/install.log"; echo "FAIL: cmake --install"; exit 1; }
export PATH="$prefix/bin:$PATH"
export MANPATH="$prefix/share/man"
export HOME=$tmp/home
mkdir -p "$HOME"

# fresh NAME FILE...: a new empty folder $tmp/NAME holding the files of
# examples/ named, entered.
fresh() {
  local dir=$tmp/$1
  shift
  rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || exit 1
  local f
  for f in "$@"; do cp "$src/examples/$f" . || exit 1; done
}
# run DOC CMD: runs one command in the current folder, bounded, stdin from
# /dev/null; its output goes to $tmp/out. Fails on an exit code but 0.
run() {
  timeout 60 bash -c "$2" </dev/null >"$tmp/out" 2>"$tmp/err"
  local rc=$?
  [ $rc -eq 0 ] || fail "$1: \"$2\" ended with $rc: $(head -c 300 "$tmp/err")"
  return $rc
}
# commands SCENARIO [DOC]: the scenario's commands as DOC<TAB>CMD lines.
commands() { awk -F'\t' -v s="$1" -v d="${2:-}" '$1 == s && (d == "" || $2 == d) { print $2 "\t" $3 }' <<<"$table"; }
# runall SCENARIO [DOC]: runs the scenario's commands in order.
runall() {
  local doc cmd
  while IFS=$'\t' read -r doc cmd; do run "$doc" "$cmd"; done < <(commands "$@")
}
# screen FILE: the text a terminal shows of the program's output, rows
# split at the cursor moves.
screen() { sed 's/\x1b\[[0-9;?]*[A-Za-z]/\n/g' "$1" | tr -d '\r' | sed 's/ *$//'; }
# protocol FILE: the protocol as a reader sees it through iconv, the run's
# date stamp made constant.
stamp() { sed -E 's/\r$//; s/\[[ 0-9]{2}\.[ 0-9]{2}\.[0-9]{4},[0-9]{2}:[0-9]{2}\]/[STAMP]/; s/ *$//'; }
protocol() { iconv -f CP437 -t UTF-8 "$1" | tr -d '\r' | stamp; }
# The files the text asks the reader to write, from the blocks of DOC:
# written as an editor writes them (LF), or with CR LF in code page 437.
write_files() {
  local doc=$1 crlf=${2:-}
  local f name
  for f in "$tmp/docs/$(basename "$doc")/"*.file.*; do
    name=${f##*.file.}
    if [ -n "$crlf" ]; then
      iconv -f UTF-8 -t CP437 "$f" | sed 's/$/\r/' >"$name"
    else
      cp "$f" "$name"
    fi
  done
}

# --- The scenarios. ---

# install: the install command of the README (its prefix is a temporary
# one here) installed every file it names.
for f in bin/zelora-q bin/zelora-q-ext bin/zelora-q-gross bin/fallkorb share/zelora-q/ZELORA-Q.ZSY \
         share/zelora-q/ZELORA-Q.ZSX share/man/man1/zelora-q.1 share/man/man1/zelora-q-ext.1 \
         share/man/man1/zelora-q-gross.1 share/man/man1/fallkorb.1 share/man/man5/zelora-q.5; do
  [ -e "$prefix/$f" ] || fail "install: not installed: $f"
done

# pages: the man commands show the installed pages; man -l renders the
# page of the files from the top of the source tree.
if command -v man >/dev/null 2>&1; then
  while IFS=$'\t' read -r doc cmd; do
    cd "$src" || exit 1
    run "$doc" "MANWIDTH=80 ${cmd/man /man -P cat }" || continue
    grep -q 'BESCHREIBUNG' "$tmp/out" || fail "$doc: \"$cmd\" shows no page"
    case $cmd in
      *zelora-q.5 | *"5 zelora-q") grep -q 'DIE DATENBESCHREIBUNG' "$tmp/out" || fail "$doc: \"$cmd\" is not zelora-q(5)" ;;
      *zelora-q-ext) grep -q 'erweiterten Grenzen' "$tmp/out" || fail "$doc: \"$cmd\" is not zelora-q-ext(1)" ;;
      *zelora-q-gross) grep -q 'Grenzen für viele Variablen' "$tmp/out" || fail "$doc: \"$cmd\" is not zelora-q-gross(1)" ;;
      *fallkorb) grep -q 'FALLKORB' "$tmp/out" || fail "$doc: \"$cmd\" is not fallkorb(1)" ;;
    esac
  done < <(commands pages)
else
  echo "SKIP: the man commands (no man installed)"
fi

# start: the program on the sample data, keys from /dev/null: it starts,
# shows the data file, and the end of the keys ends the run in order.
while IFS=$'\t' read -r doc cmd; do
  fresh start UMFRAGE.DAT UMFRAGE.ZDB UMFRAGE.ZDA
  run "$doc" "$cmd" || continue
  screen "$tmp/out" | grep -q '^Eingabedatei: UMFRAGE.DAT Auswerten ab Zeile 1' ||
    fail "$doc: \"$cmd\" did not start on UMFRAGE.DAT"
  screen "$tmp/out" | grep -q 'DatenTransformationsDatei: UMFRAGE.ZDA' ||
    fail "$doc: \"$cmd\" did not offer UMFRAGE.ZDA"
done < <(commands start)

# home: an installed program in a data folder of its own, without settings.
mkdir -p "$HOME/umfrage" && cp "$src/examples/UMFRAGE.DAT" "$src/examples/UMFRAGE.ZDB" "$HOME/umfrage/"
while IFS=$'\t' read -r doc cmd; do
  cd "$tmp" || exit 1
  run "$doc" "$cmd" || continue
  [ -e "$HOME/umfrage/ZELORA-Q.ZSY" ] && fail "$doc: settings copied into the data folder"
  # The end of the keys at "Beginn Auswertung" ends the run there.
  [ -f "$HOME/umfrage/UMFRAGE.ZSH" ] && screen "$tmp/out" | grep -q '^Beginn Auswertung' ||
    fail "$doc: \"$cmd\" did not start: $(screen "$tmp/out" | grep -a '+++' | head -3)"
done < <(commands home)

# keyfile: a key file as the text mentions it: the run takes its keys and
# ends with them.
while IFS=$'\t' read -r doc cmd; do
  fresh keyfile UMFRAGE.DAT UMFRAGE.ZDB UMFRAGE.ZDA
  printf 'nxGESCHL\rH' >tasten.txt
  run "$doc" "$cmd" || continue
  protocol UMFRAGE.ZDP | grep -qx 'GESCHL' || fail "$doc: \"$cmd\" wrote no table"
done < <(commands keyfile)

# keys, lists, tfm: the README's keyed sessions on the sample data; the
# protocol holds what the README says (readme_example_test checks more).
fresh keys UMFRAGE.DAT UMFRAGE.ZDB UMFRAGE.ZDA
runall keys
got=$(protocol UMFRAGE.ZDP | grep -E '^(ALTGR|ALTER|GESCHL\([12]?\) => BILDUNG)$' | tr '\n' '|')
[ "$got" = 'ALTGR|ALTER|GESCHL() => BILDUNG|GESCHL(1) => BILDUNG|GESCHL(2) => BILDUNG|' ] ||
  fail "keys: the protocol holds $got"

fresh lists UMFRAGE.DAT UMFRAGE.ZDB UMFRAGE.ZDA
runall lists
protocol UMFRAGE.ZDP | grep -qxF '\LADEN AB60' || fail "lists: the list was not loaded"
protocol UMFRAGE.ZDP | grep -q '^Su:   99 ' || fail "lists: the table is not over the 99 cases of AB60"

fresh tfm UMFRAGE.DAT UMFRAGE.ZDB UMFRAGE.ZDA
runall tfm
[ -f UMFRAGE.ZDT ] || fail "tfm: no UMFRAGE.ZDT"
protocol UMFRAGE.ZDP | grep -q '^  1: 194 ' || fail "tfm: BILD2 1 is not 194"
protocol UMFRAGE.ZDP | grep -q '^  2: 106 ' || fail "tfm: BILD2 2 is not 106"

# sample: the generator writes the sample data byte for byte.
if command -v python3 >/dev/null 2>&1; then
  while IFS=$'\t' read -r doc cmd; do
    rm -rf "$tmp/gen" && mkdir -p "$tmp/gen/examples" && cd "$tmp/gen" || exit 1
    cp "$src/examples/gen_sample.py" examples/
    run "$doc" "$cmd" || continue
    for f in UMFRAGE.DAT UMFRAGE.ZDB UMFRAGE.ZDA GROSS.DAT GROSS.ZDB STUDIE.DAT STUDIE.ZDB; do
      cmp -s "examples/$f" "$src/examples/$f" || fail "$doc: \"$cmd\" does not write examples/$f as it is"
    done
  done < <(commands sample)
else
  echo "SKIP: python3 examples/gen_sample.py (no python3)"
fi

# own: "Eigene Daten beschreiben": the files as the README shows them,
# written with LF as an editor does; the first start shows seven
# variables, the keyed run writes the protocol the README shows.
fresh own
write_files README.md
[ -s FRAGEN.DAT ] && [ -s FRAGEN.ZDB ] || fail "own: the README shows no FRAGEN.DAT or FRAGEN.ZDB"
while IFS=$'\t' read -r doc cmd; do
  run "$doc" "$cmd" || continue
  case $cmd in
    "zelora-q FRAGEN.DAT")
      screen "$tmp/out" | grep -q '^Beschreibung: FRAGEN.ZDB   7 Variable$' ||
        fail "own: the start does not show the seven variables"
      rm -f FRAGEN.ZDP ;;
    iconv*)
      diff <(block README.md proto FRAGEN.ZDP | stamp) <(stamp <"$tmp/out") >"$tmp/diff" ||
        { fail "own: the protocol differs from the README's:"; cat "$tmp/diff"; } ;;
  esac
done < <(commands own)
# Without its first line the description is read in the old format, and
# the start says so as the README shows.
fresh own-old
write_files README.md
sed -i 1d FRAGEN.ZDB
# The keys come one by one, so that the screen is drawn at each prompt.
(for k in 1 2 3 4 5 6 7 8; do sleep 0.2; printf '\r'; done) | timeout 60 zelora-q FRAGEN.DAT >"$tmp/out" 2>&1
shown=$(block README.md msg)
[ -n "$shown" ] || fail "own: the README shows no messages"
while read -r line; do
  screen "$tmp/out" | sed 's/^ *//' | grep -qxF -- "$line" || fail "own: the start does not show \"$line\""
done <<<"$shown"

# collect: the Fallkorb calls on a folder of three data files (the table
# calls take the dialogue's answers from a pipe, as the text says they may).
setup_daten() {
  fresh "$1"
  mkdir daten
  printf 'AB001 1 x\r\nCD002 2 AB\r\n' >daten/welle1.dat
  printf 'EF003 2 yB\r\nAB004 1 \r\n' >daten/welle2.dat
  printf 'A B05 2A  B\r\n' >daten/welle3.dat
}
all=$(printf 'AB001 1 x\r\nCD002 2 AB\r\nEF003 2 yB\r\nAB004 1 \r\nA B05 2A  B\r\n')
# want ARGS: the lines Fallkorb takes for the selection of a call.
want() {
  case $1 in
    "6=2") grep -a '^.....2' <<<"$all" ;;
    "5-6,10=AB") awk '{ t = substr($0, 5, 2) substr($0, 10, 1); if (index(t, "AB")) print }' <<<"$all" ;;
    "1-3=A B") awk '{ if (index(substr($0, 1, 3), "A B")) print }' <<<"$all" ;;
    "1-5") ;;
    *) cat <<<"$all" ;;
  esac
}
while IFS=$'\t' read -r doc cmd; do
  setup_daten collect
  out=$(awk '{ print $3 }' <<<"${cmd#*| }")
  sel=$(awk '{ for (i = 4; i <= NF; i++) printf "%s%s", (i > 4 ? " " : ""), $i }' <<<"${cmd#*| }")
  case $cmd in
    printf*) run "$doc" "$cmd" ;;
    *) run "$doc" "printf 'JJJJJ' | $cmd" ;;
  esac || continue
  if [ "$sel" = "1-5" ]; then
    [ -s "$out" ] && fail "$doc: \"$cmd\" took lines"
  else
    [ -f "$out" ] || { fail "$doc: \"$cmd\" wrote no $out"; continue; }
    diff <(want "$sel") <(cat "$out") >"$tmp/diff" || { fail "$doc: \"$cmd\" took other lines:"; cat "$tmp/diff"; }
  fi
done < <(commands collect)

# call: the start line and the filter of the call.
while IFS=$'\t' read -r doc cmd; do
  fresh call UMFRAGE.DAT UMFRAGE.ZDB UMFRAGE.ZDA
  run "$doc" "$cmd" || continue
  screen "$tmp/out" | grep -q '^Eingabedatei: UMFRAGE.DAT Auswerten ab Zeile 5 maximal 10 wenn ab Spalte 12=2$' ||
    fail "$doc: \"$cmd\" does not read lines 5 to 14 with the filter"
done < <(commands call)

# session: the key file of zelora-q(1) in a folder holding UMFRAGE.ZDA.
fresh session UMFRAGE.DAT UMFRAGE.ZDB UMFRAGE.ZDA
runall session
tr -d '\r' <"$tmp/out" | grep -q '^Su:  300 ' || fail "session: tail shows no table of the 300 cases"
tr -d '\r' <"$tmp/out" | grep -q 'UMFRAGE.ZDP abgeschlossen' || fail "session: the protocol is not closed"
[ -e UMFRAGE.ZDT ] && fail "session: the statements were taken"

# ext: the extended build on the large sample shows its banner.
while IFS=$'\t' read -r doc cmd; do
  fresh ext GROSS.DAT GROSS.ZDB
  run "$doc" "$cmd" || continue
  screen "$tmp/out" | grep -q '^Maximal: 3113 Vgge, 12 Var, 11 Lge Muster\.' ||
    fail "$doc: \"$cmd\" shows no banner"
done < <(commands ext)

# gross: the large build on the study sample shows its banner.
while IFS=$'\t' read -r doc cmd; do
  fresh gross STUDIE.DAT STUDIE.ZDB
  run "$doc" "$cmd" || continue
  screen "$tmp/out" | grep -q '^Maximal: 9999 Vgge, 128 Var, 64 Lge Muster\.' ||
    fail "$doc: \"$cmd\" shows no banner"
done < <(commands gross)

# files, template: zelora-q(5): its files written in code page 437 with
# CR LF, the session run, every output the page shows as shown.
fresh files
write_files share/man/zelora-q.5 crlf
[ -s FRAGEN.DAT ] && [ -s FRAGEN.ZDB ] && [ -s FRAGEN.ZDA ] || fail "files: zelora-q(5) lacks a file"
# The page's commands and output blocks in their order: the output of the
# commands since the last block must be the block.
pending=
while IFS=$'\t' read -r kind item; do
  if [ "$kind" = out ]; then
    diff <(stamp <"$item") <(printf '%s' "$pending" | stamp) >"$tmp/diff" ||
      { fail "files: the output before $(basename "$item") differs from zelora-q(5):"; cat "$tmp/diff"; }
    pending=
  elif commands files | grep -qxF -- "share/man/zelora-q.5"$'\t'"$item"; then
    run share/man/zelora-q.5 "$item" && pending+=$(cat "$tmp/out"; echo x) && pending=${pending%x}
  fi
done <"$tmp/docs/zelora-q.5/stream"
while IFS=$'\t' read -r doc cmd; do
  run "$doc" "${cmd//NAME/FRAGEN}" || continue
  diff <(stamp <"$tmp/out") <(stamp <"$(nth_out share/man/zelora-q.5 2)") >/dev/null ||
    fail "$doc: \"$cmd\" does not show the protocol"
done < <(commands template)

# record: a session recorded with its keys typed in, then played again from
# the recording in a folder with the same files: the same protocol.
fresh record UMFRAGE.DAT UMFRAGE.ZDB UMFRAGE.ZDA
while IFS=$'\t' read -r doc cmd; do
  case $cmd in
    *--aufzeichnen*)
      run "$doc" "printf 'nxGESCHL\\rH' | $cmd" || continue
      [ "$(cat sitzung.txt)" = "$(printf 'nxGESCHL\rH')" ] ||
        fail "$doc: \"$cmd\" did not record the keys: $(od -c sitzung.txt | head -3)"
      stamp <UMFRAGE.ZDP >"$tmp/recorded"
      grep -aq 'GESCHL' "$tmp/recorded" || fail "$doc: \"$cmd\" wrote no table"
      rm -f UMFRAGE.ZDP UMFRAGE.ZSH UMFRAGE.ZDT ;;
    *)
      run "$doc" "$cmd" || continue
      stamp <UMFRAGE.ZDP | cmp -s - "$tmp/recorded" ||
        fail "$doc: \"$cmd\" did not play the session again" ;;
  esac
done < <(commands record)

# plain: a command of the documents no scenario above knows.
while IFS=$'\t' read -r doc cmd; do
  fresh plain UMFRAGE.DAT UMFRAGE.ZDB UMFRAGE.ZDA GROSS.DAT GROSS.ZDB
  run "$doc" "$cmd"
done < <(commands plain)

[ $failed -eq 0 ] && echo "every example of the documents ran as written"
exit $failed
