// The main loop: pattern screen and prompt, collection, analysis prompt and
// run, action prompt, and the end of the run with its closing lines.
#include "app/mainloop.h"

#include <string_view>

#include "analysis/dispatch.h"
#include "platform/console.h"
#include "console/keys.h"
#include "console/output.h"
#include "base/limits.h"
#include "app/listfile.h"
#include "app/run.h"
#include "app/startup.h"
#include "data/cases.h"
#include "pattern/compiler.h"
#include "pattern/listing.h"
#include "pattern/screen.h"
#include "pattern/store.h"

namespace zq {

namespace {

/// The states of the loop.
enum class State { kPattern, kPrompt, kAction, kDisplay, kCollect, kAnalysis, kRun, kEnd };

/// The key codes the loop looks at.
constexpr int kEsc = 27;
constexpr int kReturn = 13;
constexpr int kBackspace = 8;
constexpr int kF1Code = -kScanF1;

/// The action prompt. Until it is part of the program the editor action
/// stays as it is; with no cases collected the loop then goes back to the
/// pattern screen instead of asking for an action.
constexpr bool kActionPrompt = false;

/// Third-variable stepping of an extended key (scan code) through the
/// stepping hook the analysis prompt uses too; returns the key it leaves:
/// 255 run again, 0 collect again, else the key unchanged (also while no
/// stepping is installed).
int StepThirdVariable(Run& r, int scan) { return r.ana.step ? r.ana.step(r, scan) : scan; }

/// The stepping's page-down step right after a collection, with "Q" as the
/// preset key; without stepping the whole store stays in view. The step
/// remembers the current analysis; before any analysis there is none to
/// remember, so no preselection may come of it.
void StepToFirstValue(Run& r) {
  if (!r.ana.step) return;
  const char preselected = r.ana.preselected;
  r.cs.key.preset = 'Q';
  r.cs.key.preset_code = 'Q';
  r.ana.step(r, kScanPgDn);
  if (r.ana.current == 0) r.ana.preselected = preselected;
}

/// The code representation check: the file representation and the three
/// strings go to the output file.
void ShowRepresentations(Run& r) {
  KeyState saved = r.cs.key;
  r.cs.key.preset = '@';
  SetOutput(r);
  OutLn(r, "Pruefung Kode-Darstellung fuer KodArt= " + std::to_string(r.core.KodArt));
  for (const std::string& s : r.core.repr) OutLn(r, s);
  r.cs.key.preset = ' ';
  SetOutput(r);
  r.cs.key = saved;
}

/// The main loop proper, from the pattern screen on; returns when the run ends.
class Loop {
 public:
  explicit Loop(Run& r) : r_(r) {}

  void Go() {
    State s = State::kPattern;
    while (s != State::kEnd) {
      switch (s) {
        case State::kPattern: s = PatternScreen(); break;
        case State::kPrompt: s = PatternPrompt(); break;
        case State::kAction: s = Action(); break;
        case State::kDisplay: s = Display(); break;
        case State::kCollect: s = Collect(); break;
        case State::kAnalysis: s = Analysis(); break;
        case State::kRun: s = RunAnalysis(); break;
        case State::kEnd: break;
      }
    }
  }

 private:
  KeyState& key() { return r_.cs.key; }
  const CompiledPattern& cp() const { return r_.pat.cp; }

  /// Shows a pattern error. The key of its pause is no preset key: the
  /// next edit starts from the history.
  void PatternError(int code) {
    ShowPatternError(r_, code);
    key().preset = 0;
    key().preset_code = 0;
  }

  /// Shows a comparison error and drops the pattern it belongs to, as a
  /// compilation error does: the store still holds the patterns of the
  /// previous collection, which an analysis must not read under this one.
  void ComparisonError(int code) {
    PatternError(code);
    r_.pat.cp = CompiledPattern{};
  }

  /// Clears the rows below the input line, where the message of the
  /// previous attempt stands, before the line is compiled; the cursor stays.
  /// A new message or the case listing then starts on clean rows.
  void ClearBelowInput() {
    Screen& s = r_.con.screen();
    const int x = s.WhereX(), y = s.WhereY();
    if (y >= s.rows()) return;
    ClearRows(r_, y + 1, s.rows());
    s.GotoXY(x, y);
  }

  /// P: the header of the pattern screen.
  State PatternScreen() {
    r_.cs.hist.kind = 0;
    r_.con.screen().ClrScr();
    ShowSelection(r_);
    r_.con.WriteLn();
    ShowCurrentPattern(r_);
    r_.core.err = -1;
    return State::kPrompt;
  }

