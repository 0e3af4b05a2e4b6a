#include "analysis/dispatch.h"

#include "frequencies/frequencies.h"
#include "console/keys.h"
#include "console/output.h"
#include "app/run.h"
#include "pattern/listing.h"
#include "pattern/stepping.h"

namespace zq {

namespace {

/// One analysis of the dispatch table.
struct Entry {
  char letter;              ///< upper-case analysis letter
  bool routed;              ///< SetOutput with the routing key before the run
  void (*run)(Run&);        ///< the analysis; nullptr while it is not part of the program
};

// The test module and the crosstab route their output themselves.
constexpr Entry kTable[] = {
    {'@', false, nullptr},      // test module
    {'A', true, CaseListing},   // case listing and count
    {'M', true, nullptr},       // pattern list with sorting
    {'H', true, Frequencies},   // frequencies and univariate measures
    {'V', true, nullptr},       // subgroup comparison
    {'Z', true, nullptr},       // ranking by criterion
    {'I', true, nullptr},       // intercorrelation matrix
    {'X', false, nullptr},      // crosstab
    {'R', true, nullptr},       // rank comparison
    {'K', true, nullptr},       // correlation and regression of pairs
    {'S', true, nullptr},       // scatter diagram
    {'Y', true, nullptr},       // second crosstab module
};

const Entry* Find(char letter) {
  for (const Entry& e : kTable)
    if (e.letter == letter) return &e;
  return nullptr;
}

char Upper(uint8_t c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : static_cast<char>(c);
}

// The key state as one key: the character, or minus the scan code.
int PresetKey(const Run& r) {
  return r.cs.key.preset_code < 0 ? r.cs.key.preset_code : r.cs.key.preset;
}

}  // namespace

std::string KeyHint(const Run& r) {
  if (!r.ana.key_hint.empty()) return r.ana.key_hint;
  const char h = Disp(r, 16);
  return std::string("(Esc) (Ret) (<") + h + h + ") ";
}

void ShowHelpTopic(Run& r, std::string_view topic) {
  if (r.ana.help) r.ana.help(r, topic);
}

void SetAnalysisDefaults(Run& r) {
  r.ana.current = 0;
  r.ana.preselected = 0;
  r.ana.chart_mode = -2;
  if (r.ana.key_hint.empty()) r.ana.key_hint = KeyHint(r);
  // The stepping keys; a stepping installed beforehand stays.
  if (!r.ana.step) r.ana.step = StepPatternKey;
}

void LeaveKey(Run& r, int k) {
  auto& key = r.cs.key;
  key.last = static_cast<uint8_t>(k < 0 ? -k : k);
  key.last_code = static_cast<int16_t>(k);
  key.preset = key.last;
  key.preset_code = key.last_code;
}

void AnalysisPrompt(Run& r, std::string_view offered) {
  const std::string& help = r.ana.help_hint;
  for (;;) {
    r.con.Write("\r");
    r.con.screen().ClrEol();
    r.con.Write(help);
    const std::string hint = KeyHint(r);
    r.con.Write(r.ana.current ? std::string_view(hint) : std::string_view(hint).substr(0, 12));
    r.con.Write(" Analyseart(");
    r.con.Write(offered);
    r.con.Write("): ");
    if (r.ana.current) r.con.Write(std::string("(") + r.ana.current + ") ");
    GetKey(r);
    const KeyState& k = r.cs.key;
    if (k.last_code < 0) {
      if (k.last_code == -kScanF1) {
        ShowHelpTopic(r, "#ZEIFPRZA.001");
        continue;
      }
      int key = k.last;
      if (r.ana.current && r.ana.step) key = r.ana.step(r, key);
      if (key == 0 || key == 255) {
        LeaveKey(r, key);
        // 255 counts as printable and is echoed like any other end key.
        if (key >= 32) r.con.Write(std::string(1, static_cast<char>(key)));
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
  const Entry* e = Find(r.ana.current);
  int end = PresetKey(r);
  if (e && e->run) {
    if (e->routed) SetOutput(r);
    e->run(r);
    end = PresetKey(r);
  }
  // Back to the screen; "<$>" closes a result sent to the protocol file.
  r.cs.key.preset = ' ';
  r.cs.key.preset_code = ' ';
  SetOutput(r);
  LeaveKey(r, end);
}

}  // namespace zq
