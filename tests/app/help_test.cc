// F1 in a whole run: the installed call and help file's sections at the
// pattern prompt and at the analysis prompt, and the screen the user was on
// afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/fixture.h"
#include "base/limits.h"
#include "base/strings.h"
#include "app/mainloop.h"
#include "help/recorder.h"
#include "support/source_file.h"

namespace zq::test {
namespace {

/// A run of the small installation with the installed call and help file
/// (its call made UMF.DAT); the keys after the opening key.
struct HelpRun {
  /// sections: the help file's sections, else the installed ones.
  explicit HelpRun(const std::string& keys, const std::string& sections = {}) : r("x" + keys) {
    std::string zsx = sections.empty() ? SourceFile("share/ZELORA-Q.ZSX") : "\r\n" + sections;
    zsx.replace(0, zsx.find("\r\n"), "UMF.DAT");
    r.fs.Put(kZsy, SmallZsy());
    r.fs.Put(kZsx, zsx);
    r.fs.Put("UMF.DAT", kData);
    r.fs.Put("UMF.ZDB", "* 0 Test\r\n1:SEX\r\n2-3:AGE\r\n");
    r.run.core.program_path = "ZQ";
    exit = MainProgram(r.run, {"UMF.DAT"});
  }
  /// The first screen shown after screen `from` whose row holds the text
  /// at its start; -1 if none.
  int Find(int row, const std::string& text, int from = 0) const {
    const auto& shown = r.term.shown;
    for (int i = from; i < static_cast<int>(shown.size()); ++i)
      if (RowOf(shown[static_cast<size_t>(i)], row).starts_with(text)) return i;
    return -1;
  }
  /// Screen i.
  const Screen& At(int i) const { return r.term.shown[static_cast<size_t>(i)]; }

