// Decoding of terminal key sequences into scan codes.
#include "platform/keydecode.h"

#include <vector>

#include "platform/cp437.h"

namespace zq {

namespace {

/// Longest sequence kept before it is dropped as garbage.
constexpr size_t kMaxSequence = 32;

/// Keys reached through escape sequences.
enum Key {
  kNone, kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  kHome, kUp, kPgUp, kLeft, kRight, kEnd, kDown, kPgDn, kIns, kDel, kBackTab,
};

/// Modifier bits as xterm counts them (parameter - 1).
enum Mod { kShift = 1, kAlt = 2, kCtrl = 4, kMeta = 8 };

/// Scan code of a key with modifiers; 0 when there is none.
int ScanOf(Key k, int mods) {
  bool ctrl = mods & kCtrl, alt = mods & (kAlt | kMeta), shift = mods & kShift;
  if (k >= kF1 && k <= kF10) {
    int n = k - kF1;
    if (ctrl) return 94 + n;
    if (alt) return 104 + n;
    if (shift) return 84 + n;
    return 59 + n;
  }
  if (k == kF11 || k == kF12) {
    int n = k - kF11;
    if (ctrl) return 137 + n;
    if (alt) return 139 + n;
    if (shift) return 135 + n;
    return 133 + n;
  }
  // Plain, Ctrl and Alt forms of the cursor block (Shift adds nothing).
  struct Nav {
    Key key;
    int plain, ctrl, alt;
  };
  static constexpr Nav kNav[] = {
      {kHome, 71, 119, 151}, {kUp, 72, 141, 152},    {kPgUp, 73, 132, 153},
      {kLeft, 75, 115, 155}, {kRight, 77, 116, 157}, {kEnd, 79, 117, 159},
      {kDown, 80, 145, 160}, {kPgDn, 81, 118, 161},  {kIns, 82, 146, 162},
      {kDel, 83, 147, 163},
  };
  for (const Nav& n : kNav)
    if (n.key == k) return ctrl ? n.ctrl : alt ? n.alt : n.plain;
  if (k == kBackTab) return 15;
  return 0;
}

/// Key of a letter final (CSI or SS3).
Key LetterKey(uint8_t f) {
  switch (f) {
    case 'A': return kUp;
    case 'B': return kDown;
    case 'C': return kRight;
    case 'D': return kLeft;
    case 'H': return kHome;
    case 'F': return kEnd;
    case 'P': return kF1;
    case 'Q': return kF2;
    case 'R': return kF3;
    case 'S': return kF4;
    case 'Z': return kBackTab;
    default: return kNone;
  }
}

/// The numeric parameters of a sequence body ("5;5" -> 5, 5); empty ones are 0.
std::vector<int> Params(std::string_view body) {
  std::vector<int> p;
  if (body.empty()) return p;
  p.push_back(0);
  for (char c : body) {
    if (c == ';' || c == ':') {
      p.push_back(0);
    } else if (c >= '0' && c <= '9') {
      if (p.back() < 10000) p.back() = p.back() * 10 + (c - '0');
    } else {
      return {};  // private markers and the like: not a key
    }
  }
  return p;
}

/// Modifier bits of an xterm modifier parameter (2 = Shift ... 8).
int ModBits(int param) { return param >= 2 ? (param - 1) & 0x0F : 0; }

}  // namespace

void KeyDecoder::Feed(std::string_view bytes) {
  for (char c : bytes) Feed(static_cast<uint8_t>(c));
}

void KeyDecoder::Feed(uint8_t b) {
  if (pend_.empty()) {
    if (b == 0x1B) {
      pend_.assign(1, '\x1B');
      skip_lf_ = false;
    } else if (b >= 0x80) {
      skip_lf_ = false;
      if (Utf8SequenceLength(b) >= 2) pend_ = static_cast<char>(b);  // else not UTF-8: dropped
    } else {
      Plain(b);
    }
  } else if (pend_[0] == '\x1B') {
    Escape(b);
  } else {
    Utf8(b);
  }
}

void KeyDecoder::Plain(uint8_t b) {
  bool after_cr = skip_lf_;
  skip_lf_ = false;
  switch (b) {
    case '\n':
      if (!after_cr) Emit('\r');  // LF after CR is part of the same line end
      break;
    case '\r':
      Emit('\r');
      skip_lf_ = true;
      break;
    case 127:
      Emit(8);
      break;
    case 0:
      EmitScan(3);  // Ctrl-@
      break;
    default:
      Emit(b);
  }
}

void KeyDecoder::Utf8(uint8_t b) {
  if ((b & 0xC0) != 0x80) {  // cut-off character: dropped
    pend_.clear();
    Feed(b);
    return;
  }
  pend_ += static_cast<char>(b);
  if (static_cast<int>(pend_.size()) < Utf8SequenceLength(static_cast<uint8_t>(pend_[0]))) return;
  long u = DecodeUtf8(pend_);
  pend_.clear();
  int c = u >= 0 ? UnicodeToCp437(static_cast<char32_t>(u)) : -1;
  if (c >= 0x80) Emit(static_cast<uint8_t>(c));
  else if (c > 0) Plain(static_cast<uint8_t>(c));  // graphic forms of control bytes
}

void KeyDecoder::Escape(uint8_t b) {
  pend_ += static_cast<char>(b);
  if (pend_.size() == 2) {
    if (b == '[' || b == 'O') return;  // CSI or SS3 follows
    if (b == 0x1B) return;              // perhaps Alt + sequence (rxvt)
    // Esc and a character (Alt-letter): both keys.
    pend_.clear();
    bool alt = alt_;
    alt_ = false;
    Emit(27);
    if (alt) Emit(27);
    Feed(b);
    return;
  }
  if (pend_[1] == '\x1B') {
    // Esc Esc: an Alt-modified sequence, or two Esc keys.
    if (b == '[' || b == 'O') {
      alt_ = true;
      pend_.erase(0, 1);
      return;
    }
    pend_.clear();
    Emit(27);
    pend_.assign(1, '\x1B');
    Feed(b);
    return;
  }
  std::string_view body(pend_);
  body.remove_prefix(2);
  body.remove_suffix(1);
  if (pend_[1] == 'O') {
    if ((b >= '0' && b <= '9') || b == ';') {
      if (pend_.size() > kMaxSequence) pend_.clear(), alt_ = false;
      return;
    }
    std::string seq = pend_;
    pend_.clear();
    FinishSs3(std::string_view(seq).substr(2, seq.size() - 3), b);
    alt_ = false;
    return;
  }
  // CSI. The Linux console sends CSI [ A .. CSI [ E for F1..F5.
  if (pend_.size() == 3 && b == '[') return;
  if (pend_[2] == '[') {
    pend_.clear();
    if (b >= 'A' && b <= 'E') EmitScan(ScanOf(static_cast<Key>(kF1 + (b - 'A')), alt_ ? kAlt : 0));
    alt_ = false;
    return;
  }
  if (b >= 0x30 && b <= 0x3F) {  // parameter byte
    if (pend_.size() > kMaxSequence) pend_.clear(), alt_ = false;
    return;
  }
  if (b >= 0x20 && b <= 0x2F && b != '$') return;  // intermediate byte
  if ((b >= 0x40 && b <= 0x7E) || b == '$') {
    std::string seq = pend_;
    pend_.clear();
    FinishCsi(std::string_view(seq).substr(2, seq.size() - 3), b);
    alt_ = false;
    return;
  }
  // A control byte inside a sequence: the sequence is broken, the byte counts.
  pend_.clear();
  alt_ = false;
  Feed(b);
}

void KeyDecoder::FinishCsi(std::string_view body, uint8_t final) {
  std::vector<int> p = Params(body);
  if (p.empty() && !body.empty()) return;
  int mods = alt_ ? kAlt : 0;
  if (final == '~' || final == '^' || final == '$' || final == '@') {
    if (p.empty()) return;
    // rxvt marks Shift, Ctrl and Ctrl-Shift by the final character.
    if (final == '$') mods |= kShift;
    if (final == '^') mods |= kCtrl;
    if (final == '@') mods |= kCtrl | kShift;
    bool xterm_mods = p.size() >= 2;
    if (xterm_mods) mods |= ModBits(p[1]);
    Key k = kNone;
    int n = p[0];
    switch (n) {
      case 1: case 7: k = kHome; break;
      case 2: k = kIns; break;
      case 3: k = kDel; break;
      case 4: case 8: k = kEnd; break;
      case 5: k = kPgUp; break;
      case 6: k = kPgDn; break;
      case 11: case 12: case 13: case 14: case 15: k = static_cast<Key>(kF1 + n - 11); break;
      case 17: case 18: case 19: case 20: case 21: k = static_cast<Key>(kF6 + n - 17); break;
      case 23: case 24:
        // xterm's F11/F12 carry a modifier parameter when modified; without
        // one these are Shift-F1/F2 of rxvt and the Linux console.
        if (xterm_mods) {
          k = n == 23 ? kF11 : kF12;
        } else {
          k = n == 23 ? kF1 : kF2;
          mods |= kShift;
        }
        break;
      case 25: case 26: k = static_cast<Key>(kF3 + n - 25); mods |= kShift; break;
      case 28: case 29: k = static_cast<Key>(kF5 + n - 28); mods |= kShift; break;
      case 31: case 32: case 33: case 34: k = static_cast<Key>(kF7 + n - 31); mods |= kShift; break;
      default: return;
    }
    EmitScan(ScanOf(k, mods));
    return;
  }
  // A key by its character code, unmodified (CSI code u, the form of the
  // kitty keyboard protocol). A key file says Esc so: a lone Esc byte would
  // join the bytes of the key after it.
  if (final == 'u') {
    if (p.size() == 1 || (p.size() == 2 && p[1] <= 1)) {
      if (alt_) Emit(27);  // Alt and a key: both keys, as Esc and a character
      if (p[0] >= 1 && p[0] <= 126) Plain(static_cast<uint8_t>(p[0]));
      else if (p[0] == 127) Emit(8);
    }
    return;
  }
  // rxvt: Shift-arrows as CSI a..d.
  if (final >= 'a' && final <= 'd' && p.empty()) {
    static constexpr Key kArrows[] = {kUp, kDown, kRight, kLeft};
    EmitScan(ScanOf(kArrows[final - 'a'], mods | kShift));
    return;
  }
  Key k = LetterKey(final);
  if (k == kNone) return;
  if (p.size() >= 2 && p[0] > 1) return;  // e.g. a cursor position report
  if (p.size() >= 2) mods |= ModBits(p[1]);
  else if (p.size() == 1 && k >= kF1 && k <= kF4) mods |= ModBits(p[0]);
  else if (p.size() == 1 && p[0] > 1) return;  // e.g. a position report: not a key
  EmitScan(ScanOf(k, mods));
}

void KeyDecoder::FinishSs3(std::string_view body, uint8_t final) {
  std::vector<int> p = Params(body);
  int mods = alt_ ? kAlt : 0;
  if (!p.empty()) mods |= ModBits(p.back());  // old xterm: SS3 2 P
  // rxvt: Ctrl-arrows as SS3 a..d.
  if (final >= 'a' && final <= 'd') {
    static constexpr Key kArrows[] = {kUp, kDown, kRight, kLeft};
    EmitScan(ScanOf(kArrows[final - 'a'], mods | kCtrl));
    return;
  }
  // Keypad in application mode.
  if (final == 'M') return Emit(13);
  if (final >= 'j' && final <= 'y') {
    static constexpr char kPad[] = "*+,-./0123456789";
    return Emit(static_cast<uint8_t>(kPad[final - 'j']));
  }
  Key k = LetterKey(final);
  if (k != kNone && k != kBackTab) EmitScan(ScanOf(k, mods));
}

void KeyDecoder::EmitScan(int scan) {
  if (scan <= 0) return;
  Emit(0);
  Emit(static_cast<uint8_t>(scan));
}

void KeyDecoder::Timeout() {
  if (pend_.empty()) return;
  std::string p = pend_;
  bool alt = alt_;
  pend_.clear();
  alt_ = false;
  if (p[0] != '\x1B') return;  // a cut-off character is dropped
  if (p.size() > 2) return;    // a cut-off sequence is dropped
  Emit(27);
  if (alt) Emit(27);
  if (p.size() == 2) {
    if (p[1] == '\x1B') Emit(27);
    else Emit(static_cast<uint8_t>(p[1]));
  }
}

bool KeyDecoder::TakeScan(int scan) {
  if (out_.size() - head_ < 2 || out_[head_] != '\0' ||
      static_cast<uint8_t>(out_[head_ + 1]) != scan)
    return false;
  head_ += 2;
  if (head_ == out_.size()) {
    out_.clear();
    head_ = 0;
  }
  return true;
}

int KeyDecoder::Next() {
  if (head_ >= out_.size()) return -1;
  int b = static_cast<uint8_t>(out_[head_++]);
  if (head_ == out_.size()) {
    out_.clear();
    head_ = 0;
  }
  return b;
}

std::string KeyDecoder::TakeAll() {
  std::string s = out_.substr(head_);
  out_.clear();
  head_ = 0;
  return s;
}

std::string DecodeKeys(std::string_view bytes) {
  KeyDecoder d;
  d.Feed(bytes);
  d.Timeout();
  return d.TakeAll();
}

}  // namespace zq
