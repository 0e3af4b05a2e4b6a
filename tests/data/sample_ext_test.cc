// The large sample data set in the extended edition, which it is made for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/startup.h"
#include "data/cases.h"
#include "data/description.h"
#include "support/harness.h"
#include "support/source_file.h"

namespace zq {
namespace {

using test::SourceFile;

TEST(SampleDataExtended, LargeDataSetIsDescribedAndIndexed) {
  test::Harness h("{Enter}{Enter}{Enter}");
  h.fs.Put("GROSS.DAT", SourceFile("examples/GROSS.DAT"));
  h.fs.Put("GROSS.ZDB", SourceFile("examples/GROSS.ZDB"));
  // The description comes first and needs no data file; all ten variables must be taken without an
  // error.
  const DescriptionResult res = ReadDescription(h.run.io, h.run.data, "GROSS.ZDB");
  EXPECT_EQ(res.errors, 0);
  EXPECT_FALSE(res.end);
  EXPECT_EQ(h.run.data.AnzVar, 10);
  int io = 0;
  h.run.data.file = h.fs.Open("GROSS.DAT", OpenMode::kRead, &io);
  ASSERT_TRUE(h.run.data.file);
  // 65000 only caps the scan. A file with more lines than MusMax would give 0 here, so 3000 also
  // shows that the edition holds the whole set.
  EXPECT_EQ(IndexLines(h.run.data, 1, 65000).lines, 3000);
  EXPECT_LE(3000, MusMax);
  // The longest line is counted without its line end: LEBZUF, the last variable, fills columns 16
  // and 17.
  EXPECT_EQ(h.run.data.longest, 17);
  // Every case line has the same length: 17 characters and CR LF.
  for (int i = 0; i < 3000; ++i)
    ASSERT_EQ(h.run.data.index.Offset(i + 1) - h.run.data.index.Offset(i), 19) << "line " << i + 1;
}

TEST(SampleDataExtended, InstallationStartsOnTheLargeDataSet) {
  test::Harness h("{Enter}{Enter}{Enter}");
  for (const char* f : {"share/ZELORA-Q.ZSY", "share/ZELORA-Q.ZSX", "examples/GROSS.DAT",
                        "examples/GROSS.ZDB"}) {
    std::string rel = f;
    // Only the part behind the slash is kept, so "share/ZELORA-Q.ZSY" becomes
    // "C:\WORK\ZELORA-Q.ZSY".
    h.fs.Put("C:\\WORK\\" + rel.substr(rel.find('/') + 1), SourceFile(rel));
  }
  const bool started = StartUp(h.run, {"GROSS.DAT"}) == StartOutcome::kReady;
  // Checked before the outcome, so a failed start stops here with its screen shown and InitRun
  // never runs on it.
  ASSERT_EQ(h.run.pat.AnzVgge, 3000) << h.Screen();
  EXPECT_TRUE(started);
  EXPECT_TRUE(InitRun(h.run)) << h.Screen();
}

TEST(SampleDataExtended, SurveyNeedsTheStandardEdition) {
  // 28 variables are more than the extended edition's table holds.
  test::Harness h("{Esc}{Esc}");
  h.fs.Put("UMFRAGE.ZDB", SourceFile("examples/UMFRAGE.ZDB"));
  ReadDescription(h.run.io, h.run.data, "UMFRAGE.ZDB");
  // The table is left empty, not cut to the first 12 variables.
  EXPECT_EQ(h.run.data.AnzVar, 0);
  EXPECT_NE(h.Screen().find("mehr als 12 Variable"), std::string::npos);
}

}  // namespace
}  // namespace zq
