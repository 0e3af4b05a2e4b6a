#include "action/prompt.h"

#include <cstdlib>
#include <iterator>

#include "action/case_viewer.h"
#include "action/comment.h"
#include "action/history_view.h"
#include "action/list_actions.h"
#include "action/missing.h"
#include "action/outcome.h"
#include "action/syntax_help.h"
#include "action/output_switch.h"
#include "base/limits.h"
#include "base/strings.h"
#include "console/io.h"
#include "console/keys.h"
#include "console/output.h"
#include "data/cases.h"
#include "help/viewer.h"
#include "pattern/compiler.h"
#include "pattern/screen.h"
#include "pattern/store.h"
#include "statements/compiler.h"
#include "statements/menu.h"
#include "statements/recode.h"

namespace zq {

namespace {

/// Where the table and the action line stand on a fresh screen, and after
/// the help of F1 has used the upper rows.
constexpr int kTableTop = 13, kActionRow = 19;
constexpr int kTableTopAfterHelp = 18, kActionRowAfterHelp = 24;
/// Column where an action starts its output on the action line.
constexpr int kActionColumn = 61;
/// The overview on the action screen is shown only, with no pattern error.
constexpr bool kOverviewInteractive = false, kPatternErrorShown = false;

/// The compiled pattern and the variable table's slots, kept while a
/// statement or a comparison compiles its references into them.
struct SavedPattern {
  CompiledPattern cp;
  decltype(DataState::var) var;
};

class ActionLoop {
 public:
  explicit ActionLoop(ActionEnv& env)
      : env_(env), io_(env.se.pe.io), data_(env.se.pe.data), pat_(env.se.pe.pat) {}

  int Go() {
    collection_ = pat_.AnzVgge;
    pat_.cp.TrfVgl = 0;
    pat_.cp.EliStr.clear();
    pat_.EliSta = -1;
    Draw();
    std::string input;  // the last input, offered again after a faulty one
    bool keep = false;
    for (;;) {
      if (pat_.AnzVgge == 0) CaseMap();
      Screen& s = io_.con.screen();
      s.GotoXY(1, row_);
      s.ClrEol();
      io_.con.Write(kActionLine);
      io_.cs.input_row = row_;
      std::string line = keep ? input : std::string();
      keep = false;
      uint8_t key = kEditText;
      LineEdit(io_, key, line, EditPaging::kOff);
      if (key == kEditHelp) {
        // The help from the top of the screen, the table below it.
        io_.con.screen().ClrScr();
        ShowHelpTopic(io_, "#ANWS.F1");
        top_ = kTableTopAfterHelp;
        row_ = kActionRowAfterHelp;
        DrawTable();
        continue;
      }
      if (line.empty()) {
        if (key == kEditAccept || (key == kEditEscape && EscMayLeave())) break;
        continue;
      }
      input = line;
      // The command text is logged whole, with its comment; the history
      // keeps its first KeptLen characters.
      std::string command = line;
      const size_t comment = line.find("\\\\\\");
      if (comment != std::string::npos) line.erase(comment);
      ClearBelow();
      if (TrimmedCopy(line).empty()) {
        Log(command);  // a comment alone goes into the protocol
        continue;
      }
      const size_t blank = line.find(' ');
      const std::string word = line.substr(0, blank);
      const std::string argument = blank == std::string::npos ? "" : line.substr(blank + 1);
      const ActionMatch m = MatchAction(env_.table, word);
      if (m.number < 0) {
        io_.con.WriteLn();
        io_.con.Write(" +++ unbekannt: " + word);
        continue;
      }
      if (!m.others.empty()) {
        for (int other : m.others) {
          io_.con.WriteLn();
          io_.con.Write(Name(m.number) + " ?   " + Name(other) + " ? ");
        }
        keep = true;
        continue;
      }
      s.GotoXY(77, 1);
      io_.con.Write("{" + IntStr(m.number, 2) + "}");
      s.GotoXY(kActionColumn, row_);
      last_ = m.number;
      if (m.number == 0) break;
      const ActionOutcome out = RunAction(m.number, command, argument);
      if (out.screen == ScreenCode::kLeave) break;
      Apply(out, command);
      keep = out.faulty;
      if (out.screen == ScreenCode::kRedraw) {
        Draw();
      } else {
        RefreshHeader();
      }
    }
    return Finish();
  }

 private:
  const std::string& Name(int k) const { return env_.table.action_name[static_cast<size_t>(k)]; }
  StatementStatus Status() const { return {env_.se.st.TrfLge, env_.se.st.separator}; }

