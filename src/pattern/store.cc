// The pattern store: building pattern strings, the case loop in its
// collecting, selecting and identification modes, the selection sort, the
// merge with sentinels, missing-value removal and the copy on top.
#include "pattern/store.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <optional>

#include "console/output.h"
#include "base/strings.h"
#include "pattern/env.h"
#include "data/cases.h"
#include "pattern/compiler.h"
#include "pattern/range.h"
#include "pattern/screen.h"
#include "pattern/store_sort.h"

namespace zq {

namespace {

// Appends len columns from column start of a case line or of a case's text:
// the text's characters, blanks outside it (as in the padded case line).
void AppendColumns(std::string_view text, int start, int len, std::string* out) {
  if (len <= 0) return;
  const int n = static_cast<int>(text.size());
  if (start >= 1 && start + len - 1 <= n) {
    out->append(text.data() + start - 1, static_cast<size_t>(len));
    return;
  }
  const int end = start + len - 1;
  const int lo = std::max(start, 1), hi = std::min(end, n);
  if (hi < lo) {
    out->append(static_cast<size_t>(len), ' ');
    return;
  }
  out->append(static_cast<size_t>(lo - start), ' ');
  out->append(text.data() + lo - 1, static_cast<size_t>(hi - lo + 1));
  out->append(static_cast<size_t>(end - hi), ' ');
}

// The next entry of st (the store, or the list of the identification mode)
// for a pattern string of the current case, or null after reporting the
// overflow with its code. The last entry of st is kept for the end mark.
StoreEntry* NextEntry(PatternEnv& env, std::vector<StoreEntry>& st, int* n, int code) {
  const int top = static_cast<int>(st.size()) - 2;
  ++*n;
  if (*n <= top) {
    StoreEntry& e = st[static_cast<size_t>(*n)];
    e.count = 1;
    return &e;
  }
  *n = top;
  env.io.con.Write("+++Musterzusammenstellung: FehlerBehandlung Ueberlauf " + IntStr(code));
  env.io.con.WriteLn();
  return nullptr;
}

// Stores a pattern string with count 1 behind entry *n, or reports the
// overflow with its code.
void Put(PatternEnv& env, std::vector<StoreEntry>& st, const std::string& s, int* n, int code) {
  if (StoreEntry* e = NextEntry(env, st, n, code)) e->s.assign(s, 0, MusMux);
}

// Stores the patterns of the current case: the pattern string, or with
// repetition prefixes one string per repetition.
void CollectCase(PatternEnv& env, std::vector<StoreEntry>& st, int* n) {
  const CompiledPattern& cp = env.pat.cp;
  if (cp.RepeatCount[0] + cp.RepeatCount[1] + cp.RepeatCount[2] < 1) {
    // The common case: the pattern string is built in its entry.
    if (StoreEntry* e = NextEntry(env, st, n, 2)) {
      PatternStringInto(env.data, cp, &e->s);
      if (e->s.size() > static_cast<size_t>(MusMux)) e->s.resize(MusMux);
    }
    return;
  }
  std::string full = PatternString(env.data, env.pat.cp);
  const int counts[3] = {cp.DriVarCount, cp.FirstCount, cp.SecondCount};
  int item = 1;  // first item of group g
  int at = 0;    // its position in the full pattern string, 0-based
  for (int g = 0; g < 3; ++g) {
    const int first = item;
    const int before = at;
    for (int k = 0; k < counts[g]; ++k, ++item) at += env.data.var[ItemSlot(env.data, env.pat.cp, item)].len;
    if (counts[g] == 0 || cp.RepeatCount[g] <= 0) continue;
    // Each repetition replaces the part of the group's first item by the
    // item's columns shifted right by the step.
    const Variable& v = env.data.var[ItemSlot(env.data, env.pat.cp, first)];
    const int step = cp.RepeatStep[g] != 0 ? cp.RepeatStep[g] : v.len;
    for (int k = 0; k < cp.RepeatCount[g]; ++k) {
      std::string s = full.substr(0, before);
      AppendColumns(env.data.line, v.start + k * step, v.len, &s);
      s += full.substr(before + v.len);
      Put(env, st, s, n, 1);
    }
  }
}

bool EmptyCase(const std::string& line) {
  return line.find_first_not_of(' ') == std::string::npos;
}

// Sort keys of a store range: each entry's string rotated to begin at the
// key position, packed big-endian into 64-bit words padded with code 0.
// Comparing the words and then the lengths orders the keys exactly as
// strings on their character codes, a shorter one before a longer one with
// the same beginning.
struct SortKeys {
  int words = 1;                // words per key
  std::vector<uint64_t> w;      // words of key k at k * words
  std::vector<int> len;         // string length of key k
  std::vector<int> entry;       // store entry of key k

