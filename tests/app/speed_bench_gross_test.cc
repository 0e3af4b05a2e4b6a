// Speed of the large edition at full load: keyed sessions on the study
// sample (9999 cases, 63 variables) through the whole program, each screen
// drawn by the real terminal's renderer and written out. Every analysis is
// timed from its key to the last byte of the screen it leaves before the
// next key, and printed beside the goal of 50 ms; the time is not tested.
// The test checks that each step showed what it is there for.
// ZQ_BENCH_SCREENS=1 prints the screen after every step.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/mainloop.h"
#include "app/run.h"
#include "platform/disk_files.h"
#include "platform/headless_terminal.h"
#include "platform/renderer.h"
#include "support/source_file.h"

namespace zq {
namespace {

using Clock = std::chrono::steady_clock;

/// The goal for every analysis, from its key to the last byte on the screen.
constexpr double kGoalMs = 50;

/// One step of the session: keys typed one after the other, each timed when
/// the step has a label.
struct Step {
  std::string label;    ///< name of the figure, empty for an untimed step
  std::string keys;     ///< key script
  std::string shows;    ///< a text the screen holds after the step
  std::string pattern = {};  ///< the pattern the step works on (set by Session)
};

/// A keyboard that types one key after the other, each once the program
/// waits for it (never ahead), a screen that goes through the renderer into
/// /dev/null, and pauses that take their time. For every key of a timed step it keeps the time from the
/// key to the end of the last frame drawn before the program waits again.
class TimingTerminal : public Terminal {
 public:
  explicit TimingTerminal(const std::vector<Step>& steps) {
    for (size_t i = 0; i < steps.size(); ++i) {
      const std::string bytes = ParseKeyScript(steps[i].keys);
      first_of_.push_back(keys_.size());
      keys_ += bytes;
      step_of_.insert(step_of_.end(), bytes.size(), steps[i].label.empty() ? -1 : static_cast<int>(i));
      last_of_.push_back(keys_.size());
    }
    worst.assign(steps.size(), 0);
    first.assign(steps.size(), 0);
    screens.resize(steps.size());
    out_ = ::open("/dev/null", O_WRONLY);
  }
  ~TimingTerminal() override {
    if (out_ >= 0) ::close(out_);
  }
  TimingTerminal(const TimingTerminal&) = delete;
  TimingTerminal& operator=(const TimingTerminal&) = delete;

  int ReadByte() override {
    if (pos_ > 0) {
      // The key before this one is answered: the screen is drawn.
      const int s = step_of_[pos_ - 1];
      if (s >= 0) {
        const double ms = std::chrono::duration<double, std::milli>(shown_ - typed_).count();
        worst[s] = std::max(worst[s], ms);
        if (pos_ - 1 == first_of_[s]) first[s] = ms;
      }
      if (pos_ == last_of_[step_]) screens[step_++] = last_;
    }
    if (pos_ >= keys_.size()) return -1;
    typed_ = Clock::now();
    return static_cast<uint8_t>(keys_[pos_++]);
  }
  bool KeyWaiting() override { return false; }  // the next key comes after the screen
  void Show(const Screen& screen) override {
    const std::string bytes = renderer_.Frame(screen);
    if (out_ >= 0 && !bytes.empty() && ::write(out_, bytes.data(), bytes.size()) < 0) out_ = -1;
    sent += static_cast<long>(bytes.size());
    shown_ = Clock::now();
    last_.clear();
    for (int r = 1; r <= screen.rows(); ++r) last_ += screen.RowTrimmed(r) + "\n";
  }
  /// Waits as the real terminal does: a pause of the program is part of its time.
  void Delay(int ms) override {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }

  std::vector<double> worst;         ///< per step: the slowest of its keys, in ms
  std::vector<double> first;         ///< per step: its first key, in ms
  std::vector<std::string> screens;  ///< per step: the screen after it
  long sent = 0;                     ///< bytes drawn in all

