// Saves background lists in a loop into an existing list file on disk, and
// now and then goes back a few lists, until it is killed; writes "R" to
// its output once the file is open. Usage: list_writer FILE
#include <unistd.h>

#include <string>

#include "data/list_writer.h"
#include "data/lists.h"
#include "data/state.h"
#include "platform/disk_files.h"

int main(int argc, char** argv) {
  using namespace zq;
  if (argc != 2) return 2;
  DataState d;
  d.EliMax = test::kWriterCases;
  d.index = CaseIndex::FromSigned(std::vector<int32_t>(static_cast<size_t>(d.EliMax) + 1, 1));
  DiskFileSystem disk;
  int io = 0;
  std::unique_ptr<File> f = disk.Open(argv[1], OpenMode::kReadWrite, &io);
  if (!f || !f->Lock()) return 3;
  ListState s;
  ListOpenResult open = OpenLists(s, std::move(f), argv[1], d);
  if (open.io_error || open.damage != kListWhole) return 4;
  // Ready: the killer's clock starts now.
  if (write(STDOUT_FILENO, "R", 1) != 1) return 6;
  for (long serial = 0;; ++serial) {
    if (s.count >= 12) GoBackLists(s, "3");
    std::string name = std::to_string(getpid() % 100000) + "." + std::to_string(serial);
    std::string m = test::WriterStates(name);
    std::vector<int32_t> index = d.index.Signed();
    for (int i = 0; i < d.EliMax; ++i)
      index[static_cast<size_t>(i)] = m[static_cast<size_t>(i)] == '+'   ? 1 + i
                                      : m[static_cast<size_t>(i)] == '-' ? -1 - i
                                                                         : 0;
    d.index = CaseIndex::FromSigned(std::move(index));
    ListSaved r = SaveList(s, d, name, "Liste " + name);
    if (r.fault != ListFault::kOk) return 5;
  }
}