  // True when key a sorts before key b.
  bool Less(int a, int b) const {
    const uint64_t* x = &w[static_cast<size_t>(a) * words];
    const uint64_t* y = &w[static_cast<size_t>(b) * words];
    for (int k = 0; k < words; ++k)
      if (x[k] != y[k]) return x[k] < y[k];
    return len[a] < len[b];
  }
};

SortKeys MakeKeys(const std::vector<StoreEntry>& st, int first, int last, int q) {
  SortKeys keys;
  const int n = last - first + 1;
  size_t longest = 0;
  for (int j = first; j <= last; ++j) longest = std::max(longest, st[j].s.size());
  keys.words = static_cast<int>(std::max<size_t>(1, (longest + 7) / 8));
  keys.w.assign(static_cast<size_t>(n) * keys.words, 0);
  keys.len.resize(n);
  keys.entry.resize(n);
  for (int k = 0; k < n; ++k) {
    const std::string& str = st[first + k].s;
    const int l = static_cast<int>(str.size());
    const int from = std::min(q, l);
    uint64_t* out = &keys.w[static_cast<size_t>(k) * keys.words];
    // The string rotated to begin at the key position: from..l-1, then 0..from-1.
    for (int c = 0; c < l; ++c) {
      const int at = c < l - from ? from + c : c - (l - from);
      const auto ch = static_cast<unsigned char>(str[static_cast<size_t>(at)]);
      out[c / 8] |= uint64_t{ch} << (8 * (7 - c % 8));
    }
    keys.len[k] = l;
    keys.entry[k] = first + k;
  }
  return keys;
}

// Fills entries from first on with runs of alike entries: run g holds
// sizes[g] copies of rep[g], in this order or reversed (descending keys).
void FillRuns(std::vector<StoreEntry>& st, int first, const std::vector<StoreEntry>& rep,
              const std::vector<int>& sizes, bool reversed) {
  const size_t d = rep.size();
  int at = first;
  for (size_t i = 0; i < d; ++i) {
    const size_t g = reversed ? d - 1 - i : i;
    for (int k = 0; k < sizes[g]; ++k, ++at) {
      st[at].s.assign(rep[g].s);
      st[at].count = rep[g].count;
    }
  }
}

// Sorts keys of one word whose equal keys are alike entries (equal strings,
// as equal keys always are, and equal counts, as after a collection): their
// order cannot be told, so the distinct keys are found by hashing, sorted,
// and each one's run filled with copies of its entry, ascending or
// reversed. False, with the store untouched, when equal keys differ in
// their counts.
bool SortAlikeGroups(std::vector<StoreEntry>& st, int first, int last, int q, int key) {
  const int n = last - first + 1;
  struct Group {
    uint64_t w;
    int len, entry, size;
  };
  std::vector<Group> groups;
  size_t cap = 16;
  while (cap < static_cast<size_t>(2 * n)) cap *= 2;
  std::vector<int> table(cap, -1);  // group of each slot, open addressing
  for (int j = first; j <= last; ++j) {
    const std::string& str = st[j].s;
    const int len = static_cast<int>(str.size());
    if (len > 8) return false;  // keys of more than one word go the other way
    // The key packed as in MakeKeys: the string rotated to begin at q.
    const int from = std::min(q, len);
    uint64_t w = 0;
    for (int c = 0; c < len; ++c) {
      const int at = c < len - from ? from + c : c - (len - from);
      w |= uint64_t{static_cast<unsigned char>(str[static_cast<size_t>(at)])} << (8 * (7 - c));
    }
    size_t h = static_cast<size_t>((w ^ (w >> 29) ^ static_cast<uint64_t>(len)) * 0x9E3779B97F4A7C15ull >> 7) & (cap - 1);
    for (;; h = (h + 1) & (cap - 1)) {
      const int g = table[h];
      if (g < 0) {
        table[h] = static_cast<int>(groups.size());
        groups.push_back({w, len, j, 1});
        break;
      }
      Group& grp = groups[static_cast<size_t>(g)];
      if (grp.w == w && grp.len == len) {
        if (st[grp.entry].count != st[j].count) return false;
        ++grp.size;
        break;
      }
    }
  }
  std::sort(groups.begin(), groups.end(),
            [](const Group& a, const Group& b) { return a.w != b.w ? a.w < b.w : a.len < b.len; });
  std::vector<StoreEntry> rep(groups.size());
  std::vector<int> sizes(groups.size());
  for (size_t g = 0; g < groups.size(); ++g) {
    rep[g] = st[groups[g].entry];
    sizes[g] = groups[g].size;
  }
  FillRuns(st, first, rep, sizes, key < 0);
  return true;
}

// The selection state before a case loop, at trace level 1 and above.
void TraceLoop(PatternEnv& env) {
  const PatternState& ps = env.pat;
  if (env.io.cs.trace <= 0) return;
  env.io.con.WriteLn();
  env.io.con.Write("(EliSit=" + IntStr(ps.EliSit) + ",EliMod=" + IntStr(ps.EliMod) +
                   ",EliMem=" + IntStr(ps.EliMem) + ",EliSta=" + IntStr(ps.EliSta) + ") ");
  env.io.con.WriteLn();
}

// The line after a collecting loop: cases read and available, the pattern.
void ReportCollected(PatternEnv& env, int read) {
  PatternState& ps = env.pat;
  env.io.con.Write(IntStr(read) + " Vgge gelesen, " + IntStr(ps.AnzVgge) + " verfuegbar: ");
  ShowCurrentPattern(env);
  ps.MusZae = ps.AnzVgge;
}

// Writes len columns from column start of a case's text to out: the text's
// characters, blanks outside it.
inline void CopyColumns(std::string_view text, int start, int len, char* out) {
  const int n = static_cast<int>(text.size());
  if (start >= 1 && start + len - 1 <= n) {
    const char* from = text.data() + start - 1;
    for (int c = 0; c < len; ++c) out[c] = from[c];  // a few columns: no call
    return;
  }
  for (int c = 0; c < len; ++c) {
    const int col = start + c;
    out[c] = col >= 1 && col <= n ? text[static_cast<size_t>(col - 1)] : ' ';
  }
}

// Eight bytes as one word whose order is theirs on their character codes.
inline uint64_t BigEndianWord(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, sizeof w);
  if constexpr (std::endian::native == std::endian::little) w = __builtin_bswap64(w);
  return w;
}

// A word's bits spread over all of it (the finaliser of splitmix64), for
// hashing keys that differ only in a few high bytes.
inline uint64_t Mix(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Sets an entry to a pattern string and its count, in the entry's own
// buffer when the length stays.
inline void SetEntry(StoreEntry& e, const char* p, int len, int16_t count) {
  const size_t size = e.s.size();
  if (size == 1 && len == 1) {
    e.s.data()[0] = p[0];
  } else if (size == static_cast<size_t>(len)) {
    char* to = e.s.data();
    for (int c = 0; c < len; ++c) to[c] = p[c];  // a few characters: no call
  } else {
    e.s.assign(p, static_cast<size_t>(len));
  }
  e.count = count;
}

// A distinct pattern string of the collection: its first word, the case
// whose key holds all its words, and its number of cases.
struct KeyGroup {
  uint64_t word;
  int key, size;
};

// The distinct strings among packed keys of a fixed number of words, found
// by hashing with open addressing; the table grows with the groups, so that
// few distinct strings keep it small.
class KeyGroups {
 public:
  KeyGroups(const std::vector<uint64_t>& keys, int words) : keys_(keys.data()), words_(words) {}

  // Counts case m into the group of its key, a new one when it is the first.
  void Add(int m) {
    const int words = words_;
    const uint64_t* x = Key(m);
    uint64_t h = 0;
    for (int w = 0; w < words; ++w) h = Mix(h ^ x[w]);
    const size_t mask = cap_ - 1;
    int* const table = table_.data();
    for (size_t slot = static_cast<size_t>(h) & mask;; slot = (slot + 1) & mask) {
      const int g = table[slot];
      if (g < 0) {
        table[slot] = static_cast<int>(groups_.size());
        groups_.push_back({x[0], m, 1});
        hashes_.push_back(h);
        if (2 * groups_.size() > cap_) Grow();
        return;
      }
      KeyGroup& grp = groups_[static_cast<size_t>(g)];
      if (grp.word == x[0]) {
        const uint64_t* y = Key(grp.key);
        int w = 1;
        while (w < words && x[w] == y[w]) ++w;
        if (w == words) {
          ++grp.size;
          return;
        }
      }
    }
  }

  // The groups in the order of their strings.
  std::vector<KeyGroup> Sorted() {
    std::sort(groups_.begin(), groups_.end(), [&](const KeyGroup& a, const KeyGroup& b) {
      if (a.word != b.word) return a.word < b.word;
      const uint64_t* x = Key(a.key);
      const uint64_t* y = Key(b.key);
      int w = 1;
      while (w + 1 < words_ && x[w] == y[w]) ++w;
      return w < words_ && x[w] < y[w];
    });
    return std::move(groups_);
  }

 private:
  const uint64_t* Key(int m) const { return keys_ + static_cast<size_t>(m) * words_; }

  // Four times the room, every group placed again by its hash.
  void Grow() {
    cap_ *= 4;
    table_.assign(cap_, -1);
    for (size_t k = 0; k < groups_.size(); ++k) {
      size_t at = static_cast<size_t>(hashes_[k]) & (cap_ - 1);
      while (table_[at] >= 0) at = (at + 1) & (cap_ - 1);
      table_[at] = static_cast<int>(k);
    }
  }

  const uint64_t* const keys_;  // the packed keys, words_ for each case
  const int words_;
  size_t cap_ = 64;
  std::vector<int> table_ = std::vector<int>(64, -1);
  std::vector<KeyGroup> groups_;
  std::vector<uint64_t> hashes_;  // of each group
};

// A field of the pattern string: its start column and the length kept.
struct PatternField {
  int start, len;
};

// The fields of the pattern string as far as the string keeps them, its
// length, and the first and last column they take.
struct PatternFields {
  std::vector<PatternField> fields;
  int len = 0;
  int low = 1, reach = 0;
};

PatternFields FieldsOf(const DataState& d, const CompiledPattern& cp) {
  PatternFields pf;
  for (int k = 1; k <= cp.VarAkt && pf.len < MusMux; ++k) {
    const Variable& v = d.var[ItemSlot(d, cp, k)];
    const int take = std::min<int>(v.len, MusMux - pf.len);
    if (take <= 0) continue;
    pf.fields.push_back({v.start, take});
    pf.len += take;
    pf.low = std::min<int>(pf.low, v.start);
    pf.reach = std::max(pf.reach, v.start + take - 1);
  }
  return pf;
}

// The string of len characters packed in the words at x.
inline void StringOfWords(const uint64_t* x, int len, char* out) {
  for (int c = 0; c < len; ++c) out[c] = static_cast<char>(x[c / 8] >> (8 * (7 - c % 8)));
}

// Writes the store from the groups in order: the distinct patterns with
// their counts, the end mark, behind it the sorted strings the merge passed
// over, and the second end mark behind the last of the n cases.
void WriteGroups(PatternState& ps, const std::vector<KeyGroup>& groups,
                 const std::vector<uint64_t>& keys, int words, int len, int n) {
  std::vector<StoreEntry>& st = ps.store;
  char buf[MusMux + 8] = {};
  const int distinct = static_cast<int>(groups.size());
  st[0].s.assign(MusMux, '\0');
  st[0].count = 0;
  int at = 1;  // first place of the group's run in the sorted order
  for (int g = 0; g < distinct; ++g) {
    const KeyGroup& grp = groups[static_cast<size_t>(g)];
    StringOfWords(words == 1 ? &grp.word : &keys[static_cast<size_t>(grp.key) * words], len, buf);
    SetEntry(st[g + 1], buf, len, static_cast<int16_t>(grp.size));
    for (int j = std::max(at, distinct + 2); j < at + grp.size; ++j) SetEntry(st[j], buf, len, 1);
    at += grp.size;
  }
  st[distinct + 1].s.assign(MusMux, '\xFF');
  st[distinct + 1].count = 0;
  st[n + 1].s.assign(MusMux, '\xFF');
  st[n + 1].count = 0;
  ps.MusZae = static_cast<int16_t>(distinct);
}

// The collection without statements and repetitions, where every pattern
// string has the same length: the strings are packed into words as they are
// cut from the cases' text, the distinct ones found by hashing and sorted,
// and the store written once, as the sort and the merge leave it: the
// distinct patterns with their counts, the end mark, behind it the sorted
// strings the merge passed over, and the second end mark behind the last
// case. As after any collection the strings of equal keys are alike, so
// this is the selection sort's order.
void CollectPlain(PatternEnv& env) {
  PatternState& ps = env.pat;
  DataState& d = env.data;
  const CompiledPattern& cp = ps.cp;
  const PatternFields pf = FieldsOf(d, cp);
  const std::vector<PatternField>& fields = pf.fields;
  const int len = pf.len, low = pf.low, reach = pf.reach;
  const int words = std::max(1, (len + 7) / 8);
  const int pad = len > 0 && len < 8 ? 8 * (8 - len) : 0;  // code 0 behind a one-word string
  const PatternField* const fields_begin = fields.data();
  const PatternField* const fields_end = fields_begin + fields.size();
  const int first = std::max(0, env.call.start_line - 1);
  const int last = LastLine(d);
  const bool one_column = len == 1 && low >= 1;
  // The words of each collected string, in case order (one column needs
  // only its counts).
  std::vector<uint64_t> keys(
      one_column ? 0 : static_cast<size_t>(std::clamp(last - first + 1, 0, MusMax)) * words);
  int count[256] = {}, seen[256] = {};  // one column: cases and first case of each code
  char buf[MusMux + 8] = {};  // one string; code 0 behind it fills the last word
  uint64_t von = 0;           // one column: the string of entry MusVon
  int n = 0, read = 0;
  // Walks the cases to collect and hands each one's text and number (from
  // 0) to store; past MusMax every case gets the overflow message instead.
  const CaseScope scope = SelectionScope(ps);
  const int von_at = ps.MusVon;
  auto walk = [&](auto&& store) {
    for (int i = first; i <= last; ++i) {
      if (!d.index.Takes(i, scope)) continue;
      ++read;
      const std::string_view text = CaseText(d, i);
      if (n >= MusMax) {
        env.io.con.Write("+++Musterzusammenstellung: FehlerBehandlung Ueberlauf " + IntStr(2));
        env.io.con.WriteLn();
        continue;
      }
      store(text, n);
      ps.AnzVgge = static_cast<int16_t>(++n);
    }
  };
  // The string cut into buf, then packed.
  auto pack = [&](std::string_view text, int m) {
    int at = 0;
    for (const PatternField* f = fields_begin; f != fields_end; ++f) {
      CopyColumns(text, f->start, f->len, buf + at);
      at += f->len;
    }
    uint64_t* key = &keys[static_cast<size_t>(m) * words];
    for (int w = 0; w < words; ++w) key[w] = BigEndianWord(buf + 8 * w);
  };
  if (one_column) {
    // Its character is the string.
    const auto col = static_cast<size_t>(fields_begin->start - 1);
    walk([&](std::string_view text, int m) {
      const auto c = col < text.size() ? static_cast<unsigned char>(text[col]) : uint8_t{' '};
      if (count[c]++ == 0) seen[c] = m;
      if (m + 1 == von_at) von = uint64_t{c} << 56;
    });
  } else if (words == 1 && low >= 1) {
    // A string of one word, mostly all of it inside the text.
    const auto need = static_cast<size_t>(reach);
    walk([&](std::string_view text, int m) {
      if (text.size() < need) return pack(text, m);
      uint64_t w = 0;
      const auto* t = reinterpret_cast<const unsigned char*>(text.data()) - 1;
      for (const PatternField* f = fields_begin; f != fields_end; ++f)
        for (int c = 0; c < f->len; ++c) w = w << 8 | t[f->start + c];
      keys[static_cast<size_t>(m)] = w << pad;
    });
  } else {
    walk(pack);
  }
  ps.AnzVgge = static_cast<int16_t>(n);
  std::vector<StoreEntry>& st = ps.store;
  auto string_of = [&](const uint64_t* x, char* out) { StringOfWords(x, len, out); };
  // The pattern line shows the third variable's value of entry MusVon as
  // it stands after the loop, unsorted.
  if (cp.DriVarCount > 0 && ps.MusVon >= 1 && ps.MusVon <= n) {
    string_of(one_column ? &von : &keys[static_cast<size_t>(ps.MusVon - 1) * words], buf);
    SetEntry(st[ps.MusVon], buf, len, 1);
  }
  ReportCollected(env, read);
  if (n == 0) return;

  // The distinct strings, each with its first word, its first case and its
  // number of cases, in order.
  std::vector<KeyGroup> groups;
  if (one_column) {
    for (size_t c = 0; c < 256; ++c)
      if (count[c] > 0) groups.push_back({uint64_t{c} << 56, seen[c], count[c]});
  } else {
    KeyGroups found(keys, words);
    for (int m = 0; m < n; ++m) found.Add(m);
    groups = found.Sorted();
  }

  WriteGroups(ps, groups, keys, words, len, n);
}

void PlaceSentinels(PatternState& ps) {
  ps.store[0].s.assign(MusMux, '\0');
  ps.store[0].count = 0;
  ps.store[ps.MusZae + 1].s.assign(1, '\xFF');
  ps.store[ps.MusZae + 1].count = 0;
}

}  // namespace

void PatternStringInto(const DataState& d, const CompiledPattern& cp, std::string* s) {
  s->clear();
  for (int k = 1; k <= cp.VarAkt; ++k) {
    const Variable& v = d.var[ItemSlot(d, cp, k)];
    AppendColumns(d.line, v.start, v.len, s);
  }
}

std::string PatternString(const DataState& d, const CompiledPattern& cp) {
  std::string s;
  s.reserve(cp.TotalWidth);
  PatternStringInto(d, cp, &s);
  return s;
}

namespace {

// What the case loop does with the cases' patterns.
enum class LoopMode { kCollect, kIdentify };

// The case loop over st. Identification mode writes behind entry start and
// gives each entry its case number.
int Loop(PatternEnv& env, std::vector<StoreEntry>& st, int start, LoopMode mode) {
  const bool identify = mode == LoopMode::kIdentify;
  PatternState& ps = env.pat;
  TraceLoop(env);
  int n = start;
  int read = 0;
  const CompiledPattern& pcp = ps.cp;
  const bool plain = pcp.RepeatCount[0] + pcp.RepeatCount[1] + pcp.RepeatCount[2] < 1 &&
                     !CasesTransformed(env.data);
  int first = std::max(0, env.call.start_line - 1);
  int last = LastLine(env.data);
  CaseIndex& index = env.data.index;
  const CaseScope scope = SelectionScope(ps);
  for (int i = first; i <= last; ++i) {
    // One look at the entry serves both checks: this loop runs once a line,
    // over lines that LastLine clipped to the index.
    const CaseState state = index.StateIn(static_cast<size_t>(i));
    if (state == CaseState::kExcluded) continue;
    if (ps.EliSit == 0) {
      if (state == CaseState::kSetAside && scope != CaseScope::kAll) continue;
      ++read;
      const int before = n;
      if (plain) {
        // Without statements and repetitions the pattern string is taken
        // straight from the case's text: no case line is built.
        const std::string_view text = CaseText(env.data, i);
        if (StoreEntry* e = NextEntry(env, st, &n, 2)) {
          e->s.clear();
          for (int k = 1; k <= ps.cp.VarAkt; ++k) {
            const Variable& v = env.data.var[ItemSlot(env.data, ps.cp, k)];
            AppendColumns(text, v.start, v.len, &e->s);
          }
          if (e->s.size() > static_cast<size_t>(MusMux)) e->s.resize(MusMux);
        }
      } else {
        ReadCase(env.data, i);
        CollectCase(env, st, &n);
      }
      // Identification: every entry the case wrote (one per repetition)
      // carries its case number, counted from the start line.
      if (identify)
        for (int j = std::max(before + 1, 1); j <= n; ++j)
          if (st[static_cast<size_t>(j)].count > 0)
            st[static_cast<size_t>(j)].count = static_cast<int16_t>(-(i - env.call.start_line + 2));
    } else {
      ReadCase(env.data, i);
      ++read;
      if (EmptyCase(env.data.line)) continue;
      std::string p = PatternString(env.data, env.pat.cp);
      bool hit = Match(env.pat.cp, p, ps.EliSit);
      if (hit && ps.EliMod == 1) index.Select(i);
      else if (hit && ps.EliMod == -1) index.SetAside(i);
      else if (!hit && ps.EliMod == 0) index.SetAside(i);
      if (index.IsSelected(i)) Put(env, st, p, &n, 3);
    }
    if (!identify) ps.AnzVgge = static_cast<int16_t>(n);
  }
  if (!identify) {
    ps.AnzVgge = static_cast<int16_t>(n);
    ReportCollected(env, read);
  }
  return n;
}

}  // namespace

int CaseLoop(PatternEnv& env, int start) {
  return Loop(env, env.pat.store, start, start > 0 ? LoopMode::kIdentify : LoopMode::kCollect);
}

int ExpectedEntries(const CompiledPattern& cp, const DataState& d, int start_line,
                    CaseScope scope) {
  int per_case = 1;
  if (cp.RepeatCount[0] + cp.RepeatCount[1] + cp.RepeatCount[2] >= 1) {
    const int counts[3] = {cp.DriVarCount, cp.FirstCount, cp.SecondCount};
    per_case = 0;
    for (int g = 0; g < 3; ++g)
      if (counts[g] > 0 && cp.RepeatCount[static_cast<size_t>(g)] > 0)
        per_case += cp.RepeatCount[static_cast<size_t>(g)];
  }
  int cases = 0;
  d.index.ForEachCase(std::max(0, start_line - 1), LastLine(d), [&](int i, CaseState) {
    cases += d.index.Takes(i, scope) ? 1 : 0;
  });
  return cases * per_case;
}

std::optional<IdentifiedCases> IdentifyCases(PatternEnv& env, int sort) {
  PatternState& ps = env.pat;
  if (ps.MusZae < 1 || ps.cp.VarAkt == 0) return std::nullopt;
  // The cases are listed in working space of their own, sized by the cases:
  // the merged store and its end mark stay as they are. The copy for
  // stepping is given up all the same, so that a page key collects again.
  ps.MusTop = MusMax;
  ps.EliSit = 0;
  const CaseScope scope = SelectionScope(ps);
  const int expected = ExpectedEntries(ps.cp, env.data, env.call.start_line, scope);
  IdentifiedCases ids;
  ids.list.resize(static_cast<size_t>(std::max(expected, 0) + 2));
  ids.last = Loop(env, ids.list, 0, LoopMode::kIdentify);
  if (sort != 0) SortStore(ids.list, 1, ids.last, sort);
  return ids;
}

int CollectStore(PatternEnv& env) {
  PatternState& p = env.pat;
  p.MusTop = MusMax;
  p.EliSit = 0;
  p.AnzVgge = 0;
  const CompiledPattern& cp = p.cp;
  if (cp.RepeatCount[0] + cp.RepeatCount[1] + cp.RepeatCount[2] < 1 && !CasesTransformed(env.data)) {
    TraceLoop(env);
    CollectPlain(env);
    return p.AnzVgge;
  }
  CaseLoop(env, 0);
  if (p.AnzVgge == 0) return 0;
  SortStore(p.store, 1, p.AnzVgge, 1);
  MergeStore(p, 1);
  return p.AnzVgge;
}

void SortStore(std::vector<StoreEntry>& st, int first, int last, int key) {
  first = std::max(first, 0);
  last = std::min(last, static_cast<int>(st.size()) - 1);
  if (key == 0 || first >= last) return;
  int p = key < 0 ? -key : key;
  int len = static_cast<int>(st[first].s.size());
  if (len < p) p = len;
  // Equal keys are equal strings. While their counts are equal too (as
  // after a collection), the order among them cannot be told and a plain
  // sort gives the selection sort's result; else that order is found
  // exactly. Keys of one word are grouped by hashing.
  if (SortAlikeGroups(st, first, last, std::max(0, p - 1), key)) return;
  SortKeys keys = MakeKeys(st, first, last, std::max(0, p - 1));
  const int n = last - first + 1;
  auto less = [&keys](int a, int b) { return keys.Less(a, b); };
  if (keys.words > 1) {
    // Longer keys: a plain sort, then the runs of equal keys.
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), less);
    std::vector<StoreEntry> rep{st[keys.entry[order[0]]]};
    std::vector<int> sizes{1};
    bool alike = true;
    for (int k = 1; k < n && alike; ++k) {
      const int a = order[static_cast<size_t>(k - 1)], b = order[static_cast<size_t>(k)];
      if (less(a, b)) {
        rep.push_back(st[keys.entry[b]]);
        sizes.push_back(1);
      } else if (st[keys.entry[a]].count != st[keys.entry[b]].count) {
        alike = false;
      } else {
        ++sizes.back();
      }
    }
    if (alike) {
      FillRuns(st, first, rep, sizes, key < 0);
      return;
    }
  }
  // Equal keys that can be told apart: the selection sort's own order.
  std::vector<int> order = SelectionSortOrder(n, less);
  if (key < 0) std::reverse(order.begin(), order.end());
  std::vector<StoreEntry> sorted(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) sorted[k] = std::move(st[keys.entry[order[k]]]);
  for (int k = 0; k < n; ++k) st[first + k] = std::move(sorted[k]);
}

