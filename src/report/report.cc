/*
 * Passes a report's output, page pauses and display characters on to the console through the
 * shared io_.
 */
#include "report/report.h"

#include "console/io.h"
#include "pattern/screen.h"

namespace zq {

void Report::Line(std::string_view text) { OutLn(io_, text); }

void Report::Text(std::string_view text) { Out(io_, text); }

bool Report::OnScreen() const { return OutputOnScreen(io_); }

PauseEnd Report::Pause(std::string_view heading) {
  const int key = PagePause(io_, page_lines_, cp_, heading);
  if (key == 27) return {PauseEnd::kEsc};
  // A negative key carries its code negated: -59 is returned as 59.
  if (key < 0) return {PauseEnd::kExtendedKey, -key};
  return {};
}

char Report::Glyph(DisplayChar c) const { return Disp(io_, c); }

}  // namespace zq
