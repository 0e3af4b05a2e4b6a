// An in-memory file system for the tests, with fault injection: files set
// to fail, entries that are no file, a write-protected medium, the nth
// operation of a kind made to fail, and the counts of operations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace zq {

/// The operations of a file system that can be made to fail in tests.
enum class FileOp : uint8_t {
  kOpen,    ///< opening a file
  kRead,    ///< one read request
  kWrite,   ///< one write request
  kRename,  ///< renaming a file
  kClose,   ///< closing a file
};

/// An in-memory file system for tests; names compare case-insensitively,
/// with "\" and "/" alike and a drive prefix ignored.
class MemoryFileSystem : public FileSystem {
 public:
  /// Opens a stored file (creating it for writing modes); a file set to fail
  /// gives its code, PRN always appends, CON is refused.
  std::unique_ptr<File> Open(std::string_view name, OpenMode mode, int* io) override;
  /// True for a stored file (never for CON or PRN).
  bool Exists(std::string_view name) override;
  /// A stored file, or the kind a name was given by SetKind.
  FileKind Kind(std::string_view name) override;
  /// Always C:\WORK\ (names under it are the same as the bare names).
  std::string CurrentDir() override { return "C:\\WORK\\"; }
  /// Moves a stored file to the new name, replacing a file stored there;
  /// a missing file gives "file not found", a name set to fail its code.
  bool Rename(std::string_view from, std::string_view to, int* io) override;
  /// Deletes a stored file; a missing one gives "file not found", a name
  /// set to fail its code.
  bool Remove(std::string_view name, int* io) override;
  /// Creates or replaces a file with the given bytes.
  void Put(std::string_view name, std::string bytes);
  /// The bytes of a file (empty if missing).
  std::string Get(std::string_view name) const;
  /// Makes a file fail to open with the given I/O code (0 clears).
  void FailOpen(std::string_view name, int io);
  /// Puts an entry that is no file under the name (a pipe, a device, a
  /// folder): it is not a stored file, and opening it is refused with
  /// kIoNotAFile. kRegular or kNone removes it.
  void SetKind(std::string_view name, FileKind kind);
  /// Makes the medium one that may not be written (or writable again):
  /// opening for writing, renaming and deleting fail with
  /// kIoWriteProtected; reading goes on, and PRN stays a printer.
  void WriteProtect(bool on) { write_protected_ = on; }
  /// Makes the nth operation of the kind from now on (1 = the next one)
  /// fail with the system error err (ENOSPC, EIO, EACCES, ...); n = 0 clears.
  /// A failed write stores its first keep bytes (what still fits on a full
  /// medium), by default nothing. A copy of the file system shares the
  /// counts and the failure set, as its files do.
  void FailNth(FileOp op, long n, int err, size_t keep = 0);
  /// Operations of the kind done (or failed) so far, over all files.
  long Count(FileOp op) const;
  /// The name of the file the set failure hit, empty while it has not.
  std::string FailedName() const;

  struct Entry;   ///< shared state of one stored file
  struct Faults;  ///< operation counts and the one operation to fail

 private:
  /// The name in the one form files are stored under: upper case, "/" as
  /// separator, drive and current directory dropped.
  static std::string Key(std::string_view name);
  std::map<std::string, std::shared_ptr<Entry>> files_;  ///< stored files by key
  std::map<std::string, int> fail_;  ///< I/O code of each file set to fail, by key
  std::map<std::string, FileKind> kinds_;  ///< entries that are no file, by key
  bool write_protected_ = false;     ///< the medium may not be written
  std::shared_ptr<Faults> faults_;   ///< counts and injected failure, shared with open files
  /// The counts, made at the first use.
  Faults& Tally();
};

}  // namespace zq