  /// The action screen: header, variable overview, the table below.
  void Draw() {
    io_.con.screen().ClrScr();
    ShowSelection(env_.se.pe, Status());
    io_.con.WriteLn();
    ShowVariables(env_.se.pe, kOverviewInteractive, kPatternErrorShown);
    // The overview's prompt lines stand above the table when it is short:
    // they belong to the pattern prompt.
    ClearRows(io_, OverviewRows(env_.se.pe) + 3, kTableTop - 1);
    top_ = kTableTop;
    row_ = kActionRow;
    DrawTable();
  }

  /// The names of the table at their slots. A slot whose column would lie
  /// off the screen (slots 1-9 and 90-99) stays usable by name only.
  void DrawTable() {
    ClearRows(io_, top_, 25);
    Screen& s = io_.con.screen();
    for (int k = 0; k < kActionCount; ++k) {
      const int slot = env_.table.action_slot[static_cast<size_t>(k)];
      if (slot == 0) continue;
      const int col = 10 * (slot / 10) - 9;
      const int row = top_ + slot % 10;
      if (col < 1 || col > 71 || row > 25) continue;
      std::string name = Name(k);
      name.resize(10, ' ');
      s.GotoXY(col, row);
      io_.con.Write(name);
    }
  }

  /// The header line written anew; the number of the action at column 77
  /// stays.
  void RefreshHeader() {
    Screen& s = io_.con.screen();
    s.GotoXY(1, 1);
    ShowSelection(env_.se.pe, Status());
    if (s.WhereX() < 77) io_.con.Write(std::string(static_cast<size_t>(77 - s.WhereX()), ' '));
  }

  /// Clears the rows below the action line; the cursor stays.
  void ClearBelow() {
    Screen& s = io_.con.screen();
    const int x = s.WhereX(), y = s.WhereY();
    if (row_ < 25) ClearRows(io_, row_ + 1, 25);
    s.GotoXY(x, y);
  }

  /// Number of line index entries that are cases.
  int Cases() const { return LastLine(data_) + 1; }

  /// Esc leaves only while a case is selected or the selection is off.
  bool EscMayLeave() const {
    if (pat_.EliSta == 0) return true;
    const int n = Cases();
    for (int i = 0; i < n; ++i)
      if (data_.index.IsSelected(i)) return true;
    return false;
  }

  void CaseMap() { pat_.AnzVgge = static_cast<int16_t>(ShowCaseMap(io_, data_)); }

  /// Logs the command as a statement line (protocol and history).
  void Log(const std::string& command) {
    if (command.empty()) return;
    io_.cs.hist.kept = command;
    AddToHistory(io_, HistoryKind::kStatement, env_.se.st.separator);
  }

  /// Logs the command as a pattern line (history only).
  void LogPattern(const std::string& command) {
    if (command.empty()) return;
    io_.cs.hist.kept = command;
    AddToHistory(io_, HistoryKind::kAction, env_.se.st.separator);
  }

  void ClearPattern() {
    pat_.cp = CompiledPattern{};
    collection_ = 0;
  }

  void Apply(const ActionOutcome& out, const std::string& command) {
    if (out.clear_pattern) ClearPattern();
    if (out.log) Log(command);
    if (out.log_pattern) LogPattern(command);
    if (out.case_map) CaseMap();
  }

  SavedPattern Save() const { return {pat_.cp, data_.var}; }
  void Restore(const SavedPattern& s) {
    pat_.cp = s.cp;
    data_.var = s.var;
  }

  /// Sets the state of every case: 1 select, 2 deselect, 5 invert.
  void SetStates(int action) {
    const int n = Cases();
    CaseIndex& index = data_.index;
    for (int i = 0; i < n; ++i) {
      if (action == 1) index.Select(i);
      else if (action == 2) index.SetAside(i);
      else index.Invert(i);
    }
  }

  /// Action 7: every case that is not selected is removed for good.
  ActionOutcome MakePermanent(std::string& command, std::string argument) {
    io_.con.Write(" --- permanent machen der aktuellen Liste  --- ");
    AskSpecification(io_, io_.cs.input_row, command, argument, EditPaging::kOff);
    ActionOutcome out;
    out.screen = ScreenCode::kBack;
    if (TrimmedCopy(argument).empty()) return out;
    const int n = Cases();
    for (int i = 0; i < n; ++i)
      if (data_.index.State(i) == CaseState::kSetAside) data_.index.Exclude(i);
    out.log = true;
    out.case_map = true;
    return out;
  }

