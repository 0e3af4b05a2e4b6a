// The statement file: its header, its numbered lines, each statement line
// compiled, in confirm mode only when confirmed.
#include "statements/file.h"

#include <string>

#include "base/strings.h"
#include "console/keys.h"
#include "console/output.h"
#include "pattern/env.h"
#include "platform/files.h"
#include "platform/line_reader.h"
#include "statements/compiler.h"
#include "statements/env.h"

namespace zq {

namespace {

// Lines shown between two waits for a key.
constexpr int kLinesPerPage = 15;

// Writes the prompt mark, reads a key and echoes it; true for "J" or "j".
bool Confirmed(Io& io) {
  io.con.Write(std::string(1, Disp(io, DisplayChar::kPromptMark)));
  GetKey(io);
  const int k = io.cs.key.last_code;
  if (k >= kKeyBlank) io.con.Write(std::string(1, static_cast<char>(k)));
  io.con.WriteLn();
  return k == 'J' || k == 'j';
}

}  // namespace

int ReadStatementFile(StatementEnv& env, File& file, StatementFileMode mode,
                      std::string_view name) {
  Io& io = env.pe.io;
  Screen& s = io.con.screen();
  int faulty = 0;
  std::string line;
  if (!file.Seek(0)) {
    io.con.WriteLn(" +++ E/A-Fehler beim Lesen der DatenTransformationsDatei " +
                   (name.empty() ? std::string() : std::string(name) + " "));
    return 1;
  }
  LineReader in(file);
  if (in.ReadLine(&line)) {
    io.con.WriteLn("Kopfzeile: " + line);
    for (int n = 1; in.ReadLine(&line); ++n) {
      if (n % (kLinesPerPage + 1) == 0) {
        // The mark stands where the line is then shown.
        WaitKeyWithMark(io);
        s.GotoXY(1, s.WhereY());
      }
      io.con.Write(IntStr(n, 3) + "=" + line);
      if (!line.empty() && line[0] == '#') {
        io.con.WriteLn();
        break;
      }
      // The separator may have changed on an earlier line.
      const bool skipped = line.empty() || line.compare(0, 2, std::string(2, env.st.separator)) == 0;
      if (skipped || mode == StatementFileMode::kAll) io.con.WriteLn();
      if (skipped) continue;
      if (mode == StatementFileMode::kConfirm && !Confirmed(io)) continue;
      if (IsFaulty(CompileStatementLine(env, line))) {
        ++faulty;
        if (s.WhereX() > 1) io.con.WriteLn();
        io.con.WriteLn();
      }
    }
  }
  if (in.failed()) {
    if (s.WhereX() > 1) io.con.WriteLn();
    io.con.WriteLn(" +++ E/A-Fehler beim Lesen der DatenTransformationsDatei " +
                   (name.empty() ? std::string() : std::string(name) + " "));
    ++faulty;
  }
  // The statements' references are no pattern of the run.
  env.pe.pat.cp = CompiledPattern{};
  return faulty;
}

}  // namespace zq
