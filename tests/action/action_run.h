// Whole runs of the program at the action prompt: the installed settings
// files (their call made UMF.DAT) and a data file of twelve cases, on a
// terminal that keeps every screen shown.
#pragma once

#include <cstdio>
#include <string>

#include "app/fixture.h"
#include "app/mainloop.h"
#include "help/recorder.h"
#include "support/source_file.h"
#include "support/memory_files.h"

namespace zq::test {

/// Twelve cases: SEX in column 1 (five 1s), AGE in columns 2-3.
inline const std::string kTwelve =
    "112\r\n230\r\n125\r\n212\r\n141\r\n250\r\n133\r\n227\r\n219\r\n160\r\n218\r\n244\r\n";

/// A run of the twelve cases; the keys follow the one that starts the
/// main loop, so a script begins at the pattern prompt.
struct ActionRun {
  explicit ActionRun(const std::string& keys, MemoryFileSystem* shared = nullptr)
      : r("x" + keys) {
    if (shared) r.fs = *shared;
    if (!r.fs.Exists(kZsy)) {
      std::string zsx = SourceFile("share/ZELORA-Q.ZSX");
      zsx.replace(0, zsx.find("\r\n"), "UMF.DAT");
      r.fs.Put(kZsy, SourceFile("share/ZELORA-Q.ZSY"));
      r.fs.Put(kZsx, zsx);
      r.fs.Put("UMF.DAT", kTwelve);
      r.fs.Put("UMF.ZDB", "* 0 Test\r\n1:SEX\r\n2-3:AGE\r\n");
    }
    r.run.core.program_path = "ZQ";
    exit = MainProgram(r.run, {"UMF.DAT"});
  }
  /// The first screen from screen `from` on whose row holds the text at its
  /// start; -1 if none.
  int Find(int row, const std::string& text, int from = 0) const {
    const auto& shown = r.term.shown;
    for (int i = from; i < static_cast<int>(shown.size()); ++i)
      if (RowOf(shown[static_cast<size_t>(i)], row).starts_with(text)) return i;
    return -1;
  }
  /// Row n of screen i.
  std::string Row(int i, int n) const { return RowOf(r.term.shown[static_cast<size_t>(i)], n); }
  /// The screen as it stood at the end.
  std::string Last(int n) const { return RowOf(r.run.con.screen(), n); }
  /// The protocol file.
  std::string Protocol() const { return r.fs.Get("UMF.ZDP"); }

  RecordedRun r;
  int exit = -1;
};

}  // namespace zq::test

namespace zq::test {

/// A settings file whose action table offers every entry 0..40 under the
/// name Nnn, at slots 10..85 in eight columns of six rows.
inline std::string FullZsy() {
  std::string z = SmallZsy();
  const size_t from = z.find("$anweis>"), to = z.find("$anweis<");
  std::string table = "$anweis>  $Name    ;\r\n";
  for (int k = 0; k <= 40; ++k) {
    const int slot = 10 * (1 + k / 6) + k % 6;
    char line[40];
    std::snprintf(line, sizeof line, "$%02d= %2d   N%02d;\r\n", k, slot, k);
    table += line;
  }
  return z.replace(from, to - from, table);
}

}  // namespace zq::test
