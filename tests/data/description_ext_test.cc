// The extended build holds only 12 variables.
#include <gtest/gtest.h>

#include <string>

#include "data/description.h"
#include "support/harness.h"

namespace zq {
namespace {

using test::Harness;

TEST(DescriptionExtended, ThirteenthVariableRejectsTheDescription) {
  ASSERT_EQ(VarMax, 12);
  std::string f = "* 0\r\n";
  for (int i = 1; i <= 13; ++i) f += std::to_string(i) + ":V" + std::to_string(i) + "\r\n";
  Harness h("{Enter}{Enter}{Enter}");
  h.fs.Put("X.ZDB", f);
  ReadDescription(h.run.io, h.run.data, "X.ZDB");
  EXPECT_EQ(h.run.data.AnzVar, 0);
  EXPECT_EQ(h.Row(1), "Beschreibung: X.ZDBmehr als 12 Variable  +++  14=13:V13");
  EXPECT_EQ(h.Row(2), "Ret / Esc");
  EXPECT_EQ(h.Row(3), " +++ Datenbeschreibung fehlerhaft");
}

// Every group element beyond the table counts an error of its own.
TEST(DescriptionExtended, GroupBeyondTheTable) {
  Harness h("{Enter}{Enter}{Enter}");
  h.fs.Put("X.ZDB", "* 0\r\n1:A\r\n&1-13 G\r\n");
  ReadDescription(h.run.io, h.run.data, "X.ZDB");
  EXPECT_EQ(h.run.data.AnzVar, 0);
  EXPECT_EQ(h.Row(1),
            "Beschreibung: X.ZDBmehr als 12 Variable mehr als 12 Variable  +++   3=&1-13 G");
}

}  // namespace
}  // namespace zq
