// Statement compiler: the statement line, comparisons with their prompts,
// condition, count, sum and separator statements, and their records.
#include "statements/compiler.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "base/strings.h"
#include "console/keys.h"
#include "pattern/compiler.h"
#include "pattern/env.h"
#include "statements/env.h"
#include "statements/records.h"

namespace zq {

namespace {

constexpr std::string_view kMark = " +++ ";
// The characters the separator statement accepts, in the order shown.
constexpr std::string_view kSeparators = "!\"$%&/\\|";

// --- Messages -------------------------------------------------------------

// Starts a row of its own unless the cursor is at its start.
void NewRow(Io& io) {
  if (io.con.screen().WhereX() > 1) io.con.WriteLn();
}

// A message on a row of its own, ended by a line end.
void Message(Io& io, std::string_view text) {
  NewRow(io);
  io.con.Write(text);
  io.con.WriteLn();
}

// A message followed, while paging, by " ??? " and a wait for a key.
void MessageQuery(Io& io, std::string_view text) {
  NewRow(io);
  io.con.Write(text);
  QueryPrompt(io);
  io.con.WriteLn();
}

// A message followed, while paging, by a wait for a key.
void MessageWait(Io& io, std::string_view text) {
  NewRow(io);
  io.con.Write(text);
  if (io.cs.paging) WaitKeyWithMark(io);
  io.con.WriteLn();
}

std::string Marked(std::string_view text) { return std::string(kMark) + std::string(text); }

// --- Prompts --------------------------------------------------------------

enum class Answer { kGiven, kEscape };

// Asks with the prompt at the start of the cursor's row; F1 asks again.
Answer Ask(Io& io, std::string_view prompt, std::string& answer) {
  Screen& s = io.con.screen();
  for (;;) {
    s.GotoXY(1, s.WhereY());
    io.con.Write(prompt);
    s.ClrEol();
    answer.clear();
    uint8_t key = kEditText;
    LineEdit(io, key, answer, EditPaging::kOff);
    if (key == kEditEscape) return Answer::kEscape;
    if (key != kEditHelp) return Answer::kGiven;
  }
}

// A rejected answer: the error behind it, then the next row.
void Reject(Io& io, std::string_view text) {
  io.con.Write(Marked(text));
  io.con.WriteLn();
}

// --- References -----------------------------------------------------------

// A parsed comparison, with what the statement parsers need beyond the
// recode's view.
struct Comparison {
  PatternFault fault = kPatOk;            // pattern error, kPatOk parsed
  PatternFault reference_fault = kPatOk;  // the compiler's own fault of the reference
  bool cancelled = false;                 // Esc at one of the prompts
  std::vector<FieldRef> fields;           // compared fields in order
  std::vector<int> vars;                  // variable slot of each field, 0 a column position
  int width = 0;                          // W, total width of the fields
  int op = 0;                             // operator code, negative element-wise
  std::string values;                     // the value list
};

// The fields of the compiled pattern's items.
void TakeFields(const PatternEnv& env, Comparison& c) {
  const CompiledPattern& cp = env.pat.cp;
  c.fields.clear();
  c.vars.clear();
  c.width = 0;
  for (int k = 1; k <= cp.VarAkt; ++k) {
    const Variable& v = env.data.var[static_cast<size_t>(ItemSlot(env.data, cp, k))];
    c.fields.push_back({v.start, v.len});
    c.vars.push_back(cp.Items[static_cast<size_t>(k)] > 0 ? cp.Items[static_cast<size_t>(k)] : 0);
    c.width += v.len;
  }
}

// Compiles a variable reference into the compiled pattern.
PatternFault CompileReference(PatternEnv& env, std::string_view text) {
  env.pat.line = std::string(text);
  return CompilePattern(env);
}

// The value checks of the pattern comparison, against the true total width
// of the fields (the pattern's TotalWidth holds only 255). Sets TrfVgl and
// EliStr, or the fault and its offending text.
PatternFault CheckValues(PatternEnv& env, Comparison& c, int code, std::string_view values) {
  std::vector<ComparedField> fields;
  for (size_t k = 0; k < c.fields.size(); ++k) fields.push_back({c.fields[k].width, c.vars[k] > 0});
  const PatternFault fault = CheckValuesAgainst(env.pat, code, values, fields);
  if (fault == kPatOk) {
    c.op = env.pat.cp.TrfVgl;
    c.values = env.pat.cp.EliStr;
  }
  return fault;
}

Comparison Failed(PatternEnv& env, Comparison c, PatternFault fault, std::string_view token) {
  c.fault = fault;
  env.pat.error = fault;
  env.pat.bad_token = std::string(token);
  return c;
}

// Steps 1 to 4 of the comparison on a given text.
Comparison ParseText(PatternEnv& env, std::string_view text) {
  Comparison c;
  const Operator op = FindOperator(text);
  if (op.code == 0) return Failed(env, c, kPatOperator, text.empty() ? "? ? ? " : "fehlt ");
  const size_t at = static_cast<size_t>(op.pos - 1);
  c.reference_fault = CompileReference(env, text.substr(0, at));
  if (c.reference_fault != kPatOk) return Failed(env, c, kPatMissing, env.pat.bad_token);
  TakeFields(env, c);
  c.fault = CheckValues(env, c, op.code, text.substr(at + static_cast<size_t>(op.len)));
  return c;
}

// The three prompts of an empty comparison; the answers joined.
std::optional<std::string> AskComparison(PatternEnv& env) {
  Io& io = env.io;
  std::string var, op, values;
  Comparison c;
  for (;;) {
    if (Ask(io, "Vergleichs-Variable:  ", var) == Answer::kEscape) return std::nullopt;
    if (CompileReference(env, var) == kPatOk) break;
    Reject(io, "unbekannt");
  }
  io.con.WriteLn();
  TakeFields(env, c);
  int code = 0;
  for (;;) {
    if (Ask(io, "Vergleichsoperator:   ", op) == Answer::kEscape) return std::nullopt;
    code = FindOperator(op).code;
    if (code != 0) break;
    Reject(io, "unzulaessig");
  }
  io.con.WriteLn();
  for (;;) {
    if (Ask(io, "Vergleichswerteliste: ", values) == Answer::kEscape) return std::nullopt;
    if (CheckValues(env, c, code, values) == kPatOk) break;
    Reject(io, "VglWerte ??? ");
  }
  io.con.WriteLn();
  return var + op + values;
}

// The comparison, asked for while paging when the text is empty.
Comparison Parse(PatternEnv& env, std::string_view text) {
  if (text.empty() && env.io.cs.paging) {
    const std::optional<std::string> joined = AskComparison(env);
    if (!joined) {
      Comparison c;
      c.cancelled = true;
      return c;
    }
    return ParseText(env, *joined);
  }
  return ParseText(env, text);
}

// --- Record bodies --------------------------------------------------------

// The bytes of a record from its kind byte on, and the spans it reads or
// writes, which must lie in columns 1..254.
struct Body {
  std::vector<uint8_t> bytes;
  int bad_from = 0, bad_to = 0;  // first span outside the line
  bool outside = false;

