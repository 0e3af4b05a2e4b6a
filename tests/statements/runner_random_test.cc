// The statement runner on seeded random statements and lines, against a
// small model that works on the statements as written, not on their bytes;
// and on random bytes, where the walk must stay inside the code.
#include "statements/runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "statements/code.h"
#include "support/robust.h"

namespace zq {
namespace {

using test::Fields;

// One statement as the model sees it.
struct Stmt {
  // The numbers 1 to 6 are the operators Test switches on: 1 in the list, 2 not in it, 3 <, 4 >, 5
  // <=, 6 >=. Apply gets them back with -kind or kind - 10, so 14 counts the chunks greater than
  // the value.
  int kind = 1;  // 1..6, -1..-6 element-wise, 10 sum, 11..16 count
  bool off = false;
  Fields fields;
  std::string values;  // condition's value list, count's code
  int target = 1;      // condition's target start
  std::string code;
  bool has_alt = false;
  int alt_start = 0;
  std::string alt;
  // A start column of 255 in cnt or mean means that target is absent; tgt has no such check in
  // Apply.
  std::pair<int, int> tgt{1, 1}, cnt{255, 255}, mean{255, 255};  // count and sum targets
  // The chunk width of a sum. It must be at least 1, as Apply steps through the text by it.
  int w = 1;
};

test::Bytes Encode(const Stmt& s) {
  if (s.kind == 10) return test::Sum(s.tgt, s.cnt, s.mean, s.w, s.fields);
  if (s.kind > 10) return test::Count(s.kind - 10, s.tgt, s.fields, s.values);
  return test::Cond(s.kind, s.fields, s.values, s.target, s.code, s.has_alt ? s.alt_start : 0,
                    s.alt);
}

// The model's line: 254 columns; columns outside 1..254 are not there.
struct Model {
  // Must hold 254 characters, since Get and Put check the column against 254 and not against the
  // string's size.
  std::string s;
  // The result is shorter than width where columns are clipped: Get(253, 4) gives two characters,
  // not two and two blanks.
  std::string Get(int start, int width) const {
    std::string out;
    for (int col = start; col < start + width; ++col)
      if (col >= 1 && col <= 254) out += s[col - 1];
    return out;
  }
  void Put(int start, const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
      const int col = start + static_cast<int>(i);
      if (col >= 1 && col <= 254) s[col - 1] = text[i];
    }
  }
  // Right-justifies in the target: "12" gives " 12" in three columns and "#" in one. With width 0
  // nothing is written. The padding is worked out only when the digits fit, so the unsigned
  // subtraction can't wrap.
  void Number(std::pair<int, int> t, const std::string& digits) {
    const size_t w = static_cast<size_t>(t.second);
    Put(t.first, digits.size() > w ? std::string(w, '#') : std::string(w - digits.size(), ' ') +
                                                               digits);
  }
};

// For = and #, v is a list of codes of the given width, compared at multiples of it: 012312 with
// width 2 holds 01, 23 and 12. A clipped p is shorter than the codes, so it equals none and # is
// true. Without the check on width, a zero width would loop forever.
bool Test(const std::string& p, const std::string& v, int op, size_t width) {
  switch (op) {
    case 1:
    case 2: {
      bool any = false;
      for (size_t k = 0; width > 0 && (k + 1) * width <= v.size(); ++k)
        any = any || v.compare(k * width, width, p) == 0;
      return (op == 1) == any;
    }
    // std::string orders characters as unsigned, so \xE4 sorts above the letters, and a clipped
    // text that is a prefix of v is less than v.
    case 3: return p < v;
    case 4: return p > v;
    case 5: return !(p > v);
    default: return !(p < v);
  }
}

// Accepts leading blanks, one sign and then digits up to the end, so " +4" is 4, but "7+ " and an
// all-blank chunk are no numbers. The digits are checked first because stoll alone would take "1x"
// as 1.
bool Integer(std::string c, long long* v) {
  c.erase(0, c.find_first_not_of(' ') == std::string::npos ? c.size() : c.find_first_not_of(' '));
  std::string digits = c;
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.erase(0, 1);
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char d) {
        return d >= '0' && d <= '9';
      }))
    return false;
  *v = std::stoll(c);
  return true;
}

