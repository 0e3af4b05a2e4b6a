// Run-wide state of the program core: start-up parameters, settings, the
// shared error indicator and trace level, and the main loop's own items.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/files.h"

namespace zq {

/// State owned by start-up and main loop.
struct CoreState {
  int8_t trace = 0;            ///< trace level: 0 off, -1 "/@", 1 "/@@"
  int8_t err = 0;              ///< error indicator shared by start-up, description, pattern, statements
  uint8_t start_line = 1;      ///< <abzeile>
  uint16_t line_count = 65000; ///< <anzahl>, 65000 = no limit (0 from the parse: none given)
  int16_t filter_col = 0;      ///< <spalte> of the column filter, 0 = none
  std::string filter_value;    ///< <auswahl>, at most 9 characters
  std::string input_name;      ///< data file name, upper-cased
  std::string base_name;       ///< input name up to and including its first "."
  std::string input_ext;       ///< characters after the first "."
  std::string description_name;///< description file name
  std::string zsy_name;        ///< settings file ZELORA-Q.ZSY with directory
  std::string zsx_name;        ///< call and help file ZELORA-Q.ZSX with directory
  std::string param_line;      ///< parameters joined by blanks (framed later)
  std::string program_path;    ///< the program's own path, for the usage text
  std::string banner;          ///< banner line, first line of every protocol header
  int8_t KodArt = -1;          ///< file code representation: -1 or 1
  std::array<std::string, 3> repr; ///< code representation strings -1, 0, 1 (index +1)
  bool main_loop_ran = false;  ///< true once past "Beginn Auswertung"
  // Main loop
  std::string letters = "AMHVZIXRSKY"; ///< analysis letters in prompt order
  uint8_t editor_action = 255; ///< result of the action prompt
  std::unique_ptr<File> list_file; ///< list file *.ZSH, open read-write for the run
  std::string list_name;       ///< list file name
  int list_count = 0;          ///< number of background lists in the list file
  int list_next = 1;           ///< next free list number
  int64_t list_offset = 0;     ///< offset of the first background list record
  int list_record_size = 0;    ///< size of one background list record
  int pause_unit = 1;          ///< pause unit of the scatter diagram's waits
  std::string call_line;       ///< default call: line 1 of ZELORA-Q.ZSX without "&&..."
  bool description_named = false; ///< a description file was given in the call
};

}  // namespace zq
