// The outcome StartUp returns: ready only when the run has cases and its
// protocol is open or said to be unwritable; every other end of the start
// stops it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/fixture.h"
#include "app/startup.h"

namespace zq::test {
namespace {

// Each case gets a fresh harness with the standard installation, which its prepare step may then
// disturb, for example by removing the settings file or making an open fail. UnitInit and StartUp
// are called directly instead of through the whole program, so the outcome itself can be compared.
// A write-protected protocol still counts as ready, while the same file refused with access denied
// stops the start.
TEST(StartOutcome, ReadyOnlyWithCasesAndAProtocol) {
  struct Case {
    std::string what;
    std::vector<std::string> params;
    std::function<void(Harness&)> prepare;
    StartOutcome outcome;
  };
  const auto none = [](Harness&) {};
  const Case cases[] = {
      {"ready", {"UMF.DAT"}, none, StartOutcome::kReady},
      {"filtered", {"UMF.DAT", "1=1"}, none, StartOutcome::kReady},
      {"protocol write-protected", {"UMF.DAT"},
       [](Harness& h) { h.fs.FailOpen("UMF.ZDP", kIoWriteProtected); }, StartOutcome::kReady},
      {"protocol in use", {"UMF.DAT"}, [](Harness& h) { h.fs.FailOpen("UMF.ZDP", kIoAccessDenied); },
       StartOutcome::kStopped},
      {"no case passes the filter", {"UMF.DAT", "1=9"}, none, StartOutcome::kStopped},
      {"start line behind the data", {"UMF.DAT", "9"}, none, StartOutcome::kStopped},
      {"refused call", {"UMF.DAT", "5="}, none, StartOutcome::kStopped},
      {"missing data file", {"NEU.DAT"}, none, StartOutcome::kStopped},
      {"missing settings file", {"UMF.DAT"}, [](Harness& h) { h.fs.Remove(kZsy, nullptr); },
       StartOutcome::kStopped},
      {"list file in use", {"UMF.DAT"}, [](Harness& h) { h.fs.FailOpen("UMF.ZSH", kIoAccessDenied); },
       StartOutcome::kStopped},
  };
  for (const Case& c : cases) {
    Harness h;
    Install(h);
    c.prepare(h);
    UnitInit(h.run);
    const StartOutcome got = StartUp(h.run, c.params);
    EXPECT_EQ(got, c.outcome) << c.what << "\n" << h.Screen();
    EXPECT_EQ(got == StartOutcome::kReady, h.run.pat.AnzVgge > 0) << c.what;
  }
}

}  // namespace
}  // namespace zq::test
