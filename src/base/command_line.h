// The options every program of the system takes before its own parameters,
// and the exit status table they all share.
#pragma once

#include <string>
#include <vector>

namespace zq {

/// The exit status of zelora-q, zelora-q-ext, zelora-q-gross and fallkorb.
enum ExitStatus : int {
  kExitOk = 0,           ///< regular end; help or version shown; the user ended the start
  kExitStartFailed = 1,  ///< the start ended on an error: the run could not begin
  kExitBadCall = 2,      ///< faulty call: wrong parameters, an unknown option
  kExitIoError = 3,      ///< an input/output error during the run
};

/// What a call asks for, with the options taken out.
struct CommandLine {
  /// What the program is to do.
  enum class Ask {
    kRun,      ///< a run with the parameters
    kHelp,     ///< show the usage and end (-h, --help)
    kVersion,  ///< show the banner line and end (--version)
    kFault,    ///< an unknown option or one without its file name
  };
  Ask ask = Ask::kRun;              ///< what the call asks for
  std::string record;               ///< --aufzeichnen: the file the keys go to; empty: none
  std::vector<std::string> params;  ///< the words that are no options, in their order
  std::string fault;                ///< kFault: what is wrong, in German
};

/// Takes the options out of the words of a call (without the program name):
/// -h and --help, --version, --aufzeichnen DATEI (also --aufzeichnen=DATEI),
/// anywhere among the parameters; "--" makes every later word a parameter.
/// Any other word of two or more characters that begins with "-" is an
/// unknown option; "-" alone, "-" and a digit, and words like "/@" are
/// parameters.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace zq
