// The files Fallkorb touches, behind a small interface: directory listing,
// file identity, reading the parts and writing the collected file. The POSIX
// implementation serves the program; tests may put their own in its place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fk {

/// The error code of a name that is no regular file (a pipe, a device, a
/// folder), beside the system's error numbers.
inline constexpr int kNotAFile = -1;

/// What a file that is not a regular one is, with its article ("eine Pipe
/// (FIFO)", "ein Verzeichnis", ...), by the type bits of its mode.
std::string KindText(uint32_t type);

/// Kind, identity and size of a file.
struct FileInfo {
  bool regular = false;  ///< a regular file, one that can be copied
  uint64_t device = 0;   ///< device holding the file
  uint64_t inode = 0;    ///< inode on that device
  int64_t size = 0;      ///< size in bytes
  uint32_t type = 0;     ///< the file type bits of its mode (S_IFMT): what it is

  /// True when both describe the same file, whatever its names.
  bool SameFile(const FileInfo& other) const {
    return device == other.device && inode == other.inode;
  }
};

/// A file opened for reading.
class InFile {
 public:
  /// Closes the file.
  virtual ~InFile() = default;
  /// Reads up to n bytes; returns the count, 0 at the end, -1 on error with the code in *err.
  virtual long Read(char* buf, size_t n, int* err) = 0;
  /// Kind, identity and size of the open file.
  virtual FileInfo Info() = 0;
};

/// The output file, opened for reading and writing; writes go to its end.
class OutFile {
 public:
  /// Closes the file if Close has not.
  virtual ~OutFile() = default;
  /// Writes n bytes at the end; returns the count written, short on error with the code in *err.
  virtual size_t Write(const char* buf, size_t n, int* err) = 0;
  /// Kind, identity and current size of the open file.
  virtual FileInfo Info() = 0;
  /// Closes the file; false with the code in *err when the system reports an error.
  virtual bool Close(int* err) = 0;
};

/// Whether opening the output file keeps what it holds or empties it.
enum class OutputStart { kKeep, kEmpty };

/// The file system as Fallkorb uses it; paths are host paths.
class FileSystem {
 public:
  /// Implementations are used and destroyed through this interface.
  virtual ~FileSystem() = default;
  /// Lists the entry names of a directory ("" = the current one); false with the code in *err.
  virtual bool List(const std::string& dir, std::vector<std::string>* names, int* err) = 0;
  /// Kind, identity and size of a path, following links; empty when it does not exist.
  virtual std::optional<FileInfo> Stat(const std::string& path) = 0;
  /// Opens a file for reading; null with the code in *err on failure. Only
  /// a regular file is opened (anything else gives kNotAFile), and nothing
  /// waits for a pipe's other end.
  virtual std::unique_ptr<InFile> OpenRead(const std::string& path, int* err) = 0;
  /// Opens the output file for reading and writing, creating it, emptied by `start`.
  virtual std::unique_ptr<OutFile> OpenOutput(const std::string& path, OutputStart start,
                                              int* err) = 0;
};

/// The real file system through the POSIX calls.
class PosixFileSystem : public FileSystem {
 public:
  /// Lists every entry of the directory, "." and ".." included.
  bool List(const std::string& dir, std::vector<std::string>* names, int* err) override;
  /// Asks the system for the path's kind, identity and size.
  std::optional<FileInfo> Stat(const std::string& path) override;
  /// Opens the file read-only.
  std::unique_ptr<InFile> OpenRead(const std::string& path, int* err) override;
  /// Opens or creates the file (mode 0666 less the umask) with every write going to its end.
  std::unique_ptr<OutFile> OpenOutput(const std::string& path, OutputStart start,
                                      int* err) override;
};

}  // namespace fk
