// Compiled pattern, pattern store, selection state and pattern screen state.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/limits.h"

namespace zq {

/// Faults of a pattern line: the pattern error codes of the messages.
enum PatternFault : int8_t {
  kPatOk = 0,                 ///< no fault
  kPatMissing = 1,            ///< a comparison part is missing
  kPatOperator = 2,           ///< the operator does not follow the item list
  kPatValues = 3,             ///< no comparison values
  kPatLengths = 4,            ///< pattern and values differ in length
  kPatNotRepeatable = 6,      ///< values do not repeat over the fields
  kPatMixed = 11,             ///< element-wise values with variables among the items
  kPatNoNumber = 100,         ///< a number does not convert
  kPatUnknown = 101,          ///< unknown variable
  kPatColumnsUnclear = 102,   ///< column positions unclear
  kPatNamesUnclear = 103,     ///< variable names or numbers unclear
  kPatTooManyVariables = -128,///< more than VarMax variables
  kPatTooManyColumns = -127,  ///< more than VarMux column positions
};

/// The missing-value code: patterns holding it in a whole field are removed
/// after a collection while it is on.
struct MissingCode {
  char code = ' ';   ///< the code character
  bool on = false;   ///< in effect
};

/// The seven pattern syntax characters, read from the settings file.
struct SyntaxChars {
  char DriVarSeparator = ':';  ///< ends the third-variable group
  char GroupSeparator = '/';   ///< ends the first group
  char ListSeparator = ',';    ///< between items; between count and step of a prefix
  char RangeMark = '-';        ///< between the two ends of a range
  char RepeatOpen = '(';       ///< opens a repetition prefix
  char RepeatClose = ')';      ///< closes a repetition prefix
  char NumberMark = '$';       ///< before a variable number
};

/// The compiled pattern (one instance).
struct CompiledPattern {
  uint8_t VarAkt = 0;                          ///< number of items, 0 = no pattern
  std::array<int16_t, VarMux + 1> Items{};     ///< items 1..VarAkt
  uint8_t DriVarCount = 0, FirstCount = 0, SecondCount = 0;  ///< items of the three groups
  uint8_t DriVarWidth = 0, FirstStart = 0, FirstWidth = 0;   ///< third-variable width, first group
  uint8_t SecondStart = 0, SecondWidth = 0, TotalWidth = 0;  ///< second group, pattern string length
  std::array<int8_t, 3> RepeatCount{};         ///< repetitions of the third, first, second group
  std::array<int8_t, 3> RepeatStep{};          ///< column step of each repetition, 0 = field length
  int8_t TrfVgl = 0;                           ///< comparison kind, 0 = none
  std::string EliStr;                          ///< comparison values
  std::array<uint8_t, 3> target{};             ///< target item selectors (stepping)
};

/// One pattern store entry.
struct StoreEntry {
  std::string s;       ///< pattern string, at most MusMux characters
  int16_t count = 0;   ///< count (negated case number in identification mode)
};

/// State of the pattern subsystem.
struct PatternState {
  SyntaxChars syn;           ///< pattern syntax characters of the settings file
  CompiledPattern cp;        ///< the compiled pattern
  std::string line;          ///< pattern line being compiled
  std::string rest;          ///< text after the item list, left by the compiler
  char terminator = 0;       ///< character that ended the item list
  std::string bad_token;     ///< offending token of the last error
  PatternFault error = kPatOk; ///< last pattern error
  std::vector<StoreEntry> store = std::vector<StoreEntry>(MusMax + 2);  ///< entries 0..MusMax(+1)
  int16_t AnzVgge = -1;      ///< entries collected; after merging the sum of the counts
  int16_t MusZae = 0;        ///< distinct patterns in entries 1..MusZae
  int16_t MusTop = MusMax;   ///< entries above it hold the copy for third-variable stepping
  int16_t MusVon = 1, MusBis = 0;  ///< range of entries the analyses read
  int8_t EliSta = 0;         ///< 0 all cases, < 0 selected cases, 1 selection being counted
  int8_t EliSit = 0;         ///< comparison kind of a selection, 0 = collecting
  int8_t EliMod = 0;         ///< +1 matching selected, -1 matching set aside, 0 others set aside
  int16_t EliMem = 0;        ///< 1 once a selection was made, 0 after a reset
  int8_t DriVar = 1;         ///< +1 one third-variable value at a time, -1 all together
  int16_t scroll = 0;        ///< variable overview scroll position
  int8_t sort_order = 0;     ///< variable overview sort order
  uint8_t page_lines = 0;    ///< page pause line counter
  MissingCode missing;       ///< missing-value code
};

}  // namespace zq
