// Start-up of a run: settings files, command line, description, data index,
// list file and protocol; the run initialisation after it.
#include "core/startup.h"

#include "console/keys.h"
#include "core/run.h"

namespace zq {

void TracePause(Run& r) {
  if (r.core.trace == 0) return;
  r.con.Write("ESC= abbrechen, @= protokollieren, sonst weiter \xAE ");
  GetKey(r);
  uint8_t k = r.cs.key.last;
  Screen& s = r.con.screen();
  if (k == 13) {
    s.GotoXY(1, s.WhereY());
    s.ClrEol();
    return;
  }
  r.con.Write(std::string(1, static_cast<char>(k)));
  r.con.WriteLn();
  if (k == 27) {
    r.core.err = 1;
    r.pat.AnzVgge = 0;
  } else if (k == '@') {
    r.core.trace = 1;
  } else {
    r.core.trace = 0;
  }
}

}  // namespace zq
