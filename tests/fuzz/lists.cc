// The list file *.ZSH damaged in every way: taken over by the check at
// open, then the list routines the input picks. Whatever the damage, once
// the check has mended the file a second open finds it whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "data/listfile.h"
#include "data/lists.h"
#include "data/state.h"
#include "support/memory_files.h"

namespace {

/// Eight cases in the states the byte's bits give ("+" or "-"); the fourth is absent.
void SetStates(zq::DataState& d, uint8_t bits) {
  constexpr int kCases = 8;
  d.EliMax = kCases;
  std::vector<int32_t> index(kCases + 1, 0);
  for (int i = 0; i < kCases; ++i) {
    int32_t pos = 1 + 5 * i;
    index[static_cast<size_t>(i)] = i == 3 ? 0 : (bits >> i) & 1 ? pos : -pos;
  }
  index[kCases] = 1 + 5 * kCases;
  d.index = zq::CaseIndex::FromSigned(std::move(index));
  d.file_size = 5 * kCases;
}

/// Opens T.ZSH and takes it over.
zq::ListOpenResult Open(zq::MemoryFileSystem& fs, zq::ListState& s, const zq::DataState& d) {
  int io = 0;
  std::unique_ptr<zq::File> f = fs.Open("T.ZSH", zq::OpenMode::kReadWrite, &io);
  if (!f) std::abort();
  return zq::OpenLists(s, std::move(f), "T.ZSH", d);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Byte 0: the selection; bytes 1-8: the list routines to run (two
  // bytes each: routine and argument); the rest: the list file.
  if (size < 9) return 0;
  zq::DataState d;
  SetStates(d, data[0]);
  zq::MemoryFileSystem fs;
  fs.Put("T.ZSH", std::string(reinterpret_cast<const char*>(data) + 9, size - 9));
  zq::ListState s;
  const zq::ListOpenResult first = Open(fs, s, d);
  if (first.io_error) std::abort();
  if (s.count < 0 || s.record_size != s.elimax + zq::kListTextSize) std::abort();
  {
    // Mended once, the file reads as whole.
    zq::ListState again;
    const zq::ListOpenResult second = Open(fs, again, d);
    if (second.io_error || second.damage != zq::kListWhole) std::abort();
    if (again.count != s.count) std::abort();
  }
  for (int k = 0; k < 4; ++k) {
    const uint8_t op = data[1 + 2 * k];
    const std::string arg = op & 0x80 ? std::to_string(data[2 + 2 * k] % 12)
                                      : std::string(1, static_cast<char>(data[2 + 2 * k]));
    switch (op % 6) {
      case 0: zq::FindList(s, arg); break;
      case 1: zq::ReadListOverview(s); break;
      case 2: zq::SaveList(s, d, arg, "Beschreibung"); break;
      case 3: {
        static constexpr zq::ListOp kOps[] = {zq::ListOp::kLoad, zq::ListOp::kAnd, zq::ListOp::kOr,
                                              zq::ListOp::kAndNot, zq::ListOp::kListNotCurrent};
        zq::CombineList(s, d, arg, kOps[data[2 + 2 * k] % 5]);
        break;
      }
      case 4: zq::GoBackLists(s, op & 1 ? arg : std::string()); break;
      default:
        for (int n = 1; n <= s.count + 1; ++n) zq::ReadListRecord(s, n);
        break;
    }
    if (s.count < 0 || s.next < 1) std::abort();
  }
  zq::WriteListCount(s);
  s.file.reset();
  // What the routines wrote is a whole file again.
  zq::ListState last;
  const zq::ListOpenResult reopened = Open(fs, last, d);
  if (reopened.io_error || reopened.damage != zq::kListWhole) std::abort();
  return 0;
}
