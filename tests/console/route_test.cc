#include "console/route.h"

#include <gtest/gtest.h>

#include "console/keys.h"
#include "console/output.h"
#include "support/harness.h"

namespace zq {
namespace {

using test::Harness;

/// A run with a protocol file that holds an earlier result.
struct Routed : Harness {
  explicit Routed(std::string_view keys = {}) : Harness(keys) {
    run.cs.out.protocol_name = "DATEN.ZDP";
    fs.Put("DATEN.ZDP", "alt\r\n");
    run.cs.key.preset = 'H';
    run.cs.key.preset_code = 'H';
  }
};

TEST(RouteTo, FileThenScreenClosesTheResultAndKeepsTheKeys) {
  Routed r;
  EXPECT_EQ(RouteTo(r.run.io, Target::kFile), RouteEnd::kRouted);
  EXPECT_EQ(r.run.cs.out.current, "DATEN.ZDP");
  OutLn(r.run.io, "Ergebnis");
  EXPECT_EQ(RouteTo(r.run.io, Target::kScreen), RouteEnd::kRouted);
  EXPECT_EQ(r.run.cs.out.current, "CON");
  EXPECT_EQ(r.fs.Get("DATEN.ZDP"), "alt\r\nErgebnis\r\n<$>\r\n");
  // Back on the screen, another screen routing writes nothing.
  EXPECT_EQ(RouteTo(r.run.io, Target::kScreen), RouteEnd::kRouted);
  EXPECT_EQ(r.fs.Get("DATEN.ZDP"), "alt\r\nErgebnis\r\n<$>\r\n");
  EXPECT_EQ(r.run.cs.key.preset, 'H');
  EXPECT_EQ(r.run.cs.key.preset_code, 'H');
}

// A file that will not open is the return value; the key state stays, while
// the key-state form clears the preset key as it always did.
TEST(RouteTo, FailedOpeningIsTheReturnValue) {
  Routed r("x");
  r.fs.FailOpen("DATEN.ZDP", 5);
  EXPECT_EQ(RouteTo(r.run.io, Target::kFile), RouteEnd::kFailed);
  EXPECT_EQ(r.run.cs.out.current, "CON");
  EXPECT_EQ(r.Screen(), " ---> *.ZDP+++ Mehrfachzugriff (#5) \xAF\n");
  EXPECT_EQ(r.run.cs.key.preset, 'H');
  EXPECT_EQ(r.run.cs.key.preset_code, 'H');

  Routed legacy("x");
  legacy.fs.FailOpen("DATEN.ZDP", 5);
  SetOutput(legacy.run.io);
  EXPECT_EQ(legacy.run.cs.key.preset, 0);
  EXPECT_EQ(legacy.run.cs.key.preset_code, 0);
}

}  // namespace
}  // namespace zq