  void Byte(int b) { bytes.push_back(static_cast<uint8_t>(b)); }
  void Text(std::string_view t) {
    Byte(static_cast<int>(t.size()));
    for (char ch : t) bytes.push_back(static_cast<uint8_t>(ch));
  }
  // Columns from..from+len-1 must lie in the line; a span of no column
  // needs only its start there (the byte holds it).
  void Span(int from, int len) {
    if (outside || (from >= 1 && from <= CaseLen && from + len - 1 <= CaseLen)) return;
    outside = true;
    bad_from = from;
    bad_to = from + len - 1;
  }
  void Field(FieldRef f) {
    Span(f.start, f.width);
    Byte(f.start);
    Byte(f.width);
  }
};

std::string SpanText(const Body& b) {
  std::string t = std::to_string(b.bad_from);
  if (b.bad_to > b.bad_from) t += "-" + std::to_string(b.bad_to);
  return Marked("Spalten " + t + " nicht in 1..254 ");
}

// Appends the body; reports a span outside the line, a record too long or
// one that does not fit. True when appended.
bool Close(Io& io, StatementState& st, const Body& b) {
  if (b.outside) {
    Message(io, SpanText(b));
    return false;
  }
  switch (AppendRecord(st, b.bytes)) {
    case AppendFault::kNone: return true;
    case AppendFault::kTooLong:
      Message(io, Marked("Anweisung zu lang (hoechstens " + std::to_string(kMaxRecordLen + 1) +
                         " Bytes) "));
      return false;
    case AppendFault::kNoRoom:
      Message(io, Marked("kein Platz mehr fuer die Anweisung (" + std::to_string(kCodeSize) +
                         " Bytes) "));
      return false;
  }
  return false;
}

// --- Condition statement --------------------------------------------------

// One assignment of the execution part: target start and code.
struct Assignment {
  int target = 0;
  std::string code;
};

enum class PartResult { kOk, kFaulty, kAbandoned };

class ConditionCompiler {
 public:
  explicit ConditionCompiler(StatementEnv& env) : env_(env), io_(env.pe.io) {}

