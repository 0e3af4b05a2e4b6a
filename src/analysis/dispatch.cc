#include "analysis/dispatch.h"

#include "analysis/frequencies.h"
#include "console/keys.h"
#include "console/output.h"
#include "core/run.h"
#include "pattern/store.h"

namespace zq {

namespace {

// Third-variable stepping of an extended key at the prompt. Until the
// stepping keys are wired in, the key stays its scan code.
int StepKey(Run& r, int scan) {
  (void)r;
  return scan;
}

char Upper(uint8_t c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : static_cast<char>(c); }

}  // namespace

std::string KeyHint(const Run& r) {
  if (!r.ana.key_hint.empty()) return r.ana.key_hint;
  const char h = Disp(r, 16);
  return std::string("(Esc) (Ret) (<") + h + h + ") ";
}

void ShowHelpTopic(Run& r, std::string_view topic) {
  // The help viewer takes this over.
  (void)r;
  (void)topic;
}

void SetAnalysisDefaults(Run& r) {
  r.ana.current = 0;
  r.ana.preselected = 0;
  r.ana.chart_mode = -2;
  if (r.ana.key_hint.empty()) r.ana.key_hint = KeyHint(r);
}

void LeaveKey(Run& r, int k) {
  auto& key = r.cs.key;
  key.last = static_cast<uint8_t>(k < 0 ? -k : k);
  key.last_code = static_cast<int16_t>(k);
  key.preset = key.last;
  key.preset_code = key.last_code;
}

void AnalysisPrompt(Run& r, std::string_view offered) {
  auto& scr = r.con.screen();
  const std::string help = r.ana.help_hint.empty() ? "Hilfe/Info: (F1) " : r.ana.help_hint;
  for (;;) {
    r.con.Write("\r");
    scr.ClrEol();
    r.con.Write(help);
    const std::string hint = KeyHint(r);
    r.con.Write(r.ana.current ? std::string_view(hint) : std::string_view(hint).substr(0, 12));
    r.con.Write(" Analyseart(");
    r.con.Write(offered);
    r.con.Write("): ");
    if (r.ana.current) r.con.Write(std::string("(") + r.ana.current + ") ");
    GetKey(r);
    const auto& k = r.cs.key;
    if (k.last_code < 0) {
      if (k.last_code == -kScanF1) {
        ShowHelpTopic(r, "#ZEIFPRZA.001");
        continue;
      }
      int key = k.last;
      if (r.ana.current) key = StepKey(r, key);
      if (key == 0 || key == 255) {
        LeaveKey(r, key);
        return;
      }
      continue;
    }
    if (k.last == 27 || k.last == 13 || k.last == 8) return;
    const char up = Upper(k.last);
    if (up == '@' || (up != 0 && offered.find(up) != std::string_view::npos)) {
      r.ana.current = up;
      if (k.last >= 32) r.con.Write(std::string(1, static_cast<char>(k.last)));
      return;
    }
  }
}

void Dispatch(Run& r) {
  const int routing = r.cs.key.preset_code < 0 ? r.cs.key.preset_code : r.cs.key.preset;
  auto routed = [&r](void (*analysis)(Run&)) {
    SetOutput(r);
    analysis(r);
  };
  bool ran = true;
  switch (r.ana.current) {
    case 'A': routed(CaseListing); break;
    case 'H': routed(Frequencies); break;
    default: ran = false; break;  // none chosen, or not available in this build
  }
  const auto k = r.cs.key;
  const int end = !ran ? routing : (k.preset_code < 0 ? k.preset_code : k.preset);
  r.cs.key.preset = ' ';
  r.cs.key.preset_code = ' ';
  SetOutput(r);
  LeaveKey(r, end);
}

}  // namespace zq
