// The main loop: pattern screen and prompt, collection, analysis prompt and
// run, action prompt, and the end of the run with its closing lines.
#include "app/mainloop.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "action/prompt.h"
#include "analysis/prompt.h"
#include "analysis/state.h"
#include "app/dispatch.h"
#include "app/exit_status.h"
#include "platform/ascii.h"
#include "platform/console.h"
#include "console/keys.h"
#include "console/output.h"
#include "console/route.h"
#include "base/limits.h"
#include "app/listfile.h"
#include "app/run.h"
#include "app/startup.h"
#include "app/step.h"
#include "data/cases.h"
#include "pattern/compiler.h"
#include "pattern/listing.h"
#include "pattern/screen.h"
#include "pattern/store.h"

namespace zq {

namespace {

/// The states of the loop.
enum class State { kPattern, kPrompt, kAction, kDisplay, kCollect, kAnalysis, kRun, kEnd };

/// The key code of F1.
constexpr int kF1Code = -kScanF1;

/// The variable overview pages and re-sorts at the pattern prompt.
constexpr bool kOverviewInteractive = true;

/// The stepping's page-down step right after a collection, as the
/// collection's own step (the preset key reads "Q" meanwhile, as it did);
/// without stepping the whole store stays in view. The step remembers the
/// current analysis; before any analysis there is none to remember, so no
/// preselection may come of it.
void StepToFirstValue(Run& r) {
  if (!r.ana.stepping && !r.step_hook) return;
  const char preselected = r.ana.preselected;
  r.cs.key.preset = 'Q';
  r.cs.key.preset_code = 'Q';
  StepThirdVariable(r, kScanPgDn, StepBy::kCollection);
  if (r.ana.current == 0) r.ana.preselected = preselected;
}

/// The code representation check: the file representation and the three
/// strings go to the output file. A failed opening leaves the key state as
/// it was.
void ShowRepresentations(Run& r) {
  KeyState saved = r.cs.key;
  RouteTo(r.io, Target::kFile);
  OutLn(r.io, "Pruefung Kode-Darstellung fuer KodArt= " + std::to_string(r.cs.out.KodArt));
  for (const std::string& s : r.cs.out.repr) OutLn(r.io, s);
  RouteToConsole(r.io);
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
    ShowPatternError(r_.io, r_.pat, code);
    ClearPresetKey(r_.io);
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
    ClearRows(r_.io, y + 1, s.rows());
    s.GotoXY(x, y);
  }

  /// P: the header of the pattern screen.
  State PatternScreen() {
    r_.cs.hist.kind = 0;
    r_.con.screen().ClrScr();
    ShowSelection(r_.penv, Statements());
    r_.con.WriteLn();
    ShowCurrentPattern(r_.penv);
    prompt_ = Prompt::kFresh;
    return State::kPrompt;
  }

  /// E: the pattern prompt, until a pattern is accepted.
  State PatternPrompt() {
    std::string& line = r_.pat.line;
    while (prompt_ != Prompt::kAccepted) {
      const bool error_shown = prompt_ == Prompt::kError;
      ShowVariables(r_.penv, kOverviewInteractive, error_shown);
      line.clear();
      if (key().preset != 0) {
        if (key().preset == kKeyEsc) return State::kAction;
        if (key().preset == kKeyReturn) return State::kAnalysis;
        if (key().last_code == kF1Code) {
          BelowKeyEcho();
          ShowHelpTopic(r_.io, "#VARUEB.F1");
          prompt_ = Prompt::kFresh;
          continue;
        }
        if (key().last_code > kKeyBlank) {
          line.assign(1, static_cast<char>(key().last_code));
        } else {
          key().preset = kEditPageDown;
        }
      }
      if (r_.data.AnzVar == 0) key().preset = kEditPageDown;
      // After an error the line typed comes back as it was, to be mended.
      if (error_shown) line = faulty_;
      uint8_t k = error_shown ? static_cast<uint8_t>(kEditText) : key().preset;
      // The editor's end key becomes the last key; the preset key stays the
      // one that started the edit.
      KeyState before = key();
      Screen& scr = r_.con.screen();
      const int x = scr.WhereX(), y = scr.WhereY();
      LineEdit(r_.io, k, line, PagingOf(PageKeys()));
      key().preset = before.preset;
      key().preset_code = before.preset_code;
      key().last = k;
      key().last_code = k;
      if (k == kEditPageUp || k == kEditPageDown) {
        // The overview pages; the line typed is given up, on the screen too.
        scr.GotoXY(x, y);
        scr.ClrEol();
        continue;
      }
      if (k == kEditHelp) {
        ShowHelpTopic(r_.io, "#VARUEB.F1");
        prompt_ = Prompt::kFresh;
        continue;
      }
      if (k == kKeyEsc) return State::kAction;
      if (k == kKeyReturn && line.empty()) return State::kAnalysis;
      ClearBelowInput();

      const PatternFault fault = CompilePattern(r_.penv);
      if (fault != kPatOk) {
        prompt_ = Prompt::kError;
        faulty_ = line;
        PatternError(fault);
        line.clear();
        continue;
      }
      prompt_ = Prompt::kAccepted;
      r_.cs.hist.kept = line;
      AddToHistory(r_.io, HistoryKind::kAction, r_.st.separator);

      const PatternFault cmp = ReadComparison(r_.penv);
      if (cmp != kPatOk) {
        prompt_ = Prompt::kError;
        faulty_ = line;
        ComparisonError(cmp);
        continue;
      }
      if (cp().TrfVgl == 0) continue;
      RouteToConsole(r_.io);
      ListCases(r_, Target::kScreen);
      return State::kCollect;
    }
    if (cp().VarAkt > 0) return State::kDisplay;
    r_.con.Write(" ## VarAkt=0 und da Cr nach WahlAuswertung ## ?? ?? ");
    r_.con.Write(std::string(1, Disp(r_.io, DisplayChar::kPromptMark)));
    GetKey(r_.io);
    return key().last == kKeyReturn ? State::kAnalysis : State::kAction;
  }