  StatementResult Compile(std::string_view rest) {
    const char sep = env_.st.separator;
    const size_t at = rest.find(sep);
    std::string exec = at == std::string_view::npos ? std::string() : std::string(rest.substr(at + 1));
    const Comparison c = Parse(env_.pe, rest.substr(0, at));
    if (c.cancelled) return StatementResult::kCancelled;
    if (c.fault != kPatOk) {
      ShowPatternError(io_, env_.pe.pat, c.fault);
      return StatementResult::kBadComparison;
    }
    Body b;
    b.Byte(c.op);
    b.Byte(static_cast<int>(c.fields.size()));
    for (FieldRef f : c.fields) b.Field(f);
    b.Text(c.values);
    if (b.outside) return Closed(b);

    if (exec.empty() && io_.cs.paging) {
      std::string first, second;
      do {
        if (Ask(io_, "Ausfuehrungsteil:     ", first) == Answer::kEscape)
          return StatementResult::kCancelled;
      } while (first.empty());
      io_.con.WriteLn();
      if (Ask(io_, "Alternative:          ", second) == Answer::kEscape)
        return StatementResult::kCancelled;
      io_.con.WriteLn();
      exec = second.empty() ? first : first + sep + second;
    }

    // The number of chunks an element-wise condition writes results for.
    int chunks = 1;
    if (c.op < 0) {
      chunks = 0;
      for (FieldRef f : c.fields) chunks += f.width / static_cast<int>(c.values.size());
    }
    auto span = [&](const Assignment& a) {
      b.Span(a.target, chunks * static_cast<int>(a.code.size()));
    };

    if (exec.empty()) {
      // No execution part: the missing-value code where the condition holds.
      const int width = c.op > 0 ? c.fields[0].width : static_cast<int>(c.values.size());
      const Assignment a{c.fields[0].start, std::string(static_cast<size_t>(width),
                                                        env_.pe.pat.missing.code)};
      span(a);
      b.Byte(a.target);
      b.Text(a.code);
      return Closed(b);
    }

    const size_t alt_at = exec.find(sep);
    const std::string new_part = exec.substr(0, alt_at);
    const std::string alt_part = alt_at == std::string::npos ? std::string() : exec.substr(alt_at + 1);
    last_ = c;
    Assignment fresh, alt;
    if (new_part.empty()) {
      if (alt_part.empty()) {
        Faulty();
        return ExecFault(PartResult::kFaulty);
      }
      // Only an alternative: nothing is written where the condition holds.
      fresh.target = c.fields[0].start;
    } else {
      const PartResult r = Assign(new_part, fresh);
      if (r != PartResult::kOk) return ExecFault(r);
    }
    span(fresh);
    b.Byte(fresh.target);
    b.Text(fresh.code);
    if (!alt_part.empty()) {
      const PartResult r = Assign(alt_part, alt);
      if (r != PartResult::kOk) return ExecFault(r);
      span(alt);
      b.Byte(alt.target);
      b.Text(alt.code);
    }
    return Closed(b);
  }

