#!/usr/bin/env bash
# Prints the examples of a document as items, each a header line
#   @@ <kind> [<name>]
# followed by its lines (a command is one line). Kinds: "cmd" a command
# (shown in a code block or quoted inline), "file NAME" a file the text
# asks the reader to write, "out" the output shown after the commands
# before it, "proto NAME" a protocol shown, "msg" messages shown.
# Markdown: code blocks and inline code; a block is a file, output or
# messages when the line before it is "<!-- datei: NAME -->",
# "<!-- protokoll: NAME -->" or "<!-- meldungen -->". Manual pages: ".B"
# lines between .RS and .RE and quotes .RB \(Bq "..." \(lq; a block after
# the comment '.\" datei: NAME' or '.\" ausgabe'. Only the user's part of
# the README (up to "## For developers") is read.
# Usage: docs_extract.sh FILE
set -u
file=${1:?file}

# The words that begin a command a reader may type.
words='zelora-q|zelora-q-ext|zelora-q-gross|fallkorb|printf|iconv|cat|head|tail|cd|make|cmake|man|python3'

case $file in
  *.md)
    awk -v words="^($words) " '
      /^## For developers/ { exit }
      /^```/ {
        if (!infence) {
          infence = 1
          if (mark != "") print "@@ " mark
          block = mark
          mark = ""
        } else {
          infence = 0
          block = ""
        }
        next
      }
      infence {
        if (block != "") print
        else if ($0 ~ words && $0 !~ /<[a-z*]/) print "@@ cmd\n" $0
        next
      }
      /^<!-- datei: .* -->$/ { mark = "file " $3; next }
      /^<!-- protokoll: .* -->$/ { mark = "proto " $3; next }
      /^<!-- meldungen -->$/ { mark = "msg"; next }
      /^[ \t]*$/ { next }
      {
        mark = ""
        line = $0
        while (match(line, /`[^`]+`/)) {
          code = substr(line, RSTART + 1, RLENGTH - 2)
          line = substr(line, RSTART + RLENGTH)
          if (code ~ words && code !~ /<[a-z*]/) print "@@ cmd\n" code
        }
      }
    ' "$file"
    ;;
  *)
    # roff text to plain text: escapes of the pages, fonts dropped.
    unroff() {
      sed -e 's/\\(rs/\x01/g; s/\\e/\x01/g; s/\\&//g; s/\\-/-/g; s/\\(aq/'"'"'/g; s/\\(dq/"/g' \
          -e 's/\\(:a/ä/g; s/\\(:o/ö/g; s/\\(:u/ü/g; s/\\(:A/Ä/g; s/\\(:O/Ö/g; s/\\(:U/Ü/g; s/\\(ss/ß/g' \
          -e 's/\\ / /g; s/\\f[BIRP]//g; s/\x01/\\/g'
    }
    unroff <"$file" | awk -v words="^($words) " '
      /^\.RS/ { rs = 1 }
      /^\.RE/ { rs = 0; inblock = 0 }
      /^\.\\" datei: / { mark = "file " $3; next }
      /^\.\\" ausgabe/ { mark = "out"; next }
      /^\.nf/ && mark != "" { print "@@ " mark; inblock = 1; mark = ""; next }
      /^\.fi/ { inblock = 0; next }
      inblock { print; next }
      rs && /^\.B / {
        cmd = substr($0, 4)
        if (cmd !~ /\\fI/ && cmd ~ ("^\"?" substr(words, 2))) { gsub(/^"|"$/, "", cmd); print "@@ cmd\n" cmd }
        next
      }
      /^\.RB \\\(Bq "/ {
        cmd = $0
        sub(/^\.RB \\\(Bq "/, "", cmd)
        sub(/" \\\(lq.*$/, "", cmd)
        if (cmd !~ /\\fI/ && cmd ~ substr(words, 1)) print "@@ cmd\n" cmd
      }
    '
    ;;
esac
