// Pattern compiler: tokens, item lists with repetition prefixes, the three
// groups, the comparison operator and values, matching and error messages.
#include "pattern/compiler.h"

#include <algorithm>

#include "console/keys.h"
#include "console/output.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "pattern/env.h"
#include "data/description.h"

namespace zq {

namespace {

// Field length of a variable-table slot.
int SlotLen(const PatternEnv& env, int slot) {
  if (slot < 1 || slot > VarMax) return 0;
  return env.data.var[slot].len;
}

bool IsTokenChar(char c) {
  if (c >= 'a' && c <= 'z') return true;
  if (c >= 'A' && c <= 'Z') return true;
  return c >= '0' && c <= '9';
}

// The unparsed text of one compilation and the token reader over it.
struct Parser {
  PatternEnv& env;
  std::string text;      // unparsed text
  char term = 0;         // terminator of the last token, 0 = none
  bool ended = false;    // the list ends after the last token (no terminator)

  // Reads one token from the start of the unparsed text.
  std::string Token() {
    size_t b = text.find_first_not_of(' ');
    // At most 99 characters from the first non-blank on are kept; what lies beyond them is dropped
    // from the unparsed text.
    text = b == std::string::npos ? std::string() : text.substr(b, 99);
    size_t i = 0;
    if (!text.empty() && text[0] == env.pat.syn.NumberMark) i = 1;
    while (i < text.size() && IsTokenChar(text[i])) ++i;
    std::string tok = text.substr(0, i);
    term = 0;
    ended = false;
    if (i >= text.size()) {
      text.clear();
      ended = true;
      return tok;
    }
    term = text[i];
    text.erase(0, i + 1);
    // Blanks before a terminator are skipped, so "A ,B" gives the token A with term ',' and leaves
    // "B". The next non-blank is taken as the terminator even if it is a letter: in "A B" it is
    // 'B'.
    if (term == ' ') {
      size_t n = text.find_first_not_of(' ');
      if (n == std::string::npos) {
        text.clear();
        term = 0;
        ended = true;
      } else {
        term = text[n];
        text.erase(0, n + 1);
      }
    }
    return tok;
  }
};

// Result of one item list.
struct ListResult {
  int8_t count = 0, step = 0;  // repetition prefix
};

// Fails the compilation with the code and the offending text.
void Fail(PatternEnv& env, Parser& p, PatternFault code, std::string_view token) {
  env.pat.error = code;
  env.pat.bad_token = std::string(token);
  p.text.clear();
}

// Resolves a token; returns false (reference unusable) on failure.
bool Resolve(PatternEnv& env, std::string_view tok, int* ref) {
  if (tok.empty()) return false;
  Reference res = ResolveReference(env.io, env.data, env.pat.syn.NumberMark, tok);
  *ref = res.ref;
  return res.err == 0;
}

// Reads a number of a repetition prefix.
bool PrefixNumber(std::string_view s, int8_t* out) {
  long v = 0;
  if (ValInt(s, &v) != 0) return false;
  // Count and step are signed bytes: a number outside them is refused
  // like one that does not convert, not cut to another repetition.
  if (v < -128 || v > 127) return false;
  *out = static_cast<int8_t>(v);
  return true;
}

// Reads one item list into the compiled pattern; false on error.
bool ReadList(PatternEnv& env, Parser& p, ListResult* res) {
  const SyntaxChars& syn = env.pat.syn;
  CompiledPattern& cp = env.pat.cp;
  *res = ListResult{};
  // The prefix must open the list; blanks are skipped only before tokens.
  if (!p.text.empty() && p.text[0] == syn.RepeatOpen) {
    p.text.erase(0, 1);
    size_t close = p.text.find(syn.RepeatClose);
    if (close == std::string::npos) {
      // An unclosed prefix swallows the rest of the line; the item token
      // that should follow is then missing.
      p.text.clear();
    } else {
      std::string prefix = p.text.substr(0, close);
      p.text.erase(0, close + 1);
      size_t sep = prefix.find(syn.ListSeparator);
      // Without a separator sep is npos, so the whole prefix is the count and step keeps its 0.
      std::string count = prefix.substr(0, sep);
      if (!PrefixNumber(count, &res->count)) {
        Fail(env, p, kPatNoNumber, count);
        return false;
      }
      if (sep != std::string::npos) {
        std::string step = prefix.substr(sep + 1, 9);
        if (!PrefixNumber(step, &res->step)) {
          Fail(env, p, kPatNoNumber, step);
          return false;
        }
      }
    }
  }
  for (;;) {
    std::string first = p.Token();
    std::string last = first;
    std::string shown = first;
    bool range = p.term == syn.RangeMark && !p.ended;
    if (range) {
      // This second read replaces p.term, so the check at the end of the loop sees the character
      // behind the whole range, not the range mark.
      last = p.Token();
      shown = first + syn.RangeMark + last;
    }
    int a = 0, b = 0;
    bool ok_a = Resolve(env, first, &a);
    bool ok_b = ok_a;
    if (range) ok_b = Resolve(env, last, &b);
    else b = a;
    if (!ok_a) return Fail(env, p, kPatUnknown, first), false;
    if (!ok_b) return Fail(env, p, kPatUnknown, last), false;
    // References of zero or below are column positions with the sign turned: -5 and -8 mean
    // columns 5 to 8, length 4. The end limit of 254 keeps the length within its uint8_t field.
    if (a <= 0 && b <= 0) {
      int s = -a, e = -b;
      if (e > 254 || s > e) return Fail(env, p, kPatColumnsUnclear, shown), false;
      if (s < 1) return Fail(env, p, kPatNamesUnclear, shown), false;
      if (cp.VarAkt >= VarMux || env.data.AnzVar + cp.VarAkt >= VarMax)
        return Fail(env, p, kPatTooManyColumns, shown), false;
      ++cp.VarAkt;
      // The item holds its own number negated, from which ItemSlot finds the slot again: with
      // AnzVar 10, columns given as the third item are stored as -3 and described in slot 13.
      cp.Items[cp.VarAkt] = static_cast<int16_t>(-cp.VarAkt);
      Variable& v = env.data.var[env.data.AnzVar + cp.VarAkt];
      v.name.clear();
      v.number = 0;
      v.start = static_cast<int16_t>(s);
      v.len = static_cast<uint8_t>(e - s + 1);
    } else if (a >= 1 && b >= 1 && a <= b && b <= env.data.AnzVar) {
      // A range of named variables becomes one item for each table number; a variable paired with
      // a column position, or a falling range of variables, ends in the else branch.
      for (int v = a; v <= b; ++v) {
        if (cp.VarAkt >= VarMux) return Fail(env, p, kPatTooManyVariables, shown), false;
        ++cp.VarAkt;
        cp.Items[cp.VarAkt] = static_cast<int16_t>(v);
      }
    } else {
      return Fail(env, p, kPatNamesUnclear, shown), false;
    }
    // The terminator is already consumed from the text but stays in p.term, where CompilePattern
    // decides which group the list belongs to.
    if (p.ended || p.term != syn.ListSeparator) return true;
  }
}

void ResetPattern(CompiledPattern& cp) { cp = CompiledPattern{}; }

int Sum(const PatternEnv& env, int from, int to) {
  int w = 0;
  for (int k = from; k <= to; ++k) w += SlotLen(env, ItemSlot(env.data, env.pat.cp, k));
  return w;
}

}  // namespace

// Positive items are table slots; negative ones count on from AnzVar, so AnzVar must be the same
// as when the pattern was compiled.
int ItemSlot(const DataState& d, const CompiledPattern& cp, int k) {
  int v = cp.Items[k];
  return v > 0 ? v : d.AnzVar - v;
}

// The items lie in the order third-variable group, first group, second group, and the start
// columns are 1-based: widths 2, 3 and 4 give FirstStart 3, SecondStart 6 and TotalWidth 9.
void ComputeGroupWidths(PatternEnv& env) {
  CompiledPattern& cp = env.pat.cp;
  int d = cp.DriVarCount, f = cp.FirstCount, s = cp.SecondCount;
  int dw = Sum(env, 1, d);
  int fw = Sum(env, d + 1, d + f);
  int sw = Sum(env, d + f + 1, d + f + s);
  cp.DriVarWidth = static_cast<uint8_t>(dw);
  cp.FirstStart = static_cast<uint8_t>(dw + 1);
  cp.FirstWidth = static_cast<uint8_t>(fw);
  cp.SecondStart = static_cast<uint8_t>(dw + fw + 1);
  cp.SecondWidth = static_cast<uint8_t>(sw);
  cp.TotalWidth = static_cast<uint8_t>(dw + fw + sw);
}

// Each pass reads one list, and the character that ended it tells which group it was. VarAkt runs
// on through the lists, so group sizes are differences: after lists of 1, 2 and 3 items n is 1, 3
// and 6, which gives DriVarCount 1, FirstCount 2 and SecondCount 3.
PatternFault CompilePattern(PatternEnv& env) {
  CompiledPattern& cp = env.pat.cp;
  ResetPattern(cp);
  env.pat.error = kPatOk;
  env.pat.bad_token.clear();
  env.pat.rest.clear();
  env.pat.terminator = 0;
  Parser p{env, env.pat.line};
  bool second_next = false;
  int first_count = 0;
  for (;;) {
    ListResult lr;
    if (!ReadList(env, p, &lr)) break;
    int n = cp.VarAkt;
    if (!p.ended && p.term == env.pat.syn.DriVarSeparator) {
      cp.DriVarCount = static_cast<uint8_t>(n);
      cp.RepeatCount[0] = lr.count;
      cp.RepeatStep[0] = lr.step;
      continue;
    }
    if (!p.ended && p.term == env.pat.syn.GroupSeparator) {
      first_count = n - cp.DriVarCount;
      cp.RepeatCount[1] = lr.count;
      cp.RepeatStep[1] = lr.step;
      second_next = true;
      continue;
    }
    if (second_next) {
      // A third-variable separator behind the group separator moves the
      // boundary; the first group then gets what is left of its items.
      first_count = std::clamp(first_count, 0, n - cp.DriVarCount);
      cp.FirstCount = static_cast<uint8_t>(first_count);
      cp.SecondCount = static_cast<uint8_t>(n - first_count - cp.DriVarCount);
      cp.RepeatCount[2] = lr.count;
      cp.RepeatStep[2] = lr.step;
    } else {
      cp.FirstCount = static_cast<uint8_t>(n - cp.DriVarCount);
      cp.RepeatCount[1] = lr.count;
      cp.RepeatStep[1] = lr.step;
    }
    ComputeGroupWidths(env);
    env.pat.terminator = p.ended ? 0 : p.term;
    env.pat.rest = p.text;
    // The text behind the list is what a misplaced operator refers to.
    env.pat.bad_token = ComparisonText(env.pat);
    return kPatOk;
  }
  // A failed compilation leaves no half-built pattern; the error and the offending text stay in
  // env.pat for ShowPatternError.
  ResetPattern(cp);
  return env.pat.error;
}

// The token reader has consumed the terminator, which may be the operator itself, so it is put
// back in front: "A=12" leaves '=' and "12" and gives "=12".
std::string ComparisonText(const PatternState& ps) {
  if (ps.rest.empty()) return {};
  return std::string(1, ps.terminator) + ps.rest;
}

// The two-character operators stand first and only a smaller position replaces a hit, so "<=5"
// gives "<=" and not the "<" at the same position. Keep that order when adding operators.
Operator FindOperator(std::string_view text) {
  static constexpr struct { std::string_view op; int code; } kOps[] = {
      {"<>", 2}, {"<=", 5}, {">=", 6}, {"=", 1}, {"#", 2}, {"<", 3}, {">", 4}};
  Operator best;
  for (const auto& o : kOps) {
    size_t at = text.find(o.op);
    if (at == std::string_view::npos) continue;
    int pos = static_cast<int>(at) + 1;
    if (best.code == 0 || pos < best.pos)
      best = Operator{o.code, pos, static_cast<int>(o.op.size())};
  }
  return best;
}

PatternFault CheckValuesAgainst(PatternState& ps, int code, std::string_view values,
                                const std::vector<ComparedField>& fields) {
  CompiledPattern& cp = ps.cp;
  const std::string v(values.substr(0, kMaxComparisonValues));
  const int len = static_cast<int>(v.size());
  int tw = 0;
  for (const ComparedField& f : fields) tw += f.width;
  PatternFault err = kPatOk;
  int kind = code;
  if (len == 0) {
    err = kPatValues;
  } else if (code >= 3 && code <= 6) {
    if (len != tw) err = kPatLengths;
  } else if (len >= tw) {
    // Equality values may list several alternatives one after the other: at width 3, "abcdef"
    // holds two. The zero width is tested first because a remainder by 0 is undefined.
    if (tw == 0 || len % tw != 0) err = kPatNotRepeatable;
  } else {
    // Values shorter than the pattern are compared element by element, so each field must be
    // columns whose width is a multiple of the value length: widths 4 and 2 accept a value of
    // length 2, widths 4 and 3 do not. The negated kind tells MatchValues to cut the pattern
    // string instead of the values.
    for (size_t k = 0; k < fields.size() && err == kPatOk; ++k) {
      if (fields[k].variable) err = kPatMixed;
      else if (fields[k].width % len != 0) err = kPatNotRepeatable;
    }
    kind = -code;
  }
  ps.error = err;
  if (err != kPatOk) {
    ps.bad_token = v;
    // A refused comparison is switched off wholly, so no earlier one stays in force.
    cp.TrfVgl = 0;
    cp.EliStr.clear();
    return err;
  }
  cp.EliStr = v;
  cp.TrfVgl = static_cast<int8_t>(kind);
  return kPatOk;
}

PatternFault CheckComparisonValues(PatternEnv& env, int code, std::string_view values) {
  const CompiledPattern& cp = env.pat.cp;
  std::vector<ComparedField> fields;
  for (int k = 1; k <= cp.VarAkt; ++k)
    fields.push_back({SlotLen(env, ItemSlot(env.data, cp, k)), cp.Items[k] > 0});
  return CheckValuesAgainst(env.pat, code, values, fields);
}

// Needs the terminator and rest left by CompilePattern. kPatOk also covers a line without an
// operator, so the caller must look at TrfVgl to learn whether there is a comparison.
PatternFault ReadComparison(PatternEnv& env) {
  CompiledPattern& cp = env.pat.cp;
  cp.TrfVgl = 0;
  cp.EliStr.clear();
  std::string text = ComparisonText(env.pat);
  if (text.empty()) return kPatOk;
  Operator op = FindOperator(text);
  if (op.code == 0) return kPatOk;
  // "A B=12" leaves "B=12" with the operator at position 2: text between the list and the operator
  // is a fault.
  if (op.pos > 1) {
    env.pat.error = kPatOperator;
    env.pat.bad_token = text;
    return kPatOperator;
  }
  return CheckComparisonValues(env, op.code, std::string_view(text).substr(op.len));
}

bool MatchValues(std::string_view p, std::string_view v, int code, int width) {
  switch (code) {
    case 1:
    case 2: {
      // The values are cut into pieces of width, and one piece equal to p is a hit. Width 0 gives
      // no hit, so code 1 is then false and code 2 true.
      bool hit = false;
      if (width > 0)
        for (size_t at = 0; at + width <= v.size() && !hit; at += width)
          hit = v.substr(at, width) == p;
      return code == 1 ? hit : !hit;
    }
    // The order is by character, not by number: "9" is greater than "10".
    case 3: return p < v;
    case 4: return p > v;
    case 5: return p <= v;
    case 6: return p >= v;
    case -1:
    case -2: {
      // Element-wise: the pattern string cut into elements of the values' length.
      bool hit = false;
      // The element length comes from v; width is not used here. "aabb" against "bb" hits at the
      // second element.
      size_t q = v.size();
      if (q > 0)
        for (size_t at = 0; at + q <= p.size() && !hit; at += q) hit = p.substr(at, q) == v;
      return code == -1 ? hit : !hit;
    }
    // Code 0 matches nothing, so a caller without a comparison must skip the call, as CaseListing
    // does.
    default: return false;
  }
}

bool Match(const CompiledPattern& cp, std::string_view p, int code) {
  return MatchValues(p, cp.EliStr, code, cp.TotalWidth);
}

void ShowPatternError(Io& io, const PatternState& ps, int code) {
  static constexpr std::string_view kMark = " +++ ";
  static constexpr std::string_view kCmp = "Vergleichs-";
  std::string_view text;
  switch (code) {
    case 1: text = " ?-?"; break;
    case 2: text = "Operator"; break;
    case 3: text = "Werte"; break;
    case 4: text = "Muster und -Werte unterschiedlich lang"; break;
    case 6: text = "Werte nicht wiederholbar"; break;
    case 11: text = "Mischen Var und SpaPos unzul"; break;
    case 100: text = "keine Zahl"; break;
    case 101: text = "Variable unbekannt"; break;
    case 102: text = "Spaltenpositionsangaben unklar"; break;
    case 103: text = "Variablen-Namen/Nummern unklar"; break;
    case -128: text = "zuviele Variablen (VarMax)"; break;
    case -127: text = "zuviele Spaltenpos (VarMux)"; break;
    default: break;
  }
  std::string msg;
  io.con.WriteLn();
  msg += kMark;
  msg += "Musterfehler ";
  msg += std::to_string(code);
  // Codes 1 to 10 take two rows: first the number with the general text, then the details, built
  // in the emptied msg.
  if (code >= 1 && code <= 10) {
    io.con.Write(msg + std::string(kMark) + std::string(kCmp) + "Logik fehlerhaft: ");
    io.con.WriteLn();
    msg.clear();
  }
  if (code == 2 || code == 3 || code == 4 || code == 6)
    msg += std::string(kMark) + std::string(kCmp) + std::string(text);
  else if (code == 1)
    msg += std::string(text) + std::string(kMark);
  else
    msg += std::string(kMark) + std::string(text);
  if (code != 0) {
    msg += ": ";
    msg += Disp(io, DisplayChar::kPromptMark);
    msg += ps.bad_token.empty() ? std::string("???") : ps.bad_token;
    msg += Disp(io, DisplayChar::kCloseQuote);
  }
  io.con.Write(msg);
  PagePrompt(io);
}

}  // namespace zq
