#include "action/list_actions.h"

#include "base/strings.h"
#include "console/io.h"
#include "console/keys.h"
#include "data/cases.h"
#include "pattern/screen.h"

namespace zq {

namespace {

Io& IoOf(ActionEnv& env) { return env.se.pe.io; }

/// Writes a message over as many rows as it needs, each row broken at a
/// blank so that no word is split at the screen's edge; a row of 79
/// characters at most, since a full row would add a blank one.
void WriteWrapped(Io& io, std::string text) {
  constexpr size_t kRow = 79;
  while (text.size() > kRow) {
    size_t at = text.rfind(' ', kRow);
    if (at == std::string::npos || at == 0) at = kRow;  // one long word: split it
    io.con.WriteLn(text.substr(0, at));
    text.erase(0, text[at] == ' ' ? at + 1 : at);
  }
  io.con.WriteLn(text);
}

/// Writes a message of the list routines on a line of its own and waits
/// for a key.
void Report(ActionEnv& env, ListFault f) {
  Io& io = IoOf(env);
  io.con.WriteLn();
  std::string text(ListFaultText(f));
  if (f == ListFault::kIo) {
    ++io.cs.io_faults;
    // Which file, and why, when the system told.
    text += env.lists.name;
    const int cause = env.lists.file ? env.lists.file->error() : 0;
    if (cause != 0) text += ": " + std::string(IoCause(cause)) + " (#" + std::to_string(cause) + ")";
    text += " ";
  } else if (f == ListFault::kReadOnly) {
    ++io.cs.io_faults;  // a list the user wanted saved is not
    const int cause = env.lists.read_only;
    text += env.lists.name + ": " + std::string(IoCause(cause)) + " (#" + std::to_string(cause) + ") ";
  }
  WriteWrapped(io, text);
  WaitKeyWithMark(io);
}

/// The combination of an action number.
ListOp OpOf(int action) {
  switch (action) {
    case 24: return ListOp::kLoad;
    case 27: return ListOp::kAnd;
    case 28: return ListOp::kOr;
    case 29: return ListOp::kAndNot;
    // Action 30 arrives here; 25 has already been handled by Save.
    default: return ListOp::kListNotCurrent;
  }
}

/// Saves the selection under the name of the argument (action 25).
ActionOutcome Save(ActionEnv& env, const std::string& argument, const ListFound& found) {
  Io& io = IoOf(env);
  ActionOutcome out;
  if (found.fault == ListFault::kOk) {
    // Lists are never overwritten.
    io.con.Write("Liste " + found.name + std::string(ListFaultText(ListFault::kExists)));
    io.con.WriteLn();
    io.con.WriteLn("######## funktioniert noch nicht ###### ");
    GetKey(io);
    return out;
  }
  if (ListSizeDiffers(env.lists, env.se.pe.data)) {
    Report(env, ListFault::kSizeMismatch);
    return out;
  }
  if (env.lists.file && env.lists.read_only != 0) {
    // Refused before a description is asked for that could not be kept.
    Report(env, ListFault::kReadOnly);
    return out;
  }
  if (ListName(argument).size() > static_cast<size_t>(kListNameSize)) {
    Report(env, ListFault::kNameTooLong);
    return out;
  }
  io.con.Write("Listenbeschreibung \xAE");
  std::string description;
  uint8_t key = kEditText;
  LineEdit(io, key, description, EditPaging::kOff);
  io.con.WriteLn();
  if (key == kEditEscape) return out;  // Esc: nothing is saved
  const ListSaved saved = SaveList(env.lists, env.se.pe.data, argument, description);
  if (saved.fault != ListFault::kOk) {
    Report(env, saved.fault);
    return out;
  }
  io.con.WriteLn("schreiben [" + saved.name + "] als Liste " + IntStr(saved.number));
  out.log = true;
  out.case_map = true;
  return out;
}

}  // namespace

void ShowListOverview(ActionEnv& env) {
  Io& io = IoOf(env);
  io.con.screen().ClrScr();
  ShowSelection(env.se.pe, {env.se.st.TrfLge, env.se.st.separator});
  io.con.WriteLn();
  io.con.WriteLn();
  const ListOverview ov = ReadListOverview(env.lists);
  io.con.Write(IntStr(env.lists.count, 3) + " Hintergrundslisten: (" +
               IntStr(static_cast<long>(env.lists.offset)) + "," +
               IntStr(env.lists.record_size) + ") ");
  io.con.WriteLn();
  io.con.WriteLn();
  if (ov.fault != ListFault::kOk) {
    if (ov.fault == ListFault::kIo) ++io.cs.io_faults;
    io.con.WriteLn(ListFaultText(ov.fault));
    WaitKeyWithMark(io);
    return;
  }
  const int n = static_cast<int>(ov.lines.size());
  for (int k = 1; k <= n; ++k) {
    io.con.WriteLn(IntStr(k, 3) + ". " + ov.lines[static_cast<size_t>(k - 1)]);
    if (k % 20 == 0 || k == n) WaitKeyWithMark(io);
  }
}

ActionOutcome ListOverviewAction(ActionEnv& env, const std::string& argument) {
  ShowListOverview(env);
  // Compared exactly after trimming, so lower case shows the overview only.
  if (TrimmedCopy(argument) == "LOESCHEN") {
    Io& io = IoOf(env);
    io.con.WriteLn();
    io.con.WriteLn("######## funktioniert noch nicht ###### ");
    env.se.pe.pat.AnzVgge = static_cast<int16_t>(ShowCaseMap(io, env.se.pe.data));
    WaitKeyWithMark(io);
  }
  return {};
}

ActionOutcome ListAction(ActionEnv& env, int action, std::string& command, std::string argument) {
  Io& io = IoOf(env);
  Trim(argument);
  if (argument.empty()) {
    ShowListOverview(env);
    AskSpecification(io, io.cs.input_row, command, argument, EditPaging::kOff);
    Trim(argument);
    if (argument.empty()) return {};
  }
  io.con.WriteLn();
  io.con.WriteLn(env.table.action_name[static_cast<size_t>(action)] + " Liste " + argument);
  // A line for every list passed over on the way.
  auto passed = [&](int found) {
    const int n = found > 0 ? found - 1 : env.lists.count;
    for (int k = 0; k < n; ++k) io.con.WriteLn();
  };
  if (action == 25) {
    const ListFound found = FindList(env.lists, argument);
    passed(found.fault == ListFault::kOk ? found.number : 0);
    return Save(env, argument, found);
  }

  ActionOutcome out;
  const ListCombined c = CombineList(env.lists, env.se.pe.data, argument, OpOf(action));
  passed(c.number);
  if (c.fault == ListFault::kNotFound) {
    // The screen is drawn anew after the action: the message waits for a key.
    io.con.WriteLn("Liste " + c.name + std::string(ListFaultText(c.fault)));
    WaitKeyWithMark(io);
  } else if (c.fault != ListFault::kOk) {
    Report(env, c.fault);
  }
  out.log = true;
  out.case_map = true;
  out.clear_pattern = action != 27 || c.fault == ListFault::kOk;
  return out;
}

ActionOutcome GoBackAction(ActionEnv& env, const std::string& argument) {
  ActionOutcome out;
  // With kBack the prompt refreshes only its header, so the message written here stays in view.
  out.screen = ScreenCode::kBack;
  const ListBack b = GoBackLists(env.lists, argument);
  // Text that is no number ends quietly, with lists, pattern and case map left as they are.
  if (b.fault == ListFault::kNotNumber) return out;
  Io& io = IoOf(env);
  if (b.fault != ListFault::kOk) {
    Report(env, b.fault);
    return out;
  }
  io.con.WriteLn();
  io.con.WriteLn("zurueck zu Liste " + IntStr(b.shown));
  out.clear_pattern = true;
  out.case_map = true;
  return out;
}

}  // namespace zq