  /// Actions 13 and 14: a count or sum statement from the action argument.
  ActionOutcome Statement(StatementKind kind, std::string& command, std::string argument) {
    ActionOutcome out;
    const SavedPattern saved = Save();
    if (kind == StatementKind::kCount) {
      SyntaxHelp(io_, "", "<ziel> : <bereich> <vergleich> <kode> ");
    } else {
      SyntaxHelp(io_, "", "<ziel> : <variable> [ , <lge> ] ");
      AskSpecification(io_, io_.cs.input_row, command, argument, EditPaging::kOff);
      if (TrimmedCopy(argument).empty()) return out;
    }
    const StatementResult r = CompileStatement(env_.se, kind, TrimmedCopy(argument));
    Restore(saved);
    out.log = r == StatementResult::kAccepted;
    out.faulty = IsFaulty(r);
    if (kind == StatementKind::kSum) PagePrompt(io_);
    return out;
  }

  /// Action 35: a condition statement from the action argument.
  ActionOutcome Condition(const std::string& argument) {
    ActionOutcome out;
    const SavedPattern saved = Save();
    const char sep = env_.se.st.separator;
    SyntaxHelp(io_, WithSeparator("<variable> <vergleich> <kodierungen> \\ <neuer kode> ", sep),
               WithSeparator("[ \\ <alternativer kode> ]", sep));
    const StatementResult r = CompileStatement(env_.se, StatementKind::kCondition,
                                               TrimmedCopy(argument));
    Restore(saved);
    out.faulty = IsFaulty(r);
    if (r != StatementResult::kBadComparison) {
      out.clear_pattern = true;
      out.log = r == StatementResult::kAccepted;
    }
    return out;
  }

  /// Action 19: collects the pattern of the argument (or the current one)
  /// over the selected cases.
  ActionOutcome Collect(const std::string& command, const std::string& argument) {
    ActionOutcome out;
    if (!TrimmedCopy(argument).empty()) {
      const SavedPattern saved = Save();
      pat_.line = TrimmedCopy(argument);
      const PatternFault f = CompilePattern(env_.se.pe);
      if (f != kPatOk) {
        ShowPatternError(io_, pat_, f);
        Restore(saved);
        out.faulty = true;
        return out;
      }
    }
    if (pat_.cp.VarAkt == 0) return out;
    io_.con.screen().ClrScr();
    ShowCurrentPattern(env_.se.pe);
    io_.con.WriteLn();
    collection_ = CollectStore(env_.se.pe);
    collected_ = true;
    LogPattern(command);
    return out;
  }

  /// Actions 21 and 22: selects or deselects the cases for which the
  /// comparison of the argument holds.
  ActionOutcome SelectBy(int action, const std::string& argument) {
    ActionOutcome out;
    SyntaxHelp(io_, "", "<variable> <vergleich> <wert> ");
    const SavedPattern saved = Save();
    const ParsedComparison c = ParseComparison(env_.se, TrimmedCopy(argument));
    if (c.fault != 0 || c.cancelled) {
      Restore(saved);
      out.faulty = c.fault != 0;
      return out;
    }
    pat_.EliSit = pat_.cp.TrfVgl;
    pat_.EliMod = action == 21 ? 1 : -1;
    pat_.EliMem = 1;
    pat_.AnzVgge = 0;
    CaseLoop(env_.se.pe, 0);
    pat_.EliSit = 0;
    Restore(saved);
    out.screen = ScreenCode::kBack;
    out.clear_pattern = true;
    out.log = true;
    out.case_map = true;
    return out;
  }

  /// Action 32: help on an action, a topic, or the help of the prompt.
  ActionOutcome HelpOn(const std::string& argument) {
    ActionOutcome out;
    const std::string word = TrimmedCopy(argument);
    std::string topic = "#ANWS.HILFE";
    if (!word.empty()) {
      const ActionMatch m = MatchAction(env_.table, word);
      if (!m.others.empty()) {
        out.screen = ScreenCode::kBack;
        return out;
      }
      topic = m.number >= 0 ? "$" + UpperCase(Name(m.number)) : " " + UpperCase(word);
    }
    // The help stays in view until a key, unless its own pause ended it;
    // the screen is drawn anew after it.
    if (Help(io_, env_.help_file, topic) == HelpEnd::kDone) PagePrompt(io_);
    return out;
  }

