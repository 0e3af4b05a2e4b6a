// The recording terminal.
#include "platform/key_recorder.h"

namespace zq {

int KeyRecorder::ReadByte() {
  const int b = terminal_.ReadByte();
  if (b < 0) return b;
  const std::string bytes = encoder_.Put(static_cast<uint8_t>(b));
  // After the first failure nothing more is written, but the keys still reach the program.
  if (!bytes.empty() && !failed_ && (!file_.Write(bytes) || !file_.Flush())) failed_ = true;
  return b;
}

}  // namespace zq
