// Fallkorb's column selection: any range text and selection text parsed
// and shown, then the key of lines taken; the leading columns KeyColumns
// names decide the key of every line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "collector/output.h"
#include "collector/ranges.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Up to the first line end: the selection argument; the rest: lines.
  std::string_view in(reinterpret_cast<const char*>(data), size);
  const size_t nl = in.find('\n');
  const std::string_view arg = in.substr(0, nl);
  std::string_view lines = nl == std::string_view::npos ? std::string_view{} : in.substr(nl + 1);
  std::ostringstream shown;
  fk::Out out(shown);
  fk::Selection sel;
  fk::CheckColumnRanges(arg, &sel, out);
  if (sel.count < -1 || sel.count > fk::kMaxRanges) std::abort();
  if (sel.count <= 0) return 0;
  const size_t columns = fk::KeyColumns(sel);
  for (;;) {
    const size_t end = lines.find('\n');
    const std::string_view line = lines.substr(0, end);
    const std::string key = fk::SelectionKey(sel, line);
    if (key != fk::SelectionKey(sel, line.substr(0, columns))) std::abort();
    if (fk::LineSelected(sel, line) != (!sel.text.empty() && key.find(sel.text) != std::string::npos))
      std::abort();
    if (end == std::string_view::npos) break;
    lines.remove_prefix(end + 1);
  }
  return 0;
}