  /// E: the pattern prompt, until a pattern is accepted.
  State PatternPrompt() {
    std::string& line = r_.pat.line;
    while (r_.core.err != 0) {
      ShowVariables(r_, true);
      line.clear();
      if (key().preset != 0) {
        if (key().preset == kEsc) return State::kAction;
        if (key().preset == kReturn) return State::kAnalysis;
        if (key().last_code == kF1Code) {
          ShowHelpTopic(r_, "#VARUEB.F1");
          r_.core.err = -1;
          continue;
        }
        if (key().last_code > 32) {
          line.assign(1, static_cast<char>(key().last_code));
        } else {
          key().preset = 255;
        }
      }
      if (r_.data.AnzVar == 0) key().preset = 255;
      uint8_t k = r_.core.err > 0 ? 0 : key().preset;
      // The editor's end key becomes the last key; the preset key stays the
      // one that started the edit.
      KeyState before = key();
      LineEdit(r_, k, line);
      key().preset = before.preset;
      key().preset_code = before.preset_code;
      key().last = k;
      key().last_code = k;
      if (k == 0 || k == 255) continue;
      if (k == '?') {
        ShowHelpTopic(r_, "#VARUEB.F1");
        r_.core.err = -1;
        continue;
      }
      if (k == kEsc) return State::kAction;
      if (k == kReturn && line.empty()) return State::kAnalysis;
      ClearBelowInput();

      CompilePattern(r_);
      if (r_.core.err != 0) {
        PatternError(r_.core.err);
        line.clear();
      } else {
        r_.cs.hist.kept = line.substr(0, KeptLen);
        AddToHistory(r_, false);
      }
      if (line.empty()) continue;

      bool paging = r_.cs.paging;
      r_.cs.paging = false;
      std::string text = ComparisonText(r_);
      Operator op = FindOperator(text);
      r_.cs.paging = paging;
      if (op.code == 0) continue;
      if (op.pos > 1) {
        r_.core.err = 2;
        ComparisonError(2);
        continue;
      }
      CheckComparisonValues(r_, op.code, std::string_view(text).substr(op.pos - 1 + op.len));
      if (r_.core.err != 0) {
        ComparisonError(r_.core.err);
        continue;
      }
      key().preset = ' ';
      SetOutput(r_);
      CaseListing(r_);
      return State::kCollect;
    }
    if (cp().VarAkt > 0) return State::kDisplay;
    r_.con.Write(" ## VarAkt=0 und da Cr nach WahlAuswertung ## ?? ?? ");
    r_.con.Write(std::string(1, Disp(r_, 21)));
    GetKey(r_);
    return key().last == kReturn ? State::kAnalysis : State::kAction;
  }

  /// S: the action prompt and where its result leads.
  State Action() {
    r_.core.err = 0;
    if (key().last == kEsc && kActionPrompt) {
      // The action prompt runs here, with the statement history offered.
    }
    if (r_.core.editor_action == 0) return State::kEnd;
    if (r_.pat.AnzVgge == 0) {
      if (kActionPrompt) {
        key().last = kEsc;
        return State::kAction;
      }
      return State::kPattern;
    }
    if (cp().VarAkt == 0) {
      r_.ana.current = 0;
      return State::kPattern;
    }
    return r_.core.editor_action == 20 ? State::kDisplay : State::kAnalysis;
  }

  /// D: a fresh screen before the collection.
  State Display() {
    r_.con.screen().ClrScr();
    ShowSelection(r_);
    r_.con.WriteLn();
    return cp().VarAkt == 0 ? State::kPattern : State::kCollect;
  }

  /// C: collects the patterns of the selected cases into the store.
  State Collect() {
    PatternState& p = r_.pat;
    p.MusTop = MusMax;
    p.EliSit = 0;
    p.AnzVgge = 0;
    CaseLoop(r_, 0);
    if (p.AnzVgge == 0) {
      r_.con.WriteLn("## KompMuster AnzVgge=0 gelesen");
      WaitKeyWithMark(r_);
      key().last = kEsc;
      return State::kAction;
    }
    SortStore(r_, 1, p.AnzVgge, 1);
    MergeStore(r_, 1);
    if (r_.st.missing_on) {
      RemoveMissing(r_);
      if (p.AnzVgge == 0) {
        r_.con.WriteLn("nur Fehlwerte");
        key().last = kEsc;
        return State::kAction;
      }
    }
    if (cp().DriVarCount > 0) KeepCopyOnTop(r_);
    p.MusVon = 1;
    p.MusBis = p.MusZae;
    p.DriVar = 1;
    if (cp().DriVarCount > 0) StepToFirstValue(r_);
    char pre = r_.ana.preselected;
    if (pre != 0) {
      key().last = static_cast<uint8_t>(pre);
      key().last_code = static_cast<uint8_t>(pre);
      char up = (pre >= 'a' && pre <= 'z') ? static_cast<char>(pre - 32) : pre;
      size_t at = r_.core.letters.find(up);
      if (at == std::string::npos) {
        r_.con.WriteLn(std::string("## vorang Ausw ? ") + pre + "|");
      } else if (at >= 5 && cp().SecondCount == 0) {
        r_.ana.current = 'H';
      }
      return State::kRun;
    }
    return State::kAnalysis;
  }

