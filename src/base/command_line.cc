// The options shared by the programs.
#include "base/command_line.h"

#include <string_view>

namespace zq {

namespace {

/// The option that names the key recording file.
constexpr std::string_view kRecord = "--aufzeichnen";

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine c;
  bool help = false, version = false, options_end = false;
  auto faulty = [&c](std::string text) {
    if (c.ask == CommandLine::Ask::kFault) return;  // the first fault is told
    c.ask = CommandLine::Ask::kFault;
    c.fault = std::move(text);
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& w = args[i];
    // No option begins with a digit: "-5" is a parameter, which the start
    // refuses with its own usage text.
    if (options_end || w.size() < 2 || w[0] != '-' || (w[1] >= '0' && w[1] <= '9')) {
      c.params.push_back(w);
    } else if (w == "--") {
      options_end = true;
    } else if (w == "-h" || w == "--help") {
      help = true;
    } else if (w == "--version") {
      version = true;
    } else if (w == kRecord || w.starts_with(std::string(kRecord) + "=")) {
      std::string file;
      if (w == kRecord) {
        if (i + 1 < args.size()) file = args[++i];
      } else {
        file = w.substr(kRecord.size() + 1);
      }
      if (file.empty()) faulty("Option " + std::string(kRecord) + " braucht einen Dateinamen");
      else c.record = file;
    } else {
      faulty("unbekannte Option " + w);
    }
  }
  if (c.ask == CommandLine::Ask::kFault) return c;
  if (help) c.ask = CommandLine::Ask::kHelp;
  else if (version) c.ask = CommandLine::Ask::kVersion;
  return c;
}

}  // namespace zq
