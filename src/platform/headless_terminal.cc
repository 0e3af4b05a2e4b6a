// The scripted terminal of the tests.
#include "platform/headless_terminal.h"

#include <stdexcept>
#include <string>

#include "platform/cp437.h"

namespace zq {

namespace {

/// Key bytes of a braced key name; empty when the name is unknown.
std::string NamedKey(std::string_view name) {
  struct Named {
    std::string_view name;
    int code;  // > 0 a character, < 0 minus a scan code
  };
  // The table is searched before the prefix rules below, so C-Left or C-Home match here as whole
  // names and never reach the function key code.
  static constexpr Named kNames[] = {
      {"Enter", 13}, {"Esc", 27},    {"Tab", 9},       {"BS", 8},       {"Space", 32},
      {"Up", -72},   {"Down", -80},  {"Left", -75},    {"Right", -77},  {"Home", -71},
      {"End", -79},  {"PgUp", -73},  {"PgDn", -81},    {"Ins", -82},    {"Del", -83},
      {"C-PgUp", -132}, {"C-PgDn", -118}, {"C-Left", -115}, {"C-Right", -116},
      {"C-Home", -119}, {"C-End", -117},  {"{", '{'},
  };
  for (const Named& n : kNames)
    if (n.name == name) {
      if (n.code > 0) return std::string(1, static_cast<char>(n.code));
      // An extended key is two bytes: Up, stored as -72, gives 0 and then 72.
      return std::string{'\0', static_cast<char>(-n.code)};
    }
  // Function keys: F1..F10 with an optional S-, C- or A- prefix.
  int base = 59;
  std::string_view f = name;
  if (f.size() > 2 && f[1] == '-') {
    switch (f[0]) {
      case 'S': base = 84; break;
      case 'C': base = 94; break;
      case 'A': base = 104; break;
      default: return {};
    }
    f.remove_prefix(2);
  }
  if (f.size() >= 2 && f[0] == 'F') {
    int n = 0;
    for (char c : f.substr(1)) {
      if (c < '0' || c > '9') return {};
      n = n * 10 + (c - '0');
    }
    // The bases are the codes of F1, so F10 gives 59 + 9 = 68 and S-F3 gives 84 + 2 = 86. F0 and
    // F11 fall through and end as unknown names.
    if (n >= 1 && n <= 10) return std::string{'\0', static_cast<char>(base + n - 1)};
  }
  // A raw byte: {#nnn}.
  if (name.size() >= 2 && name[0] == '#') {
    int n = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') return {};
      n = n * 10 + (c - '0');
      // Checking after each digit keeps n small however many digits follow.
      if (n > 255) return {};
    }
    // {#0} gives a string of length one holding a zero byte, which is not empty and so not taken
    // for an unknown name.
    return std::string(1, static_cast<char>(n));
  }
  return {};
}

}  // namespace

std::string ParseKeyScript(std::string_view script) {
  std::string keys;
  size_t i = 0;
  while (i < script.size()) {
    auto b = static_cast<uint8_t>(script[i]);
    if (b == '{') {
      // "{{}" is a brace; otherwise the name runs to the next "}".
      size_t close = script.find('}', i + 2);
      if (close == std::string_view::npos)
        throw std::invalid_argument("key script: unclosed brace");
      // For "{{}" at i = 0 the search starts at 2, finds close = 2 and leaves the name "{".
      std::string_view name = script.substr(i + 1, close - i - 1);
      std::string k = NamedKey(name);
      if (k.empty()) throw std::invalid_argument("key script: unknown key {" + std::string(name) + "}");
      keys += k;
      i = close + 1;
    } else if (b < 0x80) {
      keys += static_cast<char>(b);
      ++i;
    } else {
      int n = Utf8SequenceLength(b);
      // The length check comes first, so a character cut off by the end of the script becomes -1
      // and throws below.
      long u = n > 0 && i + n <= script.size() ? DecodeUtf8(script.substr(i, n)) : -1;
      int c = u >= 0 ? UnicodeToCp437(static_cast<char32_t>(u)) : -1;
      if (c < 0) throw std::invalid_argument("key script: character outside code page 437");
      keys += static_cast<char>(c);
      i += n;
    }
  }
  return keys;
}

HeadlessTerminal::HeadlessTerminal(std::string_view script) : keys_(ParseKeyScript(script)) {}

// Parsing finishes before anything is appended, so a script that throws leaves the waiting keys as
// they were. The read position stays valid, and reading can go on after an earlier end.
void HeadlessTerminal::AddKeys(std::string_view script) { keys_ += ParseKeyScript(script); }

int HeadlessTerminal::ReadByte() {
  if (pos_ >= keys_.size()) return -1;
  // The cast keeps bytes from 0x80 up positive; with a signed char, 0xFF would look like the -1 of
  // the end.
  return static_cast<uint8_t>(keys_[pos_++]);
}

bool HeadlessTerminal::KeyWaiting() { return pos_ < keys_.size(); }

void HeadlessTerminal::Show(const Screen&) {}

void HeadlessTerminal::Delay(int ms) { delayed_ += ms; }

}  // namespace zq
