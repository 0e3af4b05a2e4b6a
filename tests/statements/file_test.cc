// Reading the statement file: the lines as shown, the statements compiled,
// confirm mode, the waits and the count of faulty lines.
#include "statements/file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "pattern/fixture.h"
#include "statements/code.h"
#include "statements/env.h"

namespace zq {
namespace {

using test::Code;
using test::Cond;
using test::Count;

const std::string kMark(1, '\xAF');  // the prompt mark of the screen representation

// A run with the variables X 1, Y 3-4, B 6 and the statement file's lines
// (each ended by CR LF) in memory.
struct Reader {
  test::Harness h;
  StatementEnv env{h.run.penv, h.run.st};
  std::unique_ptr<File> file;
  Reader(const std::vector<std::string>& lines, std::string_view keys = {}) : h(keys) {
    test::SetVariables(h.run, {{"X", 1, 1}, {"Y", 3, 2}, {"B", 6, 1}});
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    h.fs.Put("D.ZDA", bytes);
    int io = 0;
    file = h.fs.Open("D.ZDA", OpenMode::kRead, &io);
  }
  int Read(StatementFileMode mode = StatementFileMode::kAll) {
    return ReadStatementFile(env, *file, mode);
  }
  std::vector<int> Bytes() const {
    return std::vector<int>(h.run.st.code.begin() + 1, h.run.st.code.end());
  }
};

std::vector<int> BytesOf(const Code& c) {
  return std::vector<int>(c.st.code.begin() + 1, c.st.code.end());
}

TEST(ReadStatementFile, ShowsCompilesAndCountsTheLines) {
  Reader r({"Anweisungen zur Umfrage", "\\N X=1\\2", "", "\\\\ ein Kommentar", "\\SUMMIEREN Z:2,10-13",
            "\\A B:10-19=1", "#Ende", "\\N Y=12\\99"});
  EXPECT_EQ(r.Read(), 1);
  EXPECT_EQ(r.h.Screen(),
            "Kopfzeile: Anweisungen zur Umfrage\n"
            "  1=\\N X=1\\2\n"
            "  2=\n"
            "  3=\\\\ ein Kommentar\n"
            "  4=\\SUMMIEREN Z:2,10-13\n"
            " +++ Anw unbekannt\n"
            "\n"
            "  5=\\A B:10-19=1\n"
            "  6=#Ende\n");
  // The line behind "#" is not read.
  Code want = Code().Add(Cond(1, {{1, 1}}, "1", 1, "2")).Add(Count(1, {6, 1}, {{10, 10}}, "1"));
  EXPECT_EQ(r.Bytes(), BytesOf(want));
  EXPECT_EQ(r.h.run.st.TrfLge, -want.st.TrfLge);
  // The statements' references leave no pattern behind.
  EXPECT_EQ(r.h.run.pat.cp.VarAkt, 0);
}

TEST(ReadStatementFile, ConfirmModeCompilesOnJ) {
  Reader r({"Kopf", "\\N X=1\\2", "\\N Y=12\\99", "\\N X=3\\4", "\\SUMMIEREN Z:2,10-13", "\\N X=5\\6"},
           "jNJ{Esc}J");
  // The faulty line, not confirmed, is no error.
  EXPECT_EQ(r.Read(StatementFileMode::kConfirm), 0);
  EXPECT_EQ(r.h.Screen(),
            "Kopfzeile: Kopf\n"
            "  1=\\N X=1\\2" + kMark + "j\n" +
            "  2=\\N Y=12\\99" + kMark + "N\n" +
            "  3=\\N X=3\\4" + kMark + "J\n" +
            "  4=\\SUMMIEREN Z:2,10-13" + kMark + "\n" +
            "  5=\\N X=5\\6" + kMark + "J\n");
  const Code want = Code()
                        .Add(Cond(1, {{1, 1}}, "1", 1, "2"))
                        .Add(Cond(1, {{1, 1}}, "3", 1, "4"))
                        .Add(Cond(1, {{1, 1}}, "5", 1, "6"));
  EXPECT_EQ(r.Bytes(), BytesOf(want));
}

TEST(ReadStatementFile, FaultyConfirmedLineIsFollowedByAnEmptyLine) {
  Reader r({"Kopf", "\\N Y=010\\1", "\\N X=1\\2"}, "JJ");
  EXPECT_EQ(r.Read(StatementFileMode::kConfirm), 1);
  EXPECT_EQ(r.h.Screen(),
            "Kopfzeile: Kopf\n"
            "  1=\\N Y=010\\1" + kMark + "J\n" +
            "\n"
            " +++ Musterfehler 6 +++ Vergleichs-Logik fehlerhaft:\n"
            " +++ Vergleichs-Werte nicht wiederholbar: \xAF" "010\xAE\n"
            "\n"
            "  2=\\N X=1\\2" + kMark + "J\n");
}

// Lines 16, 32, ... are shown after a key; the mark waits where the line
// is then written.
TEST(ReadStatementFile, WaitsBeforeLinesSixteenAndThirtyTwo) {
  std::vector<std::string> lines{"Kopf"};
  for (int n = 1; n <= 32; ++n) lines.push_back("\\\\ Zeile " + std::to_string(n));

  Reader none(lines);
  EXPECT_THROW(none.Read(), InputEnded);
  const int row = none.h.run.con.screen().cursor_row();
  EXPECT_EQ(none.h.Row(row - 1), " 15=\\\\ Zeile 15");
  EXPECT_EQ(none.h.Row(row), kMark);

  Reader one(lines, "x");
  EXPECT_THROW(one.Read(), InputEnded);
  EXPECT_EQ(one.h.Row(one.h.run.con.screen().cursor_row() - 1), " 31=\\\\ Zeile 31");

  Reader two(lines, "xy");
  EXPECT_EQ(two.Read(), 0);
  EXPECT_EQ(two.h.Row(two.h.run.con.screen().cursor_row() - 1), " 32=\\\\ Zeile 32");
  EXPECT_EQ(two.h.Row(two.h.run.con.screen().cursor_row() - 2), " 31=\\\\ Zeile 31");
}

// A confirm key that never comes ends the reading; the lines compiled so
// far stay, the one asked about is not appended.
TEST(ReadStatementFile, TheEndOfTheKeysEndsTheReading) {
  Reader r({"Kopf", "\\N X=1\\2", "\\N X=3\\4"}, "J");
  EXPECT_THROW(r.Read(StatementFileMode::kConfirm), InputEnded);
  EXPECT_EQ(r.Bytes(), BytesOf(Code().Add(Cond(1, {{1, 1}}, "1", 1, "2"))));
}

// The count statement asks for its target even while the file is read; its
// comparison then is missing.
TEST(ReadStatementFile, CountAsksForItsTarget) {
  Reader r({"Kopf", "\\A"}, "B{Enter}");
  EXPECT_EQ(r.Read(), 1);
  EXPECT_EQ(r.h.Row(3), "Ziel-Variable:   B");
  EXPECT_NE(r.h.Screen().find("Operator: \xAF? ? ? \xAE"), std::string::npos);
  EXPECT_NE(r.h.Screen().find(" +++ Zaehl-Anw \xAE"), std::string::npos);
  EXPECT_EQ(r.h.run.st.TrfLge, 0);
}

// A file whose reading fails after its first bytes.
class BrokenFile : public File {
 public:
  explicit BrokenFile(std::string bytes) : bytes_(std::move(bytes)) {}
  long Read(void* buf, size_t n) override {
    if (done_) return -1;
    done_ = true;
    const size_t k = std::min(n, bytes_.size());
    std::memcpy(buf, bytes_.data(), k);
    return static_cast<long>(k);
  }
  bool Write(const void*, size_t) override { return false; }
  bool Seek(int64_t) override { return true; }
  int64_t Size() override { return static_cast<int64_t>(bytes_.size()); }
  bool Flush() override { return true; }
  bool Lock() override { return true; }

 private:
  std::string bytes_;
  bool done_ = false;
};

TEST(ReadStatementFile, AFailedReadIsAnError) {
  Reader r({});
  BrokenFile broken("Kopf\r\n\\N X=1\\2\r\n");
  EXPECT_EQ(ReadStatementFile(r.env, broken, StatementFileMode::kAll), 1);
  EXPECT_EQ(r.h.Screen(),
            "Kopfzeile: Kopf\n"
            "  1=\\N X=1\\2\n"
            " +++ E/A-Fehler beim Lesen der DatenTransformationsDatei\n");
}

}  // namespace
}  // namespace zq
