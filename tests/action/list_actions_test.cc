// The background-list actions in whole runs: save in one run and load in
// the next, the record bytes, the overview, combining, going back and the
// refusals.
#include "action/list_actions.h"

#include <gtest/gtest.h>

#include "action/action_run.h"
#include "support/memory_files.h"

namespace zq::test {
namespace {

/// Selects the five cases with SEX 1 (cases 1, 3, 5, 7, 10).
const std::string kMen = "KEINE{Enter}WAEHLEN SEX=1{Enter}";
/// Their map row and the map row of the others.
const std::string kMenMap = "   1: *-*-* -*--*  --";
const std::string kWomenMap = "   1: -*-*- *-**-  **";

/// The case map row of the last case map shown, "" if none.
std::string LastMap(const ActionRun& a) {
  std::string map;
  for (const Screen& s : a.r.term.shown)
    if (RowOf(s, 25).find(" Eingabezeilen: ") != std::string::npos) map = RowOf(s, 24);
  return map;
}

/// The keys that show the case map where a key then finds it.
const std::string kShowMap = "KARTE{Enter}x";

/// True when some screen shown has the row.
bool Showed(const ActionRun& a, int row, const std::string& text) {
  for (const Screen& s : a.r.term.shown)
    if (RowOf(s, row) == text) return true;
  return false;
}

/// True when some screen shown holds the text in some row.
bool ShowedText(const ActionRun& a, const std::string& text) {
  for (const Screen& s : a.r.term.shown)
    for (int row = 1; row <= 25; ++row)
      if (RowOf(s, row).find(text) != std::string::npos) return true;
  return false;
}

TEST(ListActions, SavedInOneRunLoadedInTheNext) {
  ActionRun first("{Esc}" + kMen + "SICHERN maenner{Enter}nur die Maenner{Enter}ENDE{Enter}");
  EXPECT_EQ(first.exit, 0);
  EXPECT_TRUE(ShowedText(first, "Listenbeschreibung \xAE"));
  const ListState& l = first.r.run.core.lists;
  ASSERT_EQ(l.record_size, 12 + 128);
  const std::string file = first.r.fs.Get("UMF.ZSH");
  ASSERT_GE(file.size(), static_cast<size_t>(l.offset + l.record_size));
  // The record byte for byte, and the count in header bytes 31-36.
  const std::string want = "[     maenner] [   5] nur die Maenner" + std::string(90, '-') + "+" +
                           "+-+-+-+--+--";
  EXPECT_EQ(file.substr(static_cast<size_t>(l.offset), static_cast<size_t>(l.record_size)), want);
  EXPECT_EQ(file.substr(30, 6), "     1");
  EXPECT_NE(first.Protocol().find("\\SICHERN maenner\r\n"), std::string::npos);

  MemoryFileSystem files = first.r.fs;
  ActionRun second("{Esc}LADEN maenner{Enter}" + kShowMap, &files);
  EXPECT_EQ(LastMap(second), kMenMap);
  EXPECT_EQ(second.Last(1), "UMF.DAT   12 Vgge: ausgewaehlte 5. \\TFM: keine. FMW: ( ) aus                { 9}");
}

// Lists of a data file with another number of lines: the message, longer
// than a row, goes on in the next row at a blank and waits for a key.
TEST(ListActions, ListsOfAnotherLineCountSaySoInFull) {
  ActionRun first("{Esc}" + kMen + "SICHERN maenner{Enter}nur die Maenner{Enter}ENDE{Enter}");
  MemoryFileSystem files = first.r.fs;
  files.Put("UMF.DAT", kTwelve + "111\r\n");
  ActionRun second("{Esc}LADEN maenner{Enter}", &files);
  EXPECT_EQ(second.exit, 0);
  const int at = second.Find(25, "\xAF");
  ASSERT_GE(at, 0);
  EXPECT_EQ(second.Row(at, 23), " +++ Listen fuer andere Zeilenzahl angelegt (EliMax ungleich *.ZLI) - nicht");
  EXPECT_EQ(second.Row(at, 24), "nutzbar");
}

// On a medium that may not be written the lists are loaded, and saving is
// refused with the cause before a description is asked for; the action
// lines are not logged to the protocol, which the start said unwritable.
TEST(ListActions, AReadOnlyListFileLoadsButDoesNotSave) {
  ActionRun first("{Esc}" + kMen + "SICHERN maenner{Enter}nur die Maenner{Enter}ENDE{Enter}");
  MemoryFileSystem files = first.r.fs;
  const std::string lists = files.Get("UMF.ZSH");
  files.WriteProtect(true);
  ActionRun second("{Esc}LADEN maenner{Enter}KARTE{Enter}SICHERN neu{Enter}x", &files);
  EXPECT_EQ(LastMap(second), kMenMap);
  EXPECT_FALSE(ShowedText(second, "Schreibfehler"));
  EXPECT_TRUE(ShowedText(second, " +++ Liste nicht gesichert, nur lesbar: UMF.ZSH: schreibgeschuetzt (#19)"));
  EXPECT_FALSE(ShowedText(second, "Listenbeschreibung"));
  EXPECT_EQ(second.r.run.core.lists.count, 1);
  EXPECT_EQ(files.Get("UMF.ZSH"), lists);
  EXPECT_EQ(second.exit, 3);  // neither the list asked for nor the protocol was written
}

TEST(ListActions, OverviewExistingNamesAndMissingLists) {
  ActionRun a("{Esc}" + kMen + "SICHERN 7{Enter}sieben{Enter}SICHERN 07{Enter}x"
              "LADEN frauen{Enter}xLISTEN{Enter}xLISTEN LOESCHEN{Enter}xyz");
  // 7 and 07 name the same list: it is not overwritten.
  EXPECT_TRUE(ShowedText(a, "Liste            7 existiert - ueberschreiben als Liste \xAE"));
  EXPECT_TRUE(ShowedText(a, "######## funktioniert noch nicht ######"));
  // A list not found is reported until a key.
  EXPECT_TRUE(ShowedText(a, "Liste       frauen++ existiert nicht ++"));
  const ListState& l = a.r.run.core.lists;
  EXPECT_EQ(l.count, 1);
  const std::string head = "  1 Hintergrundslisten: (" + std::to_string(l.offset) + ",140)";
  EXPECT_TRUE(Showed(a, 3, head));
  EXPECT_TRUE(Showed(a, 5, "  1. [           7] [   5] sieben" + std::string(64 - 28, '-')));
}

TEST(ListActions, CombiningWithTheSelection) {
  struct Case {
    const char* before;  // the selection the list meets
    const char* action;
    const std::string& map;
  };
  const std::string all = "   1: ***** *****  **";
  const std::string none = "   1: ----- -----  --";
  const Case cases[] = {
      {"ALLE", "UND", kMenMap},     {"KEINE", "ODER", kMenMap},   {"ALLE", "NICHT", kWomenMap},
      {"KEINE", "ANDERE", kMenMap}, {"ALLE", "ANDERE", none},     {"KEINE", "UND", none},
      {"ALLE", "ODER", all},        {"KEINE", "LADEN", kMenMap},
  };
  for (const Case& c : cases) {
    ActionRun a("{Esc}" + kMen + "SICHERN m{Enter}{Enter}" + c.before + "{Enter}" + c.action +
                " m{Enter}" + kShowMap);
    EXPECT_EQ(LastMap(a), c.map) << c.before << " " << c.action;
    EXPECT_NE(a.Protocol().find(std::string("\\") + c.action + " m\r\n"), std::string::npos);
  }
}

TEST(ListActions, GoingBackFreesTheNumbers) {
  ActionRun a("{Esc}" + kMen + "SICHERN a{Enter}{Enter}SICHERN b{Enter}{Enter}ZURUECK{Enter}"
              "SICHERN c{Enter}{Enter}ZURUECK -5{Enter}xZURUECK zwei{Enter}x");
  EXPECT_TRUE(ShowedText(a, "zurueck zu Liste 1"));
  // c took the number b had: record 2 now holds it.
  const ListState& l = a.r.run.core.lists;
  const std::string file = a.r.fs.Get("UMF.ZSH");
  EXPECT_EQ(file.substr(static_cast<size_t>(l.offset + l.record_size), 14), "[           c]");
  // A negative number and a word do nothing.
  EXPECT_TRUE(ShowedText(a, " +++ negative Anzahl - keine Aenderung"));
  EXPECT_EQ(a.r.run.core.lists.count, 2);
}

TEST(ListActions, WithoutArgumentTheOverviewAndThePrompt) {
  ActionRun a("{Esc}" + kMen + "SICHERN m{Enter}{Enter}ALLE{Enter}LADEN{Enter}xm{Enter}" +
              kShowMap);
  EXPECT_TRUE(Showed(a, 5, "  1. [           m] [   5] " + std::string(64 - 22, '-')));
  EXPECT_EQ(LastMap(a), kMenMap);
  EXPECT_NE(a.Protocol().find("\\LADEN m\r\n"), std::string::npos);
}

}  // namespace
}  // namespace zq::test