void MergeStore(PatternState& ps, int pos) {
  std::vector<StoreEntry>& st = ps.store;
  int z = ps.MusZae;
  st[0].s.assign(MusMux, '\0');
  st[0].count = 0;
  st[z + 1].s.assign(MusMux, '\xFF');
  st[z + 1].count = 0;
  size_t from = pos > 1 ? static_cast<size_t>(pos - 1) : 0;
  int out = 0;
  for (int j = 1; j <= z + 1; ++j) {
    std::string_view cur(st[j].s), prev(st[j - 1].s);
    cur = from < cur.size() ? cur.substr(from) : std::string_view();
    prev = from < prev.size() ? prev.substr(from) : std::string_view();
    // The first entry and the end mark always stand alone: strings that end
    // before the comparison position, or hold only code 0 or 255 from there,
    // would otherwise merge with a sentinel and be lost.
    if (j == 1 || j == z + 1 || cur != prev) {
      ++out;
      if (out != j) {
        st[out].s = st[j].s;
        st[out].count = st[j].count;
      }
    } else {
      st[out].count = static_cast<int16_t>(st[out].count + st[j].count);
    }
  }
  ps.MusZae = static_cast<int16_t>(out - 1);
}

void RemoveMissing(const DataState& d, PatternState& ps) {
  const CompiledPattern& cp = ps.cp;
  const char miss = ps.missing.code;
  int kept = 0;
  long sum = 0;
  for (int j = 1; j <= ps.MusZae; ++j) {
    const std::string& s = ps.store[j].s;
    bool missing = false;
    size_t at = 0;
    for (int k = 1; k <= cp.VarAkt && !missing && at < s.size(); ++k) {
      size_t len = d.var[ItemSlot(d, cp, k)].len;
      size_t n = std::min(len, s.size() - at);
      missing = n > 0 && s.find_first_not_of(miss, at) >= at + n;
      at += len;
    }
    if (missing) continue;
    ++kept;
    if (kept != j) std::swap(ps.store[kept], ps.store[j]);
    sum += ps.store[kept].count;
  }
  ps.MusZae = static_cast<int16_t>(kept);
  ps.AnzVgge = static_cast<int16_t>(sum);
  PlaceSentinels(ps);
}

bool KeepCopyOnTop(Io& io, PatternState& ps) {
  int z = ps.MusZae;
  int top = MusMax - z;
  // The copy lies above the working entries, their end mark and the room the
  // analyses work in; a copy reaching down to them would be overwritten.
  if (z + 1 >= top) {
    ps.MusTop = MusMax;
    io.con.Write(" +++ Drittvariable: zuviele Muster (" + IntStr(z) +
                ") fuer Kopie (MusMax), nicht schaltbar ");
    io.con.WriteLn();
    return false;
  }
  for (int j = 1; j <= z; ++j) ps.store[top + j] = ps.store[j];
  ps.store[top].s.assign(1, '\xFF');
  ps.store[top].count = 0;
  ps.MusTop = static_cast<int16_t>(top);
  return true;
}

void RestoreFromTop(PatternState& ps) {
  int z = MusMax - ps.MusTop;
  for (int j = 1; j <= z; ++j) ps.store[j] = ps.store[ps.MusTop + j];
  ps.MusZae = static_cast<int16_t>(z);
  PlaceSentinels(ps);
}

}  // namespace zq
