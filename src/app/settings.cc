// Default call and code representation block of the settings files.
#include "app/settings.h"

#include <memory>

#include "base/numbers.h"
#include "base/strings.h"
#include "platform/files.h"
#include "platform/line_reader.h"
#include "app/run.h"

namespace zq {

namespace {

/// Whether a faulty block was met at the file's end (shown as "eof=").
enum class FileEnd { kNotReached, kReached };

}  // namespace

// Case is ignored and only the first five characters count, so "&&windows" gives -1; a shorter or
// empty tail matches neither and gives 0.
int KodArtOf(std::string_view tail) {
  std::string t = UpperCase(tail);
  if (t.compare(0, 5, "&&WIN") == 0) return -1;
  if (t.compare(0, 5, "&&DOS") == 0) return 1;
  return 0;
}

// An empty file still counts as read: the call line becomes empty and the result is true.
bool ReadCallLine(Run& r, std::string_view zsx_name) {
  int io = 0;
  std::unique_ptr<File> f = r.fs.Open(zsx_name, OpenMode::kRead, &io);
  if (!f) return false;
  LineReader in(*f);
  std::string line;
  if (!in.ReadLine(&line)) line.clear();
  size_t amp = line.find("&&");
  if (amp != std::string::npos) {
    int k = KodArtOf(line.substr(amp));
    // An unknown mark leaves KodArt as the caller set it, though the text from "&&" on is cut off
    // either way.
    if (k != 0) r.cs.out.KodArt = static_cast<int8_t>(k);
    line.resize(amp);
  }
  r.core.call_line = line;
  return true;
}

bool ReadRepresentations(Run& r, std::string_view zsy_name, ReadErrors report) {
  const bool quiet = report == ReadErrors::kQuiet;
  int io = 0;
  std::unique_ptr<File> f = r.fs.Open(zsy_name, OpenMode::kRead, &io);
  std::string line;
  int line_no = 0;
  auto fail = [&](FileEnd end) {
    if (quiet) return false;
    const char* eof = end == FileEnd::kReached ? "TRUE" : "FALSE";
    r.con.WriteLn("+++ Fehler Datei " + std::string(zsy_name) + " in Zeile " +
                  std::to_string(line_no) + " eof= " + eof);
    r.con.WriteLn(line);
    return false;
  };
  if (!f) return fail(FileEnd::kReached);
  LineReader in(*f);

  // Up to the first line that begins with "&".
  bool found = false;
  while (in.ReadLine(&line)) {
    ++line_no;
    if (!line.empty() && line[0] == '&') {
      found = true;
      break;
    }
  }
  if (!found || in.Eof()) return fail(FileEnd::kReached);

  int errors = 0;
  std::array<std::string, 3> repr = r.cs.out.repr;
  SyntaxChars syn = r.pat.syn;
  // Every "&&" line is one representation; the first other line ends the
  // block and must not be the last line of the file.
  while (line.compare(0, 2, "&&") == 0) {
    long n = 0;
    std::string num = line.size() > 2 ? line.substr(2, 2) : std::string();
    if (ValInt(num, &n) != 0 || n < -1 || n > 1) {
      ++errors;
    } else {
      repr[n + 1] = line.size() > 20 ? line.substr(20, 40) : std::string();
      if (n == 0) {
        auto col = [&](size_t k) { return k <= line.size() ? line[k - 1] : ' '; };
        syn.DriVarSeparator = col(11);
        syn.GroupSeparator = col(12);
        syn.ListSeparator = col(15);
        syn.RangeMark = col(16);
        syn.RepeatOpen = col(18);
        syn.RepeatClose = col(19);
        syn.NumberMark = col(20);
      }
    }
    if (!in.ReadLine(&line)) return fail(FileEnd::kReached);
    ++line_no;
  }
  if (in.Eof()) return fail(FileEnd::kReached);
  if (errors > 0) return fail(FileEnd::kNotReached);
  r.cs.out.repr = repr;
  r.pat.syn = syn;
  return true;
}

}  // namespace zq
