// The list file of a run: made, opened with a run lock, its list count
// rewritten, closed.
#include "app/listfile.h"

#include "app/run.h"
#include "app/startup.h"
#include "data/listfile.h"
#include "data/lists.h"

namespace zq {

bool CreateListFile(Run& r, const std::string& name, const std::string& file) {
  DataState& d = r.data;
  r.con.WriteLn("FileSize inkl Ctrl-Z am Dateiende: " + std::to_string(d.file_size));
  ListHeader h;
  h.offset = kListHeaderSize + 4 * (static_cast<int64_t>(d.EliMax) + 1);
  h.file_size = d.file_size;
  h.elimax = d.EliMax;
  h.count = 0;
  // Written under another name and renamed when whole: a run that is cut
  // off, or a disk that is full, leaves no list file that is not whole.
  // The name is never one of the run's own input files.
  std::string partial = file;
  for (char mark : {'$', '~', '!'}) {
    partial.back() = mark;
    if (partial != r.core.input_file && partial != r.core.description_file) break;
  }
  int io = 0;
  std::unique_ptr<File> f = r.fs.Open(partial, OpenMode::kRewrite, &io);
  if (!f) {
    ReportOpenFailure(r, io, name);
    return false;
  }
  const bool ok = f->Write(FormatListHeader(h)) && f->Write(FormatListIndex(r.data)) && f->Sync();
  const bool closed = f->Close();
  int cause = f->error();
  f.reset();
  if (ok && closed && !r.fs.Rename(partial, file, &cause)) {
    r.fs.Remove(partial, nullptr);
    ReportOpenFailure(r, cause, name);
    return false;
  }
  if (!ok || !closed) {
    r.fs.Remove(partial, nullptr);
    ReportWriteError(r, cause, name);
    r.pat.AnzVgge = -1;
    return false;
  }
  r.con.WriteLn("Datei <" + name + "> eingerichtet ");
  return true;
}

bool OpenListFile(Run& r, const std::string& name, const std::string& file) {
  int io = 0;
  std::unique_ptr<File> f = r.fs.Open(file, OpenMode::kReadWrite, &io);
  int read_only = 0;
  if (!f && io == kIoWriteProtected) {
    // A medium or file that may not be written: the lists are read, and
    // saving is refused with this cause.
    int read_io = 0;
    f = r.fs.Open(file, OpenMode::kRead, &read_io);
    if (f) read_only = io;
  }
  if (!f) {
    ReportOpenFailure(r, io, name);
    return false;
  }
  // One run at a time works on a data file's lists.
  if (!f->Lock()) {
    CheckFileAccess(r, kIoAccessDenied, name);
    return false;
  }
  std::string head(kListHeaderSize, ' ');
  long got = f->ReadAt(head.data(), head.size(), 0);
  head.resize(got > 0 ? static_cast<size_t>(got) : 0);
  const ListHeader h = ParseListHeader(head);
  const DataState& d = r.data;
  ListState& lists = r.core.lists;
  ListOpenResult open = OpenLists(lists, std::move(f), name, d, read_only);
  if (open.io_error) {
    // A read or write that failed is said as such; an unknown cause stays
    // the access message it always was.
    if (open.cause == 0 || open.cause == kIoAccessDenied) {
      CheckFileAccess(r, kIoAccessDenied, name);
    } else {
      ReportWriteError(r, open.cause, name);
      r.pat.AnzVgge = -1;
    }
    return false;
  }
  for (ListDamage kind : {kListHeaderBad, kListTruncated, kListCountTooHigh, kListRecordBad})
    if (open.damage & kind) r.con.WriteLn(std::string(ListDamageText(kind)) + name);
  if (read_only != 0)
    r.con.WriteLn(std::string(" +++ Listendatei ") + name + " nur lesbar: " +
                  std::string(IoCause(read_only)) + " (#" + std::to_string(read_only) + ") ");
  // A header made anew holds this run's figures: nothing to compare.
  // Nor does a header that did not read, on a file that may not be mended.
  if (!open.rebuilt && !(read_only != 0 && (open.damage & (kListHeaderBad | kListTruncated)))) {
    if (h.file_size != d.file_size)
      r.con.WriteLn("FileSize " + std::to_string(d.file_size) + " ungleich *.ZLI " +
                    std::to_string(h.file_size));
    if (h.elimax != d.EliMax)
      r.con.WriteLn("EliMax " + std::to_string(d.EliMax) + " ungleich *.ZLI " +
                    std::to_string(h.elimax));
  }
  return true;
}

bool WriteListCount(Run& r) {
  ListState& lists = r.core.lists;
  if (lists.read_only != 0) return true;  // nothing was saved, nothing to write
  if (WriteListCount(lists)) return true;
  ReportWriteError(r, lists.file ? lists.file->error() : 0, lists.name);
  return false;
}

bool CloseListFile(Run& r) {
  ListState& lists = r.core.lists;
  if (!lists.file) return true;
  const bool closed = lists.file->Flush() && lists.file->Close();
  const int cause = lists.file->error();
  lists.file.reset();
  if (!closed) ReportWriteError(r, cause, lists.name);
  return closed;
}

}  // namespace zq
