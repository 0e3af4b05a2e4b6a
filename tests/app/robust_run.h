// Whole runs of the program on the installed sample data with random key
// scripts: every run must end through the end sequence, with its end line on
// the screen and the protocol closed.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/command_line.h"
#include "app/fixture.h"
#include "support/robust.h"
#include "support/source_file.h"

namespace zq::test {

/// Bytes of a file of the source tree, empty when it cannot be read.
inline std::string SourceBytes(const std::string& rel) {
  std::string bytes;
  ReadSourceFile(rel, &bytes);
  return bytes;
}

/// The sample data set a run works on.
struct Sample {
  std::string base;                    ///< base name of data and description, e.g. "UMFRAGE"
  std::vector<std::string> names;      ///< its variable names
};

/// Changes a few bytes of a file: replaced, inserted, removed, or a line
/// end or a Ctrl-Z put in.
inline std::string Damaged(Rng& g, std::string bytes) {
  static const char* const kBits[] = {"\r\n", "\r", "\n", "\x1A", "", " ", "0", "9", "-", ",", ":",
                                      "*", "&", "$", "#", "@", "+", "\xFF", "\x00"};
  for (int k = g.Range(1, 4); k > 0; --k) {
    size_t at = static_cast<size_t>(g.Below(static_cast<int>(bytes.size()) + 1));
    std::string bit = g.Pick(kBits);
    if (bit == "\x00") bit.assign(1, '\0');
    size_t cut = at < bytes.size() ? static_cast<size_t>(g.Range(0, 3)) : 0;
    bytes.replace(at, cut, bit);
  }
  if (g.OneIn(8)) bytes.resize(static_cast<size_t>(g.Below(static_cast<int>(bytes.size()) + 1)));
  return bytes;
}

/// Installs the settings files of the installation and the sample files
/// (data, description and, when there is one, the statement file); with a
/// random source now and then one of them damaged.
inline void InstallSample(Harness& h, const Sample& s, Rng* g = nullptr) {
  std::vector<std::pair<std::string, std::string>> files = {
      {kZsy, SourceBytes("share/ZELORA-Q.ZSY")}, {kZsx, SourceBytes("share/ZELORA-Q.ZSX")}};
  for (const char* ext : {".DAT", ".ZDB", ".ZDA"}) {
    std::string bytes = SourceBytes("examples/" + s.base + ext);
    if (!bytes.empty()) files.emplace_back(s.base + ext, bytes);
  }
  if (g != nullptr && g->OneIn(3)) {
    auto& f = files[static_cast<size_t>(g->Below(static_cast<int>(files.size())))];
    f.second = Damaged(*g, f.second);
  }
  for (auto& [name, bytes] : files) h.fs.Put(name, bytes);
  h.run.core.program_path = "ZQ";
}

/// A random key script: keys of every kind, pattern lines made of the
/// sample's names and the syntax characters, analysis letters.
inline std::string RandomKeys(Rng& g, const Sample& s, int tokens) {
  static const char* const kExtended[] = {"{F1}",   "{Up}",   "{Down}",   "{PgDn}",   "{PgUp}",
                                          "{C-PgUp}", "{C-PgDn}", "{Home}", "{End}",  "{Left}",
                                          "{Right}", "{Ins}",  "{Del}"};
  static const char* const kSyntax[] = {":", "/", ",", "-", "(", ")", "$", "=", "#", "<>", "<",
                                        ">", "<=", ">=", " "};
  static const char* const kLetters[] = {"h", "H", "a", "A", "h", "a", "m", "x", "@", "q", "Q"};
  auto name = [&] { return s.names[static_cast<size_t>(g.Below(static_cast<int>(s.names.size())))]; };
  std::string keys;
  for (int t = 0; t < tokens; ++t) {
    switch (g.Below(14)) {
      case 0: case 1: keys += "{Enter}"; break;
      case 2: keys += g.OneIn(3) ? "{Esc}" : "{Enter}"; break;
      case 3: keys += "{BS}"; break;
      case 4: case 5: keys += g.Pick(kExtended); break;
      case 6: case 7: keys += g.Pick(kLetters); break;
      case 8: keys += g.Pick(kSyntax); break;
      case 9: {
        // A byte of any kind, braces and bytes above 127 included, now and
        // then a control character or an extended key of any scan code.
        int b = g.OneIn(4) ? g.Range(128, 255) : g.Range(32, 126);
        if (g.OneIn(6)) b = g.Range(1, 31);
        if (g.OneIn(6)) keys += "{#0}";
        keys += "{#" + std::to_string(b) + "}";
        break;
      }
      default: {
        // A pattern line: groups of names, columns or numbers, sometimes a
        // repetition prefix or a comparison, then Return.
        std::string line;
        int groups = g.Range(1, 3);
        for (int gr = 0; gr < groups; ++gr) {
          if (gr > 0) line += g.OneIn(3) ? ":" : "/";
          if (g.OneIn(6)) line += "(" + std::to_string(g.Range(0, 12)) + "," + std::to_string(g.Range(0, 3)) + ")";
          int items = g.Range(1, 2);
          for (int k = 0; k < items; ++k) {
            if (k > 0) line += ",";
            switch (g.Below(6)) {
              case 0: line += std::to_string(g.Range(1, 60)); break;
              case 1: line += "$" + std::to_string(g.Range(1, 30)); break;
              case 2: line += name() + "-" + name(); break;
              default: line += name(); break;
            }
          }
        }
        if (g.OneIn(4)) {
          static const char* const kOps[] = {"=", "#", "<", ">=", "<>"};
          line += g.Pick(kOps);
          for (int k = g.Range(0, 4); k > 0; --k) line += static_cast<char>('0' + g.Below(6));
        }
        keys += line + "{Enter}";
        // Usually an analysis follows.
        if (g.OneIn(2)) keys += g.Pick(kLetters);
        break;
      }
    }
  }
  return keys;
}

/// Runs the program once on the script and checks that it ended soundly.
inline void RobustRun(const Sample& s, const std::vector<std::string>& params, const std::string& keys,
                      const std::string& where, Rng* damage = nullptr) {
  Harness h(keys);
  InstallSample(h, s, damage);
  int rc = -1;
  ASSERT_NO_THROW(rc = MainProgram(h.run, params)) << where;
  // A run that reached the main loop ends regularly; a random call may be
  // refused or name no file.
  if (h.run.core.main_loop_ran) {
    EXPECT_EQ(rc, kExitOk) << where;
  } else {
    EXPECT_TRUE(rc == kExitOk || rc == kExitStartFailed || rc == kExitBadCall) << rc << where;
  }
  // The end line stands on the screen (written where the cursor was, so
  // remains of earlier output may stand beside and below it).
  bool ended = false;
  for (int i = 1; i <= h.run.con.screen().rows(); ++i)
    ended = ended || h.Row(i).rfind("--- Ende Zelora-Q --- ", 0) == 0 || h.Row(i) == "--- Ende Zelora-Q ---";
  EXPECT_TRUE(ended) << where << "\n" << h.Screen();
  // The protocol of a run that reached the main loop ends with its closing line.
  EXPECT_FALSE(h.run.cs.out.file) << where;
  if (h.run.core.main_loop_ran) {
    const std::string name = h.run.cs.out.protocol_name;
    const std::string closing = name + " abgeschlossen. <$$$>\r\n";
    const std::string p = h.fs.Get(name);
    ASSERT_GE(p.size(), closing.size()) << where;
    EXPECT_EQ(p.substr(p.size() - closing.size()), closing) << where;
  }
}

/// The calls a random run starts with.
inline std::vector<std::string> RandomParams(Rng& g, const Sample& s) {
  const std::string dat = s.base + ".DAT";
  switch (g.Below(12)) {
    case 0: return {};
    case 1: return {dat, std::to_string(g.Range(1, 40)) + "," + std::to_string(g.Range(0, 80))};
    case 2: return {dat, "6=" + std::to_string(g.Range(1, 2))};
    case 3: return {dat, "/@"};
    case 4: return {dat, s.base + ".ZDB"};
    case 5: return {dat, std::to_string(g.Range(1, 400))};
    case 6: {
      static const char* const kOdd[] = {"=", ",", "0,0", "99999", "/", "X.ZDB", "*.zdb", "1=",
                                         "=1", "300=1", "1,", ",5", "/@@", "0", "-1", "1-2"};
      return {dat, g.Pick(kOdd), g.Pick(kOdd)};
    }
    default: return {dat};
  }
}

/// Many random runs; the first failing one is named with its seed.
inline void RobustRuns(const Sample& s, uint64_t seed0, int rounds) {
  Watchdog dog(60);
  const uint64_t base = BaseSeed(seed0);
  rounds = Rounds(rounds);
  for (int i = 0; i < rounds; ++i) {
    const uint64_t seed = base + static_cast<uint64_t>(i);
    Rng g(seed);
    std::vector<std::string> params = RandomParams(g, s);
    // The banner of the larger editions waits for a key; the next one
    // starts the evaluation, now and then it is Esc or Backspace (the code
    // check).
    std::string keys = kBannerWaits ? "x" : "";
    keys += g.OneIn(20) ? "{Esc}" : g.OneIn(8) ? "{BS}" : "x";
    keys += RandomKeys(g, s, g.OneIn(5) ? g.Range(100, 300) : g.Range(5, 60));
    std::string call;
    for (const std::string& p : params) call += " " + p;
    const std::string where = "seed " + std::to_string(seed) + " call <" + call + "> keys <" + keys + ">";
    dog.Case(where);
    // The damage to the installation follows from the seed too.
    Rng damage(seed ^ 0x5A5A5A5A5A5A5A5Aull);
    RobustRun(s, params, keys, where, &damage);
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << "first failing seed " << seed;
      break;
    }
  }
}

}  // namespace zq::test
