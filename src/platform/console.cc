// Keyboard and display of the console on one terminal backend.
#include "platform/console.h"

namespace zq {

int Console::ReadKeyByte() {
  if (ended_) return kEscByte;
  terminal_.Show(screen_);
  int b = terminal_.ReadByte();
  if (b < 0) {
    ended_ = true;
    throw InputEnded{};
  }
  return b & 0xFF;
}

bool Console::KeyPressed() {
  if (ended_) return false;
  terminal_.Show(screen_);
  return terminal_.KeyWaiting();
}

void Console::Delay(int ms) {
  terminal_.Show(screen_);
  terminal_.Delay(ms);
}

}  // namespace zq