 private:
  // A part with "=" names its target; a part without is the code alone,
  // for the one field of the reference compiled last.
  PartResult Assign(const std::string& part, Assignment& a) {
    if (part.find('=') == std::string::npos) {
      if (last_.fields.size() != 1) return Faulty();
      a.target = last_.fields[0].start;
      a.code = part;
      return PartResult::kOk;
    }
    const Comparison t = ParseText(env_.pe, part);
    if (t.reference_fault == kPatTooManyVariables || t.reference_fault == kPatTooManyColumns) {
      MessageWait(io_, "#### Zuweisung abgebrochen ### ");
      return PartResult::kAbandoned;
    }
    if (t.fault != kPatOk) {
      ShowPatternError(io_, env_.pe.pat, t.fault);
      return PartResult::kFaulty;
    }
    if (t.fields.size() != 1 || t.op != 1) return Faulty();
    last_ = t;
    a.target = t.fields[0].start;
    a.code = t.values;
    return PartResult::kOk;
  }

  PartResult Faulty() {
    Message(io_, Marked("fehlerhafter Zuweisungsteil "));
    return PartResult::kFaulty;
  }

  // A faulty execution part; its message is shown already.
  StatementResult ExecFault(PartResult r) {
    if (r != PartResult::kAbandoned) MessageQuery(io_, Marked("Transform-Anw \xAE"));
    return StatementResult::kFaulty;
  }

  StatementResult Closed(const Body& b) {
    if (Close(io_, env_.st, b)) return StatementResult::kAccepted;
    MessageQuery(io_, Marked("Transform-Anw \xAE"));
    return StatementResult::kFaulty;
  }

