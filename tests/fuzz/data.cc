// The data file: the line index over any bytes (Ctrl-Z, NUL, CR-only and
// overlong lines), then every case read forwards, backwards and once more
// in the order the input picks. The file never changes under the run, so a
// read error is a fault, and every pass must give the same case texts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/limits.h"
#include "data/cases.h"
#include "data/state.h"
#include "support/memory_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  // Three bytes of the call: start line, line count (0 = no limit) and how
  // the third pass steps; the rest is the data file.
  const int start_line = 1 + data[0] % 8;
  const int line_count = data[1] == 0 ? 65000 : data[1];
  const int step = 1 + data[2] % 7;
  zq::MemoryFileSystem fs;
  fs.Put("X.DAT", std::string(reinterpret_cast<const char*>(data) + 3, size - 3));
  zq::DataState d;
  d.name = "X.DAT";
  int io = 0;
  d.file = fs.Open("X.DAT", zq::OpenMode::kRead, &io);
  d.var[1] = zq::Variable{"A", 1, 3, 1};
  d.var[2] = zq::Variable{"B", 250, 10, 2};
  d.AnzVar = 2;
  try {
    const zq::IndexResult r = zq::IndexLines(d, start_line, line_count);
    if (r.overflow) return 0;
    if (r.lines != d.EliMax || r.lines > zq::MusMax) std::abort();
    std::vector<std::string> forward;
    for (int i = 0; i < r.lines; ++i) {
      std::string_view text = zq::CaseText(d, i);
      if (text.size() > static_cast<size_t>(zq::CaseLen)) std::abort();
      if (text.find_first_of("\r\n") != std::string_view::npos) std::abort();
      forward.emplace_back(text);
    }
    for (int i = r.lines - 1; i >= 0; --i)
      if (zq::CaseText(d, i) != forward[static_cast<size_t>(i)]) std::abort();
    for (int k = 0, i = 0; k < r.lines; ++k, i = (i + step) % r.lines) {
      zq::ReadCase(d, i);
      const std::string& want = forward[static_cast<size_t>(i)];
      if (d.line.size() != static_cast<size_t>(zq::CaseLen)) std::abort();
      if (d.line.compare(0, want.size(), want) != 0) std::abort();
      if (d.line.find_first_not_of(' ', want.size()) != std::string::npos) std::abort();
      if (zq::Value(d, 1) != zq::Columns(d, 1, 3)) std::abort();
      zq::PassesFilter(d, 2, "1");
    }
  } catch (const zq::DataReadError&) {
    std::abort();
  }
  return 0;
}
