// What the console routines work on: the screen and keyboard, the files the
// output channel opens, and the console's own state.
#pragma once

#include "console/state.h"
#include "platform/console.h"
#include "platform/files.h"

namespace zq {

/// The console of a run, handed to every routine that reads keys or writes
/// to the screen or the output channel.
struct Io {
  Console& con;      ///< screen and keyboard
  FileSystem& fs;    ///< files
  ConsoleState& cs;  ///< keys, history, output channel
};

}  // namespace zq