// Changes the line in place, so the next statement works on what this one left. The fields are
// joined before anything is written; width is the declared sum and can exceed the length of text
// when a field is clipped.
void Apply(const Stmt& s, Model& m) {
  std::string text;
  size_t width = 0;
  for (auto [start, w] : s.fields) {
    text += m.Get(start, w);
    width += static_cast<size_t>(w);
  }
  if (s.kind >= 1 && s.kind <= 6) {
    if (Test(text, s.values, s.kind, width)) m.Put(s.target, s.code);
    else if (s.has_alt) m.Put(s.alt_start, s.alt);
  } else if (s.kind < 0) {
    const int q = static_cast<int>(s.values.size());
    // Both positions move on for each chunk, whichever text was written. With code J from 10 and
    // alternative - from 40, a false second chunk lands in column 41.
    int t = s.target, a = s.alt_start;
    for (auto [start, w] : s.fields)
      for (int k = 0; q > 0 && (k + 1) * q <= w; ++k) {
        // Reads the live line, not the text joined above, so an earlier chunk's result can change
        // a later test. Value 1 over columns 1-4 of "1111", writing X from column 2, gives "1X1X".
        if (Test(m.Get(start + k * q, q), s.values, -s.kind, static_cast<size_t>(q)))
          m.Put(t, s.code);
        else if (s.has_alt)
          m.Put(a, s.alt);
        t += static_cast<int>(s.code.size());
        a += static_cast<int>(s.alt.size());
      }
  } else if (s.kind > 10) {
    long long n = 0;
    // Chunks are cut from the joined text, so one can span two fields and the last can be shorter.
    // A short chunk equals no value, but counts for #.
    const size_t q = s.values.size();
    for (size_t at = 0; q > 0 && at < text.size(); at += q)
      n += Test(text.substr(at, q), s.values, s.kind - 10, q) ? 1 : 0;
    m.Number(s.tgt, std::to_string(n));
  } else {
    long long sum = 0, n = 0;
    for (size_t at = 0; at < text.size(); at += static_cast<size_t>(s.w)) {
      long long v = 0;
      if (Integer(text.substr(at, static_cast<size_t>(s.w)), &v)) sum += v, ++n;
    }
    m.Number(s.tgt, std::to_string(sum));
    if (s.cnt.first != 255) m.Number(s.cnt, std::to_string(n));
    if (s.mean.first != 255 && s.mean.second > 0) {
      // Without a counted chunk there is no mean; the target is blanked, which also keeps n out of
      // the division below.
      if (n == 0) {
        m.Put(s.mean.first, std::string(static_cast<size_t>(s.mean.second), ' '));
      } else {
        // The mean has one digit less than its width as implied decimals: width 3 gives scale 100.
        long long scale = 1;
        for (int k = 1; k < s.mean.second; ++k) scale *= 10;
        // Rounds halves away from zero by working on the magnitude and restoring the sign
        // afterwards. Sum 1, n 8, scale 100: (200 + 8) / 16 = 13 for 12.5; sum -1 gives -13.
        const long long mag = (2 * std::llabs(sum) * scale + n) / (2 * n);
        m.Number(s.mean, std::to_string(sum < 0 && mag > 0 ? -mag : mag));
      }
    }
  }
}

// The statements for a failure message.
std::string Describe(const std::vector<Stmt>& stmts) {
  std::string d;
  for (const Stmt& s : stmts) {
    d += "\n kind " + std::to_string(s.kind) + (s.off ? " off" : "") + " fields";
    for (auto [start, w] : s.fields) d += " " + std::to_string(start) + "/" + std::to_string(w);
    d += " values <" + test::Printable(s.values) + "> target " + std::to_string(s.target) + " <" +
         test::Printable(s.code) + ">";
    if (s.has_alt) d += " alt " + std::to_string(s.alt_start) + " <" + test::Printable(s.alt) + ">";
    d += " tgt " + std::to_string(s.tgt.first) + "/" + std::to_string(s.tgt.second) + " cnt " +
         std::to_string(s.cnt.first) + "/" + std::to_string(s.cnt.second) + " mean " +
         std::to_string(s.mean.first) + "/" + std::to_string(s.mean.second) + " w " +
         std::to_string(s.w);
  }
  return d;
}

