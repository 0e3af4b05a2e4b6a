// An open disk file. One opened for reading is read through a read-only
// mapping of it, copied out under a guard against the file shrinking.
#pragma once

#include <memory>

#include "platform/files.h"

namespace zq {

/// The open disk file on the descriptor fd, which it owns and closes; one
/// opened read_only is read through a mapping of it (read/pread when none
/// can be made).
std::unique_ptr<File> DiskFileOn(int fd, bool read_only);

}  // namespace zq
