// Help sections of the call and help file on the screen.
#include "help/viewer.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "base/strings.h"
#include "console/io.h"
#include "console/keys.h"
#include "platform/files.h"
#include "platform/line_reader.h"
#include "platform/screen.h"

namespace zq {

namespace {

/// The status line: the topic, and the pauses.
constexpr int kStatusRow = 25;
/// Columns of the topic at a pause: "weiter " stands from column 71.
constexpr size_t kPauseTopicWidth = 70;
/// Columns of the topic at the end; the last column stays free, since a
/// character there would scroll the screen.
constexpr size_t kEndTopicWidth = 79;
/// Characters of an index line shown, from its fourth on.
constexpr int kIndexWidth = 99;
/// Prefix of a text line while numbering is off.
constexpr std::string_view kUnnumbered = "    ";

/// Bright white on black: the heading and "$+".
void Bright(Screen& s) {
  s.TextColor(kWhite);
  s.TextBackground(kBlack);
}

/// Light grey on black: the text and "$-".
void Normal(Screen& s) {
  s.TextColor(kLightGray);
  s.TextBackground(kBlack);
}

/// True when the line begins with the mark ("$>" or "$<") and the topic.
bool Marks(std::string_view line, std::string_view mark, std::string_view topic) {
  return line.size() >= mark.size() + topic.size() && line.substr(0, mark.size()) == mark &&
         line.substr(mark.size(), topic.size()) == topic;
}

/// The index of the line after the start of the topic's section, if there
/// is one. A start naming the topic itself (the line ends after it, or a
/// blank follows) wins over one whose name only begins with it, which is
/// taken when there is no other: "$>$AUSGABE" does not hide "$>$AUS", and
/// an abbreviated topic still finds its section.
std::optional<size_t> SectionStart(const std::vector<std::string>& lines, std::string_view topic) {
  std::optional<size_t> abbreviated;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (!Marks(l, "$>", topic)) continue;
    const size_t after = 2 + topic.size();
    if (after == l.size() || l[after] == ' ') return i + 1;
    if (!abbreviated) abbreviated = i + 1;
  }
  return abbreviated;
}

/// The lines of the help file (none when it cannot be opened).
std::vector<std::string> ReadLines(Io& io, std::string_view name) {
  std::vector<std::string> lines;
  int code = 0;
  std::unique_ptr<File> f = io.fs.Open(name, OpenMode::kRead, &code);
  if (!f) return lines;
  LineReader in(*f);
  for (std::string l; in.ReadLine(&l);) lines.push_back(l);
  return lines;
}

/// "$#": the counter from characters 4 to 6 of the line; off (-1) when no
/// number of 0 or more stands there.
int Numbering(std::string_view line) {
  long n = 0;
  const std::string field = TrimmedCopy(line.size() > 3 ? line.substr(3, 3) : std::string_view{});
  return ValInt(field, &n) == 0 && n >= 0 ? static_cast<int>(n) : -1;
}

/// The topic without its first character at column 1 of the status line,
/// at most width characters; the rest of the line is cleared.
void StatusTopic(Io& io, std::string_view topic, size_t width) {
  Screen& s = io.con.screen();
  s.GotoXY(1, kStatusRow);
  if (!topic.empty()) io.con.Write(topic.substr(1, width));
  s.ClrEol();
}

/// A pause: the topic and "weiter " on the status line until a key (while
/// paging), then the line is cleared and the text goes on where it stood.
/// True for Esc.
bool Pause(Io& io, std::string_view topic) {
  Screen& s = io.con.screen();
  // Joined text standing on the status line would be cleared with it.
  if (s.WhereY() == kStatusRow && s.WhereX() > 1) io.con.WriteLn();
  const int x = s.WhereX(), y = s.WhereY();
  StatusTopic(io, topic, kPauseTopicWidth);
  PagePrompt(io);
  const bool esc = io.cs.paging && io.cs.key.last_code == kKeyEsc;
  s.GotoXY(1, kStatusRow);
  s.ClrEol();
  s.GotoXY(x, y);
  return esc;
}

/// The search text of an index topic, or empty for any other topic.
std::string_view IndexSearch(std::string_view topic) {
  if (topic.starts_with(" IRGENDWAS")) return "$> ";
  if (topic.starts_with(" ANWEISUNGEN")) return "$>$";
  return {};
}

/// True when rows 1..last of both screens are alike.
bool RowsKept(const Screen& before, const Screen& after, int last) {
  for (int y = 1; y <= last; ++y)
    if (!std::equal(before.RowCells(y), before.RowCells(y) + Screen::kCols, after.RowCells(y)))
      return false;
  return true;
}

/// Where the help's text ended: the cursor before the topic went to line 25.
struct TextEnd {
  int x = 1;  ///< column
  int y = 1;  ///< row
};

/// Help, also telling where the text ended.
HelpEnd ShowHelp(Io& io, std::string_view file_name, std::string_view topic, TextEnd* text_end) {
  Screen& s = io.con.screen();
  const Attr caller = s.attr();
  Bright(s);
  io.con.WriteLn();
  io.con.Write("Hilfestellung:");
  Normal(s);

  const std::vector<std::string> lines = ReadLines(io, file_name);
  bool esc = false;
  bool paused = false;  // the last thing shown was a pause
  int number = -1;  // numbering off
  const std::optional<size_t> start = SectionStart(lines, topic);
  for (size_t i = start.value_or(lines.size()); i < lines.size() && !esc; ++i) {
    const std::string& l = lines[i];
    if (Marks(l, "$<", topic)) break;
    const std::string_view head = std::string_view(l).substr(0, 2);
    if (head == "$$") continue;
    if (head == "$+") {
      Bright(s);
    } else if (head == "$-") {
      Normal(s);
    } else if (head == "$*") {
      esc = Pause(io, topic);
      paused = io.cs.paging;  // a pause reads a key only while paging
    } else if (head == "$#") {
      number = Numbering(l);
    } else if (l.empty()) {
      io.con.WriteLn();
      paused = false;
    } else {
      paused = false;
      const std::string prefix = number < 0 ? std::string(kUnnumbered) : IntStr(++number, 2) + ". ";
      // "$&": the text from the third character on, and the next line
      // continues it.
      if (head == "$&") {
        io.con.Write(prefix + l.substr(2));
      } else {
        io.con.WriteLn(prefix + l);
      }
    }
  }

  const std::string_view search = IndexSearch(topic);
  if (!search.empty() && !esc) {
    io.con.WriteLn();
    io.cs.search = std::string(search);
    ListMatchingLines(io, file_name, -4, kIndexWidth);
    esc = Pause(io, topic);
    paused = io.cs.paging;  // a pause reads a key only while paging
  }
  *text_end = {s.WhereX(), s.WhereY()};
  Normal(s);
  StatusTopic(io, topic, kEndTopicWidth);
  s.SetAttr(caller);
  if (esc) return HelpEnd::kEscape;
  return paused ? HelpEnd::kPaused : HelpEnd::kDone;
}

}  // namespace

HelpEnd Help(Io& io, std::string_view file_name, std::string_view topic) {
  TextEnd text_end;
  return ShowHelp(io, file_name, topic, &text_end);
}

HelpEnd HelpOverScreen(Io& io, std::string_view file_name, std::string_view topic) {
  Screen& s = io.con.screen();
  const Screen before = s;
  const int row = s.cursor_row();
  TextEnd text_end;
  const HelpEnd end = ShowHelp(io, file_name, topic, &text_end);
  if (!io.cs.paging) return end;
  if (RowsKept(before, s, row)) {
    // The prompt goes on below the help, which stays in view.
    s.GotoXY(text_end.x, text_end.y);
    return end;
  }
  // The help took the user's rows: its last page stays until a key (a
  // section that ended at its own pause has had it).
  if (end == HelpEnd::kDone) PagePrompt(io);
  s = before;
  return end;
}

}  // namespace zq
