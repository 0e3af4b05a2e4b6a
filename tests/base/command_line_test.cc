// The options taken out of a call before its parameters are parsed.
#include "base/command_line.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

using Ask = CommandLine::Ask;

TEST(CommandLine, OptionsAndParameters) {
  struct Case {
    std::vector<std::string> args;
    Ask ask;
    std::vector<std::string> params;
    std::string record;
    std::string fault;
  };
  const Case cases[] = {
      {{}, Ask::kRun, {}, "", ""},
      {{"UMF.DAT", "5,10", "/@", "12=2", "X.ZDB"}, Ask::kRun,
       {"UMF.DAT", "5,10", "/@", "12=2", "X.ZDB"}, "", ""},
      {{"--help"}, Ask::kHelp, {}, "", ""},
      {{"UMF.DAT", "-h"}, Ask::kHelp, {"UMF.DAT"}, "", ""},
      {{"--version", "UMF.DAT"}, Ask::kVersion, {"UMF.DAT"}, "", ""},
      {{"--version", "--help"}, Ask::kHelp, {}, "", ""},
      // Anywhere among the parameters, in both spellings; not counted.
      {{"--aufzeichnen", "k.txt", "UMF.DAT", "1", "2", "3", "4", "5"}, Ask::kRun,
       {"UMF.DAT", "1", "2", "3", "4", "5"}, "k.txt", ""},
      {{"UMF.DAT", "--aufzeichnen=tasten"}, Ask::kRun, {"UMF.DAT"}, "tasten", ""},
      // "--" ends the options; "-" alone is a parameter.
      {{"--", "-X.DAT", "--help"}, Ask::kRun, {"-X.DAT", "--help"}, "", ""},
      {{"-"}, Ask::kRun, {"-"}, "", ""},
      {{"UMF.DAT", "-5,10"}, Ask::kRun, {"UMF.DAT", "-5,10"}, "", ""},
      // Faults: told before help, the first one.
      {{"--hilfe", "--help"}, Ask::kFault, {}, "", "unbekannte Option --hilfe"},
      {{"-x", "--y"}, Ask::kFault, {}, "", "unbekannte Option -x"},
      {{"UMF.DAT", "--aufzeichnen"}, Ask::kFault, {"UMF.DAT"}, "",
       "Option --aufzeichnen braucht einen Dateinamen"},
      {{"--aufzeichnen=", "UMF.DAT"}, Ask::kFault, {"UMF.DAT"}, "",
       "Option --aufzeichnen braucht einen Dateinamen"},
  };
  for (const Case& c : cases) {
    std::string where;
    for (const std::string& a : c.args) where += a + " ";
    SCOPED_TRACE(where);
    const CommandLine got = ParseCommandLine(c.args);
    EXPECT_EQ(got.ask, c.ask);
    EXPECT_EQ(got.params, c.params);
    EXPECT_EQ(got.record, c.record);
    EXPECT_EQ(got.fault, c.fault);
  }
}

}  // namespace
}  // namespace zq
