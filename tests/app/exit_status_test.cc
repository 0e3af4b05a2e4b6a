// The exit status: the table of outcomes, and whole runs that end regularly,
// are ended by the user at the start, end their start on an error, or are
// refused as a faulty call.
#include "app/exit_status.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/fixture.h"
#include "base/command_line.h"

namespace zq::test {
namespace {

// Checks the exit status on two levels. The first test fills RunOutcome records by hand and passes
// them to ExitStatusOf, which pins down how the flags rank against each other. The second plays
// whole runs through Go from call words, scripted keys and prepared files, so the run itself must
// arrive at the right outcome.
TEST(ExitStatus, OutcomeTable) {
  struct Case {
    RunOutcome o;
    int status;
  };
  auto ready = [](bool io_error, int faults) {
    RunOutcome o;
    o.ready = true;
    o.io_error = io_error;
    o.io_faults = faults;
    return o;
  };
  RunOutcome refused, by_user, failed, read_fault_at_start;
  refused.call_refused = true;
  by_user.user_ended = true;
  // An I/O error counts as kExitIoError only once the run is ready; before that it is a failed
  // start, like the record "failed", which has no flag set at all.
  read_fault_at_start.io_error = true;  // the description could not be read
  const Case cases[] = {
      {ready(false, 0), kExitOk},
      {ready(true, 0), kExitIoError},
      {ready(false, 2), kExitIoError},
      {refused, kExitBadCall},
      {by_user, kExitOk},
      {failed, kExitStartFailed},
      {read_fault_at_start, kExitStartFailed},
  };
  for (const Case& c : cases) EXPECT_EQ(ExitStatusOf(c.o), c.status);
}

TEST(ExitStatus, WholeRunsEndWithTheStatusOfTheirOutcome) {
  struct Case {
    const char* what;
    std::vector<std::string> params;
    const char* keys;
    std::function<void(Harness&)> setup;
    int status;
  };
  // The returned setup runs after this helper has ended, so it captures the pointer by value; the
  // texts passed in are literals and stay valid.
  auto statements = [](const char* text) {
    return [text](Harness& h) { h.fs.Put("UMF.ZDA", text); };
  };
  // A missing data file fails the start, while a missing description named in the call is a faulty
  // call. Esc and keys that run out both count as an end by the user.
  const Case cases[] = {
      {"a session ended at the action prompt", {"UMF.DAT"}, "xAGE{Enter}h{Esc}ENDE{Enter}", {},
       kExitOk},
      {"Esc at Beginn Auswertung", {"UMF.DAT"}, "{Esc}", {}, kExitOk},
      {"the keys end at Beginn Auswertung", {"UMF.DAT"}, "", {}, kExitOk},
      {"Esc at the trace pause", {"UMF.DAT", "/@"}, "{Esc}", {}, kExitOk},
      {"Esc at the statement offer", {"UMF.DAT"}, "{Esc}", statements("SEX = 1 \\ 2\r\n"), kExitOk},
      {"the keys end at the statement offer", {"UMF.DAT"}, "", statements("SEX = 1 \\ 2\r\n"),
       kExitOk},
      {"faulty statements, not gone on", {"UMF.DAT"}, "JN", statements("Kopf\r\n\\UNSINN 1\r\n"),
       kExitStartFailed},
      {"a data file that is missing", {"NIX.DAT"}, "x", {}, kExitStartFailed},
      {"no valid case", {"UMF.DAT"}, "x", [](Harness& h) { h.fs.Put("UMF.DAT", ""); },
       kExitStartFailed},
      {"a settings file missing", {"UMF.DAT"}, "x", [](Harness& h) { h.fs.Remove(kZsx, nullptr); },
       kExitStartFailed},
      {"six parameters", {"UMF.DAT", "1", "2", "3", "4", "5"}, "x", {}, kExitBadCall},
      {"a faulty parameter", {"UMF.DAT", "=A"}, "x", {}, kExitBadCall},
      {"a named description that is missing", {"UMF.DAT", "NIX.ZDB"}, "x", {}, kExitBadCall},
      {"a description named like the data", {"UMF.ZDB"}, "x", {}, kExitBadCall},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h(c.keys);
    Install(h);
    // The setup must follow Install, since it empties or removes files that Install has put there.
    // Cases without one hold an empty function, which must not be called.
    if (c.setup) c.setup(h);
    EXPECT_EQ(Go(h, c.params), c.status) << h.Screen();
    // The closing row is expected for every status, refused calls included.
    EXPECT_TRUE(HasRow(h, "--- Ende Zelora-Q ---")) << h.Screen();
  }
}

}  // namespace
}  // namespace zq::test
