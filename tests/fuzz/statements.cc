// Statements: a statement file compiled (all at once or each confirmed),
// statements typed at the action prompt, and the statement code run on
// case lines and on lines of the transformed copy.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "pattern/fixture.h"
#include "statements/compiler.h"
#include "statements/env.h"
#include "statements/file.h"
#include "statements/runner.h"

namespace {

/// Runs the statement code on a line; the line keeps its length.
void RunOn(const zq::StatementState& st, std::string line) {
  const size_t len = line.size();
  zq::RunStatements(st, line);
  if (line.size() != len) std::abort();
  zq::RunStatementsOnCopyLine(st, line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Part 1: the statement file (its first byte: confirm each statement when
  // odd); part 2: a case line; part 3: statements typed at the action
  // prompt, one a line, the first character of each choosing its kind.
  std::vector<std::string> parts = zq::fuzz::Parts(data, size, 3);
  if (parts[0].empty()) return 0;
  const bool confirm = parts[0][0] & 1;
  zq::test::Harness h("JjNJ" + zq::fuzz::Returns(30));
  zq::test::SetVariables(h.run, {{"LFDNR", 1, 4}, {"GESCHL", 6, 1}, {"ALTER", 7, 2},
                                 {"BILDUNG", 10, 1}, {"ZUF1", 15, 1}, {"ZUF2", 16, 1},
                                 {"ZUF3", 17, 1}, {"ANZMED", 36, 2}, {"LANG", 240, 15}});
  zq::StatementEnv env{h.run.penv, h.run.st};
  h.fs.Put("D.ZDA", parts[0].substr(1));
  int io = 0;
  std::unique_ptr<zq::File> file = h.fs.Open("D.ZDA", zq::OpenMode::kRead, &io);
  try {
    zq::ReadStatementFile(env, *file,
                          confirm ? zq::StatementFileMode::kConfirm : zq::StatementFileMode::kAll);
    h.run.pat.cp = zq::CompiledPattern{};
    h.run.cs.paging = true;
    size_t p = 0;
    const std::string& typed = parts[2];
    while (p < typed.size()) {
      size_t e = typed.find('\n', p);
      if (e == std::string::npos) e = typed.size();
      std::string_view line(typed.data() + p, e - p);
      p = e + 1;
      if (line.empty()) continue;
      static constexpr zq::StatementKind kKinds[] = {
          zq::StatementKind::kCondition, zq::StatementKind::kCount, zq::StatementKind::kSum,
          zq::StatementKind::kSeparator};
      zq::CompileStatement(env, kKinds[static_cast<uint8_t>(line[0]) % 4], line.substr(1));
      h.run.pat.cp = zq::CompiledPattern{};
    }
  } catch (const zq::InputEnded&) {
  }
  const zq::StatementState& st = h.run.st;
  RunOn(st, parts[1]);
  RunOn(st, "");
  RunOn(st, "0001 134 5 234561 ");
  RunOn(st, std::string(254, '9'));
  RunOn(st, std::string(300, '1'));
  return 0;
}