  // The actions by number, one handler each (some serve several numbers);
  // every handler gets the number, the command and its argument.
  using Handler = ActionOutcome (ActionLoop::*)(int, std::string&, const std::string&);

  /// 1, 2, 5: the case states of the selection.
  ActionOutcome SetStatesAction(int action, std::string&, const std::string&) {
    ActionOutcome out;
    SetStates(action);
    out.clear_pattern = out.log = out.case_map = true;
    out.screen = ScreenCode::kBack;
    return out;
  }
  /// 3, 4: the selection takes every case, or only the selected ones.
  ActionOutcome SelectionMode(int action, std::string&, const std::string&) {
    ActionOutcome out;
    pat_.EliSta = action == 3 ? 0 : -1;
    out.clear_pattern = out.case_map = true;
    out.screen = ScreenCode::kBack;
    return out;
  }
  /// 6: back to an earlier selection.
  ActionOutcome GoBack(int, std::string&, const std::string& argument) {
    return GoBackAction(env_, argument);
  }
  /// 7: the selection made permanent.
  ActionOutcome Permanent(int, std::string& command, const std::string& argument) {
    return MakePermanent(command, argument);
  }
  /// 8: the input history.
  ActionOutcome History(int, std::string&, const std::string&) {
    ShowHistory(env_);
    return {};
  }
  /// 9: the case map.
  ActionOutcome CaseMap(int, std::string&, const std::string&) {
    ActionOutcome out;
    out.case_map = true;
    out.screen = ScreenCode::kBack;
    return out;
  }
  /// 10, 15, 16, 17: actions that are not there; the argument is still asked for.
  ActionOutcome Absent(int action, std::string& command, const std::string& argument) {
    static constexpr const char* kAbsent[] = {
        " --- absent: Anw 10 ", " --- absent: Var = Var1 minus alte Var2 ",
        " --- absent: Var = Var1 * alte Var2 ", " --- absent: Var = Var1 / alte Var2 "};
    ActionOutcome out;
    io_.con.Write(kAbsent[action == 10 ? 0 : action - 14]);
    std::string arg = argument;
    AskSpecification(io_, io_.cs.input_row, command, arg, EditPaging::kOff);
    out.screen = ScreenCode::kBack;
    return out;
  }
  /// 11: the output destination.
  ActionOutcome OutputSwitch(int, std::string& command, const std::string& argument) {
    ActionOutcome out;
    out.screen = OutputSwitchAction(io_, command, argument);
    return out;
  }
  /// 12: not there.
  ActionOutcome Absent12(int, std::string&, const std::string&) {
    ActionOutcome out;
    io_.con.Write(" --- absent: Anw 12 ");
    out.screen = ScreenCode::kBack;
    return out;
  }
  /// 13: a counting statement.
  ActionOutcome CountStatement(int, std::string& command, const std::string& argument) {
    return Statement(StatementKind::kCount, command, argument);
  }
  /// 14: a summing statement.
  ActionOutcome SumStatement(int, std::string& command, const std::string& argument) {
    return Statement(StatementKind::kSum, command, argument);
  }
  /// 18: the statement menu; the pattern in force is kept.
  ActionOutcome Menu(int, std::string& command, const std::string& argument) {
    ActionOutcome out;
    const SavedPattern saved = Save();
    const bool redraw = TransformationMenu(env_.se, command, argument);
    Restore(saved);
    out.screen = redraw ? ScreenCode::kRedraw : ScreenCode::kBack;
    return out;
  }
  /// 19: the pattern collected.
  ActionOutcome CollectAction(int, std::string& command, const std::string& argument) {
    return Collect(command, argument);
  }
  /// 20: the missing-value code, asked again until it is taken.
  ActionOutcome Missing(int, std::string& command, const std::string& argument) {
    ActionOutcome out;
    ScreenCode c;
    do {
      c = MissingValueAction(io_, pat_.missing, command, argument);
    } while (c == ScreenCode::kAgain);
    out.screen = c;
    return out;
  }
  /// 21, 22: selection by a comparison.
  ActionOutcome Select(int action, std::string&, const std::string& argument) {
    return SelectBy(action, argument);
  }
  /// 23: not released.
  ActionOutcome NotReleased(int action, std::string&, const std::string&) {
    ActionOutcome out;
    io_.con.Write("######### nicht freigegebene Anweisung Nr. " + IntStr(action));
    GetKey(io_);
    out.screen = ScreenCode::kBack;
    return out;
  }
  /// 24, 25, 27-30: the background lists.
  ActionOutcome Lists(int action, std::string& command, const std::string& argument) {
    return ListAction(env_, action, command, argument);
  }
  /// 26: the overview of the background lists.
  ActionOutcome ListOverview(int, std::string&, const std::string& argument) {
    return ListOverviewAction(env_, argument);
  }
  /// 31: the patterns recoded by a comparison.
  ActionOutcome Recode(int, std::string&, const std::string& argument) {
    ActionOutcome out;
    ClearRows(io_, 13, 25);
    RecodePatterns(env_.se, argument, [](StatementEnv& se, const std::string& text) {
      return ParseComparison(se, text);
    });
    out.log_pattern = true;
    PagePrompt(io_);
    return out;
  }
  /// 32: help.
  ActionOutcome HelpAction(int, std::string&, const std::string& argument) {
    return HelpOn(argument);
  }
  /// 33: a comment into the protocol.
  ActionOutcome Comment(int, std::string& command, const std::string& argument) {
    CommentAction(env_, command, argument);
    return {};
  }
  /// 34: the case-line viewer.
  ActionOutcome CaseLines(int, std::string&, const std::string& argument) {
    ShowCaseLines(env_.se.pe, argument);
    return {};
  }
  /// 35: a condition.
  ActionOutcome ConditionAction(int, std::string&, const std::string& argument) {
    return Condition(argument);
  }
  /// 0 and 36-40: numbers without an action.
  ActionOutcome Internal(int, std::string&, const std::string&) {
    ActionOutcome out;
    io_.con.Write("int err: case of \xAE");
    io_.con.WriteLn();
    GetKey(io_);
    out.screen = ScreenCode::kBack;
    return out;
  }

