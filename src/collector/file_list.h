// The list of files to collect: the matching regular files of the input
// directory, each with its 8+3 key for sorting and display.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collector/files.h"
#include "collector/input_path.h"

namespace fk {

/// Most files one collection may hold.
inline constexpr int kMaxFiles = 128;

/// One file to collect.
struct FileEntry {
  std::string key;   ///< 8-character name field + 3-character extension field, blank-padded
  std::string name;  ///< the file's real name in its directory
};

/// The files found by ScanDirectory.
struct FileList {
  std::vector<FileEntry> entries;  ///< at most kMaxFiles entries
  int found = 0;                   ///< matching files found, also those beyond kMaxFiles
};

/// The 11-character key of a name: split at its first "." into name and
/// extension, cut or blank-padded to 8 and 3 characters.
std::string EntryKey(std::string_view name);

/// True for program files (extension EXE, COM or OBJ in any letter case), which are never collected.
bool IsProgramFile(std::string_view name);

/// The host path of the input directory as found: each part that exists as
/// typed is taken so, else the entry matching it ignoring case (the first
/// in byte order); *several is the most entries that matched one part.
std::string FindDirectory(FileSystem& fs, const std::string& typed, int* several);

/// The host path of the input directory: as found, else as typed.
std::string HostDirectory(const InputPath& path);

/// Lists the regular files matching the pattern in the input directory,
/// without program files and without the output file (when it exists).
void ScanDirectory(FileSystem& fs, const InputPath& path, const std::optional<FileInfo>& output,
                   FileList* list);

/// Sorts the entries ascending by key, letter case aside; equal keys by real name.
void SortFileList(FileList* list);

/// The name shown for an entry: drive + directory + name field + "." +
/// extension field; a name those fields cannot hold whole (a long name, a
/// second ".") as it is.
std::string DisplayName(const InputPath& path, const FileEntry& entry);

/// The host path under which an entry is opened.
std::string OpenPath(const InputPath& path, const FileEntry& entry);

}  // namespace fk