  RecordedRun r;
  int exit = -1;
};

TEST(HelpInARun, F1AtThePatternPromptShowsItsSectionAndGivesTheScreenBack) {
  // The overview has one row, the prompt stands on row 6: the section's
  // first page fits below it, its pause waits, the rest scrolls the screen,
  // so the last page waits too before the pattern screen comes back.
  for (const char* f1 : {"{F1}", "S{F1}"}) {  // at the overview and in the editor
    HelpRun h(std::string(f1) + "  ");
    EXPECT_EQ(h.exit, 0) << f1;
    const int prompt = h.Find(6, "RET / ESC, ");
    ASSERT_GE(prompt, 0) << f1;
    const int pause = h.Find(25, "VARUEB.F1", prompt);
    ASSERT_GE(pause, 0) << f1;
    const Screen& p = h.At(pause);
    EXPECT_EQ(RowOf(p, 1), RowOf(h.At(prompt), 1)) << f1;  // the header still stands
    EXPECT_EQ(RowOf(p, 7), "Hilfestellung:    Musterzeile: was ausgewertet wird") << f1;
    EXPECT_EQ(p.At(7, 20).attr, 0x0F) << f1;
    EXPECT_EQ(RowOf(p, 8), "    Felder: Variablenname (oder ein eindeutiger Anfang), $ und Nummer, Spalte.");
    EXPECT_EQ(RowOf(p, 25), "VARUEB.F1" + std::string(61, ' ') + "weiter \xAF") << f1;

    const int end = h.Find(25, "VARUEB.F1", pause + 1);
    ASSERT_GE(end, 0) << f1;
    EXPECT_EQ(RowOf(h.At(end), 24), "    zum Anweisungsbildschirm, F1 zeigt diese Hilfe.") << f1;
    EXPECT_NE(RowOf(h.At(end), 25).find("weiter"), std::string::npos) << f1;
    // The next key is read on the pattern screen as it was before F1.
    ASSERT_LT(end + 1, static_cast<int>(h.r.term.shown.size())) << f1;
    // The screen at F1 is the last one before the help's heading.
    int at_f1 = pause;
    while (at_f1 > prompt && !RowOf(h.At(at_f1), 7).empty()) --at_f1;
    EXPECT_TRUE(SameCells(h.At(end + 1), h.At(at_f1))) << f1;
    EXPECT_EQ(RowOf(h.At(end + 1), 7), "") << f1;
  }
}

TEST(HelpInARun, F1AtTheAnalysisPromptShowsItsSectionAndThePromptBelowIt) {
  // After the collection the prompt stands on row 3; the section fits below
  // it and stays in view, the prompt is asked again below the section.
  HelpRun h("SEX{Enter}{F1}");
  EXPECT_EQ(h.exit, 0);
  const std::string prompt = "Hilfe/Info: (F1) (Esc) (Ret)  Analyseart(MHVZI):";
  const int help = h.Find(4, "Hilfestellung:    Analyseart: ein Buchstabe");
  ASSERT_GE(help, 0);
  const Screen& s = h.At(help);
  EXPECT_EQ(RowOf(s, 3), prompt);
  EXPECT_EQ(RowOf(s, 5), "      A  F\x84lle zum Vergleich der Musterzeile zeigen und z\x84hlen");
  EXPECT_EQ(RowOf(s, 20), "    vorigen oder n\x84" "chsten Wert, die Pfeiltasten zur Nachbarvariablen.");
  EXPECT_EQ(RowOf(s, 21), prompt);
  EXPECT_EQ(s.cursor_row(), 21);
  EXPECT_EQ(RowOf(s, 25), "ZEIFPRZA.001");
}


/// The body of a section of the installed call and help file, its lines
/// joined by blanks (as the text reads).
std::string SectionText(const std::string& topic) {
  const std::string zsx = SourceFile("share/ZELORA-Q.ZSX");
  size_t at = zsx.find("\r\n$>" + topic);
  EXPECT_NE(at, std::string::npos) << topic;
  if (at == std::string::npos) return {};
  at = zsx.find("\r\n", at + 2) + 2;
  std::string body = zsx.substr(at, zsx.find("\r\n$<" + topic, at) - at);
  for (size_t cr; (cr = body.find("\r\n")) != std::string::npos;) body.replace(cr, 2, " ");
  return body;
}

/// The letters the analysis prompt offers after the pattern line, in a run
/// of the small installation.
std::string Offered(const std::string& pattern) {
  HelpRun h(pattern + "{Enter}");
  const std::string mark = "Analyseart(";
  for (const Screen& s : h.r.term.shown) {
    for (int row = 1; row <= 25; ++row) {
      const std::string r = RowOf(s, row);
      const size_t at = r.find(mark);
      if (at != std::string::npos) return r.substr(at + mark.size(), r.find(')', at) - at - mark.size());
    }
  }
  return {};
}

// The help at the analysis prompt says what the program does: which
// letters need a comparison or a second group, where capitals send the
// result.
TEST(HelpAgreesWithTheProgram, AnalysisLetters) {
  const std::string one = Offered("SEX"), two = Offered("SEX/AGE"), cmp = Offered("SEX=1{Enter}{Enter}");
  ASSERT_FALSE(one.empty());
  ASSERT_GT(two.size(), one.size());
  EXPECT_EQ(two.substr(0, one.size()), one);
  const std::string text = SectionText("#ZEIFPRZA.001");
  // The first letter that a second group brings, and the one a comparison brings.
  EXPECT_NE(text.find(std::string("ab ") + two[one.size()] + " braucht sie eine zweite Gruppe"),
            std::string::npos) << text;
  ASSERT_EQ(cmp.size(), one.size() + 1);
  EXPECT_NE(text.find(cmp.substr(0, 1) + " gibt es nur, wenn die Musterzeile einen Vergleich hat"),
            std::string::npos) << text;
  // A capital: the protocol gets the table, the screen only the arrow.
  HelpRun h("SEX{Enter}H");
  bool arrow = false;
  for (const Screen& s : h.r.term.shown) {
    for (int row = 1; row <= 25; ++row) {
      EXPECT_FALSE(RowOf(s, row).starts_with("Su:")) << "the table is on the screen";
      arrow = arrow || RowOf(s, row).ends_with(" ---> *.ZDP");
    }
  }
  EXPECT_TRUE(arrow);
  EXPECT_NE(h.r.fs.Get("UMF.ZDP").find("\r\nSu:"), std::string::npos);
  EXPECT_NE(text.find("Gro\xE1" "buchstabe: das Ergebnis geht statt auf den Bildschirm in die"),
            std::string::npos) << text;
  EXPECT_NE(SectionText(" ANALYSE").find("Gro\xE1" "buchstabe: ins Protokoll statt auf den Bildschirm"),
            std::string::npos);
}

/// The screens of a run on the sample data with the given call and keys.
std::vector<Screen> SampleRun(const std::vector<std::string>& call, const std::string& keys) {
  RecordedRun r("x" + keys);
  r.fs.Put(kZsy, SmallZsy());
  r.fs.Put(kZsx, SourceFile("share/ZELORA-Q.ZSX"));
  r.fs.Put("UMFRAGE.DAT", SourceFile("examples/UMFRAGE.DAT"));
  r.fs.Put("UMFRAGE.ZDB", SourceFile("examples/UMFRAGE.ZDB"));
  r.run.core.program_path = "ZQ";
  EXPECT_EQ(MainProgram(r.run, call), 0);
  return r.term.shown;
}

/// True when a row of a screen begins with the text.
bool Shows(const std::vector<Screen>& shown, const std::string& text) {
  for (const Screen& s : shown)
    for (int row = 1; row <= 25; ++row)
      if (RowOf(s, row).find(text) != std::string::npos) return true;
  return false;
}

// Every pattern example of the help at the pattern prompt is taken on the
// sample data without a fault; a repetition takes as many cases as the
// text says fit.
TEST(HelpAgreesWithTheProgram, PatternExamples) {
  const std::string zsx = SourceFile("share/ZELORA-Q.ZSX");
  const size_t from = zsx.find("$>#VARUEB.F1"), to = zsx.find("$<#VARUEB.F1");
  ASSERT_LT(from, to);
  std::vector<std::string> examples;
  for (size_t at = zsx.find("\r\n  ", from); at < to; at = zsx.find("\r\n  ", at + 2)) {
    const std::string line = zsx.substr(at + 4, zsx.find("\r\n", at + 2) - at - 4);
    if (line.empty() || line[0] == ' ') continue;
    examples.push_back(line.substr(0, line.find(' ')));
  }
  ASSERT_GE(examples.size(), 10u);
  const int fit = MusMax / 6;
  ASSERT_NE(zsx.substr(from, to - from).find("F\x84lle mal 6 h\x94" "chstens " + IntStr(MusMax)),
            std::string::npos);
  for (const std::string& e : examples) {
    SCOPED_TRACE(e);
    const bool repeated = e[0] == '(';
    const std::vector<Screen> shown =
        SampleRun(repeated ? std::vector<std::string>{"UMFRAGE.DAT", "1," + IntStr(fit)}
                           : std::vector<std::string>{"UMFRAGE.DAT"},
                  e + "{Enter}");
    // A comparison lists its cases at once; every other line is collected.
    if (e.find_first_of("=<>#") == std::string::npos) {
      EXPECT_TRUE(Shows(shown, "Vgge gelesen, ")) << "not collected";
    }
    EXPECT_FALSE(Shows(shown, "+++")) << "a fault";
    if (repeated) {
      EXPECT_TRUE(Shows(shown, IntStr(fit) + " Vgge gelesen, " + IntStr(6 * fit) + " verfuegbar"));
      EXPECT_TRUE(Shows(SampleRun({"UMFRAGE.DAT", "1," + IntStr(fit + 1)}, e + "{Enter}"),
                        "Ueberlauf"));
    }
  }
}

// A section that ends at its own pause has had its key: the pattern
// screen comes back at once, without a second "weiter".
TEST(HelpInARun, SectionEndingAtAPauseReturnsAtOnce) {
  std::string section = "$>#VARUEB.F1\r\n";
  for (int i = 1; i <= 20; ++i) section += "Zeile " + std::to_string(i) + "\r\n";
  for (const char* end : {"$*\r\n", "$*\r\n$$ Kommentar\r\n$-\r\n"}) {
    HelpRun h("{F1}ab", section + end + "$<#VARUEB.F1\r\n");
    int pauses = 0;
    for (const Screen& s : h.r.term.shown)
      if (RowOf(s, 25).find("weiter") != std::string::npos) ++pauses;
    EXPECT_EQ(pauses, 1) << end;
    // The key after the pause is the overview's: the line starts with it.
    EXPECT_GE(h.Find(6, "RET / ESC, Variable:     b"), 0) << end;
  }
}

}  // namespace
}  // namespace zq::test