  /// A: the analysis-type prompt.
  State Analysis() {
    r_.con.WriteLn();
    if (cp().VarAkt == 0) return State::kPattern;
    std::string offered = r_.core.letters;
    if (cp().SecondCount == 0 && cp().DriVarCount == 0) offered.resize(5);
    if (cp().TrfVgl == 0) offered.erase(0, 1);
    AnalysisPrompt(r_, offered);
    switch (key().last) {
      case kBackspace: key().last = 254; return State::kRun;
      case 0: return State::kDisplay;
      case kReturn: return State::kPattern;
      case kEsc: return State::kAction;
      default: return State::kRun;
    }
  }

  /// R: runs the current analysis, again while the stepping asks for it.
  State RunAnalysis() {
    while (key().last != 0) {
      key().preset = key().last;
      key().last_code = 0;
      key().preset_code = 0;
      Dispatch(r_);
      if (key().last_code < 0) {
        if (r_.ana.current != 0) {
          int k = StepThirdVariable(r_, -key().last_code);
          key().last = static_cast<uint8_t>(k);
          if (k == 255) continue;
          if (k == 0) return State::kDisplay;
        }
      }
      // The same analysis runs at once after the next pattern.
      if (r_.ana.current != 0) r_.ana.preselected = static_cast<char>(r_.ana.current + 32);
      return State::kAnalysis;
    }
    return State::kDisplay;
  }

  Run& r_;
};

/// Ends a row of the end sequence: what an earlier output left to the right
/// of the text (a message, a prompt) is cleared first.
void EndRow(Run& r, std::string_view text = {}) {
  r.con.Write(text);
  r.con.screen().ClrEol();
  r.con.WriteLn();
}

/// The end of the run: closing line of the protocol, list count into the
/// list file, end line.
void End(Run& r) {
  CoreState& c = r.core;
  Screen& s = r.con.screen();
  if (c.main_loop_ran) {
    r.con.WriteLn();
    OutputState& o = r.cs.out;
    o.mode = 2;
    r.cs.key.preset = '@';
    SetOutput(r);
    OutLn(r, o.protocol_name + " abgeschlossen. <$$$>");
    std::string tail;
    int kod = c.KodArt + 1;
    const std::string& repr = c.repr[static_cast<size_t>(kod >= 0 && kod <= 2 ? kod : 1)];
    if (repr.size() >= 30) tail = repr.substr(29, 7);
    EndRow(r, " Ausgabe ---> Datei " + o.current + tail + std::to_string(o.mode));
    CloseChannel(r);
    r.data.file.reset();
    if (c.list_file) {
      WriteListCount(r);
      CloseListFile(r);
      if (c.list_count > 0) EndRow(r, std::to_string(c.list_count) + " Hintergrundlisten ");
    }
  }
  CloseListFile(r);
  // A line end from within a row keeps that row; from column 1 it is an
  // empty row, cleared like the rows written here.
  if (s.WhereX() > 1) {
    r.con.WriteLn();
  } else {
    EndRow(r);
  }
  EndRow(r, "--- Ende Zelora-Q --- ");
  s.TextColor(kDarkGray);
  s.TextBackground(kBlack);
  r.con.Flush();
}

}  // namespace

int MainProgram(Run& r, const std::vector<std::string>& params) {
  try {
    UnitInit(r);
    r.con.screen().ClrScr();
    r.con.WriteLn(r.core.banner);
    StartUp(r, params);
    if (r.pat.AnzVgge > 0) InitRun(r);
    if (r.pat.AnzVgge > 0 && r.core.err <= 0) {
      r.core.editor_action = 255;
      r.con.WriteLn();
      r.con.Write("Beginn Auswertung (AnyKey oder Esc) " + std::string(1, Disp(r, 21)));
      GetKey(r);
      if (r.cs.key.last_code != kEsc) {
        r.core.main_loop_ran = true;
        if (r.cs.key.last_code == kBackspace) ShowRepresentations(r);
        r.core.letters = "AMHVZIXRSKY";
        r.cs.paging = true;
        r.pat.EliSta = -1;
        r.pat.line.clear();
        r.ana.preselected = 0;
        r.ana.current = 0;
        r.cs.key.preset = 0;
        Screen& s = r.con.screen();
        s.TextColor(kLightGray);
        s.TextBackground(kBlack);
        s.ClrScr();
        Loop(r).Go();
      }
    }
  } catch (const InputEnded&) {
    // The keys have ended (or the program was told to stop): end the run.
  } catch (const DataReadError&) {
    // The data file could not be read (reported where it happened).
  }
  End(r);
  return 0;
}

}  // namespace zq
