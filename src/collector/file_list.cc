// Scanning and sorting the files to collect.
#include "collector/file_list.h"

#include <algorithm>

#include "collector/output.h"

namespace fk {
namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string Field(std::string_view text, size_t width) {
  std::string field(text.substr(0, width));
  field.resize(width, ' ');
  return field;
}

/// Key comparison as on a system of upper-case names, then byte by byte.
int CompareKeys(std::string_view a, std::string_view b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    char x = Upper(a[i]), y = Upper(b[i]);
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b);
}

}  // namespace

std::string EntryKey(std::string_view name) {
  size_t dot = name.find('.');
  if (dot == std::string_view::npos) return Field(name, 8) + Field({}, 3);
  return Field(name.substr(0, dot), 8) + Field(name.substr(dot + 1), 3);
}

bool IsProgramFile(std::string_view name) {
  // The extension after the last ".": on short names that is the extension
  // field of the key, and a long name such as "welle1.combined" is no program.
  size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  std::string ext(name.substr(dot + 1));
  for (char& c : ext) c = Upper(c);
  return ext == "EXE" || ext == "COM" || ext == "OBJ";
}

std::string FindDirectory(FileSystem& fs, const std::string& typed, int* several) {
  *several = 0;
  std::string found;
  size_t i = 0;
  if (!typed.empty() && typed[0] == '/') {
    found = "/";
    i = 1;
  }
  while (i < typed.size()) {
    size_t slash = typed.find('/', i);
    if (slash == std::string::npos) slash = typed.size();
    std::string part = typed.substr(i, slash - i);
    i = slash + 1;
    if (part.empty()) continue;
    if (part != "." && part != ".." && !fs.Stat(found + part)) {
      // Not there as typed: an entry whose name differs in letter case only.
      std::vector<std::string> names, same;
      int err = 0;
      if (fs.List(found, &names, &err))
        for (const std::string& n : names)
          if (n.size() == part.size() &&
              std::equal(n.begin(), n.end(), part.begin(), [](char a, char b) { return Upper(a) == Upper(b); }))
            same.push_back(n);
      std::sort(same.begin(), same.end());
      if (!same.empty()) part = same.front();
      *several = std::max(*several, static_cast<int>(same.size()));
    }
    found += part + "/";
  }
  return found;
}

std::string HostDirectory(const InputPath& path) {
  return path.found.empty() ? HostPath(path.directory) : path.found;
}

void ScanDirectory(FileSystem& fs, const InputPath& path, const std::optional<FileInfo>& output,
                   FileList* list) {
  list->entries.clear();
  list->found = 0;
  std::string dir = HostDirectory(path);
  std::vector<std::string> names;
  int err = 0;
  if (!fs.List(dir, &names, &err)) return;  // shown as "not found or empty"
  for (const std::string& name : names) {
    if (name == "." || name == "..") continue;
    if (!MatchPattern(path.pattern, name) || IsProgramFile(name)) continue;
    // Directories, devices and dangling links cannot be copied.
    std::optional<FileInfo> info = fs.Stat(dir + name);
    if (!info || !info->regular) continue;
    // The output file is never collected into itself.
    if (output && info->SameFile(*output)) continue;
    ++list->found;
    if (list->found <= kMaxFiles) list->entries.push_back(FileEntry{EntryKey(name), name});
  }
}

void SortFileList(FileList* list) {
  std::sort(list->entries.begin(), list->entries.end(),
            [](const FileEntry& a, const FileEntry& b) {
              int by_key = CompareKeys(a.key, b.key);
              return by_key != 0 ? by_key < 0 : a.name < b.name;
            });
}

namespace {

/// True when the 8+3 key shows the name whole: at most one ".", with at
/// most 8 bytes before it and 3 after it.
bool KeyShowsName(std::string_view name) {
  const size_t dot = name.find('.');
  if (dot == std::string_view::npos) return name.size() <= 8;
  return dot <= 8 && name.size() - dot - 1 <= 3 && name.find('.', dot + 1) == std::string_view::npos;
}

}  // namespace

std::string DisplayName(const InputPath& path, const FileEntry& entry) {
  // A name the key would cut is shown as it is, so that two of them are
  // never shown alike.
  // A directory found in another letter case is shown as found.
  const std::string dir = path.found.empty() ? path.drive + path.directory : Printable(path.found);
  if (!entry.name.empty() && !KeyShowsName(entry.name)) return dir + Printable(entry.name);
  return dir + Printable(entry.key.substr(0, 8)) + "." +
         Printable(entry.key.substr(8, 3));
}

std::string OpenPath(const InputPath& path, const FileEntry& entry) {
  return HostDirectory(path) + entry.name;
}

}  // namespace fk
