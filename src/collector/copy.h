// Copying one file into the collected file: whole, as bytes, or filtered,
// line by line through the column selection.
#pragma once

#include <cstdint>
#include <string>

#include "collector/files.h"
#include "collector/ranges.h"

namespace fk {

/// Block size of the byte copy and of the line copy's reads: large, so that a
/// file takes few system calls; no count or message depends on it.
inline constexpr size_t kCopyBlock = 256 * 1024;

/// How a copy ended.
enum class CopyStatus {
  kDone,        ///< copied (a byte copy may still be short)
  kOutputFile,  ///< the file is the output file itself; nothing copied
  kIoError,     ///< a file could not be opened, read or written
};

/// The failure that ends the tool: the system's error code and the file's name.
struct IoFault {
  int code = 0;      ///< error code of the system
  std::string name;  ///< host path of the file
};

/// Result of a byte copy.
struct WholeCopy {
  int64_t bytes = 0;   ///< bytes of the file taken (copied, or the final Ctrl-Z)
  int64_t total = 0;   ///< size of the output file after the copy
  bool short_copy = false;  ///< fewer bytes copied than the input file holds
};

/// Appends the file at `input` to the output file at `output` in blocks of
/// kCopyBlock bytes, until a block reads nothing or a write falls short. A
/// Ctrl-Z as the file's last byte is not copied, and a file whose last line
/// has no line end gets CR LF, so that each file's cases stay apart.
CopyStatus CopyWhole(FileSystem& fs, const std::string& input, const std::string& output,
                     WholeCopy* result, IoFault* fault);

/// Counters of a filtered copy.
struct FilteredCopy {
  int64_t read = 0;   ///< lines read from the file (at least one)
  int64_t taken = 0;  ///< lines written to the output file
};

/// Reads the file at `input` line by line (ends CR LF, LF or CR) and writes
/// each selected line with CR LF to the open output file named output_name;
/// a line of any length is streamed, only its key columns are held.
CopyStatus CopyFiltered(FileSystem& fs, const std::string& input, OutFile& output,
                        const std::string& output_name, const Selection& sel,
                        FilteredCopy* result, IoFault* fault);

}  // namespace fk
