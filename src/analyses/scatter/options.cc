/*
 * Shows the options line and turns a key into a new display mode. The sign of the mode separates
 * graphic from matrix and its size names the variant, so changing sides is a change of sign. The
 * text shown and the letters accepted are built from the same tables, both without the current
 * variant.
 */
#include "analyses/scatter/options.h"

#include "analyses/scatter/state.h"
#include "console/io.h"
#include "console/keys.h"
#include "console/output.h"
#include "platform/ascii.h"

namespace zq {

namespace {

// The variants of graphic and matrix modes, in the order offered.
struct Variant {
  int k;             // the variant: graphic k, matrix -k
  char letter;       // its letter
  const char* text;  // its choice on the line
};
constexpr Variant kGraphic[] = {{1, 'A', " (a)bs "}, {2, 'N', " (n)orm "}, {3, 'H', " (h)aeuf "}};
constexpr Variant kMatrix[] = {{1, 'A', " (a)bs H "}, {2, 'R', " (r)el H "}, {3, 'I', " (i)dent "}};

std::string Choices(const Io& io, int mode) {
  const std::string bar(1, Disp(io, DisplayChar::kSeparator));
  if (mode == 0) return " (G)rafik (M)atrix";
  const bool graphic = mode > 0;
  std::string t = bar + (graphic ? " Grafik:" : " Matrix:");
  // The tables hold positive variants, so a matrix mode is negated before the comparison; in mode
  // -2 the "(r)el H" choice is left out.
  for (const Variant& v : graphic ? kGraphic : kMatrix)
    if (v.k != (graphic ? mode : -mode)) t += v.text + bar;
  t += graphic ? " sonst: (M)atrix" : " sonst: (G)rafik";
  return t + " (T)abelle";
}

}  // namespace

std::string OfferedScatterLetters(int mode) {
  if (mode == 0) return "GM";
  const bool graphic = mode > 0;
  std::string t;
  for (const Variant& v : graphic ? kGraphic : kMatrix)
    if (v.k != (graphic ? mode : -mode)) t += v.letter;
  return t + (graphic ? "MT" : "GT");
}

// The letter is tested against the offered ones first, so the later steps can rely on it: in mode
// 0 only G and M get through. G and M keep the variant, 3 becoming -3 and -2 becoming 2, and start
// from the table at variant 1.
int ChosenScatterMode(int mode, char letter) {
  const char up = AsciiUpper(letter);
  if (OfferedScatterLetters(mode).find(up) == std::string::npos) return mode;
  switch (up) {
    case 'T': return 0;
    case 'G': return mode < 0 ? -mode : 1;
    case 'M': return mode > 0 ? -mode : -1;
    default: break;
  }
  for (const Variant& v : mode > 0 ? kGraphic : kMatrix)
    if (v.letter == up) return mode > 0 ? v.k : -v.k;
  return mode;
}

// A key that is not taken starts the loop again, which rewrites the line from its first column.
// The end keys return before the mode is touched.
int ScatterOptions(Io& io, ScatterState& ss) {
  for (;;) {
    io.con.Write("\r");
    io.con.Write(KeyHint(io));
    io.con.Write(Choices(io, ss.mode));
    io.con.screen().ClrEol();
    io.con.Write(std::string(" ") + Disp(io, DisplayChar::kSeparator) + " " + Disp(io, DisplayChar::kPromptMark));
    GetKey(io);
    const auto& k = io.cs.key;
    if (k.last_code < 0) continue;
    if (k.last == kKeyEsc || k.last == kKeyReturn) return k.last;
    if (k.last == kKeyBackspace) {
      // Backspace swaps graphic and matrix of the same variant, 2 to -2 and back; the table has no
      // partner and goes to graphic 1.
      ss.mode = static_cast<int8_t>(ss.mode != 0 ? -ss.mode : 1);
      return 0;
    }
    const char c = static_cast<char>(k.last);
    if (c == ' ' || OfferedScatterLetters(ss.mode).find(AsciiUpper(c)) == std::string::npos)
      continue;
    io.con.Write(std::string(1, c));
    ss.mode = static_cast<int8_t>(ChosenScatterMode(ss.mode, c));
    return 0;
  }
}

}  // namespace zq
