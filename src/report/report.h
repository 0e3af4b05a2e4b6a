// Where an analysis writes: the output channel with its page pause and
// display characters, bound before the analysis runs.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/analysis_call.h"
#include "console/output.h"

namespace zq {

struct Io;
struct CompiledPattern;

/// How a page pause ended.
struct PauseEnd {
  enum Kind {
    kGoOn,      ///< no pause was needed, or Return went on (the heading is written again)
    kEsc,       ///< Esc stops the output
    kExtendedKey,  ///< an extended key (scan) stops the output
  };
  Kind kind = kGoOn;  ///< how it ended
  int scan = 0;       ///< the scan code of kExtendedKey
  /// True when the output stops here.
  bool Stops() const { return kind != kGoOn; }
  /// The analysis' end for a pause that stops it.
  AnalysisEnd End() const {
    return kind == kEsc ? AnalysisEnd{AnalysisEnd::kEsc} : AnalysisEnd{AnalysisEnd::kStep, scan};
  }
  /// The key code of the pause: 13 to go on, 27 or minus the scan code.
  int Key() const { return kind == kGoOn ? 13 : kind == kEsc ? 27 : -scan; }
};

/// The output of one analysis: lines to the bound channel, the page pause of
/// screen output and the display characters of the channel.
class Report {
 public:
  /// A report on the console's channel; page_lines is the run's page line
  /// counter, cp the pattern whose groups decide the keys of a pause.
  Report(Io& io, uint8_t& page_lines, const CompiledPattern& cp)
      : io_(io), page_lines_(page_lines), cp_(cp) {}
  /// Writes text and a line end.
  void Line(std::string_view text = {});
  /// Writes text without a line end.
  void Text(std::string_view text);
  /// True while the output goes to the screen (not the protocol or printer).
  bool OnScreen() const;
  /// Called before each row: on the screen, every 21st row waits for
  /// "(ESC) (Ret) " and writes the heading again after Return.
  PauseEnd Pause(std::string_view heading);
  /// Starts the page line count again at lines.
  void RestartPage(int lines = 0) { page_lines_ = static_cast<uint8_t>(lines); }
  /// Counts a line written between the rows the pause is called for.
  void CountLine() { ++page_lines_; }
  /// Lets the next pause begin a new page unless `lines` more lines fit on this one.
  void KeepTogether(int lines) {
    if (page_lines_ + lines > 20) page_lines_ = 21;
  }
  /// The display character of a role in the bound channel's representation.
  char Glyph(DisplayChar c) const;
  /// The console, for the prompts an analysis asks on the screen.
  Io& console() const { return io_; }

 private:
  Io& io_;                     ///< console and output channel
  uint8_t& page_lines_;        ///< rows written since the last pause
  const CompiledPattern& cp_;  ///< the pattern, for the keys a pause takes
};

}  // namespace zq
