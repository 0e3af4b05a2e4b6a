// Reading the banner lines and the action table of the settings file.
#include "action/table.h"

#include <memory>
#include <string>

#include "base/numbers.h"
#include "base/strings.h"
#include "platform/files.h"
#include "platform/line_reader.h"
#include "console/io.h"

namespace zq {

namespace {

constexpr char kBannerMark = '\xF5';  // first character of a banner line

/// Column (1-based) characters of a line; empty past its end.
std::string Cols(const std::string& line, size_t from, size_t count) {
  if (line.size() < from) return {};
  return line.substr(from - 1, count);
}

/// True for an entry line: "$nn= ss   ...".
bool IsEntryLine(const std::string& l) {
  return l.size() >= 10 && l[0] == '$' && l.compare(3, 2, "= ") == 0 &&
         l.compare(7, 3, "   ") == 0;
}

}  // namespace

ActionMatch MatchAction(const ActionTable& t, std::string_view word) {
  const std::string w = UpperCase(word.substr(0, 8));
  ActionMatch m;
  for (int k = 0; k < kActionCount; ++k) {
    const std::string& name = t.action_name[static_cast<size_t>(k)];
    if (t.action_slot[static_cast<size_t>(k)] == 0 || name.size() < w.size()) continue;
    if (UpperCase(std::string_view(name).substr(0, w.size())) != w) continue;
    if (m.number < 0) m.number = k;
    else m.others.push_back(k);
  }
  return m;
}

bool ReadActionTable(Io& io, ActionTable& st, std::string_view settings_name) {
  st.action_name.fill(std::string());
  st.action_slot.fill(0);

  int io_code = 0;
  std::unique_ptr<File> f = io.fs.Open(settings_name, OpenMode::kRead, &io_code);
  if (!f) {
    io.con.WriteLn(" +++ Fehler Datei " + std::string(settings_name) + " (#" +
                  std::to_string(io_code) + ") ");
    return false;
  }
  LineReader in(*f);
  std::string line;
  int line_no = 0;
  bool have = in.ReadLine(&line);
  if (have) ++line_no;

  // Banner lines: shown from their third character on, "*" as second
  // character makes a comment.
  while (have && !line.empty() && line[0] == kBannerMark) {
    if (line.size() < 2 || line[1] != '*') io.con.WriteLn(Cols(line, 3, std::string::npos));
    have = in.ReadLine(&line);
    if (have) ++line_no;
  }

  // Up to the start marker of the table.
  while (have && line.compare(0, 8, "$anweis>") != 0) {
    have = in.ReadLine(&line);
    if (have) ++line_no;
  }
  // A settings file that cannot be read to its end is not taken.
  auto read_failed = [&] {
    io.con.WriteLn(" +++ E/A-Fehler beim Lesen der Datei " + std::string(settings_name) + " ");
    return false;
  };
  if (in.failed()) return read_failed();
  if (!have) return true;  // no table: no action is offered

  int number = 0;
  std::string name;
  auto fail = [&]() {
    io.con.WriteLn(" +++ Fehler Datei " + std::string(settings_name) + " in Zeile " +
                  std::to_string(line_no) + " Anweis " + std::to_string(number) + ": " + name +
                  " eof= " + (in.Eof() ? "TRUE" : "FALSE"));
    io.con.WriteLn(line);
    return false;
  };

  size_t name_col = line.size() > 10 ? line.find('$', 10) : std::string::npos;
  if (name_col == std::string::npos) return fail();
  ++name_col;  // 1-based column N

  int expected = 0;
  for (;;) {
    have = in.ReadLine(&line);
    if (in.failed()) return read_failed();
    if (!have) return true;  // end of file without "$anweis<"
    ++line_no;
    if (line.compare(0, 8, "$anweis<") == 0) return true;
    if (!IsEntryLine(line)) continue;

    number = 0;
    name.clear();
    long n = 0, slot = 0;
    bool bad = ValInt(Cols(line, 2, 2), &n) != 0;
    if (!bad) number = static_cast<int>(n);
    if (!bad && n > kActionCount - 1) {
      number = 0;
      bad = true;
    }
    if (ValInt(Cols(line, 6, 2), &slot) != 0 || slot < 0) bad = true;
    if (!bad && n != expected) bad = true;
    std::string rest = Cols(line, name_col, std::string::npos);
    size_t semi = rest.find(';');
    name = rest.substr(0, semi);
    if (name.size() > 8) name.resize(8);
    if (semi == std::string::npos) bad = true;
    if (bad) return fail();

    st.action_name[number] = name;
    st.action_slot[number] = name.empty() ? 0 : static_cast<uint8_t>(slot);
    ++expected;
  }
}

}  // namespace zq
