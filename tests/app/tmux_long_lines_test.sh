#!/usr/bin/env bash
# The real program on the sample data in tmux at 80 x 25: lines longer than
# the screen row are typed at the pattern prompt, at the action prompt and
# at "bitte spezifizieren:". Each arrives whole: the row scrolls with the
# cursor while it is typed, and the protocol holds every character.
. "$(dirname "$0")/tmux_lib.sh"

# Codes 00 to 56 of LEBZUF: 121 characters with the variable.
pattern="LEBZUF="
for i in $(seq 0 56); do pattern+=$(printf '%02d' "$i"); done
# 114 characters of comment behind "NOTIZ ", and 120 of them.
words=""
i=1
while [ ${#words} -lt 120 ]; do words+="Welle$i "; i=$((i + 1)); done
note=${words:0:113}X
answer=${words:0:119}Y
[ ${#pattern} -ge 120 ] && [ $(( ${#note} + 6 )) -eq 120 ] && [ ${#answer} -eq 120 ] ||
  fail "test texts of the wrong length"

new_dir
rm -f "$ZQ_DIR/UMFRAGE.ZDA"
start longlines UMFRAGE.DAT
through_startup
keys Space
wait_pattern_screen "pattern prompt"

# The pattern prompt: the input starts at column 26; the row shows the end
# of the text with the cursor behind it, Home shows its start.
type_text "$pattern"
wait_row 15 "RET / ESC, Variable:     ${pattern:$(( ${#pattern} - 53 ))}" 5 ||
  fail "pattern row does not follow the cursor: '$(row 15)'"
keys Home
wait_row 15 "RET / ESC, Variable:     ${pattern:0:54}" 5 ||
  flaw "Home does not show the start of the pattern: '$(row 15)'"
keys End
keys Enter
# The listing of the comparison stops at its first case; N sends the rest
# to the protocol, headed by the pattern line as typed.
wait_for "(N)umeriert" 5 || fail "no case listing for the long pattern"
keys N
wait_for "Vorgaenge nachgewiesen" 10 || fail "no count after the listing"
wait_file_line "$ZQ_DIR/UMFRAGE.ZDP" " ===> Protokollieren: <$pattern> " 5 ||
  flaw "the protocol does not quote the whole pattern line"

# The action prompt: the text starts at column 55.
wait_for "Analyseart" 10 || fail "no analysis prompt after the collection"
keys Escape
wait_row 19 "ESC | RET | <aktion> [ <leertaste> <spezifizierung> ]" 5 ||
  fail "no action prompt: row 19 '$(row 19)'"
type_text "ABWAEHL LEBZUF=000102030405"
keys Enter
# LEBZUF 03, 04 and 05 are deselected: 6 + 19 + 56 of the 300 cases.
wait_for "300 Eingabezeilen: 219 Vorgaenge verfuegbar" 10 ||
  flaw "ABWAEHL LEBZUF=000102030405 did not leave 219 cases"
wait_file_line "$ZQ_DIR/UMFRAGE.ZDP" '\ABWAEHL LEBZUF=000102030405' 5 ||
  flaw "the deselection is not logged whole"
# The case map stays below the prompt, which takes the next line at once.
wait_row 19 "ESC | RET | <aktion> [ <leertaste> <spezifizierung> ]" 5 ||
  fail "action prompt not back: row 19 '$(row 19)'"

line="NOTIZ $note"
type_text "$line"
wait_row 19 "ESC | RET | <aktion> [ <leertaste> <spezifizierung> ] ${line:$(( ${#line} - 24 ))}" 5 ||
  fail "action row does not follow the cursor: '$(row 19)'"
keys Enter
wait_file_line "$ZQ_DIR/UMFRAGE.ZDP" "*** $note *** " 5 ||
  flaw "the comment of the action line is not in the protocol whole"

# "bitte spezifizieren:" after NOTIZ alone: the input starts at column 22.
wait_row 19 "ESC | RET | <aktion> [ <leertaste> <spezifizierung> ]" 5 ||
  fail "action prompt not back after the comment: row 19 '$(row 19)'"
type_text "NOTIZ"
keys Enter
wait_for "bitte spezifizieren:" 5 || fail "no 'bitte spezifizieren:' after NOTIZ"
type_text "$answer"
wait_for "bitte spezifizieren: ${answer:$(( ${#answer} - 57 ))}" 5 ||
  fail "the answer row does not follow the cursor"
keys Enter
wait_file_line "$ZQ_DIR/UMFRAGE.ZDP" "*** $answer *** " 5 ||
  flaw "the answer is not in the protocol whole"

wait_row 19 "ESC | RET | <aktion> [ <leertaste> <spezifizierung> ]" 5 ||
  fail "action prompt not back after the answer: row 19 '$(row 19)'"
type_text "ENDE"
keys Enter
rc=$(wait_rc) || fail "no end after ENDE"
[ "$rc" = 0 ] || flaw "exit code $rc after ENDE"
[ -s "$ZQ_DIR/err.txt" ] && flaw "program wrote to stderr: $(head -c 500 "$ZQ_DIR/err.txt")"
finish
