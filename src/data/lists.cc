// Background lists in the list file: names, records, finding, saving,
// combining with the selection, going back, and the check at open.
#include "data/lists.h"

#include <algorithm>
#include <cstdlib>

#include "base/numbers.h"
#include "base/strings.h"
#include "data/listfile.h"
#include "data/state.h"

namespace zq {

namespace {

/// The strict form of a header field: blanks around decimal digits.
bool FieldOk(std::string_view f, int64_t* v) {
  // Unlike FieldValue, which gives 0 for bad text, this tells a faulty field from a real zero. At
  // most 12 digits pass, so n cannot overflow.
  std::string t = TrimmedCopy(f);
  if (t.empty() || t.size() > 12) return false;
  int64_t n = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  *v = n;
  return true;
}

/// The header fields when the 128 bytes are a sound header: the four
/// fields convert, byte 128 is 255, and the offset follows from EliMax.
bool HeaderOk(std::string_view head, ListHeader* h) {
  if (head.size() < static_cast<size_t>(kListHeaderSize) || head[127] != '\xFF') return false;
  int64_t off = 0, size = 0, eli = 0, count = 0;
  if (!FieldOk(head.substr(0, 12), &off) || !FieldOk(head.substr(12, 12), &size) ||
      !FieldOk(head.substr(24, 6), &eli) || !FieldOk(head.substr(30, 6), &count))
    return false;
  // For EliMax 100 the index has 101 entries, so the offset must be 128 + 4 * 101 = 532. Refusing
  // values below 1 also keeps the record size, later a divisor, above 128.
  if (eli < 1 || off != kListHeaderSize + 4 * (eli + 1)) return false;
  *h = {off, size, static_cast<int>(eli), static_cast<int>(count)};
  return true;
}

bool WriteAt(File& f, int64_t pos, std::string_view bytes) {
  return f.Seek(pos) && f.Write(bytes);
}

/// Reads n bytes at pos; false unless all of them came.
bool ReadExact(File& f, int64_t pos, std::string& out, size_t n) {
  // A read may bring fewer bytes than asked for, so the loop goes on from where the last one
  // stopped. A result of 0 or less ends it with false, and out may then be only partly filled.
  out.assign(n, '\0');
  size_t done = 0;
  while (done < n) {
    long got = f.ReadAt(out.data() + done, n - done, pos + static_cast<int64_t>(done));
    if (got <= 0) return false;
    done += static_cast<size_t>(got);
  }
  return true;
}

int64_t RecordPos(const ListState& s, int k) {
  // k counts from 1. The product is formed in 64 bits, so it does not wrap for large files. With
  // offset 532 and record size 228, list 3 starts at 532 + 2 * 228 = 988.
  return s.offset + static_cast<int64_t>(k - 1) * s.record_size;
}

bool IsStateChar(char c) { return c == '+' || c == '-' || c == '0'; }

/// The name the action argument stands for, with the faults a save refuses.
ListFault CheckedName(std::string_view argument, std::string* name) {
  *name = ListName(argument);
  // The test needs the raw argument, because ListName pads an empty one to 12 blanks, which would
  // pass as a name.
  if (TrimmedCopy(argument).empty()) return ListFault::kNoName;
  if (name->size() > static_cast<size_t>(kListNameSize)) return ListFault::kNameTooLong;
  return ListFault::kOk;
}

}  // namespace

std::string_view ListFaultText(ListFault f) {
  switch (f) {
    case ListFault::kOk:
    case ListFault::kNotNumber:
      return "";
    case ListFault::kNoFile:
      return " +++ keine Listendatei geoeffnet ";
    case ListFault::kSizeMismatch:
      return " +++ Listen fuer andere Zeilenzahl angelegt (EliMax ungleich *.ZLI) - nicht nutzbar ";
    case ListFault::kNotFound:
      return "++ existiert nicht ++";
    case ListFault::kExists:
      return " existiert - ueberschreiben als Liste \xAE";
    case ListFault::kNameTooLong:
      return " +++ Listenname laenger als 12 Zeichen ";
    case ListFault::kNoName:
      return " +++ kein Listenname ";
    case ListFault::kNegative:
      return " +++ negative Anzahl - keine Aenderung ";
    case ListFault::kDamaged:
      return " +++ Liste beschaedigt ";
    case ListFault::kIo:
      return " +++ E/A-Fehler in der Listendatei ";
    case ListFault::kReadOnly:
      return " +++ Liste nicht gesichert, nur lesbar: ";
  }
  return "";
}

// Expects a single bit. ListOpenResult.damage can hold several, and a sum such as 12 matches no
// case and gives an empty text, so the bits have to be asked for one by one.
std::string_view ListDamageText(ListDamage kind) {
  switch (kind) {
    case kListWhole: return "";
    case kListHeaderBad: return " +++ Kopf der Listendatei unlesbar - neu angelegt ";
    case kListTruncated: return " +++ Listendatei verkuerzt - Kopf und Index neu angelegt ";
    case kListCountTooHigh: return " +++ Listenzahl hoeher als vorhandene Listen - berichtigt ";
    case kListRecordBad: return " +++ beschaedigte Listen nicht mehr gezaehlt ";
  }
  return "";
}

std::string ListName(std::string_view argument) {
  std::string t = TrimmedCopy(argument);
  long n = 0;
  // Writing the converted number out again gives each number one spelling, so that saving and
  // finding agree on it.
  if (!t.empty() && ValInt(t, &n) == 0) t = std::to_string(n);
  // Longer text is not cut here: its length is how CheckedName refuses it and how FindList knows
  // that nothing can match.
  if (t.size() < static_cast<size_t>(kListNameSize)) t.insert(0, kListNameSize - t.size(), ' ');
  return t;
}

std::string SelectionStates(const DataState& d) {
  std::string m(static_cast<size_t>(std::max(d.EliMax, 0)), '0');
  d.index.ForEachCase(0, d.EliMax - 1, [&m](int i, CaseState e) {
    m[static_cast<size_t>(i)] = e == CaseState::kSelected ? '+' : '-';
  });
  return m;
}

std::string FormatListRecord(std::string_view name12, int selected, std::string_view description,
                             std::string_view states) {
  std::string r;
  r.reserve(kListTextSize + states.size());
  r += '[';
  // The name must already have 12 characters, as ListName gives for a valid one; a shorter one
  // would move all later marks away from the offsets that ListRecordWhole tests.
  r += name12.substr(0, kListNameSize);
  r += "] [";
  r += IntStr(selected, 4).substr(0, 4);
  r += "] ";
  // 22 bytes are filled by now, so at most 127 - 22 = 105 characters of the description fit before
  // the closing "+".
  r += description.substr(0, kListTextSize - 1 - r.size());
  r.resize(kListTextSize - 1, '-');
  r += '+';
  r += states;
  return r;
}

bool ListRecordWhole(std::string_view rec) {
  if (rec.size() < static_cast<size_t>(kListTextSize)) return false;
  // Offsets from 0: the name is in 1-12, the count in 16-19, the description from 22 to 126. A
  // freed record begins with a blank and fails here, so OpenLists tests for the blank separately.
  if (rec[0] != '[' || rec.substr(13, 3) != "] [" || rec.substr(20, 2) != "] " ||
      rec[kListTextSize - 1] != '+')
    return false;
  for (char c : rec.substr(16, 4))
    if (c != ' ' && (c < '0' || c > '9')) return false;
  for (char c : rec.substr(kListTextSize))
    if (!IsStateChar(c)) return false;
  return true;
}

bool ListSizeDiffers(const ListState& s, const DataState& d) { return s.elimax != d.EliMax; }

namespace {

// Whether a header that already holds the count is written again.
enum class CountWrite { kAlways, kOnlyChanged };

// Rewrites the count in the header and syncs it; kOnlyChanged leaves a whole
// header that already holds the count (and was synced so) alone.
bool RewriteListCount(ListState& s, CountWrite when) {
  if (!s.file) return false;
  std::string head(kListHeaderSize, ' ');
  long got = s.file->ReadAt(head.data(), head.size(), 0);
  if (got < 0) return false;
  if (got < kListHeaderSize) {
    // A cut header is made whole again, so that its fields stay in place.
    head.resize(static_cast<size_t>(got));
    head.resize(kListHeaderSize - 1, ' ');
    head += '\xFF';
  }
  const std::string before = head;
  SetListCount(head, s.count);
  if (when == CountWrite::kOnlyChanged && got == kListHeaderSize && head == before &&
      s.disk_count == s.count)
    return true;
  if (!WriteAt(*s.file, 0, head) || !s.file->Sync()) return false;
  s.disk_count = s.count;
  return true;
}

}  // namespace

// At the end of a run the count has mostly not changed: no write, and no
// wait for the medium then.
bool WriteListCount(ListState& s) { return RewriteListCount(s, CountWrite::kOnlyChanged); }

namespace {

/// The header a list file is opened with: read, or made anew from the run.
struct OpenedHeader {
  ListHeader h;         ///< the fields the run goes on with
  bool rebuild = false;  ///< header and index are written anew from this run's data
  bool scan = false;     ///< the count is unknown: found by scanning the records
};

/// Reads the header of a file of size bytes and judges it; false on an
/// I/O error (res holds the cause).
bool ReadOpenedHeader(File& f, int64_t size, const DataState& d, ListOpenResult& res,
                      OpenedHeader& o) {
  std::string head(kListHeaderSize, ' ');
  long got = size < 0 ? -1 : f.ReadAt(head.data(), head.size(), 0);
  if (got < 0) {
    res.io_error = true;
    res.cause = f.error();
    return false;
  }
  head.resize(static_cast<size_t>(got));
  ListHeader& h = o.h;
  const bool header_ok = HeaderOk(head, &h);
  // Without a sound header, or with a file that ends before the records,
  // the header and the index are made anew from this run's data.
  o.rebuild = !header_ok || size < h.offset;
  if (!header_ok) {
    res.damage |= size < kListHeaderSize ? kListTruncated : kListHeaderBad;
    o.scan = size >= kListHeaderSize;
  } else if (size < h.offset) {
    res.damage |= kListTruncated;
    res.dropped = h.count;
    h.count = 0;
  }
  if (o.rebuild) {
    h.offset = kListHeaderSize + 4 * (int64_t{d.EliMax} + 1);
    h.file_size = d.file_size;
    h.elimax = d.EliMax;
    if (!header_ok) h.count = 0;
  }
  return true;
}

/// The count of lists: the whole records in a row when it is unknown, else
/// no more than the records the file holds.
void CountLists(File& f, const ListState& s, int64_t size, ListOpenResult& res, OpenedHeader& o) {
  ListHeader& h = o.h;
  const int64_t fit = size >= s.offset ? (size - s.offset) / s.record_size : 0;
  if (o.scan) {
    std::string rec;
    h.count = 0;
    while (h.count < fit && ReadExact(f, RecordPos(s, h.count + 1), rec, s.record_size) &&
           ListRecordWhole(rec))
      ++h.count;
  } else if (h.count > fit) {
    res.damage |= kListCountTooHigh;
    res.dropped += static_cast<int>(h.count - fit);
    h.count = static_cast<int>(fit);
  }
}

/// The marks of the counted records: a record that is not whole is freed
/// when whole lists follow it (on a writable file), and no longer counted
/// at the end. False on an I/O error while reading.
bool CheckRecordMarks(File& f, const ListState& s, ListOpenResult& res, OpenedHeader& o,
                      std::vector<int>& bad) {
  ListHeader& h = o.h;
  int last_good = 0;
  std::string rec;
  for (int k = 1; k <= h.count && !o.scan; ++k) {
    if (!ReadExact(f, RecordPos(s, k), rec, s.record_size)) {
      res.io_error = true;
      res.cause = f.error();
      return false;
    }
    if (rec[0] == ' ' || ListRecordWhole(rec)) {
      last_good = k;
    } else {
      bad.push_back(k);
    }
  }
  if (!bad.empty()) {
    res.damage |= kListRecordBad;
    res.dropped += static_cast<int>(bad.size());
    for (int k : bad)
      if (s.read_only == 0 && k < last_good && !WriteAt(f, RecordPos(s, k), " ")) res.io_error = true;
    h.count = last_good;
  }
  return true;
}

/// Writes what was made anew or mended: the index, then the header; on a
/// file that may not be written only the count is lowered past a record
/// that is not whole.
void MendListFile(File& f, const ListState& s, const DataState& d, const std::vector<int>& bad,
                  ListOpenResult& res, OpenedHeader& o) {
  ListHeader& h = o.h;
  if (s.read_only != 0) {
    // Nothing is mended on a file that may not be written: a header made
    // anew holds no list, and a record that is not whole is not taken.
    if (o.rebuild) h.count = 0;
    for (int k : bad)
      if (k < h.count) h.count = k - 1;
  } else if (o.rebuild && !res.io_error) {
    res.rebuilt = true;
    if (!WriteAt(f, kListHeaderSize, FormatListIndex(d)) || !f.Sync()) res.io_error = true;
  }
  if (res.damage != kListWhole && !res.io_error && s.read_only == 0) {
    if (!f.Sync() || !WriteAt(f, 0, FormatListHeader(h)) || !f.Sync()) res.io_error = true;
  }
}

}  // namespace

ListOpenResult OpenLists(ListState& s, std::unique_ptr<File> file, std::string name,
                         const DataState& d, int read_only) {
  ListOpenResult res;
  s = ListState{};
  s.name = std::move(name);
  s.read_only = read_only;
  File& f = *file;
  const int64_t size = f.Size();
  OpenedHeader o;
  if (!ReadOpenedHeader(f, size, d, res, o)) return res;
  s.offset = o.h.offset;
  s.elimax = o.h.elimax;
  s.record_size = o.h.elimax + kListTextSize;
  CountLists(f, s, size, res, o);
  std::vector<int> bad;
  if (!CheckRecordMarks(f, s, res, o, bad)) return res;
  MendListFile(f, s, d, bad, res, o);
  if (res.io_error) {
    res.cause = f.error();
    return res;
  }
  s.count = o.h.count;
  s.disk_count = o.h.count;
  s.next = o.h.count + 1;
  s.file = std::move(file);
  return res;
}

ListFound FindList(ListState& s, std::string_view argument) {
  ListFound r;
  r.name = ListName(argument);
  if (!s.file) {
    r.fault = ListFault::kNoFile;
    return r;
  }
  // A name longer than 12 characters can match no record, so nothing is read and the answer is
  // kNotFound.
  if (r.name.size() == static_cast<size_t>(kListNameSize)) {
    std::string head;
    for (int k = 1; k <= s.count; ++k) {
      // Only the first 13 bytes are needed, the bracket and the name. A freed record still holds
      // its old name but lacks the "[", so it is passed over. The lowest matching number wins.
      if (!ReadExact(*s.file, RecordPos(s, k), head, 1 + kListNameSize)) {
        r.fault = ListFault::kIo;
        return r;
      }
      if (head[0] == '[' && head.compare(1, kListNameSize, r.name) == 0) {
        r.number = k;
        return r;
      }
    }
  }
  r.fault = ListFault::kNotFound;
  return r;
}

std::string ReadListRecord(ListState& s, int k) {
  std::string rec;
  // Records above count are refused even if their bytes are still in the file, as after
  // GoBackLists.
  if (!s.file || k < 1 || k > s.count || !ReadExact(*s.file, RecordPos(s, k), rec, s.record_size))
    rec.clear();
  return rec;
}

ListOverview ReadListOverview(ListState& s) {
  ListOverview o;
  if (!s.file) {
    o.fault = ListFault::kNoFile;
    return o;
  }
  std::string part;
  for (int k = 1; k <= s.count; ++k) {
    if (!ReadExact(*s.file, RecordPos(s, k), part, 64)) {
      o.fault = ListFault::kIo;
      return o;
    }
    if (part[0] == ' ' && o.first_free == 0) o.first_free = k;
    o.lines.push_back(part);
  }
  // This changes s: the next SaveList fills the free record instead of appending. A read error
  // returns earlier and leaves next alone.
  if (o.first_free > 0) s.next = o.first_free;
  return o;
}

ListSaved SaveList(ListState& s, const DataState& d, std::string_view argument,
                   std::string_view description) {
  ListSaved r;
  if (!s.file) {
    r.fault = ListFault::kNoFile;
    return r;
  }
  if (s.read_only != 0) {
    r.fault = ListFault::kReadOnly;
    return r;
  }
  if (ListSizeDiffers(s, d)) {
    r.fault = ListFault::kSizeMismatch;
    return r;
  }
  r.fault = CheckedName(argument, &r.name);
  if (r.fault != ListFault::kOk) return r;
  ListFound found = FindList(s, argument);
  if (found.fault == ListFault::kOk) {
    r.fault = ListFault::kExists;
    r.number = found.number;
    return r;
  }
  if (found.fault != ListFault::kNotFound) {
    r.fault = found.fault;
    return r;
  }
  std::string states = SelectionStates(d);
  r.selected = static_cast<int>(std::count(states.begin(), states.end(), '+'));
  std::string rec = FormatListRecord(r.name, r.selected, description, states);
  const int k = std::max(s.next, 1);
  const int64_t pos = RecordPos(s, k);
  File& f = *s.file;
  bool ok = true;
  std::string first;
  if (k <= s.disk_count && ReadExact(f, pos, first, 1) && first[0] == ' ') {
    // A free counted record: written free, then marked used.
    rec[0] = ' ';
    ok = WriteAt(f, pos, rec) && f.Sync() && WriteAt(f, pos, "[") && f.Sync();
  } else {
    if (k <= s.disk_count) {
      // The header still counts this record (after going back): it stops
      // counting it before the record is written over.
      int keep = s.count;
      s.count = k - 1;
      ok = RewriteListCount(s, CountWrite::kAlways);
      s.count = keep;
    }
    ok = ok && WriteAt(f, pos, rec) && f.Sync();
  }
  if (!ok) {
    r.fault = ListFault::kIo;
    return r;
  }
  s.count = std::max(s.count, k);
  s.next = s.count + 1;
  r.number = k;
  if (!RewriteListCount(s, CountWrite::kAlways)) r.fault = ListFault::kIo;
  return r;
}

ListCounts CombineStates(CaseIndex& index, int n, std::string_view m, ListOp op) {
  ListCounts c;
  n = std::min({n, static_cast<int>(index.size()), static_cast<int>(m.size())});
  // An absent case stays absent for good: no list brings it back.
  index.Restate(n, [&](int i, CaseState e) {
    const char in_list = m[static_cast<size_t>(i)];
    const bool plus = in_list == '+';
    CaseState s = e;
    switch (op) {
      case ListOp::kLoad:
        s = in_list == '0' ? CaseState::kExcluded
            : in_list == '-' ? CaseState::kSetAside
                             : CaseState::kSelected;
        break;
      case ListOp::kAnd:
        if (e == CaseState::kSetAside || !plus) s = CaseState::kSetAside;
        break;
      case ListOp::kOr:
        if (plus) s = CaseState::kSelected;
        break;
      case ListOp::kAndNot:
        if (plus) s = CaseState::kSetAside;
        break;
      case ListOp::kListNotCurrent:
        if (e == CaseState::kSelected) s = CaseState::kSetAside;
        else if (plus) s = CaseState::kSelected;
        break;
    }
    if (s != CaseState::kExcluded) ++c.available;
    if (s == CaseState::kSelected) ++c.selected;
    return s;
  });
  return c;
}

ListCombined CombineList(ListState& s, DataState& d, std::string_view argument, ListOp op) {
  ListCombined r;
  if (!s.file) {
    r.fault = ListFault::kNoFile;
    return r;
  }
  if (ListSizeDiffers(s, d)) {
    r.fault = ListFault::kSizeMismatch;
    return r;
  }
  ListFound found = FindList(s, argument);
  r.name = found.name;
  r.number = found.number;
  if (found.fault != ListFault::kOk) {
    r.fault = found.fault;
    return r;
  }
  std::string rec = ReadListRecord(s, found.number);
  if (rec.empty()) {
    r.fault = ListFault::kIo;
    return r;
  }
  // FindList compared only the name; the states are checked here, before any of them reaches the
  // index. Each fault return comes before the index is touched, so the selection stays as it was.
  if (!ListRecordWhole(rec)) {
    r.fault = ListFault::kDamaged;
    return r;
  }
  // Cutting off the 128 text bytes lines up state i with index entry i.
  r.counts = CombineStates(d.index, d.EliMax, std::string_view(rec).substr(kListTextSize), op);
  return r;
}

ListBack GoBackLists(ListState& s, std::string_view argument) {
  ListBack r;
  std::string t = TrimmedCopy(argument);
  long n = 0;
  // An empty argument is no fault: n stays 0 and the count goes down by 1.
  if (!t.empty() && ValInt(t, &n) != 0) {
    r.fault = ListFault::kNotNumber;
    return r;
  }
  if (n < 0) {
    r.fault = ListFault::kNegative;
    return r;
  }
  // With count 5 the argument 2 gives 5 - 2 - 1 = 2, and the next list is saved as number 3.
  int64_t back = int64_t{s.count} - n - 1;
  // shown keeps the negative result while count stops at 0: count 1 with argument 3 shows -3. The
  // lower bound keeps the conversion to int in range.
  r.shown = static_cast<int>(std::max<int64_t>(back, INT32_MIN));
  s.count = static_cast<int>(std::max<int64_t>(back, 0));
  // disk_count is left alone on purpose: SaveList compares it with next to see that the header
  // still counts the record it is about to overwrite.
  s.next = s.count + 1;
  return r;
}

}  // namespace zq
