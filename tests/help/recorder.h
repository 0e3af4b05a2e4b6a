// A run whose terminal keeps every screen it was shown, so that a test can
// look at the screen as it stood when a key was read (at a pause, say).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/run.h"
#include "support/memory_files.h"
#include "platform/headless_terminal.h"
#include "support/harness.h"

namespace zq::test {

/// A headless terminal that keeps a copy of every screen shown; the console
/// shows the screen before each key is read.
class RecordingTerminal : public HeadlessTerminal {
 public:
  using HeadlessTerminal::HeadlessTerminal;
  /// Keeps the screen.
  void Show(const Screen& screen) override { shown.push_back(screen); }
  /// The screens shown, oldest first.
  std::vector<Screen> shown;
};

/// A run on a recording terminal, set up like Harness.
struct RecordedRun {
  /// A run whose keyboard delivers the given key script.
  explicit RecordedRun(std::string_view keys = {}) : term(keys), run(term, fs) {
    run.cs.out.repr = {kReprM1, kRepr0, kRepr1};
    run.cs.out.KodArt = -1;
    for (int pos = 1; pos <= 22; ++pos) run.cs.out.disp[pos] = kRepr0[pos - 1];
  }
  RecordingTerminal term;
  MemoryFileSystem fs;
  Run run;
};

/// Row n of a screen without trailing blanks.
inline std::string RowOf(const Screen& s, int n) { return s.RowTrimmed(n); }

/// True when both screens show the same bytes and colours.
inline bool SameCells(const Screen& a, const Screen& b) {
  for (int y = 1; y <= a.rows(); ++y)
    for (int x = 1; x <= Screen::kCols; ++x)
      if (!(a.At(y, x) == b.At(y, x))) return false;
  return true;
}

}  // namespace zq::test
