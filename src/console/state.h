// State of keys, prompts, line editor, history and the output channel.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/limits.h"
#include "platform/files.h"

namespace zq {

/// Key state written by GetKey.
struct KeyState {
  uint8_t last = 0;          ///< last key: the character, or the scan code of an extended key
  int16_t last_code = 0;     ///< the character's code, or minus the scan code
  uint8_t preset = 0;        ///< preset key (also drives the output routing)
  int16_t preset_code = 0;   ///< preset key code
};

/// Input history shared by the pattern prompt and the action prompt.
struct HistoryState {
  std::array<std::string, HisMax + 1> entry;  ///< entries 1..HisMax: kind character + text
  uint8_t newest = 0;        ///< number of the newest entry
  uint8_t cursor = 0;        ///< history cursor
  uint8_t kind = 0;          ///< current kind: 0 pattern lines, 255 statement lines
  std::string kept;          ///< kept pattern text (last accepted line), cut to KeptLen
  std::string typed;         ///< the same line whole, as the protocol shows it
  std::string work;          ///< shared work line loaded by HistoryStep
};

/// The output channel and its routing.
struct OutputState {
  std::string current = "CON";   ///< name the channel is bound to
  std::string protocol_name;     ///< base name + "ZDP"
  std::string protocol_file;     ///< the name the protocol is opened under (protocol_name when empty)
  bool protocol_unwritable = false; ///< the protocol could not be opened at the start: the run writes nothing to it
  int8_t mode = 2;               ///< 2 protocol, 1 printer ready, 0 printer new, <0 rewrite protocol
  std::unique_ptr<File> file;    ///< open file while bound to a file or the printer
  std::array<char, 23> disp{};   ///< display characters by representation position (1-22)
  bool file_chars = false;       ///< true while the file display characters are loaded
  bool write_failed = false;     ///< a write to the channel's file failed since it was opened
  std::string pending;           ///< bytes for the file not written yet (written at the latest on closing)
  int write_error = 0;           ///< DOS I/O code of that failure, 0 when unknown
  std::vector<std::string> cut;  ///< files (upper case) whose last output was cut by a failed write
  // Set up by the start-up:
  std::string banner;            ///< banner line, first line of every protocol header
  std::string data_name;         ///< data file name shown in the protocol header
  std::string settings_name;     ///< settings file holding the printer control block
  int8_t KodArt = -1;            ///< file code representation: -1 or 1
  std::array<std::string, 3> repr; ///< code representation strings -1, 0, 1 (index +1)
};

/// All console-subsystem state.
struct ConsoleState {
  KeyState key;                  ///< key state written by GetKey
  HistoryState hist;             ///< input history of both prompts
  OutputState out;               ///< output channel and its routing
  bool paging = false;           ///< paging flag: on while the main loop runs
  int io_faults = 0;             ///< input/output errors reported while the run went on
  std::string help_hint = "Hilfe/Info: (F1) ";  ///< help hint before the prompts
  std::string key_hint;          ///< "(Esc) (Ret) (<" + two display characters 16 + ") "
  /// Shows a help topic through the help viewer; unset: F1 shows nothing.
  std::function<void(std::string_view topic)> help;
  int8_t trace = 0;              ///< trace level: 0 off, -1 "/@" (extended keys echoed), 1 "/@@"
  int input_row = 0;             ///< row of the action line, recorded by the action prompt
  std::string search;            ///< shared search text for ListMatchingLines
  /// Local time source for the protocol stamp; tests replace it.
  std::function<std::tm()> clock;
};

}  // namespace zq
