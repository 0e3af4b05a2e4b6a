// The build limits at their value and one past it, as one table run by the
// standard, the extended and the large test program, each with its own limits.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/fixture.h"
#include "base/limits.h"
#include "console/keys.h"
#include "data/cases.h"
#include "data/description.h"
#include "data/lists.h"
#include "pattern/compiler.h"
#include "pattern/store.h"
#include "statements/compiler.h"
#include "statements/records.h"
#include "statements/state.h"
#include "support/memory_files.h"

namespace zq::test {

/// n cases of the text, each ended by CR LF.
inline std::string Lines(int n, const std::string& text) {
  std::string s;
  s.reserve(static_cast<size_t>(n) * (text.size() + 2));
  for (int i = 0; i < n; ++i) s += text + "\r\n";
  return s;
}

/// A run started on UMF.DAT holding the data (SEX in column 1, AGE in 2-3).
struct StartedRun {
  explicit StartedRun(const std::string& data, const std::string& description = {})
      : h("x") {  // the banner's key, where the edition shows one
    Install(h);
    h.fs.Put("UMF.DAT", data);
    if (!description.empty()) h.fs.Put("UMF.ZDB", description);
    Start(h, {"UMF.DAT"});
  }
  /// Compiles and collects the pattern; the compiler's fault.
  PatternFault Collect(const std::string& pattern) {
    h.run.pat.line = pattern;
    const PatternFault f = CompilePattern(h.run.penv);
    if (f == kPatOk) CollectStore(h.run.penv);
    return f;
  }
  Harness h;
};

/// One limit: its value, and a probe that tells whether n is held whole
/// (true) or refused, cut or reported (false), checking what it sees.
struct LimitCase {
  const char* what;
  int value;
  std::function<bool(int n)> held;
};

inline void CheckLimits() {
  const LimitCase cases[] = {
      {"VarMax: variables of the description", VarMax,
       [](int n) {
         std::string zdb = "* 0 Limits\r\n";
         for (int k = 1; k <= n; ++k)
           zdb += std::to_string(1 + (k - 1) % 254) + ":V" + std::to_string(k) + "\r\n";
         Harness h("{Enter}{Enter}{Enter}{Enter}");  // the keys after the faulty lines
         h.fs.Put("L.ZDB", zdb);
         DataState d;
         const DescriptionResult r = ReadDescription(h.run.io, d, "L.ZDB");
         if (r.errors == 0) {
           EXPECT_EQ(d.AnzVar, n);
         }
         if (n > VarMax) {
           EXPECT_TRUE(Shows(h, "mehr als " + std::to_string(VarMax) + " Variable"));
         }
         return r.errors == 0;
       }},
      {"MusMax: cases indexed, each a store entry of its own", MusMax,
       [](int n) {
         std::string data;
         char line[16];
         for (int i = 0; i < n; ++i) {
           std::snprintf(line, sizeof line, "%04d\r\n", i);
           data += line;
         }
         StartedRun r(data);
         if (r.h.run.pat.AnzVgge <= 0) {
           EXPECT_TRUE(HasRow(r.h, " +++ mehr als " + std::to_string(MusMax) + " Vorgaenge +++ "));
           return false;
         }
         EXPECT_EQ(r.h.run.pat.AnzVgge, n);
         EXPECT_EQ(r.Collect("1-4"), kPatOk);
         EXPECT_EQ(r.h.run.pat.MusZae, n);
         EXPECT_EQ(r.h.run.pat.store[static_cast<size_t>(n)].s, std::string(line, 4));
         EXPECT_FALSE(Shows(r.h, "Ueberlauf"));
         return true;
       }},
      {"CaseLen: characters of a case line", CaseLen,
       [](int n) {
         std::string text;
         for (int i = 0; i < n; ++i) text += static_cast<char>('a' + i % 26);
         MemoryFileSystem m;
         m.Put("D", text + "\r\n" + "second\r\n");
         DataState d;
         int io = 0;
         d.file = m.Open("D", OpenMode::kRead, &io);
         EXPECT_EQ(IndexLines(d, 1, 65000).lines, 2);
         ReadCase(d, 0);
         EXPECT_EQ(d.line, text.substr(0, CaseLen));  // cut, never longer
         ReadCase(d, 1);
         EXPECT_EQ(d.line.substr(0, 7), "second ");  // the next case where it was
         return d.line.size() == static_cast<size_t>(CaseLen) && n <= CaseLen;
       }},
      {"VarMux: variables in one pattern", VarMux,
       [](int n) {
         // A description of VarMax one-column variables; the pattern names
         // the first ones by a range of names, then the first one again.
         std::string zdb = "* 0 Limits\r\n";
         for (int k = 1; k <= VarMax; ++k) zdb += std::to_string(k) + ":V" + std::to_string(k) + "\r\n";
         StartedRun r(Lines(4, std::string(VarMax, '1')), zdb);
         EXPECT_EQ(r.h.run.data.AnzVar, VarMax);
         std::string pattern = "V1-V" + std::to_string(std::min(n, VarMax));
         for (int k = VarMax; k < n; ++k) pattern += ",V1";
         const PatternFault f = r.Collect(pattern);
         if (f == kPatOk) {
           EXPECT_EQ(r.h.run.pat.cp.VarAkt, n);
         } else {
           EXPECT_EQ(static_cast<int>(f), static_cast<int>(kPatTooManyVariables));
         }
         return f == kPatOk;
       }},
      {"MusMux: characters of a stored pattern string", MusMux,
       [](int n) {
         StartedRun r(Lines(4, std::string(static_cast<size_t>(n), '7')));
         EXPECT_EQ(r.Collect("1-" + std::to_string(n)), kPatOk);
         EXPECT_EQ(r.h.run.pat.cp.TotalWidth, n);
         EXPECT_EQ(r.h.run.pat.MusZae, 1);
         const std::string& s = r.h.run.pat.store[1].s;
         EXPECT_EQ(s, std::string(std::min<size_t>(static_cast<size_t>(n), MusMux), '7'));
         return s.size() == static_cast<size_t>(n);
       }},
      {"HisMax: entries of the input history", HisMax,
       [](int n) {
         Harness h;
         for (int k = 1; k <= n; ++k) {
           h.run.cs.hist.kept = "P" + std::to_string(k);
           AddToHistory(h.run.io, HistoryKind::kAction, '\\');
         }
         // The newest line is always there; the first one only while it fits.
         const auto& e = h.run.cs.hist.entry;
         EXPECT_EQ(e[static_cast<size_t>(h.run.cs.hist.newest)], std::string(1, '\0') + "P" + std::to_string(n));
         return e[1] == std::string(1, '\0') + "P1";
       }},
      {"HisLen: characters of a history entry, its kind included", HisLen,
       [](int n) {
         Harness h;
         h.run.cs.hist.kept = std::string(static_cast<size_t>(n - 1), 'x');
         AddToHistory(h.run.io, HistoryKind::kAction, '\\');
         const std::string& e = h.run.cs.hist.entry[1];
         EXPECT_EQ(e, std::string(1, '\0') + std::string(static_cast<size_t>(std::min(n, HisLen) - 1), 'x'));
         return e.size() == static_cast<size_t>(n);
       }},
      {"KeptLen: characters kept of the last accepted line", KeptLen,
       [](int n) {
         Harness h;
         h.run.cs.hist.kept = std::string(static_cast<size_t>(n), 'x');
         AddToHistory(h.run.io, HistoryKind::kAction, '\\');
         EXPECT_EQ(h.run.cs.hist.kept.size(), static_cast<size_t>(std::min(n, KeptLen)));
         return h.run.cs.hist.kept.size() == static_cast<size_t>(n);
       }},
      {"kMaxRecordLen: length of one compiled statement", kMaxRecordLen,
       [](int n) {
         StatementState st;
         const AppendFault f = AppendRecord(st, std::vector<uint8_t>(static_cast<size_t>(n - 1), 1));
         if (f != AppendFault::kNone) {
           EXPECT_EQ(f, AppendFault::kTooLong);
           EXPECT_EQ(st.TrfLge, 0);  // nothing appended
         }
         return f == AppendFault::kNone;
       }},
      {"kCodeSize: bytes of all compiled statements", kCodeSize,
       [](int n) {
         // Records as long as they may be, the last one filling up to byte n.
         StatementState st;
         for (int at = CodeEnd(st) + 1; at < n; at = CodeEnd(st) + 1) {
           const int len = std::min(n - at, kMaxRecordLen);
           const AppendFault f = AppendRecord(st, std::vector<uint8_t>(static_cast<size_t>(len - 1), 1));
           if (f != AppendFault::kNone) {
             EXPECT_EQ(f, AppendFault::kNoRoom);
             EXPECT_EQ(CodeEnd(st), at - 1);  // the code as it was
             return false;
           }
         }
         EXPECT_EQ(CodeEnd(st) + 1, n);  // the final 0 on byte n
         return true;
       }},
      {"kListNameSize: characters of a background list's name", kListNameSize,
       [](int n) {
         StartedRun r(Lines(4, "112"));
         const ListSaved saved = SaveList(r.h.run.core.lists, r.h.run.data, std::string(n, 'L'), "");
         if (saved.fault == ListFault::kOk) {
           EXPECT_EQ(r.h.run.core.lists.count, 1);
         }
         return saved.fault == ListFault::kOk;
       }},
      {"repetition count of a pattern prefix (a signed byte)", 127,
       [](int n) {
         StartedRun r(Lines(2, "112"));
         const PatternFault f = r.Collect("(" + std::to_string(n) + ",0)AGE");
         if (f == kPatOk) {
           EXPECT_EQ(r.h.run.pat.cp.RepeatCount[1], n);
         }
         return f == kPatOk;
       }},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " = " + std::to_string(c.value));
    for (int n : {c.value, c.value + 1}) {
      SCOPED_TRACE(n == c.value ? "at the limit" : "one past it");
      try {
        EXPECT_EQ(c.held(n), n == c.value);
      } catch (const InputEnded&) {
        ADD_FAILURE() << "waited for a key";
      }
    }
  }
}

}  // namespace zq::test
