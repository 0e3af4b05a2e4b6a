#include "analyses/intercorr/intercorr.h"

#include <vector>

#include "analyses/intercorr/pairs.h"
#include "analyses/intercorr/views.h"
#include "console/analysis_call.h"
#include "console/io.h"
#include "console/keys.h"
#include "console/output.h"
#include "console/route.h"
#include "numeric/numeric.h"
#include "pattern/env.h"
#include "pattern/screen.h"
#include "platform/ascii.h"
#include "pattern/range.h"

namespace zq {

namespace {

char Separator(const Io& io) { return io.cs.out.current == "CON" ? '\xB3' : '|'; }

// The pair table of every pair with r, each one with its own pauses. Esc
// at a pause ends that table; an extended key ends them all and is
// returned (0 otherwise).
int WritePairTables(Io& io, PatternState& ps, const std::vector<CorrItem>& items,
                    const std::vector<PairRecord>& recs) {
  Report out(io, ps.page_lines, ps.cp);
  CompiledPattern cp = ps.cp;
  int end = 0;
  for (const PairRecord& rec : recs) {
    if (!rec.has_r) continue;
    cp.FirstStart = static_cast<uint8_t>(items[rec.x].start);
    cp.FirstWidth = static_cast<uint8_t>(items[rec.x].width);
    cp.SecondStart = static_cast<uint8_t>(items[rec.y].start);
    cp.SecondWidth = static_cast<uint8_t>(items[rec.y].width);
    const PauseEnd pause = WritePairTable(out, CurrentRange(ps).entries, cp, rec.block);
    if (pause.kind == PauseEnd::kExtendedKey) {
      end = pause.Key();
      break;
    }
  }
  return end;
}

// Shows view 1, 2 or 3, routed by the view key; returns an extended key
// that stopped it (0 otherwise).
int ShowView(PatternEnv& env, IntercorrState& is, int view, int key,
             const std::vector<CorrItem>& items, const std::vector<PairRecord>& recs) {
  Io& io = env.io;
  OutLn(io);
  is.view = static_cast<int8_t>(view);
  const bool was_file = io.cs.out.current != "CON";
  RouteTo(io, IsFileRouting(static_cast<uint8_t>(key)) ? Target::kFile : Target::kScreen);
  // Back from a file, the view starts on a line of its own on the screen.
  if (was_file && io.cs.out.current == "CON") io.con.WriteLn();
  int end = 0;
  if (view == 1)
    end = ShowMatrix(io, env.pat, items, recs, Separator(io));
  else
    ShowTable(io, recs, view == 3, env.pat.AnzVgge);
  RouteTo(io, Target::kScreen);
  return end;
}

// The view prompt; returns Esc or the extended key that ended it.
int ViewLoop(PatternEnv& env, IntercorrState& is, const std::vector<CorrItem>& items,
             const std::vector<PairRecord>& recs) {
  Io& io = env.io;
  int view = is.view;
  int key = kKeyBlank;
  for (;;) {
    if (view > 0) {
      const int end = ShowView(env, is, view, key, items, recs);
      if (end < 0) return end;
    }
    io.con.Write("\r(ESC)   (M)atrix   (T)abelle   (S)ortiert ");
    io.con.Write(std::string(1, Disp(io, DisplayChar::kPromptMark)));
    GetKey(io);
    if (io.cs.key.last_code < 0) return io.cs.key.last_code;
    key = io.cs.key.last;
    if (key == kKeyEsc) return kKeyEsc;
    if (key >= kKeyBlank) io.con.Write(std::string(1, static_cast<char>(key)));
    const char up = AsciiUpper(static_cast<char>(key));
    view = up == 'M' ? 1 : up == 'T' ? 2 : up == 'S' ? 3 : 0;
  }
}

}  // namespace

AnalysisEnd Intercorrelation(PatternEnv& env, IntercorrState& is, const AnalysisCall&) {
  Io& io = env.io;
  PatternState& ps = env.pat;
  // The result begins on a line of its own below the prompt.
  if (io.cs.out.current == "CON") io.con.WriteLn();
  ShowCurrentPattern(env);
  OutLn(io);
  std::vector<CorrItem> items;
  const ItemsFault fault = PrepareItems(env.data, ps.cp, &items);
  if (fault != ItemsFault::kNone) {
    io.con.Write("\a");
    io.con.WriteLn(ItemsFaultText(fault));
    return {};
  }
  const std::vector<PairRecord> recs = CorrelatePairs(ps.store, ps.MusVon, ps.MusBis, items);
  int end = WritePairTables(io, ps, items, recs);
  if (end == 0) end = ViewLoop(env, is, items, recs);
  io.con.WriteLn();
  // The counts of the whole store end positive.
  for (int i = 1; i <= ps.MusZae && i < static_cast<int>(ps.store.size()); ++i)
    if (ps.store[i].count < 0) ps.store[i].count = static_cast<int16_t>(-ps.store[i].count);
  return EndByKey(end);
}

}  // namespace zq
