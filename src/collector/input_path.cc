// Input path, host paths and file name patterns.
#include "collector/input_path.h"

namespace fk {
namespace {

// Turns a path typed the DOS way into drive, directory and pattern, and decides which names fit
// that pattern. Splitting keeps the separators as typed; they become "/" only when a host path is
// asked for.
bool IsSeparator(char c) { return c == '\\' || c == '/'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool HasDrive(std::string_view s) { return s.size() >= 2 && s[1] == ':'; }

/// Glob match of "*" and "?" with backtracking to the last star.
bool Glob(std::string_view pattern, std::string_view name) {
  size_t p = 0, n = 0;
  size_t star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      // The star first stands for nothing; its place and the name position are kept for a retry.
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      // On a mismatch the last star takes one more character. With "*.TXT" and "a.b.txt", the
      // first "." fails at "b", and the star grows to "a.b".
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

InputPath SplitInputPath(std::string_view typed) {
  std::string arg(typed);
  InputPath path;
  // A bare drive stands for the current directory, as it always did.
  if (arg.size() == 2 && HasDrive(arg)) {
    path.drive = arg;
    path.pattern = "*.*";
    return path;
  }
  if (arg.find_first_of("*?") == std::string::npos) {
    if (arg.empty() || !IsSeparator(arg.back())) {
      // Keep to the separator the user writes with.
      bool dos = arg.find('\\') != std::string::npos && arg.find('/') == std::string::npos;
      // "C:\DATA" gets a backslash; a name with no separator, or with both kinds, gets "/".
      arg += dos ? '\\' : '/';
    }
    arg += "*.*";
  }
  if (HasDrive(arg)) {
    path.drive = arg.substr(0, 2);
    arg = arg.size() == 2 ? std::string("*.*") : arg.substr(2);
  }
  size_t last = arg.find_last_of("\\/");
  if (last != std::string::npos) {
    // "C:\DATA\*.TXT" ends as "C:", "\DATA\" and "*.TXT".
    path.directory = arg.substr(0, last + 1);
    arg = arg.substr(last + 1);
    if (arg.empty()) arg = "*.*";
  }
  path.pattern = arg;
  return path;
}

std::string HostPath(std::string_view name) {
  if (HasDrive(name)) name.remove_prefix(2);
  std::string host(name);
  for (char& c : host)
    if (c == '\\') c = '/';
  return host;
}

bool MatchPattern(std::string_view pattern, std::string_view name) {
  if (Glob(pattern, name)) return true;
  // "*.*" is tried again as "*", so names without a dot match too.
  if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
      name.find('.') == std::string_view::npos)
    return Glob(pattern.substr(0, pattern.size() - 2), name);
  return false;
}

}  // namespace fk
