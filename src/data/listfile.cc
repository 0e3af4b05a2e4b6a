// The list file format: header record and line index.
#include "data/listfile.h"

#include "base/strings.h"
#include "data/state.h"

namespace zq {

namespace {

/// A right-aligned decimal field of exactly width characters.
std::string Field(int64_t n, int width) {
  std::string s = std::to_string(n);
  if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width) - s.size(), ' ');
  // A number too wide loses its leading digits, so 1234567 in 6 characters becomes "234567" and
  // the fields after it keep their places.
  if (static_cast<int>(s.size()) > width) s = s.substr(s.size() - static_cast<size_t>(width));
  return s;
}

/// The number in header bytes from..from+len-1 (1-based); 0 when it does not convert.
int64_t FieldValue(std::string_view bytes, size_t from, size_t len) {
  // Keeps from - 1 inside the bytes, since substr throws past the end; a field cut short still
  // converts from the digits left.
  if (bytes.size() < from) return 0;
  std::string f = TrimmedCopy(bytes.substr(from - 1, len));
  if (f.empty()) return 0;
  int64_t v = 0;
  for (char c : f) {
    // A minus sign or an inner blank makes the whole field 0.
    if (c < '0' || c > '9') return 0;
    v = v * 10 + (c - '0');
  }
  return v;
}

void PutLE32(std::string& out, int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  // Shifting the unsigned value gives the same bytes on any machine; -1 becomes four FF bytes.
  for (int k = 0; k < 4; ++k) out += static_cast<char>((u >> (8 * k)) & 0xFF);
}

}  // namespace

std::string FormatListHeader(const ListHeader& h) {
  std::string s = Field(h.offset, 12) + Field(h.file_size, 12) + Field(h.elimax, 6) +
                  Field(h.count, 6);
  // The fields fill 36 bytes; blanks up to 127 put the end mark at byte 128, where HeaderOk looks
  // for it.
  s.resize(kListHeaderSize - 1, ' ');
  s += '\xFF';
  return s;
}

void SetListCount(std::string& header, int count) {
  if (header.size() < 36) header.resize(36, ' ');
  header.replace(30, 6, Field(count, 6));
}

ListHeader ParseListHeader(std::string_view bytes) {
  ListHeader h;
  h.offset = FieldValue(bytes, 1, 12);
  h.file_size = FieldValue(bytes, 13, 12);
  h.elimax = static_cast<int>(FieldValue(bytes, 25, 6));
  h.count = static_cast<int>(FieldValue(bytes, 31, 6));
  return h;
}

std::string FormatListIndex(const DataState& d) {
  std::string out;
  out.reserve(4 * (static_cast<size_t>(d.EliMax) + 1));
  for (int i = 0; i <= d.EliMax; ++i) {
    const std::vector<int32_t>& index = d.index.Signed();
    // Entries the index lacks are stored as 0, so the length always matches the records' offset:
    // EliMax 10 gives 44 bytes, records from 172.
    int32_t v = static_cast<size_t>(i) < index.size() ? index[static_cast<size_t>(i)] : 0;
    if (i == 0) v = 1;
    if (i == d.EliMax) v = -1;
    PutLE32(out, v);
  }
  return out;
}

}  // namespace zq
