// Key bytes back to terminal input.
#include "platform/keyencode.h"

#include <array>
#include <vector>

#include "platform/cp437.h"
#include "platform/keydecode.h"

namespace zq {

namespace {

/// The sequence of every scan code a terminal key gives, found by decoding
/// the xterm forms of the function and cursor keys with each modifier, so
/// that the table and the decoder cannot disagree.
const std::array<std::string, 256>& ScanTable() {
  static const std::array<std::string, 256> table = [] {
    std::array<std::string, 256> t;
    // xterm modifier parameters: none, Shift, Alt, Ctrl.
    const std::string mods[] = {"", "2", "3", "5"};
    std::vector<std::string> forms;
    for (const std::string& m : mods) {
      for (char f : std::string("PQRS")) {  // F1..F4
        forms.push_back(m.empty() ? std::string("\x1bO") + f : "\x1b[1;" + m + f);
      }
      for (const char* n : {"15", "17", "18", "19", "20", "21", "5", "6", "2", "3"}) {
        forms.push_back("\x1b[" + std::string(n) + (m.empty() ? "" : ";" + m) + "~");
      }
      // F11 and F12 with a modifier parameter always: without one these
      // numbers are Shift-F1 and Shift-F2 of other terminals.
      for (const char* n : {"23", "24"}) {
        forms.push_back("\x1b[" + std::string(n) + ";" + (m.empty() ? "1" : m) + "~");
      }
      for (char f : std::string("ABCDHF")) {  // arrows, Home, End
        forms.push_back(m.empty() ? std::string("\x1b[") + f : "\x1b[1;" + m + f);
      }
    }
    forms.push_back("\x1b[Z");               // Shift-Tab
    forms.push_back(std::string(1, '\0'));   // Ctrl-@
    for (const std::string& seq : forms) {
      const std::string keys = DecodeKeys(seq);
      if (keys.size() != 2 || keys[0] != '\0') continue;
      std::string& slot = t[static_cast<uint8_t>(keys[1])];
      if (slot.empty()) slot = seq;
    }
    return t;
  }();
  return table;
}

}  // namespace

std::string ScanSequence(int scan) {
  if (scan < 0 || scan > 255) return {};
  return ScanTable()[static_cast<size_t>(scan)];
}

std::string KeyEncoder::Put(uint8_t key) {
  if (extended_) {
    extended_ = false;
    return ScanSequence(key);
  }
  if (key == 0) {
    extended_ = true;
    return {};
  }
  if (key == 27) return "\x1b[27u";
  if (key >= 0x80) {
    std::string out;
    AppendUtf8(out, Cp437ToUnicode(key));
    return out;
  }
  return std::string(1, static_cast<char>(key));
}

}  // namespace zq
