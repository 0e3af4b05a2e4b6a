// Variable table, line index and current case of the data file.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/limits.h"
#include "data/case_index.h"
#include "platform/files.h"

namespace zq {

/// One slot of the variable table.
struct Variable {
  std::string name;      ///< up to 8 characters, case kept
  int16_t start = 0;     ///< first column (1-based), base position included
  uint8_t len = 0;       ///< number of columns
  uint8_t number = 0;    ///< variable number (moves with the variable on re-sort)
};

/// State of the data subsystem.
struct DataState {
  std::array<Variable, VarMax + 1> var;  ///< slots 1..VarMax
  int16_t AnzVar = 0;                    ///< described variables
  std::unique_ptr<File> file;            ///< the data file, open for the run
  CaseIndex index;                       ///< line index, entries 0..EliMax
  /// For each indexed line: the position (1-based) of the byte after its
  /// text, where its line end stands; negative when no line end follows.
  std::vector<int32_t> line_end;
  int EliMax = MusMax;                   ///< lines indexed
  int longest = 0;                       ///< longest line without its end
  int record_len = 0;                    ///< bytes read per case: longest + 2
  int64_t file_size = 0;                 ///< size of the data file in bytes
  /// Position (1-based) after the last byte of text: a Ctrl-Z that closes
  /// an unterminated last line, or the end of the file.
  int64_t text_end = INT64_MAX;
  int current = -1;                      ///< case number fetched last (0-based)
  std::string line = std::string(CaseLen, ' ');  ///< current case line, 254 characters
  /// Columns of the line that may hold other than blanks (what ReadCase
  /// wrote last); anyone else who writes into the line sets it to CaseLen.
  int line_used = CaseLen;
  std::vector<char> record;              ///< read buffer of one case record
  std::unique_ptr<char[]> ahead;         ///< bytes of the data file read ahead for the cases
  int64_t ahead_size = 0;                ///< room in ahead
  int64_t ahead_from = 0;                ///< offset (0-based) of ahead[0]
  int64_t ahead_len = 0;                 ///< bytes of ahead that hold the file
  bool io_error = false;                 ///< a seek or read of the data file failed
  std::string name;                      ///< the data file's name, for messages
  /// Switched-on statements, applied to every case read; true when they
  /// ran (and may have written anywhere in the line). Unset: none.
  std::function<bool(std::string& line)> transform;
  /// True while the statements would run on a case read; unset: never.
  std::function<bool()> transform_on;
};

}  // namespace zq
