#include "data/description.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/strings.h"
#include "data/cases.h"
#include "support/harness.h"
#include "support/memory_files.h"

namespace zq {
namespace {

using test::Harness;

/// A description file of the current format from the given lines.
std::string Current(const std::vector<std::string>& lines) {
  // The heading takes the first line of the file, so the first given line is numbered 2 in echoes
  // and error messages, and the second is numbered 3.
  std::string f = "* 0 Beschreibung\r\n";
  for (const std::string& l : lines) f += l + "\r\n";
  return f;
}

/// Reads X.ZDB holding the given bytes.
DescriptionResult Read(Harness& h, const std::string& bytes) {
  h.fs.Put("X.ZDB", bytes);
  return ReadDescription(h.run.io, h.run.data, "X.ZDB");
}

/// Resolves a pattern word against the run's table, with its number mark.
Reference ResolveWord(Harness& h, std::string_view word) {
  // The mark is taken from the run at the time of the call, so a test can change it between two
  // calls.
  return ResolveReference(h.run.io, h.run.data, h.run.pat.syn.NumberMark, word);
}

/// The screen as the text written to it: rows without trailing blanks, a
/// completely filled row joined to the next (the text wrapped there).
std::string Flow(const Harness& h) {
  const Screen& s = h.run.con.screen();
  std::string all;
  for (int i = 1; i <= s.rows(); ++i) {
    all += h.Row(i);
    // Column 80 decides whether a row wrapped. A character there joins the next row directly, so a
    // long message compares equal wherever the screen broke it.
    if (s.At(i, 80).ch == ' ') all += "\n";
  }
  // Empty rows at the bottom shrink to a single line end. On an empty screen find_last_not_of
  // gives npos, npos + 1 is 0, and the result is just that line end.
  return all.erase(all.find_last_not_of('\n') + 1) + "\n";
}

/// The text with the blanks before each line end removed, as Flow shows it.
std::string Shown(const std::string& text) {
  std::string out;
  for (char c : text) {
    // Blanks go only when a line end follows, so "Keine Zahl: \n" becomes "Keine Zahl:\n" while
    // blanks in front of other text stay. If nothing but blanks came before, npos + 1 is 0 and the
    // string is emptied.
    if (c == '\n') out.erase(out.find_last_not_of(' ') + 1);
    out += c;
  }
  return out;
}

// The part of a Variable that the tests compare, with start and length widened to int so that they
// print as numbers.
struct Slot {
  std::string name;
  int start, len;
};

/// The described variables of the run.
std::vector<Slot> Slots(const Harness& h) {
  std::vector<Slot> v;
  // The table counts from 1, and a variable's number must equal its place in it.
  for (int k = 1; k <= h.run.data.AnzVar; ++k) {
    const Variable& s = h.run.data.var[k];
    EXPECT_EQ(s.number, k);
    v.push_back({s.name, s.start, s.len});
  }
  return v;
}

// EXPECT_EQ on a vector of slots needs this comparison, and googletest finds PrintTo by its name
// to show a mismatch, for example as ALTER@12/3.
bool operator==(const Slot& a, const Slot& b) {
  return a.name == b.name && a.start == b.start && a.len == b.len;
}
void PrintTo(const Slot& s, std::ostream* os) {
  *os << s.name << "@" << s.start << "/" << s.len;
}

TEST(Description, AcceptedFilesBuildTheTable) {
  struct Case {
    std::vector<std::string> lines;
    std::vector<Slot> want;
  };
  // "12-14" is a range of 14 - 12 + 1 = 3 columns, while "12,3" gives the length itself. A new
  // "@=" replaces the base instead of adding to it: after "@=-2" and "@= 3", 5:B lands on 5 + 3 =
  // 8. Lines with "+" continue from one another and ignore a fixed column between them, so E
  // follows C at 8 although D stands at 25. Group numbers get two digits once the group has ten
  // elements.
  const Case cases[] = {
      {{"12-14:ALTER"}, {{"ALTER", 12, 3}}},
      {{"12,3:ALTER"}, {{"ALTER", 12, 3}}},
      {{"12:ALTER"}, {{"ALTER", 12, 1}}},
      {{" 12 - 14 : Alter  Jahre"}, {{"Alter", 12, 3}}},
      {{"1:LangerName9"}, {{"LangerNa", 1, 1}}},
      {{"* Kommentar", "", "3:A", "# Ende", "kaputt"}, {{"A", 3, 1}}},
      {{"@=+10", "12-14:ALTER", "@=0", "5:B"}, {{"ALTER", 22, 3}, {"B", 5, 1}}},
      {{"@=-2", "5:A", "@= 3", "5:B"}, {{"A", 3, 1}, {"B", 8, 1}}},
      {{"+ A", "+3 B"}, {{"A", 1, 1}, {"B", 2, 3}}},
      {{"@=+5", "+2 B", "+ C", "20:D", "+ E"},
       {{"B", 6, 2}, {"C", 7, 1}, {"D", 25, 1}, {"E", 8, 1}}},
      {{"&1-20,2 F"},
       {{"F01", 1, 2}, {"F02", 3, 2}, {"F03", 5, 2}, {"F04", 7, 2}, {"F05", 9, 2},
        {"F06", 11, 2}, {"F07", 13, 2}, {"F08", 15, 2}, {"F09", 17, 2}, {"F10", 19, 2}}},
      {{"&1-9 G Gruppe"},
       {{"G1", 1, 1}, {"G2", 2, 1}, {"G3", 3, 1}, {"G4", 4, 1}, {"G5", 5, 1},
        {"G6", 6, 1}, {"G7", 7, 1}, {"G8", 8, 1}, {"G9", 9, 1}}},
      // A remainder of the group length is ignored; the base position applies.
      {{"@=+10", "&1-7,3 K", "1:Z"}, {{"K1", 11, 3}, {"K2", 14, 3}, {"Z", 11, 1}}},
  };
  for (const Case& c : cases) {
    Harness h;
    const DescriptionResult res = Read(h, Current(c.lines));
    SCOPED_TRACE(c.lines[0]);
    EXPECT_EQ(res.errors, 0);
    EXPECT_FALSE(res.end);
    EXPECT_EQ(Slots(h), c.want);
    // The count is padded to four places, so one variable shows as "   1 Variable" directly behind
    // the file name.
    EXPECT_EQ(h.Row(1), "Beschreibung: X.ZDB" + IntStr(c.want.size(), 4) + " Variable");
  }
}

TEST(Description, GroupLengthPassesThroughEightBits) {
  Harness h;
  const DescriptionResult res = Read(h, Current({"&1-300 H"}));  // 300 columns: 44 modulo 256
  ASSERT_EQ(res.errors, 0);
  ASSERT_FALSE(res.end);
  // The limit of 99 elements applies to the reduced count: 300 becomes 44 and is accepted, whereas
  // a group of 200 is refused among the faulty lines below.
  ASSERT_EQ(h.run.data.AnzVar, 44);
  EXPECT_EQ(h.run.data.var[1].name, "H01");
  EXPECT_EQ(h.run.data.var[44].name, "H44");
  EXPECT_EQ(h.run.data.var[44].start, 44);
}

// Each faulty line is shown with its number and waits for a key; the whole
// description is then dropped and the run goes on with column positions.
TEST(Description, FaultyLinesAreShownAndRejectTheDescription) {
  struct Case {
    std::string line;
    std::string message;  // written before the " +++ " echo; "\n" = line end
  };
  // Each line is read after "1:OK", which is why "2:ok" is a duplicate: names compare without
  // regard to case. One line can give several messages, in the order its parts are checked; "&1-3"
  // without a name gives one for each of its three elements.
  const Case cases[] = {
      {"12-14,3:ALTER", "entweder <SpVon - SpBis> oder <Spalte, Laenge> ?? "},
      {"1x-14:ALTER", "Keine Zahl: \n"},
      {"12,y:ALTER", "Keine Zahl: \n"},
      {"14-12:ALTER", "Keine Zahl: \n"},  // reversed range: no column
      {"12,0:ALTER", "Keine Zahl: \n"},
      {"&5-4 G", "Keine Zahl: \n"},
      {"&5-3 G", "Keine Zahl: \n"},  // and no group of 255 elements
      {":ALTER", "Keine Zahl: \n"},
      {"12:", "VarName unzul: \n"},
      {"12", "VarName unzul: \n"},
      {"12:9ALTER", "VarName unzul: \n"},
      {"2:ok", "VarName doppelt: \n"},
      {"   ", "Keine Zahl: \nVarName unzul: \n"},
      {"@=10", " +++ Basis-Pos keine Zahl: \n"},
      {"@=+1x", " +++ Basis-Pos keine Zahl: \n"},
      {"@+10", " +++ Basis-Pos keine Zahl: \n"},
      {"@=", " +++ Basis-Pos keine Zahl: \n"},
      {"+C", "Trennung fehlt Keine Zahl: \nVarName unzul: \n"},
      {"+x C", "Keine Zahl: \n"},
      {"+2 9B", "VarName unzul: \n"},
      {"&1-200 H", "200 > 99 "},
      {"&1-3", "VarName unzul: \nVarName unzul: \nVarName unzul: \n"},
      {"&1-4,2 OK", ""},  // OK1, OK2 are new names: no error, shown for contrast
      {"&1-20,0 Z", "Keine Zahl: \n"},
      {"&1-20,x Z", "Keine Zahl: \n"},
  };
  // What follows the echo of the faulty line. Three keys are needed though two prompts remain
  // visible: the second key is taken between "fehlerhaft" and "nicht vorhanden". After the
  // rejection the run is treated as if there were no description.
  const std::string tail =
      "Ret / Esc\n"
      " +++ Datenbeschreibung fehlerhaft\n"
      " +++ nicht vorhanden\n"
      "Benutzen Sie Spaltenpositionen statt Variablennamen !\n"
      "Ret / Esc\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Harness h("{Enter}{Enter}{Enter}");
    const DescriptionResult res = Read(h, Current({"1:OK", c.line}));
    if (c.message.empty()) {
      // The accepted line adds OK1 and OK2 to OK. No prompt appears, so the check for leftover
      // keys must be skipped here.
      EXPECT_EQ(h.run.data.AnzVar, 3);
      continue;
    }
    EXPECT_EQ(Flow(h), Shown("Beschreibung: X.ZDB" + c.message + " +++   3=" + c.line + "\n" + tail));
    EXPECT_EQ(h.run.data.AnzVar, 0);
    EXPECT_FALSE(res.end);  // Return: the run goes on with column positions
    EXPECT_EQ(h.term.pending(), 0u);
  }
}

TEST(Description, RejectedScreenRowByRow) {
  Harness h("{Enter}{Enter}{Enter}{Enter}");
  const DescriptionResult res = Read(h, Current({"12:ALTER", "13:alter", "* gut", "x:B"}));
  EXPECT_EQ(h.Screen(),
            "Beschreibung: X.ZDBVarName doppelt:\n"
            " +++   3=13:alter\n"
            "Ret / Esc Keine Zahl:\n"
            " +++   5=x:B\n"
            "Ret / Esc\n"
            " +++ Datenbeschreibung fehlerhaft\n"
            " +++ nicht vorhanden\n"
            "Benutzen Sie Spaltenpositionen statt Variablennamen !\n"
            "Ret / Esc\n");
  // The advice blinks in bright white; the prompt after it is light grey again.
  EXPECT_EQ(h.run.con.screen().At(8, 1).attr, 0x8F);
  EXPECT_EQ(h.run.con.screen().At(9, 1).attr, kNormalAttr);
  EXPECT_FALSE(res.end);
  EXPECT_EQ(h.term.pending(), 0u);
}

TEST(Description, EscAtTheLinePromptStopsReading) {
  Harness h("{Esc}{Enter}{Enter}");
  const DescriptionResult res = Read(h, Current({":A", ":B"}));
  // The second faulty line would be echoed as number 3, so its absence shows that reading stopped
  // at the first. Esc at this prompt does not end the start-up; the two remaining waits still
  // follow.
  EXPECT_EQ(h.Screen().find("  3=:B"), std::string::npos);
  EXPECT_FALSE(res.end);
  EXPECT_EQ(h.term.pending(), 0u);
}

TEST(Description, EscAtTheFinalPromptEndsTheStartUp) {
  // Return answers the faulty line and Esc the rejection after it, so the advice about column
  // positions is not reached.
  Harness h("{Enter}{Esc}");
  const DescriptionResult res = Read(h, Current({":A"}));
  EXPECT_GT(res.errors, 0);
  EXPECT_TRUE(res.end);
  EXPECT_EQ(h.run.data.AnzVar, 0);
  EXPECT_EQ(h.Screen().find("nicht vorhanden"), std::string::npos);
}

TEST(Description, ManyErrorsNeverWrapTheIndicator) {
  std::vector<std::string> lines;
  // The names are valid and differ from one another, which leaves the column "1234567x" as the
  // fault of each line.
  for (int i = 0; i < 40; ++i) lines.push_back("1234567x:A" + std::to_string(i));
  std::string keys;
  for (int i = 0; i < 40; ++i) keys += "{Enter}";
  Harness h(keys + "{Esc}");
  const DescriptionResult res = Read(h, Current(lines));
  // What matters is that the indicator is still positive after 40 faulty lines, since a value that
  // wrapped to zero would look like success. The exact count is left open.
  EXPECT_GT(res.errors, 0);
  EXPECT_TRUE(res.end);
}

TEST(Description, MissingFile) {
  {
    // A description without variables is as good as none.
    Harness h("{Enter}");
    const DescriptionResult res = Read(h, Current({"* nur Kommentar"}));
    EXPECT_EQ(h.Row(1), "Beschreibung: X.ZDB   0 Variable");
    EXPECT_EQ(h.Row(2), " +++ nicht vorhanden");
    EXPECT_FALSE(res.end);
  }
  {
    Harness h("{Enter}");
    // Nothing was put into the file system here, so the open itself fails, unlike the block above,
    // where the file exists but describes nothing.
    const DescriptionResult res = ReadDescription(h.run.io, h.run.data, "X.ZDB");
    EXPECT_EQ(h.Screen(),
              "Beschreibung: X.ZDB +++ nicht vorhanden\n"
              "Benutzen Sie Spaltenpositionen statt Variablennamen !\n"
              "Ret / Esc\n");
    EXPECT_FALSE(res.end);
  }
  {
    Harness h("{Esc}");
    // A negative trace setting changes the first message, but the notice in the second row and the
    // prompt stay.
    h.run.cs.trace = -1;
    const DescriptionResult res = ReadDescription(h.run.io, h.run.data, "X.ZDB");
    EXPECT_EQ(h.Row(1), "Beschreibung: X.ZDB nicht vorhanden ---");
    EXPECT_EQ(h.Row(2), " +++ nicht vorhanden");
    EXPECT_TRUE(res.end);
  }
}

/// A file system whose X.ZDB yields its first good bytes and then fails to read.
class BrokenReadFs : public MemoryFileSystem {
 public:
  // The nested class hides zq::File inside BrokenReadFs, so the base type has to be written with
  // its namespace there.
  class File : public zq::File {
   public:
    File(std::unique_ptr<zq::File> f, long good) : f_(std::move(f)), left_(good) {}
    long Read(void* buf, size_t n) override {
      // Returning -1 marks a fault; 0 would look like a normal end of file and the part read so
      // far would pass as complete.
      if (left_ <= 0) return -1;
      // The request is cut to the bytes still allowed, so a large buffer cannot carry the reader
      // past the fault point in one call.
      long got = f_->Read(buf, std::min<size_t>(n, static_cast<size_t>(left_)));
      left_ -= got;
      return got;
    }
    bool Write(const void* buf, size_t n) override { return f_->Write(buf, n); }
    bool Seek(int64_t pos) override { return f_->Seek(pos); }
    int64_t Size() override { return f_->Size(); }
    bool Flush() override { return f_->Flush(); }
    bool Lock() override { return f_->Lock(); }

