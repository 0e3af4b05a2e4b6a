// The real terminal backend.
#include "console/real_terminal.h"

namespace zq {

// The descriptors are only stored here; the tty flags and the 80 x 25 window size stay at their
// defaults.
RealTerminal::RealTerminal(int in_fd, int out_fd) : in_fd_(in_fd), out_fd_(out_fd) {}
RealTerminal::~RealTerminal() { Restore(); }
int RealTerminal::ReadByte() { return -1; }
bool RealTerminal::KeyWaiting() { return false; }
void RealTerminal::Show(const Screen&) {}
void RealTerminal::Delay(int) {}
void RealTerminal::Restore() {}

}  // namespace zq
