// The call of a run: its words, what they ask for, and the description
// file a word names.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/call_filter.h"

namespace zq {

/// The most parameters a call may have (the data file's name included).
inline constexpr size_t kMaxCallParameters = 5;

/// What the words of a call ask for.
struct Call {
  std::string input_name;   ///< the first word: the data file, as typed
  CallFilter filter;        ///< start line, line count (65000: no limit) and column filter
  int trace = 0;            ///< -1 after "/@", 1 after "/@@", 0 without
  std::string description;  ///< the word naming the description file, as typed; empty: none
};

/// A refused call: the word that is wrong.
struct CallError {
  std::string word;  ///< the word as given
};

/// Tells whether anything by that name is there (a word that is no number
/// nor switch names the description file only then).
using NameExists = std::function<bool(const std::string&)>;

/// The words of a call text, split at blanks.
std::vector<std::string> CallWords(std::string_view text);
/// Parses the words of a call: the first names the data file, each further
/// one is a start line, start line and count, column filter, trace switch
/// or description file; a later word overrides an earlier one.
std::variant<Call, CallError> ParseCall(const std::vector<std::string>& words, const NameExists& exists);

/// The description file a call word names, in the forms a run uses.
struct DescriptionName {
  std::string shown;  ///< upper-cased, ".ZDB" added when the name has no type
  std::string typed;  ///< as typed, ".ZDB" added alike
  bool valid = false; ///< the name proper has 1 to 8 characters before its "."
};

/// The description file the word names.
DescriptionName DescriptionNameOf(const std::string& word);

/// Index of the first character of the file name proper, behind any
/// directory or drive part.
size_t NameStart(const std::string& name);
/// Position of the name's first "." within its file name part, or npos.
size_t DotPos(const std::string& name);

}  // namespace zq