 private:
  std::string keys_;            ///< the key bytes of all steps
  std::vector<int> step_of_;    ///< per key byte: its timed step, or -1
  std::vector<size_t> last_of_; ///< per step: the index behind its last key byte
  size_t pos_ = 0;              ///< next key byte
  size_t step_ = 0;             ///< step of the next key byte
  std::vector<size_t> first_of_;  ///< per step: the index of its first key byte
  Clock::time_point typed_, shown_;
  std::string last_;            ///< the screen last drawn, as text
  Renderer renderer_;
  int out_ = -1;                ///< /dev/null
};

/// The key script n times.
std::string Repeat(const std::string& keys, int n) {
  std::string all;
  for (int i = 0; i < n; ++i) all += keys;
  return all;
}

/// The analyses on one pattern: Return at the pattern prompt collects and
/// reruns the analysis run last (named in `rerun`), then the steps follow.
struct Section {
  std::string pattern;     ///< the pattern line
  std::string rerun;       ///< the analysis the collection reruns, "" for none
  std::string shows;       ///< a text the screen holds after the collection
  std::vector<Step> steps; ///< what follows at the analysis prompt
};

/// The session: the start, then each section's pattern typed after Return
/// at the analysis prompt (the first at the pattern prompt itself).
std::vector<Step> Session() {
  const std::vector<Section> sections = {
      // A three-digit score with blanks: chart and table.
      {"PUNKTE", "", "9999 verfuegbar: PUNKTE",
       {{"H chart", "h", "Vz=405.258"},
        {"H table", "{Esc}{BS}t", "z-norm"},
        {"", "{Esc}", ""}}},
      // 9999 distinct case numbers; the list of all cases, in case order
      // and sorted.
      {"LFDNR", "H", "9999 verfuegbar: LFDNR",
       {{"", "{Esc}", ""},
        {"M", "m", "Muster wie Eingabe"},
        {"", "{Esc}", ""},
        {"M sorted", "{BS}f", "Muster fallend ab Pos 1"},
        {"", "{Esc}", ""}}},
      // Ten items ranked, then ten columns.
      {"ZUF01-ZUF10", "M", "Muster fallend ab Pos 1",
       {{"", "{Esc}", ""},
        {"Z items", "z", "Konk= 21  Disk= 24"},
        {"Z table", "{BS}t", "(T)abelle (V)ergleichskriterium t"}}},
      {"20-29", "Z", "Konk= 21  Disk= 24", {}},
      // Twelve items intercorrelated: 66 pair tables, then the views.
      {"EINST01-EINST12", "Z", "Konk= 30  Disk= 35",
       {{"I", "i", "N*Zx*Zy"},
        {"I pair tables", Repeat("{Esc}", 66), "Interkorrelations-Matrix:"},
        {"I table", "t", "+.217 9363"},
        {"I sorted", "{Esc}s", "-.291 9414"},
        {"I matrix", "{Esc}m", "Interkorrelations-Matrix:"},
        {"", "{Esc}", ""}}},
      // Education and income: every bivariate analysis.
      {"BILDUNG/EINKOMM", "I", "IntKor: keine abh Var zulaessig",
       {{"V", "v", "EtaQu: 0.1892"},
        {"X", "x", "Lambda= 0.0618"},
        {"X views", "daszgeri", "Beob - Erwart Hfgktn: BILDUNG -> EINKOMM"},
        {"", "{Esc}{Esc}", "Cramers V (-Quadrat)= 0.2641"},
        {"Y", "y", "4x 6-KTB (baszgerd)"},
        {"Y views", "baszgerd", "ChQ= 2092.38"},
        {"", "{Esc}", ""},
        {"K", "k", "PPMKK:  0.4217"},
        {"K table", "{BS}t", "Kov'z und mittl z-Wert-Prod-Sum"},
        {"S", "s", "(r= 0.42)"},
        {"R", "r", "0.3706"}}},
      // Two columns: the comparison of two columns with its statistics.
      {"GESCHL/EINKOMM", "R", "-0.2244",
       {{"X", "x", "Beob - Erwart Hfgktn: GESCHL -> EINKOMM"},
        {"X views", "daszgeria", "Lambda= 0.0020"},
        {"", "{Esc}", ""}}},
      // Age and interviewer: a crosstab of 72 x 40 codes.
      {"ALTER/INTERV", "X", "abs Hfgktn: ALTER -> INTERV",
       {{"X views", "{Esc}d{Esc}a{Esc}s{Esc}z{Esc}g{Esc}e{Esc}r{Esc}i{Esc}",
         "Cramers V (-Quadrat)= 0.0840"},
        {"", "{Esc}", ""},
        {"V 72 groups", "v", "ges:  9999 100.0"},
        {"", "{Esc}", ""},
        {"K table", "k", "49.5560 18.2168"},
        {"", "{Esc}", ""},
        {"K", "{BS}m", "PPMKK: -0.0127"},
        {"S", "s", "(r= -0.01)"}}},
      // 9999 distinct patterns.
      {"LFDNR/PUNKTE", "S", "(r= 0.01)",
       {{"R", "r", "49985001 Rangvergleiche"},
        {"K", "k", "PPMKK:  0.0079"},
        {"S", "s", "(r= 0.01)"},
        {"S matrix", "{BS}m", "abs Haeufigkeiten fuer 9585 MT"},
        {"", "{Esc}", ""}}},
  };
  std::vector<Step> steps = {{"", "x{Enter}", "RET / ESC, Variable:", ""}};
  for (size_t i = 0; i < sections.size(); ++i) {
    const Section& s = sections[i];
    steps.push_back({"", (i == 0 ? "" : "{Enter}") + s.pattern, "", s.pattern});
    steps.push_back({s.rerun.empty() ? "collect" : "collect + " + s.rerun, "{Enter}", s.shows,
                     s.pattern});
    for (Step t : s.steps) {
      t.pattern = s.pattern;
      steps.push_back(t);
    }
  }
  return steps;
}

/// Copies a file of the source tree into the folder.
void CopySourceFile(const std::string& rel, const std::string& dir) {
  const std::string bytes = test::SourceFile(rel);
  const std::string name = dir + "/" + std::filesystem::path(rel).filename().string();
  std::FILE* out = std::fopen(name.c_str(), "wb");
  ASSERT_NE(out, nullptr) << name;
  EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), out), bytes.size());
  std::fclose(out);
}