  /// Runs the action; the cursor stands at column 61 of the action line.
  ActionOutcome RunAction(int action, std::string& command, const std::string& argument) {
    using L = ActionLoop;
    static constexpr Handler kHandlers[] = {
        &L::Internal,        &L::SetStatesAction, &L::SetStatesAction, &L::SelectionMode,   // 0-3
        &L::SelectionMode,   &L::SetStatesAction, &L::GoBack,          &L::Permanent,       // 4-7
        &L::History,         &L::CaseMap,         &L::Absent,          &L::OutputSwitch,    // 8-11
        &L::Absent12,        &L::CountStatement,  &L::SumStatement,    &L::Absent,          // 12-15
        &L::Absent,          &L::Absent,          &L::Menu,            &L::CollectAction,   // 16-19
        &L::Missing,         &L::Select,          &L::Select,          &L::NotReleased,     // 20-23
        &L::Lists,           &L::Lists,           &L::ListOverview,    &L::Lists,           // 24-27
        &L::Lists,           &L::Lists,           &L::Lists,           &L::Recode,          // 28-31
        &L::HelpAction,      &L::Comment,         &L::CaseLines,       &L::ConditionAction, // 32-35
        &L::Internal,        &L::Internal,        &L::Internal,        &L::Internal,        // 36-39
        &L::Internal,                                                                      // 40
    };
    static_assert(std::size(kHandlers) == 41);
    const Handler h = action >= 0 && action <= 40 ? kHandlers[action] : &L::Internal;
    return (this->*h)(action, command, argument);
  }

  /// The prompt's result. A pattern left in force keeps the count of its
  /// collection (the case map counted the selected cases instead); one
  /// that collected nothing is given up. A pattern collected by action 19
  /// is collected again by the main loop, with all that follows a
  /// collection there.
  int Finish() {
    if (last_ == kActionEnd) return kActionEnd;
    if (pat_.cp.VarAkt > 0) {
      if (collection_ > 0) {
        pat_.AnzVgge = static_cast<int16_t>(collection_);
        if (collected_) return kActionCollect;
      } else {
        pat_.cp = CompiledPattern{};
      }
    }
    return last_;
  }

  ActionEnv& env_;
  Io& io_;
  DataState& data_;
  PatternState& pat_;
  int top_ = kTableTop;   ///< row of slot 0 of the table
  int row_ = kActionRow;  ///< the action line
  int last_ = kActionNone;  ///< the last action run
  int collection_ = 0;    ///< count of the collection of the pattern in force
  bool collected_ = false;  ///< action 19 collected the pattern in force
};

}  // namespace

int ActionPrompt(ActionEnv& env) { return ActionLoop(env).Go(); }

}  // namespace zq
