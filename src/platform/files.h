// Files of the program, named the DOS way: case-insensitive lookup, "\" or "/"
// as separators, a drive prefix ignored, PRN as the printer file. The disk
// implementation (platform/disk_files.h) serves the program, an in-memory
// one (tests/support/memory_files.h) the tests. Failures are reported in
// DOS I/O codes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/io_codes.h"

namespace zq {

/// What a name stands for on the medium.
enum class FileKind : uint8_t {
  kNone,         ///< nothing of that name
  kRegular,      ///< a file
  kDirectory,    ///< a folder
  kPipe,         ///< a named pipe (FIFO)
  kCharDevice,   ///< a character device (a terminal, /dev/zero, ...)
  kBlockDevice,  ///< a block device (a disk)
  kSocket,       ///< a socket
  kOther,        ///< anything else
};

/// What a name that is not a file stands for, with its article, for
/// " ... ist keine Datei, sondern " + text; empty for none and for a file.
std::string_view FileKindText(FileKind kind);

/// The words for a name that is no file: "keine Datei, sondern " + the
/// kind's text.
std::string NotAFileText(FileKind kind);

/// How a name is found on the medium.
struct FoundName {
  std::string name;  ///< the name to open: as given when it exists so, else the entry taken
  int matches = 0;   ///< entries equal to the name ignoring case; 1 when it exists as given
  bool exact = false;  ///< the name exists as given
};

/// How a file is opened.
enum class OpenMode {
  kRead,       ///< existing file, read only
  kReadWrite,  ///< existing file, read and write, positioned at 0
  kRewrite,    ///< created or emptied, write (and read)
  kAppend,     ///< created if missing, writes go to the end
};

/// An open file: a byte stream with a position.
class File {
 public:
  /// Closes the file, which releases its lock.
  virtual ~File() = default;
  /// Reads up to n bytes at the position; returns the count (0 at the end), -1 on error.
  virtual long Read(void* buf, size_t n) = 0;
  /// Writes n bytes at the position (at the end in append mode); false on error.
  virtual bool Write(const void* buf, size_t n) = 0;
  /// Moves the position to pos (0-based); false on error.
  virtual bool Seek(int64_t pos) = 0;
  /// Current size in bytes.
  virtual int64_t Size() = 0;
  /// Hands written bytes to the system; false on error.
  virtual bool Flush() = 0;
  /// Takes an exclusive advisory lock; false when another run holds one.
  virtual bool Lock() = 0;
  /// Puts written bytes on the medium before returning (for files whose
  /// parts must survive a crash in order); false on error. Without a medium
  /// of its own a file only flushes.
  virtual bool Sync() { return Flush(); }
  /// Reads up to n bytes at offset pos (0-based) in one request where the
  /// system allows it; the count read (less only at the end), -1 on error.
  /// The position is unspecified afterwards.
  virtual long ReadAt(void* buf, size_t n, int64_t pos) { return Seek(pos) ? Read(buf, n) : -1; }
  /// Puts what was written on its way and closes the file, which releases
  /// its lock; false when the file could not be closed cleanly (then written
  /// bytes may be lost). Later calls do nothing and succeed.
  virtual bool Close() { return Flush(); }
  /// Writes a string.
  bool Write(std::string_view s) { return Write(s.data(), s.size()); }
  /// The DOS I/O code of the last failed operation, 0 when none failed.
  int error() const { return error_; }

 protected:
  int error_ = 0;  ///< DOS I/O code of the last failed operation
};

/// The file system as the program names it.
class FileSystem {
 public:
  /// File systems are used and destroyed through this interface.
  virtual ~FileSystem() = default;
  /// Opens a file; on failure returns null and stores the DOS I/O code in *io.
  virtual std::unique_ptr<File> Open(std::string_view name, OpenMode mode, int* io) = 0;
  /// True when the name is an existing regular file.
  virtual bool Exists(std::string_view name) = 0;
  /// What the name stands for, found as Open finds it, without opening it
  /// (so never waiting for a pipe or a device).
  virtual FileKind Kind(std::string_view name) {
    return Exists(name) ? FileKind::kRegular : FileKind::kNone;
  }
  /// Finds the name as Open does: a name that exists as given wins; else
  /// the entry whose name matches ignoring case (the first in byte order of
  /// several). A file system without letter case finds the name as given.
  virtual FoundName Find(std::string_view name) {
    const bool there = Kind(name) != FileKind::kNone;
    return FoundName{std::string(name), there ? 1 : 0, there};
  }
  /// The entries whose names equal the name ignoring case, the one as
  /// given included (Find looks no further once the name exists as given).
  virtual int CaseMatches(std::string_view name) { return Find(name).matches; }
  /// The current directory with a trailing separator.
  virtual std::string CurrentDir() = 0;
  /// Gives the file from the name to, replacing a file of that name in one
  /// step; false with the DOS I/O code in *io on failure. A file system
  /// that cannot rename refuses (access denied).
  virtual bool Rename(std::string_view from, std::string_view to, int* io);
  /// Deletes the file; false with the DOS I/O code in *io on failure. A
  /// file system that cannot delete refuses (access denied).
  virtual bool Remove(std::string_view name, int* io);
};

/// Why a file to be read cannot be read, in the words that follow its name
/// in a message: NotAFileText, or "nicht lesbar: " + cause + " (#n)"; empty
/// when it can be read, and when it is not there (*missing then set).
/// Looks before it opens, so nothing waits for a pipe or a device.
std::string ReadFault(FileSystem& fs, std::string_view name, bool* missing = nullptr);

}  // namespace zq
