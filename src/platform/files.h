// Files of the program, named the DOS way: case-insensitive lookup, "\" or "/"
// as separators, a drive prefix ignored, PRN as the printer file. A disk
// implementation serves the program, an in-memory one the tests.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace zq {

/// DOS I/O result codes reported for failed operations.
enum IoResult : int {
  kIoOk = 0,             ///< no error
  kIoNotAFile = 1,       ///< the name is a folder, a pipe, a device or a socket, not a file
  kIoFileNotFound = 2,   ///< the file does not exist
  kIoPathNotFound = 3,   ///< a directory of the path does not exist
  kIoTooManyFiles = 4,   ///< no file handle left
  kIoAccessDenied = 5,   ///< not allowed (also the console as a file, or a file in use)
  kIoWriteProtected = 19,  ///< the folder, file or medium may not be written
  kIoWriteFault = 29,    ///< the device failed to write
  kIoReadFault = 30,     ///< the device failed to read
  kIoDiskFull = 39,      ///< no space left on the medium
};

/// The DOS I/O code of a system error number (errno) of a failed
/// operation; writing tells a write from a read for device errors.
int IoCodeOfError(int err, bool writing);
/// The cause of a failed operation in the program's words, short enough
/// for a message line, by DOS I/O code; empty for 0.
std::string_view IoCause(int io);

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
  int matches = 0;   ///< entries equal to the name ignoring case, the one as given included
  bool exact = false;  ///< the name exists as given
};

/// The operations of a file system that can be made to fail in tests.
enum class FileOp : uint8_t {
  kOpen,    ///< opening a file
  kRead,    ///< one read request
  kWrite,   ///< one write request
  kRename,  ///< renaming a file
  kClose,   ///< closing a file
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

/// Reads text lines from a file: a line ends at CR LF, CR or LF; a Ctrl-Z
/// ends the text.
class LineReader {
 public:
  /// Reads from an open file, from its current position.
  explicit LineReader(File& file) : file_(file) {}
  /// The next line without its end; false at the end of the text.
  bool ReadLine(std::string* line);
  /// True when no further line can be read.
  bool Eof();
  /// True when a read of the file failed (the text then ends there).
  bool failed() const { return failed_; }

 private:
  /// The next byte without taking it (refilling the buffer); -1 at the end.
  int Peek();
  /// Takes the next byte; -1 at the end.
  int Get();
  File& file_;              ///< the file read from
  char buf_[4096];          ///< bytes read ahead of the lines
  long len_ = 0, pos_ = 0;  ///< bytes in buf_, and the next one to take
  bool eof_ = false;        ///< the file has no more bytes
  bool failed_ = false;     ///< a read failed
};

}  // namespace zq
