// The real file system: DOS names on POSIX files.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace zq {

/// The directory of the running program's own binary, with a trailing "/";
/// empty when the system does not tell.
std::string ProgramDir();

/// The real file system (POSIX).
class DiskFileSystem : public FileSystem {
 public:
  /// Opens the disk file MapName gives; PRN always appends, CON is refused.
  /// Anything but a regular file (PRN aside, which may be a device or a
  /// pipe) is refused with kIoNotAFile before it is opened for use, and
  /// nothing waits for a pipe's other end.
  std::unique_ptr<File> Open(std::string_view name, OpenMode mode, int* io) override;
  /// True for an existing regular disk file (never for CON or PRN).
  bool Exists(std::string_view name) override;
  /// The kind of the disk entry, links followed (CON and PRN: none).
  FileKind Kind(std::string_view name) override;
  /// Finds the disk entry: as given when it exists so, else the folder's
  /// entries matching ignoring case, of which the first in byte order.
  FoundName Find(std::string_view name) override;
  int CaseMatches(std::string_view name) override;
  /// The process's working directory with a trailing "/" ("./" when unknown).
  std::string CurrentDir() override;
  /// Renames the disk file (the system's rename: an existing target is
  /// replaced at once); CON and PRN are refused.
  bool Rename(std::string_view from, std::string_view to, int* io) override;
  /// Deletes the disk file; CON and PRN are refused.
  bool Remove(std::string_view name, int* io) override;
  /// The POSIX path that a DOS name stands for: separators mapped, drive
  /// dropped, each component that does not exist as given matched
  /// case-insensitively to an existing entry (the first in byte order of
  /// several; kept as given when none matches). PRN maps to $ZELORA_PRN or ZELORA-Q.PRN.
  static std::string MapName(std::string_view name);
};

}  // namespace zq
