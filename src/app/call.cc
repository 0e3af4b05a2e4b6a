// The call of a run: its words, what they ask for, and the description
// file a word names.
#include "app/call.h"

#include "base/limits.h"
#include "base/numbers.h"
#include "base/strings.h"

namespace zq {

namespace {

/// Whole-number conversion of a call word; false when it does not convert.
bool Number(std::string_view s, long* out) { return !s.empty() && ValInt(s, out) == 0; }

/// Takes one word after the data file's name into the call; false when it is wrong.
bool TakeWord(Call& call, const std::string& word, const NameExists& exists) {
  CallFilter& f = call.filter;
  if (word == "/@" || word == "/@@") {
    call.trace = word == "/@" ? -1 : 1;
    return true;
  }
  const size_t eq = word.find('=');
  if (eq != std::string::npos) {
    if (eq == 0 || eq + 1 == word.size()) return false;
    long col = 0;
    if (!Number(word.substr(0, eq), &col) || col < 1 || col > CaseLen) return false;
    f.filter_value = word.substr(eq + 1, 9);
    f.filter_col = static_cast<int16_t>(col);
    return true;
  }
  const size_t comma = word.find(',');
  if (comma != std::string::npos) {
    if (comma == 0 || comma + 1 == word.size()) return false;
    long start = 0, count = 0;
    if (!Number(word.substr(0, comma), &start) || start < 1 || start > 255) return false;
    if (!Number(word.substr(comma + 1, 9), &count)) return false;
    f.start_line = static_cast<uint8_t>(start);
    // Only a count of 1..32767 limits the lines; anything else means no limit.
    f.line_count = count > 0 && count <= 32767 ? static_cast<uint16_t>(count) : 65000;
    return true;
  }
  long start = 0;
  if (Number(word, &start)) {
    if (start < 1 || start > 255) return false;
    f.start_line = static_cast<uint8_t>(start);
    return true;
  }
  // Anything there by that name: one that is no file is said so later.
  if (!exists(word)) return false;
  call.description = word;
  return true;
}

}  // namespace

std::vector<std::string> CallWords(std::string_view text) {
  std::vector<std::string> words;
  for (size_t p = 0; p < text.size();) {
    size_t q = text.find(' ', p);
    if (q == std::string_view::npos) q = text.size();
    if (q > p) words.emplace_back(text.substr(p, q - p));
    p = q + 1;
  }
  return words;
}

std::variant<Call, CallError> ParseCall(const std::vector<std::string>& words, const NameExists& exists) {
  Call call;
  if (!words.empty()) call.input_name = words[0];
  for (size_t k = 1; k < words.size(); ++k)
    if (!TakeWord(call, words[k], exists)) return CallError{words[k]};
  return call;
}

size_t NameStart(const std::string& name) {
  const size_t p = name.find_last_of("/\\:");
  return p == std::string::npos ? 0 : p + 1;
}

size_t DotPos(const std::string& name) { return name.find('.', NameStart(name)); }

DescriptionName DescriptionNameOf(const std::string& word) {
  DescriptionName n{.shown = UpperCase(word), .typed = word, .valid = false};
  if (DotPos(n.shown) == std::string::npos) {
    n.shown += ".ZDB";
    n.typed += ".ZDB";
  }
  const size_t start = NameStart(n.shown);
  const size_t dot = DotPos(n.shown);
  n.valid = dot != start && dot - start <= 8;
  return n;
}

}  // namespace zq
