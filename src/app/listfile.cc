// The list file: header record, line index, opening with a run lock.
#include "app/listfile.h"

#include "base/strings.h"
#include "app/run.h"
#include "app/startup.h"

namespace zq {

namespace {

/// A right-aligned decimal field of exactly width characters.
std::string Field(int64_t n, int width) {
  std::string s = std::to_string(n);
  if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width) - s.size(), ' ');
  if (static_cast<int>(s.size()) > width) s = s.substr(s.size() - static_cast<size_t>(width));
  return s;
}

/// The number in header bytes from..from+len-1 (1-based); 0 when it does not convert.
int64_t FieldValue(std::string_view bytes, size_t from, size_t len) {
  if (bytes.size() < from) return 0;
  std::string f = TrimmedCopy(bytes.substr(from - 1, len));
  if (f.empty()) return 0;
  int64_t v = 0;
  for (char c : f) {
    if (c < '0' || c > '9') return 0;
    v = v * 10 + (c - '0');
  }
  return v;
}

void PutLE32(std::string& out, int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  for (int k = 0; k < 4; ++k) out += static_cast<char>((u >> (8 * k)) & 0xFF);
}

}  // namespace

std::string FormatListHeader(const ListHeader& h) {
  std::string s = Field(h.offset, 12) + Field(h.file_size, 12) + Field(h.elimax, 6) +
                  Field(h.count, 6);
  s.resize(kListHeaderSize - 1, ' ');
  s += '\xFF';
  return s;
}

ListHeader ParseListHeader(std::string_view bytes) {
  ListHeader h;
  h.offset = FieldValue(bytes, 1, 12);
  h.file_size = FieldValue(bytes, 13, 12);
  h.elimax = static_cast<int>(FieldValue(bytes, 25, 6));
  h.count = static_cast<int>(FieldValue(bytes, 31, 6));
  return h;
}

std::string FormatListIndex(const Run& r) {
  const DataState& d = r.data;
  std::string out;
  out.reserve(4 * (static_cast<size_t>(d.EliMax) + 1));
  for (int i = 0; i <= d.EliMax; ++i) {
    int32_t v = static_cast<size_t>(i) < d.index.size() ? d.index[static_cast<size_t>(i)] : 0;
    if (i == 0) v = 1;
    if (i == d.EliMax) v = -1;
    PutLE32(out, v);
  }
  return out;
}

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
  bool ok = f && f->Write(FormatListHeader(h)) && f->Write(FormatListIndex(r)) && f->Flush();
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
  head.replace(30, 6, Field(c.list_count, 6));
  return c.list_file->Seek(0) && c.list_file->Write(head) && c.list_file->Flush();
}

void CloseListFile(Run& r) {
  if (r.core.list_file) {
    r.core.list_file->Flush();
    r.core.list_file.reset();
  }
}

}  // namespace zq
