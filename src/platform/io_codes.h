// The DOS I/O codes in which failed file operations are reported, and
// their causes in the program's words.
#pragma once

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

/// Whether a failed operation read or wrote; it tells the device errors apart.
enum class IoAccess { kRead, kWrite };

/// The DOS I/O code of a system error number (errno) of a failed
/// operation; the access tells a write from a read for device errors.
int IoCodeOfError(int err, IoAccess access);
/// The cause of a failed operation in the program's words, short enough
/// for a message line, by DOS I/O code; empty for 0.
std::string_view IoCause(int io);

}  // namespace zq
