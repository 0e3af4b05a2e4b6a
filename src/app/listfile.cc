// The list file of a run: made, opened with a run lock, its list count
// rewritten, closed.
#include "app/listfile.h"

#include "app/run.h"
#include "app/startup.h"
#include "data/listfile.h"

namespace zq {

bool CreateListFile(Run& r, const std::string& name) {
  DataState& d = r.data;
  r.con.WriteLn("FileSize inkl Ctrl-Z am Dateiende: " + std::to_string(d.file_size));
  ListHeader h;
  h.offset = kListHeaderSize + 4 * (static_cast<int64_t>(d.EliMax) + 1);
  h.file_size = d.file_size;
  h.elimax = d.EliMax;
  h.count = 0;
  int io = 0;
  std::unique_ptr<File> f = r.fs.Open(name, OpenMode::kRewrite, &io);
  bool ok = f && f->Write(FormatListHeader(h)) && f->Write(FormatListIndex(r.data)) && f->Flush();
  if (!ok) {
    CheckFileAccess(r, io != 0 ? io : kIoAccessDenied, name);
    return false;
  }
  r.con.WriteLn("Datei <" + name + "> eingerichtet ");
  r.core.list_next = 1;
  return true;
}

bool OpenListFile(Run& r, const std::string& name) {
  CoreState& c = r.core;
  int io = 0;
  std::unique_ptr<File> f = r.fs.Open(name, OpenMode::kReadWrite, &io);
  if (!f) {
    CheckFileAccess(r, io != 0 ? io : kIoAccessDenied, name);
    return false;
  }
  // One run at a time works on a data file's lists.
  if (!f->Lock()) {
    CheckFileAccess(r, kIoAccessDenied, name);
    return false;
  }
  std::string head(kListHeaderSize, ' ');
  long got = f->Seek(0) ? f->Read(head.data(), head.size()) : -1;
  if (got < 0) {
    CheckFileAccess(r, kIoAccessDenied, name);
    return false;
  }
  head.resize(static_cast<size_t>(got));
  ListHeader h = ParseListHeader(head);
  const DataState& d = r.data;
  if (h.file_size != d.file_size)
    r.con.WriteLn("FileSize " + std::to_string(d.file_size) + " ungleich *.ZLI " +
                  std::to_string(h.file_size));
  if (h.elimax != d.EliMax)
    r.con.WriteLn("EliMax " + std::to_string(d.EliMax) + " ungleich *.ZLI " +
                  std::to_string(h.elimax));
  c.list_file = std::move(f);
  c.list_name = name;
  c.list_count = h.count;
  c.list_next = h.count + 1;
  c.list_offset = h.offset > 0 ? h.offset : kListHeaderSize + 4 * (int64_t{d.EliMax} + 1);
  c.list_record_size = d.EliMax + 128;
  return true;
}

bool WriteListCount(Run& r) {
  CoreState& c = r.core;
  if (!c.list_file) return false;
  std::string head(kListHeaderSize, ' ');
  if (!c.list_file->Seek(0)) return false;
  long got = c.list_file->Read(head.data(), head.size());
  if (got < 0) return false;
  if (got < kListHeaderSize) {
    // A cut header is made whole again, so that its fields stay in place.
    head.resize(static_cast<size_t>(got));
    head.resize(kListHeaderSize - 1, ' ');
    head += '\xFF';
  }
  SetListCount(head, c.list_count);
  return c.list_file->Seek(0) && c.list_file->Write(head) && c.list_file->Flush();
}

void CloseListFile(Run& r) {
  if (r.core.list_file) {
    r.core.list_file->Flush();
    r.core.list_file.reset();
  }
}

}  // namespace zq