std::string Chars(test::Rng& g, const std::string& from, int n) {
  std::string s;
  for (int i = 0; i < n; ++i)
    s += from[static_cast<size_t>(g.Below(static_cast<int>(from.size())))];
  return s;
}

// Columns 1 to 60 make fields and targets overlap often; the others lie at or beside the line's
// limits, where clipping matters.
int Column(test::Rng& g) { return g.OneIn(12) ? g.Pick({0, 250, 253, 254, 255}) : g.Range(1, 60); }

const std::string kCodes = std::string("01a ") + "\xE4";
const std::string kNumbers = " 0123456789-+x";

Stmt RandomStmt(test::Rng& g) {
  Stmt s;
  const int pick = g.Below(4);
  s.off = g.OneIn(5);
  const int n = g.Range(1, 3);
  if (pick == 0 || pick == 1) {  // condition, whole-form or element-wise
    const bool element = pick == 1;
    const int q = g.Range(1, 2);
    int width = 0;
    for (int i = 0; i < n; ++i) {
      // Element-wise widths are multiples of the value's length, so a partial chunk arises only
      // from clipping.
      const int w = element ? q * g.Range(1, 4) : g.Range(1, 3);
      s.fields.push_back({Column(g), w});
      width += w;
    }
    const int op = g.OneIn(3) ? g.Range(3, 6) : g.Range(1, 2);
    s.kind = element ? -op : op;
    if (element) s.values = Chars(g, kCodes, q);
    else if (op <= 2) s.values = Chars(g, kCodes, width * g.Range(1, 3));
    else s.values = Chars(g, kCodes, width);
    s.target = Column(g);
    s.code = Chars(g, "XYZ#", g.Range(0, 4));
    s.has_alt = g.OneIn(2);
    s.alt_start = Column(g);
    if (s.alt_start == 0) s.alt_start = 1;  // 0 would read as the final byte
    s.alt = s.has_alt ? Chars(g, "-=", g.Range(0, 3)) : "";
  } else if (pick == 2) {  // count
    s.kind = 10 + g.Range(1, 6);
    for (int i = 0; i < n; ++i) s.fields.push_back({Column(g), g.Range(1, 12)});
    s.values = Chars(g, kCodes, g.Range(1, 3));
    s.tgt = {Column(g), g.Range(0, 3)};
  } else {  // sum
    s.kind = 10;
    s.w = g.Range(1, 6);
    for (int i = 0; i < n; ++i) s.fields.push_back({Column(g), s.w * g.Range(1, 4)});
    s.tgt = {Column(g), g.Range(0, 5)};
    // Column can return 255 too, which makes the target absent just as kNone does. Braces evaluate
    // left to right, so a seed draws the same values with every compiler.
    s.cnt = g.OneIn(3) ? test::kNone : std::pair{Column(g), g.Range(0, 3)};
    s.mean = g.OneIn(3) ? test::kNone : std::pair{Column(g), g.Range(0, 5)};
  }
  return s;
}

// Gives short lines, lines longer than 254 bytes, or 60 random columns padded to exactly 254.
std::string RandomLine(test::Rng& g) {
  const std::string& from = g.OneIn(2) ? kCodes : kNumbers;
  if (g.OneIn(3)) return Chars(g, from, g.OneIn(4) ? g.Range(255, 262) : g.Range(0, 70));
  return Chars(g, from, 60) + std::string(194, ' ');
}

