// Run-wide state of the start-up and the main loop: the call, the names of
// the run's files, the settings and the list file.
#pragma once

#include <memory>
#include <string>

#include "action/result.h"
#include "action/table.h"
#include "app/exit_status.h"
#include "data/call_filter.h"
#include "data/lists.h"
#include "platform/files.h"

namespace zq {

/// State owned by start-up and main loop.
struct CoreState {
  CallFilter call;             ///< start line, line count and column filter of the call
  std::string input_name;      ///< data file name, upper-cased
  std::string base_name;       ///< input name up to and including its first "."
  std::string input_ext;       ///< characters after the first "."
  std::string description_name;///< description file name
  // The names the files are opened under: the one typed when it exists so,
  // else the entry found ignoring case; the run's other files derive from
  // the data file's name as taken.
  std::string input_file;      ///< the data file as taken
  std::string base_file;       ///< its name up to and including its first "."
  std::string description_file;///< the description as taken
  bool name_twins = false;     ///< the data file's name is there in other letter cases too
  std::string zsy_name;        ///< settings file ZELORA-Q.ZSY with directory
  std::string zsx_name;        ///< call and help file ZELORA-Q.ZSX with directory
  /// Settings folder of the installation, looked in when the current folder
  /// has no settings file; empty: none.
  std::string install_dir;
  std::string param_line;      ///< parameters joined by blanks (framed later)
  std::string program_path;    ///< the program's own path, for the usage text
  ActionTable actions;         ///< the action table of the settings file
  bool representations_read = false; ///< the start-up took the representation block of the settings file
  bool main_loop_ran = false;  ///< true once past "Beginn Auswertung"
  // Main loop
  std::string letters = "AMHVZIXRSKY"; ///< analysis letters in prompt order
  uint8_t editor_action = kActionNone; ///< result of the action prompt (ActionResult)
  ListState lists;             ///< list file *.ZSH and its background lists
  std::string call_line;       ///< default call: line 1 of ZELORA-Q.ZSX without "&&..."
  bool description_named = false; ///< a description file was given in the call
  RunOutcome outcome;          ///< how the run ended, for the exit status
};

}  // namespace zq