  /// S: the action prompt and where its result leads.
  State Action() {
    if (key().last == kKeyEsc) {
      // The history offers the statement lines while the prompt runs.
      r_.cs.hist.kind = 255;
      ActionEnv env{{r_.penv, r_.st}, r_.core.lists, r_.core.actions, r_.core.zsx_name};
      r_.core.editor_action = static_cast<uint8_t>(ActionPrompt(env));
    }
    if (r_.core.editor_action == kActionEnd) return State::kEnd;
    if (r_.pat.AnzVgge == 0) {
      key().last = kKeyEsc;
      return State::kAction;
    }
    if (cp().VarAkt == 0) {
      r_.ana.current = 0;
      return State::kPattern;
    }
    return r_.core.editor_action == kActionCollect ? State::kDisplay : State::kAnalysis;
  }

  /// D: a fresh screen before the collection.
  State Display() {
    r_.con.screen().ClrScr();
    ShowSelection(r_.penv, Statements());
    r_.con.WriteLn();
    return cp().VarAkt == 0 ? State::kPattern : State::kCollect;
  }

  /// C: collects the patterns of the selected cases into the store.
  State Collect() {
    PatternState& p = r_.pat;
    if (CollectStore(r_.penv) == 0) {
      r_.con.WriteLn("## KompMuster AnzVgge=0 gelesen");
      WaitKeyWithMark(r_.io);
      key().last = kKeyEsc;
      return State::kAction;
    }
    if (p.missing.on) {
      RemoveMissing(r_.data, p);
      if (p.AnzVgge == 0) {
        // On a line of its own after the collection's line; the action
        // screen is drawn anew, so the message waits for a key.
        r_.con.WriteLn();
        r_.con.WriteLn("nur Fehlwerte");
        WaitKeyWithMark(r_.io);
        key().last = kKeyEsc;
        return State::kAction;
      }
    }
    if (cp().DriVarCount > 0) KeepCopyOnTop(r_.io, p);
    p.MusVon = 1;
    p.MusBis = p.MusZae;
    p.DriVar = 1;
    if (cp().DriVarCount > 0) StepToFirstValue(r_);
    char pre = r_.ana.preselected;
    if (pre != 0) {
      key().last = static_cast<uint8_t>(pre);
      key().last_code = static_cast<uint8_t>(pre);
      const char up = AsciiUpper(pre);
      size_t at = r_.core.letters.find(up);
      if (at == std::string::npos) {
        r_.con.WriteLn(std::string("## vorang Ausw ? ") + pre + "|");
      } else if (at >= 5 && up != 'I' && cp().SecondCount == 0) {
        // A bivariate analysis needs a second group; the intercorrelation
        // works on the first group alone.
        r_.ana.current = 'H';
      } else {
        // The remembered analysis, also when the test module ran since.
        r_.ana.current = up;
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
    // One group alone: the univariate analyses and the intercorrelation.
    if (cp().SecondCount == 0 && cp().DriVarCount == 0) offered.resize(6);
    if (cp().TrfVgl == 0) offered.erase(0, 1);
    AnalysisPromptStepping(r_, offered);
    switch (key().last) {
      case kKeyBackspace: key().last = kEndRerun; return State::kRun;
      case kEndCollectAgain: return State::kDisplay;
      case kKeyReturn: return State::kPattern;
      case kKeyEsc: return State::kAction;
      default: return State::kRun;
    }
  }

  /// R: runs the current analysis, again while the stepping asks for it.
  State RunAnalysis() {
    while (key().last != kEndCollectAgain) {
      key().preset = key().last;
      key().last_code = 0;
      key().preset_code = 0;
      Dispatch(r_);
      if (key().last_code < 0) {
        if (r_.ana.current != 0) {
          int k = StepThirdVariable(r_, -key().last_code);
          key().last = static_cast<uint8_t>(k);
          if (k == kEndRunAgain) continue;
          if (k == kEndCollectAgain) return State::kDisplay;
        }
      }
      // The same analysis runs at once after the next pattern.
      RememberAnalysis(r_.ana);
      return State::kAnalysis;
    }
    return State::kDisplay;
  }

  /// Where the pattern prompt stands.
  enum class Prompt {
    kFresh,     ///< a new pattern screen: the overview pages and re-sorts
    kError,     ///< a pattern error is shown: the edit starts from the faulty line
    kAccepted,  ///< a pattern was accepted
  };

  /// The statement status of the selection header.
  StatementStatus Statements() const { return {r_.st.TrfLge, r_.st.separator}; }
  /// PgUp and PgDn end the edit while the variable overview has pages.
  bool PageKeys() const { return r_.data.AnzVar > 30; }

  /// At trace level -1 the key that ended the overview stands echoed on
  /// the row below the input line; what follows goes below that row.
  void BelowKeyEcho() {
    if (r_.cs.trace != -1) return;
    Screen& s = r_.con.screen();
    s.GotoXY(1, std::min(s.WhereY() + 2, s.rows()));
  }

  Run& r_;
  Prompt prompt_ = Prompt::kFresh;
  std::string faulty_;  ///< the line of the last pattern error, as typed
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
    // The end sequence runs through also when the keys have ended (or a
    // stop signal came): a message of it then waits for no key.
    try {
      // A protocol that could not be written at the start gets no closing
      // line of a run it holds nothing of.
      if (!o.protocol_unwritable) {
        RouteTo(r.io, Target::kFile);
        OutLn(r.io, o.protocol_name + " abgeschlossen. <$$$>");
      }
      std::string tail;
      int kod = r.cs.out.KodArt + 1;
      const std::string& repr = r.cs.out.repr[static_cast<size_t>(kod >= 0 && kod <= 2 ? kod : 1)];
      if (repr.size() >= 30) tail = repr.substr(29, 7);
      EndRow(r, " Ausgabe ---> Datei " + o.current + tail + std::to_string(o.mode));
      CloseChannel(r.io);
    } catch (const InputEnded&) {
      if (r.con.screen().WhereX() > 1) r.con.WriteLn();
    }
    r.data.file.reset();
    if (c.lists.file) {
      if (!WriteListCount(r)) ++c.outcome.io_faults;
      if (!CloseListFile(r)) ++c.outcome.io_faults;
      if (c.lists.count > 0) EndRow(r, std::to_string(c.lists.count) + " Hintergrundlisten ");
    }
  }
  if (!CloseListFile(r)) ++c.outcome.io_faults;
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
    r.con.WriteLn(r.cs.out.banner);
    if (StartUp(r, params) == StartOutcome::kReady && InitRun(r)) {
      r.core.outcome.ready = true;
      r.core.editor_action = kActionNone;
      r.con.WriteLn();
      r.con.Write("Beginn Auswertung (AnyKey oder Esc) " + std::string(1, Disp(r.io, DisplayChar::kPromptMark)));
      GetKey(r.io);
      if (r.cs.key.last_code != kKeyEsc) {
        r.core.main_loop_ran = true;
        if (r.cs.key.last_code == kKeyBackspace) ShowRepresentations(r);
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
    // Before the run was ready that is the user's end of the start-up.
    if (!r.core.outcome.ready) r.core.outcome.user_ended = true;
  } catch (const DataReadError& e) {
    // The data can no longer be trusted: the run ends.
    r.core.outcome.io_error = true;
    if (e.source == DataReadError::kDescription) {
      if (r.con.screen().WhereX() > 1) r.con.WriteLn();
      r.con.WriteLn(" +++ E/A-Fehler beim Lesen der Datenbeschreibung " + e.name + " ");
    } else if (e.changed_line > 0) {
      if (r.con.screen().WhereX() > 1) r.con.WriteLn();
      r.con.WriteLn(" +++ E/A-Fehler beim Lesen der Eingabedatei " + e.name + ": Zeile " +
                    std::to_string(e.changed_line) + " ist nicht mehr vollstaendig, die Datei " +
                    "wurde waehrend des Laufs veraendert ");
    } else {
      r.con.WriteLn(" +++ E/A-Fehler beim Lesen der Eingabedatei" +
                    (e.name.empty() ? std::string() : " " + e.name) + " ");
    }
  }
  End(r);
  r.core.outcome.io_faults += r.cs.io_faults;
  return ExitStatusOf(r.core.outcome);
}

}  // namespace zq
