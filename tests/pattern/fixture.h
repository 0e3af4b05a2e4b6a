// Small fixtures of the pattern tests: a variable table, a data file in
// memory, compiling a line and collecting it as the main loop does.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/cases.h"
#include "pattern/compiler.h"
#include "pattern/store.h"
#include "support/harness.h"

namespace zq::test {

/// One described variable: name, start column and length.
struct Var {
  std::string name;
  int start;
  int len;
};

/// The variables of most pattern tests.
inline const std::vector<Var> kVars = {
    {"GESCHLECHT", 1, 1}, {"ALTER", 2, 2}, {"ALTERSGR", 4, 1}, {"BERUF", 5, 2},
    {"ORT", 7, 3},        {"FRAGE1", 10, 1}, {"FRAGE2", 11, 1},
};

/// Fills the variable table in order; each variable gets its slot's number.
inline void SetVariables(Run& r, const std::vector<Var>& vars) {
  int k = 0;
  for (const Var& v : vars) {
    ++k;
    r.data.var[k] = {v.name, static_cast<int16_t>(v.start), static_cast<uint8_t>(v.len),
                     static_cast<uint8_t>(k)};
  }
  r.data.AnzVar = static_cast<int16_t>(k);
}

/// Writes the lines (each ended by CR LF) as D.DAT, opens and indexes it.
inline void SetData(Harness& h, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& l : lines) bytes += l + "\r\n";
  h.fs.Put("D.DAT", bytes);
  int io = 0;
  h.run.data.file = h.fs.Open("D.DAT", OpenMode::kRead, &io);
  IndexLines(h.run.data, 1, 65000);
  h.run.core.input_name = "D.DAT";
  h.run.data.name = "D.DAT";
  h.run.cs.out.data_name = "D.DAT";
  h.run.cs.out.protocol_name = "D.ZDP";
}

/// The alternative set of syntax characters.
inline void AltSyntax(Run& r) { r.pat.syn = SyntaxChars{';', '|', '+', '~', '[', ']', '%'}; }

/// Compiles the line; returns the error code.
inline int Compile(Run& r, const std::string& line) {
  r.pat.line = line;
  r.cs.hist.kept = line;
  r.cs.hist.typed = line;
  return CompilePattern(r.penv);
}

/// Compiles the line and reads its comparison; returns the error code.
inline int CompileWithComparison(Run& r, const std::string& line) {
  int err = Compile(r, line);
  if (err == 0) err = ReadComparison(r.penv);
  return err;
}

/// Collects the compiled pattern as after a pattern prompt: case loop, sort
/// and merge.
inline void Collect(Run& r) { CollectStore(r.penv); }

/// Store rows: pattern string and count.
using Entries = std::vector<std::pair<std::string, int>>;

/// Entries first..last of the store.
inline Entries StoreRange(const Run& r, int first, int last) {
  Entries e;
  for (int j = first; j <= last; ++j) e.emplace_back(r.pat.store[j].s, r.pat.store[j].count);
  return e;
}

/// Entries 1..MusZae of the store.
inline Entries Store(const Run& r) { return StoreRange(r, 1, r.pat.MusZae); }

/// Puts rows into entries 1..n; MusZae and AnzVgge follow.
inline void PutStore(Run& r, const Entries& rows) {
  int j = 0, sum = 0;
  for (const auto& [s, c] : rows) {
    ++j;
    r.pat.store[j] = {s, static_cast<int16_t>(c)};
    sum += c;
  }
  r.pat.MusZae = static_cast<int16_t>(j);
  r.pat.AnzVgge = static_cast<int16_t>(sum);
}

}  // namespace zq::test
