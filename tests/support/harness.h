// A fresh run on a headless terminal and an in-memory file system, with the
// code representations of the installed settings file.
#pragma once

#include <string>

#include "platform/headless_terminal.h"
#include "support/memory_files.h"
#include "app/run.h"

namespace zq::test {

/// Representation string 0 (screen), code page 437.
inline const std::string kRepr0 =
    "\xDA\xBF\xC0\xD9 \xB3\xB3\xC4\xC4 \xC5\xC5\xDB\xFE \xC4 \xB3\xBA \xAF\xAE        (BIL)     ";
/// Representation string 1 (DOS files), code page 437.
inline const std::string kRepr1 =
    "\xDA\xBF\xC0\xD9 \xB3\xB3\xC4\xC4 \xC5\xC5\xDB\xFE \xC4 \xB3\xBA \xAF\xAE        (DOS)     ";
/// Representation string -1 (Windows files).
inline const std::string kReprM1 =
    "++++ ||-- ++#* - |! \xBB\xAB        (WIN)     ";

/// One test run: terminal, files and run state.
struct Harness {
  /// A run whose keyboard delivers the given key script.
  explicit Harness(std::string_view keys = {}) : term(keys), run(term, fs) {
    run.cs.out.repr = {kReprM1, kRepr0, kRepr1};
    run.cs.out.KodArt = -1;
    for (int pos = 1; pos <= 22; ++pos) run.cs.out.disp[pos] = kRepr0[pos - 1];
    run.cs.clock = [] {
      std::tm t{};
      t.tm_mday = 1; t.tm_mon = 1; t.tm_year = 103; t.tm_hour = 9; t.tm_min = 5;
      return t;
    };
  }
  /// Screen row n (1-based) without trailing blanks.
  std::string Row(int n) const { return run.con.screen().RowTrimmed(n); }
  /// All screen rows without trailing blanks, joined by newlines, trailing empty rows dropped.
  std::string Screen() const {
    std::string all;
    int last = 0;
    for (int i = 1; i <= run.con.screen().rows(); ++i)
      if (!Row(i).empty()) last = i;
    for (int i = 1; i <= last; ++i) all += Row(i) + "\n";
    return all;
  }

  HeadlessTerminal term;
  MemoryFileSystem fs;
  Run run;
};

}  // namespace zq::test