  StatementEnv& env_;
  Io& io_;
  Comparison last_;  // the reference compiled last
};

// --- Count statement ------------------------------------------------------

StatementResult CountFault(Io& io) {
  MessageWait(io, Marked("Zaehl-Anw \xAE"));
  return StatementResult::kFaulty;
}

StatementResult CompileCount(StatementEnv& env, std::string_view rest) {
  PatternEnv& pe = env.pe;
  Io& io = pe.io;
  Comparison target;
  std::string_view cmp;
  if (rest.empty()) {
    // Asked for even while the statement file is read.
    std::string answer;
    for (;;) {
      if (Ask(io, "Ziel-Variable:   ", answer) == Answer::kEscape) return StatementResult::kCancelled;
      if (CompileReference(pe, answer) == kPatOk) break;
      Reject(io, "unbekannt");
    }
    io.con.WriteLn();
  } else {
    const size_t at = rest.find(':');
    cmp = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
    const PatternFault f = CompileReference(pe, rest.substr(0, at));
    if (f != kPatOk) {
      ShowPatternError(io, pe.pat, f);
      return CountFault(io);
    }
  }
  TakeFields(pe, target);
  const Comparison c = Parse(pe, cmp);
  if (c.cancelled) return StatementResult::kCancelled;
  if (c.fault != kPatOk) {
    ShowPatternError(io, pe.pat, c.fault);
    CountFault(io);
    return StatementResult::kBadComparison;
  }
  Body b;
  b.Byte(10 + std::abs(c.op));
  b.Byte(static_cast<int>(c.fields.size()));
  b.Field(target.fields[0]);
  for (FieldRef f : c.fields) b.Field(f);
  b.Text(c.values);
  if (!Close(io, env.st, b)) return CountFault(io);
  return StatementResult::kAccepted;
}

// --- Sum statement --------------------------------------------------------

StatementResult SumFault(Io& io) {
  MessageWait(io, "+++ Summierungs-Anw +++ \xAE");
  return StatementResult::kFaulty;
}

StatementResult CompileSum(StatementEnv& env, std::string_view rest) {
  PatternEnv& pe = env.pe;
  Io& io = pe.io;
  const size_t at = rest.find(':');
  const std::string_view source = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
  Comparison targets, sources;
  PatternFault f = CompileReference(pe, rest.substr(0, at));
  if (f == kPatOk) {
    TakeFields(pe, targets);
    f = CompileReference(pe, source);
  }
  if (f != kPatOk) {
    ShowPatternError(io, pe.pat, f);
    return SumFault(io);
  }
  TakeFields(pe, sources);
  // The first source item is a plain column number: the value width.
  if (sources.fields.size() < 2 || sources.vars[0] != 0 || sources.fields[0].width != 1)
    return SumFault(io);
  const int w = sources.fields[0].start;
  const int summed = sources.width - 1;
  if (w > 6 || summed % w != 0) return SumFault(io);
  Body b;
  b.Byte(10);
  b.Byte(static_cast<int>(sources.fields.size()) - 1);
  for (size_t k = 0; k < 3; ++k) {
    if (k < targets.fields.size()) {
      b.Field(targets.fields[k]);
    } else {
      b.Byte(kAbsentTarget);
      b.Byte(kAbsentTarget);
    }
  }
  b.Byte(w);
  for (size_t k = 1; k < sources.fields.size(); ++k) b.Field(sources.fields[k]);
  if (!Close(io, env.st, b)) return SumFault(io);
  return StatementResult::kAccepted;
}

// --- Separator statement --------------------------------------------------

StatementResult CompileSeparator(StatementEnv& env, std::string_view rest) {
  const char c = rest.size() >= 3 ? rest[2] : ' ';
  if (kSeparators.find(c) != std::string_view::npos) {
    env.st.separator = c;
    return StatementResult::kAccepted;
  }
  MessageQuery(env.pe.io, Marked("nicht eines von: " + std::string(kSeparators)));
  return StatementResult::kFaulty;
}

}  // namespace

ParsedComparison ParseComparison(StatementEnv& env, std::string_view text) {
  const Comparison c = Parse(env.pe, text);
  if (c.fault != kPatOk) ShowPatternError(env.pe.io, env.pe.pat, c.fault);
  return {c.fault, c.cancelled, c.fields, c.width, c.op, c.values};
}

StatementResult CompileStatement(StatementEnv& env, StatementKind kind, std::string_view rest) {
  switch (kind) {
    case StatementKind::kCondition: return ConditionCompiler(env).Compile(rest);
    case StatementKind::kCount: return CompileCount(env, rest);
    case StatementKind::kSum: return CompileSum(env, rest);
    case StatementKind::kSeparator: return CompileSeparator(env, rest);
  }
  return StatementResult::kFaulty;
}

StatementResult CompileStatementLine(StatementEnv& env, std::string_view text) {
  const char sep = env.st.separator;
  std::string line(text);
  const size_t comment = line.find(std::string(2, sep));
  if (comment != std::string::npos) line.erase(comment);
  if (line.find_first_not_of(' ') == std::string::npos) return StatementResult::kSkipped;
  if (line[0] == sep) {
    const std::string body = line.substr(1);
    const size_t blank = body.find(' ');
    const std::string keyword = UpperCase(body.substr(0, blank));
    const std::string rest =
        blank == std::string::npos ? std::string() : TrimmedCopy(std::string_view(body).substr(blank + 1));
    static constexpr struct { std::string_view word; StatementKind kind; } kKinds[] = {
        {"BEDINGUNG", StatementKind::kCondition},
        {"ZAEHLEN", StatementKind::kCount},
        {"SUMMMIEREN", StatementKind::kSum},
        {"TRANSFORMIEREN", StatementKind::kSeparator},
    };
    if (!keyword.empty())
      for (const auto& k : kKinds) {
        if (k.word.find(keyword) == std::string_view::npos) continue;
        if (k.kind == StatementKind::kSeparator && (rest.empty() || rest[0] != sep)) break;
        return CompileStatement(env, k.kind, rest);
      }
  }
  Message(env.pe.io, Marked("Anw unbekannt "));
  return StatementResult::kFaulty;
}

AppendFault AppendRecord(StatementState& st, const std::vector<uint8_t>& body) {
  const int len = static_cast<int>(body.size()) + 1;  // to the final 0
  if (len > kMaxRecordLen) return AppendFault::kTooLong;
  const int at = CodeEnd(st) + 1;
  if (at + len > kCodeSize) return AppendFault::kNoRoom;
  int p = at;
  for (uint8_t b : body) st.code[static_cast<size_t>(++p)] = b;
  st.code[static_cast<size_t>(++p)] = 0;
  st.code[static_cast<size_t>(at)] = static_cast<uint8_t>(len);
  st.TrfLge = static_cast<int16_t>(st.TrfLge > 0 ? p : -p);
  return AppendFault::kNone;
}

std::string WithSeparator(std::string_view help, char separator) {
  std::string t(help);
  std::replace(t.begin(), t.end(), '\\', separator);
  return t;
}

}  // namespace zq
