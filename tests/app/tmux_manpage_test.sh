#!/usr/bin/env bash
# The keyed examples that zelora-q(1) tells in words under BEISPIELE, on
# the real terminal: the statement offer declined, a key at "Beginn
# Auswertung", GESCHL:ALTGR and h show the age groups of all cases, PgDn
# those of sex 1, of sex 2, then of all again, Down replaces ALTGR by
# BILDUNG; with GESCHL/BILDUNG, x shows the crosstab, S writes the column
# per mille to the protocol, e shows the expected counts with chi-square,
# Esc ends the table.
. "$(dirname "$0")/tmux_lib.sh"

page=$ZQ_SRC/share/man/zelora-q.1
# The words of the page this test follows; a changed example fails here.
for said in 'die Musterzeile' '.B GESCHL:ALTGR' 'ersetzt ALTGR durch die n\(:achste Variable, BILDUNG.' \
            '.B GESCHL/BILDUNG' 'die Promille der Spalten in die Protokolldatei,' \
            'zeigt die erwarteten H\(:aufigkeiten mit Chi\-Quadrat, und'; do
  grep -qF -- "$said" "$page" || flaw "zelora-q(1) no longer says: $said"
done

new_dir
start manpage UMFRAGE.DAT
through_startup
keys x
wait_pattern_screen
type_text "GESCHL:ALTGR"
keys Enter
wait_for "Analyseart(" || fail "no analysis prompt after GESCHL:ALTGR"
keys h
wait_for "GESCHL() => ALTGR" || fail "h shows no frequencies of all cases"
wait_for "Su:  300 100.0" || flaw "the table of all cases does not sum to 300"
for value in 1 2; do
  keys PgDn
  wait_for "GESCHL($value) => ALTGR" || flaw "PgDn shows no table of GESCHL $value"
done
wait_for "Su:  152 100.0" || flaw "the table of GESCHL 1 does not sum to 152"
keys PgDn
# The newest table heading on the screen is that of all cases again.
i=0
until [ "$(pane | grep -E '^GESCHL\([12]?\) => ALTGR$' | tail -n 1)" = "GESCHL() => ALTGR" ]; do
  i=$((i + 1))
  [ $i -gt 100 ] && { flaw "the third PgDn does not show all cases again"; break; }
  sleep 0.05
done
keys Down
wait_for "GESCHL() => BILDUNG" || flaw "Down does not replace ALTGR by BILDUNG"

keys Enter
wait_pattern_screen "pattern screen after Return"
type_text "GESCHL/BILDUNG"
keys Enter
wait_for "Analyseart(" || fail "no analysis prompt after GESCHL/BILDUNG"
keys x
wait_for "Darstellung KTB (daszgeri)" || fail "x shows no crosstab"
keys S
wait_for " ---> *.ZDP" || flaw "S does not go to the protocol"
keys e
wait_for "Erwartete abs Hfgktn: GESCHL -> BILDUNG" || flaw "e shows no expected counts"
wait_for "ChiQu= " || flaw "e shows no chi-square"
keys Escape
wait_for "Analyseart(MHVZIXRSKY)" || flaw "Esc does not end the table"
i=0
until grep -aqF "Rel Spalten Hfgktn: GESCHL -> BILDUNG" "$ZQ_DIR/UMFRAGE.ZDP"; do
  i=$((i + 1))
  [ $i -gt 100 ] && { flaw "S wrote no column per mille to the protocol"; break; }
  sleep 0.05
done
finish
