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
#include "platform/ascii.h"
#include "report/input.h"
#include "report/report.h"

namespace zq {

namespace {

char Separator(const Report& out) { return out.OnScreen() ? '\xB3' : '|'; }

// The pair table of every pair with r, each one with its own pauses. Esc
// at a pause ends that table; an extended key ends them all and is
// returned (0 otherwise).
int WritePairTables(Report& out, const StoreRange& range, const std::vector<CorrItem>& items,
                    const std::vector<PairRecord>& recs) {
  CompiledPattern cp = range.cp;
  int end = 0;
  for (const PairRecord& rec : recs) {
    if (!rec.has_r) continue;
    cp.FirstStart = static_cast<uint8_t>(items[rec.x].start);
    cp.FirstWidth = static_cast<uint8_t>(items[rec.x].width);
    cp.SecondStart = static_cast<uint8_t>(items[rec.y].start);
    cp.SecondWidth = static_cast<uint8_t>(items[rec.y].width);
    const PauseEnd pause = WritePairTable(out, range.entries, cp, rec.block);
    if (pause.kind == PauseEnd::kExtendedKey) {
      end = pause.Key();
      break;
    }
  }
  return end;
}

// Shows view 1, 2 or 3, routed by the view key; returns an extended key
// that stopped it (0 otherwise).
int ShowView(Report& out, int cases, IntercorrState& is, int view, int key,
             const std::vector<CorrItem>& items, const std::vector<PairRecord>& recs) {
  Io& io = out.console();
  out.Line();
  is.view = static_cast<int8_t>(view);
  const bool was_file = !out.OnScreen();
  RouteTo(io, IsFileRouting(static_cast<uint8_t>(key)) ? Target::kFile : Target::kScreen);
  // Back from a file, the view starts on a line of its own on the screen.
  if (was_file && out.OnScreen()) io.con.WriteLn();
  int end = 0;
  if (view == 1)
    end = ShowMatrix(out, items, recs, Separator(out));
  else
    ShowTable(out, recs, view == 3 ? TableOrder::kByR : TableOrder::kByLabels, cases);
  RouteTo(io, Target::kScreen);
  return end;
}

// The view prompt; returns Esc or the extended key that ended it.
int ViewLoop(Report& out, int cases, IntercorrState& is, const std::vector<CorrItem>& items,
             const std::vector<PairRecord>& recs) {
  Io& io = out.console();
  int view = is.view;
  int key = kKeyBlank;
  for (;;) {
    if (view > 0) {
      const int end = ShowView(out, cases, is, view, key, items, recs);
      if (end < 0) return end;
    }
    io.con.Write("\r(ESC)   (M)atrix   (T)abelle   (S)ortiert ");
    io.con.Write(std::string(1, out.Glyph(DisplayChar::kPromptMark)));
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

AnalysisEnd Intercorrelation(const AnalysisInput& in, Report& out, IntercorrState& is,
                             const AnalysisCall&) {
  Io& io = out.console();
  // The result begins on a line of its own below the prompt.
  if (out.OnScreen()) io.con.WriteLn();
  out.Text(in.pattern);
  out.Line();
  std::vector<CorrItem> items;
  const ItemsFault fault = ItemsOf(in.data, in.range.cp, &items);
  if (fault != ItemsFault::kNone) {
    io.con.Write("\a");
    io.con.WriteLn(ItemsFaultText(fault));
    return {};
  }
  const std::vector<PairRecord> recs = CorrelatePairs(in.range.entries, items);
  int end = WritePairTables(out, in.range, items, recs);
  if (end == 0) end = ViewLoop(out, in.range.cases, is, items, recs);
  io.con.WriteLn();
  return EndByKey(end);
}

}  // namespace zq
