// Where a run finds its two settings files: in the current folder, else in
// the installation's settings folder.
#pragma once

#include <string>

namespace zq {

struct Run;

/// The two settings files as found.
struct SettingsFiles {
  std::string zsy;           ///< ZELORA-Q.ZSY as taken, with its folder
  std::string zsx;           ///< ZELORA-Q.ZSX as taken, with its folder
  bool zsy_missing = false;  ///< ZELORA-Q.ZSY is in neither place (or cannot be read)
  bool zsx_missing = false;  ///< ZELORA-Q.ZSX is in neither place (or cannot be read)
  std::string fault;         ///< the line about the first one there that cannot be read; empty: none
};

/// Looks for the settings files: those of the current folder come first, so
/// that users keep their own beside their data, else those of the
/// installation. Each place is looked at once; a file that is there but
/// cannot be read (no file, no right to read it) ends the lookup of the
/// installation's files and is taken as missing.
SettingsFiles LocateSettings(Run& r);
/// Reports a settings file that cannot be read, or those missing, on one
/// line; false when it did, and the start-up ends.
bool SettingsPresent(Run& r, const SettingsFiles& s);

}  // namespace zq