TEST(SpeedBenchGross, EveryAnalysisOnTheStudySample) {
  if (!std::getenv("ZQ_SOURCE_DIR")) GTEST_SKIP() << "ZQ_SOURCE_DIR not set";
  ASSERT_EQ(MusMax, 9999);
  char tmpl[] = "/tmp/zq-speed-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  for (const char* f : {"share/ZELORA-Q.ZSY", "share/ZELORA-Q.ZSX", "examples/STUDIE.DAT",
                        "examples/STUDIE.ZDB"})
    CopySourceFile(f, dir);
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir);

  // Five sessions, one after the other; the first makes the list file, as
  // the first run of a user does.
  constexpr int kRounds = 5;
  const std::vector<Step> steps = Session();
  std::vector<std::vector<double>> worst(steps.size());
  std::vector<std::string> screens;
  long sent = 0;
  for (int round = 0; round < kRounds; ++round) {
    TimingTerminal term(steps);
    DiskFileSystem files;
    {
      zq::Run run(term, files);
      run.core.program_path = "zelora-q-gross";
      MainProgram(run, {"STUDIE.DAT"});
    }
    for (size_t i = 0; i < steps.size(); ++i) worst[i].push_back(term.worst[i]);
    screens = term.screens;
    sent = term.sent;
  }
  std::filesystem::current_path(cwd);
  std::filesystem::remove_all(dir);

  const bool dump = std::getenv("ZQ_BENCH_SCREENS") != nullptr;
  for (size_t i = 0; i < steps.size(); ++i) {
    if (dump)
      std::printf("---- step %zu %s [%s] %s\n%s", i, steps[i].label.c_str(),
                  steps[i].pattern.c_str(), steps[i].keys.c_str(), screens[i].c_str());
    if (!steps[i].shows.empty()) {
      EXPECT_NE(screens[i].find(steps[i].shows), std::string::npos)
          << "step " << i << " " << steps[i].label << " [" << steps[i].pattern << "] "
          << steps[i].keys << "\n" << screens[i];
    }
  }

  std::printf("[ bench ] zelora-q-gross on STUDIE.DAT, 9999 cases: each analysis from its key to "
              "the last byte on the screen\n"
              "[ bench ] (ms, the slowest key of the step; median / worst of %d sessions; goal "
              "< %.0f ms)\n",
              kRounds, kGoalMs);
  int over = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].label.empty()) continue;
    std::vector<double> v = worst[i];
    std::sort(v.begin(), v.end());
    const double median = v[v.size() / 2];
    const bool ok = median < kGoalMs;
    over += ok ? 0 : 1;
    std::printf("[ bench ]   %-16s %-16s %8.2f / %8.2f  %s\n", steps[i].label.c_str(),
                steps[i].pattern.c_str(), median, v.back(), ok ? "ok" : "OVER 50 ms");
  }
  std::printf("[ bench ] %d of the figures over the goal; %ld bytes drawn in a session\n", over,
              sent);
  RecordProperty("figures_over_goal", over);
}

}  // namespace
}  // namespace zq