   private:
    std::unique_ptr<zq::File> f_;
    long left_;
  };
  std::unique_ptr<zq::File> Open(std::string_view name, OpenMode mode, int* io) override {
    std::unique_ptr<zq::File> f = MemoryFileSystem::Open(name, mode, io);
    // A failed open stays null and is not wrapped, so a missing file still looks missing. The
    // limit is copied at this moment, so good must be set before the file is opened.
    return f ? std::make_unique<File>(std::move(f), good) : nullptr;
  }
  long good = 0;
};

// A read fault ends the run: neither the part read so far is kept as the
// description nor is a line cut short by the fault shown as faulty.
TEST(Description, ReadFaultEndsTheRun) {
  const std::string bytes = Current({"1:A", "12-14:ALTER"});
  // The fault comes at the first read, inside the heading after "* 0 Besch", or inside the last
  // line. The last cut leaves "12-14:A", which would be a duplicate of A if the fragment were
  // parsed, so an error on screen would betray it.
  for (long good : {0L, 9L, static_cast<long>(bytes.size()) - 6}) {
    SCOPED_TRACE(good);
    HeadlessTerminal term("");
    BrokenReadFs fs;
    fs.good = good;
    fs.Put("X.ZDB", bytes);
    // The run is built directly instead of through a Harness because it needs this file system.
    // The terminal has no keys, as no prompt is expected before the exception.
    zq::Run run(term, fs);
    // The error names the description; the main loop writes the message.
    try {
      ReadDescription(run.io, run.data, "X.ZDB");
      ADD_FAILURE() << "no DataReadError";
    } catch (const DataReadError& e) {
      EXPECT_EQ(e.source, DataReadError::kDescription);
      EXPECT_EQ(e.name, "X.ZDB");
    }
    EXPECT_EQ(run.data.AnzVar, 0);
    EXPECT_EQ(run.con.screen().RowTrimmed(1), "Beschreibung: X.ZDB");
    EXPECT_EQ(run.con.screen().RowTrimmed(2), "");
    EXPECT_EQ(run.con.screen().RowTrimmed(3), "");
  }
}

TEST(Description, OldFormat) {
  Harness h("x");
  // A first line without the "* 0" of the current format selects the old one, where the name fills
  // 15 characters and the columns follow. "*" starts a comment even without a blank before it. The
  // base applies as well: SCHULE moves from 3 to 13 and 1TE from 7 to 17. A name may begin with a
  // digit here, which the current format refuses.
  Read(h, "ALTER-Beschreibung\r\n"
          "ALTER          12-14  * Jahre\r\n"
          "Geschlecht     5\r\n"
          "@=+10\r\n"
          "SCHULE         3,2*Abschluss\r\n"
          "1TE            7\r\n");
  EXPECT_EQ(h.Row(1),
            "Beschreibung: X.ZDB===> Datenbeschreibung auf neues Format umstellen !!! <=== \xAF");
  EXPECT_EQ(h.Row(2), "   4 Variable");
  EXPECT_EQ(Slots(h), (std::vector<Slot>{{"ALTER", 12, 3}, {"Geschlec", 5, 1},
                                         {"SCHULE", 13, 2}, {"1TE", 17, 1}}));
}

TEST(Description, OldFormatErrors) {
  struct Case {
    std::string line, message;
  };
  // Three of these lines have no message of their own, yet they are echoed and still reject the
  // description.
  const Case cases[] = {
      {"B              1-2,3", "entweder <SpalteVon - SpalteBis> oder <Spalte, Laenge> "},
      {"B              abc", "Positionsangabe falsch: <abc> \n"},
      {"B", "Positionsangabe falsch: <> \n"},
      {"B              x-3", ""},
      {"B              5-3", ""},
      {"B              5,0", ""},
      {"a              4", "Variable A doppelt "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The "x" answers the notice about the old format; the three Returns then serve the faulty
    // line, the rejection and the advice.
    Harness h("x{Enter}{Enter}{Enter}");
    Read(h, "alt\r\nA              1\r\n" + c.line + "\r\n");
    EXPECT_EQ(h.run.data.AnzVar, 0);
    EXPECT_EQ(Flow(h),
              Shown("Beschreibung: X.ZDB===> Datenbeschreibung auf neues Format umstellen !!! <=== \xAF\n" +
                    c.message + " +++   3=" + c.line + "\nRet / Esc\n"
                    " +++ Datenbeschreibung fehlerhaft\n +++ nicht vorhanden\n"
                    "Benutzen Sie Spaltenpositionen statt Variablennamen !\nRet / Esc\n"));
  }
}

// A file written in the current format but without "* 0" is read in the
// old one; the start-up says why, whether its lines were rejected or not.
// A description read without a fault that names no variable says so too.
TEST(Description, WhyNoVariables) {
  const std::string old_warning =
      "Beschreibung: X.ZDB===> Datenbeschreibung auf neues Format umstellen !!! <=== \xAF\n";
  const std::string why =
      " +++ X.ZDB: Zeile 1 ist nicht \"* 0\", gelesen im alten Format\n"
      " +++ Zeilen wie \"6:GESCHL\" verlangen \"* 0\" als erste Zeile\n";
  const std::string none =
      " +++ nicht vorhanden\nBenutzen Sie Spaltenpositionen statt Variablennamen !\nRet / Esc\n";
  struct Case {
    std::string file, keys, screen;
  };
  const Case cases[] = {
      // The user's first description: the header line is missing.
      {"1-4:LFDNR\r\n6:GESCHL\r\n", "x{Enter}{Enter}{Enter}",
       old_warning + "Positionsangabe falsch: <>\n +++   2=6:GESCHL\nRet / Esc\n" + why +
           " +++ Datenbeschreibung fehlerhaft\n" + none},
      // A single variable line: it is taken as the header.
      {"6:GESCHL\r\n", "x{Enter}", old_warning + "   0 Variable\n" + why + none},
      // Another header, then lines of the current format.
      {"Umfrage 2026\r\n12-14 : Alter\r\n", "x{Enter}{Enter}{Enter}",
       old_warning + "Positionsangabe falsch: <> \n +++   2=12-14 : Alter\nRet / Esc\n" + why +
           " +++ Datenbeschreibung fehlerhaft\n" + none},
      // An old-format file whose only variable line is its header.
      {"GESCHL         6\r\n", "x{Enter}",
       old_warning + "   0 Variable\n +++ nicht vorhanden\n"
           " +++ X.ZDB: keine Variable; Zeile 1 ist Kopfzeile, neues Format: \"* 0\"\n"
           "Benutzen Sie Spaltenpositionen statt Variablennamen !\nRet / Esc\n"},
      // The current format with comments only.
      {"* 0\r\n* nichts\r\n", "{Enter}",
       "Beschreibung: X.ZDB   0 Variable\n +++ nicht vorhanden\n"
       " +++ X.ZDB: keine Variable (je Variable eine Zeile Position:Name)\n"
       "Benutzen Sie Spaltenpositionen statt Variablennamen !\nRet / Esc\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Harness h(c.keys);
    const DescriptionResult res = Read(h, c.file);
    EXPECT_FALSE(res.end);
    EXPECT_EQ(h.run.data.AnzVar, 0);
    EXPECT_EQ(Flow(h), Shown(c.screen));
  }
  // A working old-format file hears nothing more, a good one of the current
  // format neither.
  {
    Harness h("x");
    Read(h, "alt\r\nALTER          12-14\r\n");
    EXPECT_EQ(Flow(h), Shown(old_warning + "   1 Variable\n"));
  }
  {
    Harness h;
    Read(h, Current({"6:GESCHL"}));
    EXPECT_EQ(Flow(h), "Beschreibung: X.ZDB   1 Variable\n");
  }
}

TEST(Description, TraceEchoesEveryLineAndEveryVariable) {
  Harness h;
  h.run.cs.trace = 1;
  Read(h, Current({"* Kopf", "&1-3 G", "5:A", "+ B"}));
  // A plain column line shows twice, first with its line number and then with the number of its
  // variable. For 5:A both are 4, because the group took variables 1 to 3. The group and the "+"
  // line show once.
  EXPECT_EQ(h.Screen(),
            "Beschreibung: X.ZDB lesen   2=* Kopf\n"
            "  3=&1-3 G\n"
            "  4=5:A\n"
            "  4=5:A\n"
            "  5=+ B\n"
            "   5 Variable\n");
}

// With trace on, the twentieth variable offers the trace pause: Esc ends the
// start-up at once, Return goes on tracing, another key goes on untraced.
TEST(Description, TracePauseAtTheTwentiethVariable) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 21; ++i) lines.push_back(std::to_string(i) + ":V" + std::to_string(i));
  struct Case {
    std::string keys;
    bool ends;  // the start-up ends
    int vars;
    std::string end;  // the end of the screen
  };
  const Case cases[] = {
      {"{Esc}", true, 0, " 21=20:V20\nESC= abbrechen, @= protokollieren, sonst weiter \xAE \x1B\n"},
      {"{Enter}", false, 21, " 21=20:V20\n 20=20:V20\n 22=21:V21\n 21=21:V21\n  21 Variable\n"},
      {"x", false, 21, "sonst weiter \xAE x\n 20=20:V20\n  21 Variable\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Harness h(c.keys);
    h.run.cs.trace = 1;
    const DescriptionResult res = Read(h, Current(lines));
    EXPECT_EQ(res.end, c.ends);
    EXPECT_EQ(h.run.data.AnzVar, c.vars);
    std::string screen = h.Screen();
    // Without this guard a shorter screen would make the unsigned difference below wrap, and
    // substr would throw.
    ASSERT_GE(screen.size(), c.end.size());
    EXPECT_EQ(screen.substr(screen.size() - c.end.size()), c.end);
    EXPECT_EQ(h.term.pending(), 0u);
  }
}

TEST(Description, TableFullGivesAnErrorPerLine) {
  std::vector<std::string> lines;
  for (int i = 1; i <= VarMax; ++i) lines.push_back(std::to_string(i) + ":V" + std::to_string(i));
  lines.push_back("1:ZUVIEL");
  Harness h("{Enter}{Enter}{Enter}");
  Read(h, Current(lines));
  EXPECT_EQ(h.run.data.AnzVar, 0);
  // The surplus line comes after the heading and VarMax good lines, hence number VarMax + 2; with
  // 12 variables that is 14. The good lines before it do not save the description.
  std::string want = "mehr als " + std::to_string(VarMax) + " Variable  +++ " +
                     IntStr(VarMax + 2, 3) + "=1:ZUVIEL";
  EXPECT_NE(h.Screen().find(want), std::string::npos) << h.Screen();
}

/// A run with the variables ALTER, ALTERSGRUPPE and Sex.
struct Resolve : ::testing::Test {
  Harness h;
  void SetUp() override {
    Read(h, Current({"1-2:ALTER", "3:ALTERSGRUPPE", "4:Sex"}));
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on slots 1
    // to 3 being filled.
    ASSERT_EQ(h.run.data.AnzVar, 3);
  }
};

TEST_F(Resolve, WordsToSlotsAndColumns) {
  struct Case {
    std::string word;
    int ref, err;
  };
  // A positive ref is a slot and a negative one a column. "0" gives ref 0 without an error, so err
  // has to be checked to recognise a failure. ALTER matches slot 1 exactly although it also begins
  // ALTERSGR, and a unique beginning such as "S" is enough. In "ALTER$3" the name decides, not the
  // number behind the mark.
  const Case cases[] = {
      {"ALTER", 1, 0},   {"alter", 1, 0},  {"ALTERS", 2, 0},     {"  sex  ", 3, 0},
      {"S", 3, 0},       {"ALTER$3", 1, 0}, {"17", -17, 0},      {"0", 0, 0},
      {"17x", 0, 3},     {"$2", 2, 0},     {"$3", 3, 0},         {"$0", 0, 1},
      {"$4", 0, 1},      {"$x", 0, 1},     {"Q", 0, 1},          {"", 0, 1},
      // Names are kept with 8 characters, so a longer word matches none.
      {"ALTERSGR", 2, 0},  {"ALTERSGRUPPE", 0, 1},
      {"  17            x", -17, 0},  // only 12 characters are taken
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    Reference got = ResolveWord(h, c.word);
    EXPECT_EQ(got.ref, c.ref);
    EXPECT_EQ(got.err, c.err);
  }
}

TEST_F(Resolve, AmbiguousPrefixIsShownAndUnresolvable) {
  // Clears what reading the description wrote, so that the screen holds just the message about the
  // two matches.
  h.run.con.screen().ClrScr();
  Reference got = ResolveWord(h, "AL");
  EXPECT_EQ(got.err, 1);
  EXPECT_EQ(got.ref, 0);
  EXPECT_EQ(h.Screen(), "ALTERSGR ? ALTER ?\n");
}

TEST_F(Resolve, NumberMarkComesFromTheSettings) {
  h.run.pat.syn.NumberMark = '#';
  EXPECT_EQ(ResolveWord(h, "#2").ref, 2);
  EXPECT_EQ(ResolveWord(h, "SEX#1").ref, 3);
  // Once the mark is "#", "$2" is no longer a slot number and is looked up without success.
  EXPECT_EQ(ResolveWord(h, "$2").err, 1);
}

TEST(ResolveOrder, ExactMatchAfterACandidate) {
  Harness h;
  Read(h, Current({"1:ALTERSGRUPPE", "2:ALTER"}));
  // ALTER first fits the beginning of slot 1; the exact name in slot 2 then takes its place.
  EXPECT_EQ(ResolveWord(h, "ALTER").ref, 2);
  Harness h2;
  // Slots are searched in order: ALTERSGR and ALTERX both begin with the word and already clash
  // before the exact name in slot 3 is considered.
  Read(h2, Current({"1:ALTERSGRUPPE", "2:ALTERX", "3:ALTER"}));
  Reference got = ResolveWord(h2, "ALTER");
  EXPECT_EQ(got.err, 1);  // the ambiguity came first
}

}  // namespace
}  // namespace zq