TEST(RunStatementsRandom, AgreesWithTheModel) {
  test::Rng g(test::BaseSeed(20260610));
  test::Watchdog dog(30);
  const int rounds = test::Rounds(400);
  for (int round = 0; round < rounds; ++round) {
    test::Code code;
    std::vector<Stmt> stmts;
    for (int k = g.Range(1, 12); k > 0; --k) {
      const Stmt s = RandomStmt(g);
      const test::Bytes body = Encode(s);
      const int size = static_cast<int>(body.size()) + 2;
      // A statement too long for its record or for the space left is dropped from both the code
      // and the model's list, so the two stay in step.
      if (size - 1 > 127 || code.end + size > kCodeSize) continue;
      code.Add(body, s.off);
      stmts.push_back(s);
    }
    if (g.OneIn(4)) code.st.TrfLge = static_cast<int16_t>(-code.st.TrfLge);  // runs all the same
    for (int l = 0; l < 5; ++l) {
      const std::string in = RandomLine(g);
      dog.Case("round " + std::to_string(round) + " line " + test::Printable(in));
      const size_t kept = std::min<size_t>(in.size(), 254);
      Model m{in.substr(0, kept) + std::string(254 - kept, ' ')};
      for (const Stmt& s : stmts)
        if (!s.off) Apply(s, m);

      std::string read = in;
      RunStatements(code.st, read);
      // The read line keeps its length: what the model wrote past the end of a short line is cut
      // off, and bytes past 254 are as before.
      const std::string want_read = m.s.substr(0, kept) + in.substr(kept);
      ASSERT_EQ(test::Printable(read), test::Printable(want_read))
          << "round " << round << Describe(stmts);

      std::string copy = in;
      RunStatementsOnCopyLine(code.st, copy);
      size_t end = m.s.find_last_not_of(' ');
      // The copy reaches to the last non-blank column or to its old length, whichever is greater.
      // "12" with X written in column 10 becomes ten characters, while trailing blanks of the
      // input stay.
      end = std::max(end == std::string::npos ? 0 : end + 1, kept);
      const std::string want_copy = m.s.substr(0, end) + in.substr(kept);
      ASSERT_EQ(test::Printable(copy), test::Printable(want_copy))
          << "round " << round << Describe(stmts);
    }
  }
}

// Random bytes and damaged records: no read or write outside the code and
// the line (the sanitizer build checks), the line keeps its length and
// its bytes past 254.
TEST(RunStatementsRandom, WalkStaysInsideDamagedCode) {
  test::Rng g(test::BaseSeed(20260611));
  test::Watchdog dog(30);
  const int rounds = test::Rounds(2000);
  for (int round = 0; round < rounds; ++round) {
    dog.Case("damaged round " + std::to_string(round));
    StatementState st;
    if (g.OneIn(2)) {
      for (size_t i = 1; i < st.code.size(); ++i) st.code[i] = static_cast<uint8_t>(g.Below(256));
      st.TrfLge = static_cast<int16_t>(g.Range(-32768, 32767));
    } else {
      test::Code code;
      for (int k = 0; k < 6; ++k) {
        const test::Bytes body = Encode(RandomStmt(g));
        if (static_cast<int>(body.size()) + 1 <= 127 && code.end + body.size() + 2 <= 513)
          code.Add(body);
      }
      // Overwrites one to four bytes of otherwise well-formed code, so the walk gets further in
      // than on purely random bytes.
      for (int k = g.Range(1, 4); k > 0; --k)
        code.st.code[static_cast<size_t>(g.Range(1, std::max(code.end, 1)))] =
            static_cast<uint8_t>(g.Below(256));
      st = code.st;
      if (g.OneIn(4)) st.TrfLge = static_cast<int16_t>(st.TrfLge + g.Range(-3, 600));
    }
    const std::string in = RandomLine(g);
    std::string line = in;
    RunStatements(st, line);
    ASSERT_EQ(line.size(), in.size());
    const std::string tail = in.size() > 254 ? in.substr(254) : "";
    ASSERT_EQ(line.size() > 254 ? line.substr(254) : "", tail);
    // Starts again from the input, since the first run may have changed the line.
    line = in;
    RunStatementsOnCopyLine(st, line);
    ASSERT_EQ(line.size() > 254 ? line.substr(254) : "", tail);
    // The copy may grow, but only up to column 254, so its length has an upper bound here and no
    // equality check.
    ASSERT_LE(line.size(), std::max<size_t>(in.size(), 254));
  }
}

}  // namespace
}  // namespace zq
