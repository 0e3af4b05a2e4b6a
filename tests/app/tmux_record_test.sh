#!/usr/bin/env bash
# A session typed in tmux with --aufzeichnen is run again from its recording
# as standard input: the protocol files of both runs are equal byte for
# byte, and so are the transformed copies. The session begins in a 70 x 20
# window at the statement offer: the key that takes "Fenster zu klein" away
# answers nothing and is not recorded; then the window grows to 80 x 25.
. "$(dirname "$0")/tmux_lib.sh"

rec=$ZQ_TMP/tasten.rec
printf 'alt' >"$rec"  # a recording is appended to
new_dir
start rec --aufzeichnen "$rec" UMFRAGE.DAT
offer="DatenTransformationsDatei: UMFRAGE.ZDA - durchfuehren ? (ESC) (J/N/B) »"
wait_for "$offer" || fail "statement file not offered"
t resize-window -t "$ZQ_SESSION" -x 70 -y 20 || fail "resize-window"
wait_for "Fenster zu klein (70 x 20)" 5 || fail "no too-small message in 70 x 20"
keys n
i=0
while pane | grep -qF "Fenster zu klein"; do
  i=$((i + 1)); [ $i -gt 100 ] && fail "the message stays after a key"; sleep 0.05
done
t resize-window -t "$ZQ_SESSION" -x 80 -y 25 || fail "resize-window"
sleep 0.3
pane | grep -qF "Beginn Auswertung" && fail "the key at the message answered the offer"
pane | grep -qxF "$offer" || flaw "the offer is not waiting, unanswered: $(pane | grep -F "(J/N/B)")"
keys J
wait_for "aufbereitete Eingabedatei: UMFRAGE.ZDT   Anz Vgg: 300" || fail "the offer was not answered with J"
wait_for "Beginn Auswertung (AnyKey oder Esc) »" || fail "no 'Beginn Auswertung'"
keys x
wait_pattern_screen
# Editing keys, and two results to the protocol.
type_text "GESCHL/ALTGRX"
keys BSpace Enter
wait_for "Analyseart(" || fail "no analysis prompt after the pattern"
keys H
wait_for "H ---> *.ZDP" 5 || fail "no result to the protocol"
keys Enter
wait_pattern_screen "the second pattern screen"
type_text "ALTGR"
keys Home
type_text "GESCHL/"
keys End Enter
wait_for "Su:  300 100.0" 5 || fail "the second pattern gave no frequencies"
keys H
wait_for "H ---> *.ZDP" 5 || fail "no second result to the protocol"
keys Escape
wait_for "ESC | RET | <aktion> [ <leertaste> <spezifizierung> ]" 5 || fail "no action prompt"
type_text "ENDE"
keys Enter
rc=$(wait_rc) || fail "no end after ENDE"
[ "$rc" = 0 ] || flaw "exit status $rc of the recorded session"
[ -s "$ZQ_DIR/err.txt" ] && flaw "program wrote to stderr: $(head -c 500 "$ZQ_DIR/err.txt")"
recorded=$ZQ_DIR

# The recording: appended, and the dismissing "n" is not in it.
[ "$(head -c 3 "$rec")" = "alt" ] || flaw "the recording did not append"
tail -c +4 "$rec" >"$ZQ_TMP/keys"
[ "$(head -c 1 "$ZQ_TMP/keys")" = "J" ] ||
  flaw "the recording does not begin with the answer J: $(head -c 20 "$ZQ_TMP/keys" | od -c | head -2)"

# The replay in a fresh folder, keys from the recording.
new_dir
(cd "$ZQ_DIR" && exec timeout -k 2 20 "$ZQ_PROG" UMFRAGE.DAT <"$ZQ_TMP/keys" >out.txt 2>err.txt)
rc=$?
[ "$rc" -eq 0 ] || flaw "exit status $rc of the replay"
for f in UMFRAGE.ZDP UMFRAGE.ZDT; do
  [ -s "$recorded/$f" ] || { flaw "the session wrote no $f"; continue; }
  if ! cmp -s "$recorded/$f" "$ZQ_DIR/$f"; then
    # The header's stamp is the clock's minute, not the session's: runs on
    # both sides of a minute may differ there, and nowhere else.
    stamp='s/\[[ 0-9]\{2\}\.[ 0-9]\{2\}\.[0-9]\{4\},[0-9]\{2\}:[0-9]\{2\}\]/[STAMP]/'
    if [ "$f" = UMFRAGE.ZDP ] &&
      cmp -s <(sed "$stamp" "$recorded/$f") <(sed "$stamp" "$ZQ_DIR/$f"); then
      echo "note: the protocols differ only in the minute of their stamps"
    else
      flaw "$f of the replay differs from the session's:"
      diff <(cat -A "$recorded/$f") <(cat -A "$ZQ_DIR/$f") | head -20
    fi
  fi
done
# Both results are in the protocol: the second needs Home and End typed.
[ "$(tr -d '\r' <"$ZQ_DIR/UMFRAGE.ZDP" | grep -cx 'GESCHL -> ALTGR')" = 2 ] ||
  flaw "the protocol does not hold the session's two results"
finish
