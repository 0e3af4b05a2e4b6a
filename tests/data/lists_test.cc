// Background lists: record bytes, names, save, combine against a plain
// model, going back, runs that follow each other, the check of a damaged
// list file, and the order of the writes that keeps counted lists whole.
#include "data/lists.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/fixture.h"
#include "app/listfile.h"
#include "base/limits.h"
#include "base/strings.h"
#include "data/listfile.h"
#include "data/state.h"
#include "support/memory_files.h"

namespace zq {
namespace {

/// Records the writes and syncs of the file it wraps.
class JournalFile : public File {
 public:
  JournalFile(std::unique_ptr<File> f, std::vector<std::string>* log) : f_(std::move(f)), log_(log) {}
  long Read(void* buf, size_t n) override { return f_->Read(buf, n); }
  bool Write(const void* buf, size_t n) override {
    log_->push_back("W" + std::to_string(pos_) + "+" + std::to_string(n));
    pos_ += static_cast<int64_t>(n);
    return f_->Write(buf, n);
  }
  bool Seek(int64_t pos) override {
    pos_ = pos;
    return f_->Seek(pos);
  }
  int64_t Size() override { return f_->Size(); }
  bool Flush() override { return f_->Flush(); }
  bool Lock() override { return f_->Lock(); }
  bool Sync() override {
    log_->push_back("S");
    return f_->Sync();
  }

 private:
  std::unique_ptr<File> f_;
  std::vector<std::string>* log_;
  int64_t pos_ = 0;
};

/// Sets the line index to the states ("+" selected, "-" deselected, "0" absent).
void SetStates(DataState& d, std::string_view states) {
  d.EliMax = static_cast<int>(states.size());
  std::vector<int32_t> index(states.size() + 1, 0);
  for (size_t i = 0; i < states.size(); ++i) {
    int32_t pos = 1 + 5 * static_cast<int32_t>(i);
    index[i] = states[i] == '+' ? pos : states[i] == '-' ? -pos : 0;
  }
  index[states.size()] = 1 + 5 * static_cast<int32_t>(states.size());
  d.index = CaseIndex::FromSigned(std::move(index));
  d.file_size = 5 * static_cast<int64_t>(states.size());
}

/// A list file in memory for the data d, opened and checked.
struct Lists {
  explicit Lists(std::string_view states, std::vector<std::string>* journal = nullptr) : log(journal) {
    SetStates(d, states);
    fs.Put("T.ZSH", FormatListHeader({kListHeaderSize + 4 * (d.EliMax + 1), d.file_size, d.EliMax, 0}) +
                        FormatListIndex(d));
    EXPECT_EQ(Reopen().damage, kListWhole);
  }
  ListOpenResult Reopen() {
    s.file.reset();
    int io = 0;
    std::unique_ptr<File> f = fs.Open("T.ZSH", OpenMode::kReadWrite, &io);
    if (log) f = std::make_unique<JournalFile>(std::move(f), log);
    return OpenLists(s, std::move(f), "T.ZSH", d);
  }
  std::string Bytes() const { return fs.Get("T.ZSH"); }
  MemoryFileSystem fs;
  DataState d;
  ListState s;
  std::vector<std::string>* log;
};

/// The states of the line index as a string.
std::string States(const DataState& d) { return SelectionStates(d); }

/// The effect of the list state m on one case in state c, as the actions
/// define it.
char Model(char c, char m, ListOp op) {
  if (c == '0') return '0';  // an absent case stays absent
  switch (op) {
    case ListOp::kLoad: return m == '0' ? '0' : m == '-' ? '-' : '+';
    case ListOp::kAnd: return c == '-' || m != '+' ? '-' : c;
    case ListOp::kOr: return m == '+' ? '+' : c;
    case ListOp::kAndNot: return m == '+' ? '-' : c;
    case ListOp::kListNotCurrent: return c == '+' ? '-' : m == '+' ? '+' : c;
  }
  return '?';
}

/// Keys of a start-up: the banner of the larger editions waits for one.
constexpr const char* kStartKeys = kBannerWaits ? "x" : "";

constexpr ListOp kOps[] = {ListOp::kLoad, ListOp::kAnd, ListOp::kOr, ListOp::kAndNot,
                           ListOp::kListNotCurrent};

TEST(ListRecord, SavedBytesAndHeaderCount) {
  Lists l("+-0+");
  ListSaved r = SaveList(l.s, l.d, "7", "Frauen");
  ASSERT_EQ(r.fault, ListFault::kOk);
  EXPECT_EQ(r.number, 1);
  EXPECT_EQ(r.selected, 2);
  const std::string f = l.Bytes();
  const size_t at = 128 + 4 * 5;
  ASSERT_EQ(f.size(), at + 4 + 128);
  EXPECT_EQ(f.substr(at), "[           7] [   2] Frauen" + std::string(99, '-') + "+" + "+-0+");
  EXPECT_EQ(f.substr(30, 6), "     1");
  EXPECT_EQ(l.s.count, 1);
  EXPECT_EQ(l.s.next, 2);
  // A description of more than 105 characters ends at byte 127.
  std::string longer(120, 'x');
  ASSERT_EQ(SaveList(l.s, l.d, "8", longer).number, 2);
  EXPECT_EQ(l.Bytes().substr(at + 132), "[           8] [   2] " + std::string(105, 'x') + "++-0+");
  EXPECT_EQ(l.Bytes().substr(30, 6), "     2");
}

TEST(ListName, NumbersAndTextRightAlignedInTwelve) {
  struct Case {
    const char* argument;
    const char* name;
  } cases[] = {
      {"7", "           7"},  {"07", "           7"}, {" 7 ", "           7"},
      {"A7", "          A7"}, {"-3", "          -3"}, {"ABCDEFGHIJKL", "ABCDEFGHIJKL"},
      {"ABCDEFGHIJKLM", "ABCDEFGHIJKLM"},  // too long: stays, and so matches nothing
  };
  for (const Case& c : cases) EXPECT_EQ(ListName(c.argument), c.name) << c.argument;
}

TEST(ListFind, SameNumberSameListOtherTextOtherList) {
  Lists l("++--");
  ASSERT_EQ(SaveList(l.s, l.d, "7", "").number, 1);
  ASSERT_EQ(SaveList(l.s, l.d, "A7", "").number, 2);
  struct Case {
    const char* argument;
    ListFault fault;
    int number;
  } cases[] = {{"07", ListFault::kOk, 1},  {"7", ListFault::kOk, 1},
               {"A7", ListFault::kOk, 2},  {"a7", ListFault::kNotFound, 0},
               {"8", ListFault::kNotFound, 0}, {"           A7x", ListFault::kNotFound, 0}};
  for (const Case& c : cases) {
    ListFound got = FindList(l.s, c.argument);
    EXPECT_EQ(got.fault, c.fault) << c.argument;
    EXPECT_EQ(got.number, c.number) << c.argument;
  }
}

TEST(ListSave, RefusesExistingEmptyAndTooLongNames) {
  Lists l("+-+-");
  ASSERT_EQ(SaveList(l.s, l.d, "7", "erste").fault, ListFault::kOk);
  const std::string before = l.Bytes();
  SetStates(l.d, "----");
  struct Case {
    const char* argument;
    ListFault fault;
  } cases[] = {{"07", ListFault::kExists},
               {"  ", ListFault::kNoName},
               {"ABCDEFGHIJKLM", ListFault::kNameTooLong}};
  for (const Case& c : cases) EXPECT_EQ(SaveList(l.s, l.d, c.argument, "zweite").fault, c.fault) << c.argument;
  EXPECT_EQ(l.Bytes(), before);  // the first list unchanged, nothing added
  EXPECT_EQ(l.s.count, 1);
  EXPECT_EQ(SaveList(l.s, l.d, "ABCDEFGHIJKL", "").number, 2);  // twelve characters fit
}

// Every pair of case state and list state, through a saved list.
TEST(ListCombine, EachStatePairAgainstTheModel) {
  const std::string cur = "+++---000";
  const std::string lst = "+-0+-0+-0";
  for (ListOp op : kOps) {
    Lists l(lst);
    ASSERT_EQ(SaveList(l.s, l.d, "L", "").fault, ListFault::kOk);
    SetStates(l.d, cur);
    ListCombined r = CombineList(l.s, l.d, "L", op);
    ASSERT_EQ(r.fault, ListFault::kOk);
    std::string want;
    for (size_t i = 0; i < cur.size(); ++i) want += Model(cur[i], lst[i], op);
    EXPECT_EQ(States(l.d), want) << static_cast<int>(op);
    EXPECT_EQ(r.counts.available, static_cast<int>(want.size() - std::count(want.begin(), want.end(), '0')));
    EXPECT_EQ(r.counts.selected, std::count(want.begin(), want.end(), '+'));
  }
}

// Whole selections at the build's case limit: random, none and all selected,
// with absent cases on either side.
TEST(ListCombine, FullSizeSelectionsAgainstTheModel) {
  std::mt19937 rng(11);
  auto random_states = [&](const char* alphabet) {
    std::string s(MusMax, '+');
    for (char& c : s) c = alphabet[rng() % 3];
    return s;
  };
  struct Case {
    std::string cur, lst;
  } cases[] = {
      {random_states("+-0"), random_states("+-0")},
      {std::string(MusMax, '-'), random_states("+-0")},
      {std::string(MusMax, '+'), random_states("+-0")},
      {random_states("+-0"), std::string(MusMax, '+')},
      {random_states("+-0"), std::string(MusMax, '-')},
      {std::string(MusMax, '0'), std::string(MusMax, '+')},
  };
  for (const Case& c : cases) {
    for (ListOp op : kOps) {
      DataState d;
      SetStates(d, c.cur);
      ListCounts got = CombineStates(d.index, d.EliMax, c.lst, op);
      std::string want;
      for (size_t i = 0; i < c.cur.size(); ++i) want += Model(c.cur[i], c.lst[i], op);
      ASSERT_EQ(States(d), want) << static_cast<int>(op);
      EXPECT_EQ(got.selected, std::count(want.begin(), want.end(), '+'));
      EXPECT_EQ(got.available, MusMax - std::count(want.begin(), want.end(), '0'));
      // Positions survive: a case keeps its place in the data file.
      for (int i = 0; i < d.EliMax; ++i)
        if (d.index.IsCase(i)) {
          ASSERT_EQ(d.index.Offset(i), 1 + 5 * i);
        }
    }
  }
}

// A "+" in a list cannot bring back a case that is absent now: the counts
// come from the entries, not from the list's characters.
TEST(ListCombine, LoadCountsFromTheEntries) {
  Lists l("++++");
  ASSERT_EQ(SaveList(l.s, l.d, "1", "").fault, ListFault::kOk);
  SetStates(l.d, "0+0-");
  ListCombined r = CombineList(l.s, l.d, "1", ListOp::kLoad);
  EXPECT_EQ(States(l.d), "0+0+");
  EXPECT_EQ(r.counts.available, 2);
  EXPECT_EQ(r.counts.selected, 2);
  EXPECT_EQ(CombineList(l.s, l.d, "2", ListOp::kOr).fault, ListFault::kNotFound);
  EXPECT_EQ(States(l.d), "0+0+");
}

TEST(ListGoBack, CountLoweredNeverRaised) {
  struct Case {
    const char* argument;
    ListFault fault;
    int shown, count;
  } cases[] = {
      {"", ListFault::kOk, 2, 2},          {"1", ListFault::kOk, 1, 1},
      {"2", ListFault::kOk, 0, 0},         {"5", ListFault::kOk, -3, 0},
      {"-5", ListFault::kNegative, 0, 3},  // would raise the count past the records
      {"x", ListFault::kNotNumber, 0, 3},
  };
  for (const Case& c : cases) {
    ListState s;
    s.count = 3;
    s.next = 4;
    ListBack r = GoBackLists(s, c.argument);
    EXPECT_EQ(r.fault, c.fault) << c.argument;
    EXPECT_EQ(r.shown, c.shown) << c.argument;
    EXPECT_EQ(s.count, c.count) << c.argument;
    EXPECT_EQ(s.next, c.count + 1) << c.argument;
  }
}

// Going back frees numbers: the next save takes the freed one, after the
// header stopped counting it; a free record is marked used last.
TEST(ListSave, WritesRecordThenCountInThatOrder) {
  std::vector<std::string> log;
  Lists l("+-", &log);
  const std::string rec1 = "W140+130", rec2 = "W270+130", head = "W0+128";
  ASSERT_EQ(SaveList(l.s, l.d, "A", "").number, 1);
  ASSERT_EQ(SaveList(l.s, l.d, "B", "").number, 2);
  EXPECT_EQ(log, (std::vector<std::string>{rec1, "S", head, "S", rec2, "S", head, "S"}));
  log.clear();
  ASSERT_EQ(GoBackLists(l.s, "").fault, ListFault::kOk);
  EXPECT_TRUE(log.empty());  // the header keeps its count until the next save
  EXPECT_EQ(l.Bytes().substr(30, 6), "     2");
  ASSERT_EQ(SaveList(l.s, l.d, "C", "").number, 2);
  EXPECT_EQ(log, (std::vector<std::string>{head, "S", rec2, "S", head, "S"}));
  EXPECT_EQ(FindList(l.s, "B").fault, ListFault::kNotFound);
  EXPECT_EQ(FindList(l.s, "C").number, 2);
  // A free record among the counted ones (the overview offers it next).
  std::string f = l.Bytes();
  f[140] = ' ';
  l.fs.Put("T.ZSH", f);
  ASSERT_EQ(l.Reopen().damage, kListWhole);
  ListOverview o = ReadListOverview(l.s);
  EXPECT_EQ(o.first_free, 1);
  ASSERT_EQ(o.lines.size(), 2u);
  EXPECT_EQ(o.lines[1], "[           C] [   1] " + std::string(42, '-'));
  log.clear();
  ASSERT_EQ(SaveList(l.s, l.d, "D", "").number, 1);
  EXPECT_EQ(log, (std::vector<std::string>{rec1, "S", "W140+1", "S", head, "S"}));
  EXPECT_EQ(l.Bytes().substr(140, 13), "[           D");
  EXPECT_EQ(l.s.count, 2);
  EXPECT_EQ(l.s.next, 3);
}

TEST(ListCount, EndOfRunWritesOnlyAChangedCount) {
  std::vector<std::string> log;
  Lists l("+-", &log);
  ASSERT_EQ(SaveList(l.s, l.d, "A", "").number, 1);
  log.clear();
  EXPECT_TRUE(WriteListCount(l.s));
  EXPECT_TRUE(log.empty());  // the header holds the count: no write, no sync
  ASSERT_EQ(GoBackLists(l.s, "").fault, ListFault::kOk);
  EXPECT_TRUE(WriteListCount(l.s));
  EXPECT_EQ(log, (std::vector<std::string>{"W0+128", "S"}));
  EXPECT_EQ(l.Bytes().substr(30, 6), "     0");
  // A cut header is made whole again even when its count field still holds the count.
  std::string cut = l.Bytes().substr(0, 100);
  l.fs.Put("T.ZSH", cut);
  log.clear();
  EXPECT_TRUE(WriteListCount(l.s));
  EXPECT_EQ(log, (std::vector<std::string>{"W0+128", "S"}));
  EXPECT_EQ(l.Bytes().size(), 128u);
}

// The list file after damage: what is reported, what is counted, and that
// every counted list reads whole.
TEST(ListOpen, DamagedFilesAreMended) {
  Lists good("+-0+");
  for (const char* name : {"1", "2", "3"}) ASSERT_EQ(SaveList(good.s, good.d, name, "").fault, ListFault::kOk);
  const std::string whole = good.Bytes();
  const size_t rec = 148, size = 132;
  auto with = [&](size_t at, std::string bytes) {
    std::string f = whole;
    f.replace(at, bytes.size(), bytes);
    return f;
  };
  struct Case {
    const char* what;
    std::string bytes;
    uint8_t damage;
    int count;
    std::vector<int> lists;  // numbers of the lists found as "1", "2", "3"
  } cases[] = {
      {"whole", whole, kListWhole, 3, {1, 2, 3}},
      {"cut in the header", whole.substr(0, 100), kListTruncated, 0, {0, 0, 0}},
      {"cut in the index", whole.substr(0, 140), kListTruncated, 0, {0, 0, 0}},
      {"cut in list 3", whole.substr(0, rec + 2 * size + 50), kListCountTooHigh, 2, {1, 2, 0}},
      {"garbage header", with(0, "garbage!!!!!"), kListHeaderBad, 3, {1, 2, 3}},
      {"no end mark", with(127, " "), kListHeaderBad, 3, {1, 2, 3}},
      {"count too high", with(30, "     9"), kListCountTooHigh, 3, {1, 2, 3}},
      {"bad mark in list 2", with(rec + size + 129, "x"), kListRecordBad, 3, {1, 0, 3}},
      {"bad end of text in list 3", with(rec + 2 * size + 127, "-"), kListRecordBad, 2, {1, 2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lists l("+-0+");
    l.fs.Put("T.ZSH", c.bytes);
    ListOpenResult r = l.Reopen();
    EXPECT_FALSE(r.io_error);
    EXPECT_EQ(r.damage, c.damage);
    EXPECT_EQ(l.s.count, c.count);
    EXPECT_EQ(l.s.next, c.count + 1);
    const std::string f = l.Bytes();
    if (c.damage != kListWhole) {
      EXPECT_EQ(f.substr(0, 36).substr(30), IntStr(c.count, 6));
      EXPECT_EQ(f[127], '\xFF');
    } else {
      EXPECT_EQ(f, whole);  // nothing written
    }
    if (r.rebuilt) {
      EXPECT_EQ(f.substr(0, 148), FormatListHeader({148, 20, 4, c.count}) + FormatListIndex(l.d));
    }
    for (int k = 1; k <= 3; ++k) {
      ListFound got = FindList(l.s, std::to_string(k));
      EXPECT_EQ(got.number, c.lists[k - 1]) << k;
      if (got.number > 0) {
        EXPECT_TRUE(ListRecordWhole(ReadListRecord(l.s, got.number)));
      }
    }
    // Opened again, the mended file is whole.
    EXPECT_EQ(l.Reopen().damage, kListWhole);
    EXPECT_EQ(l.s.count, c.count);
  }
}

// The start-up reports damage and takes the lists over; the end writes the count.
TEST(ListOpen, StartUpReportsDamage) {
  test::Harness h(kStartKeys);
  test::Install(h);
  std::string lists = FormatListRecord(ListName("1"), 2, "", "++--") + "[  broken";
  h.fs.Put("UMF.ZSH", FormatListHeader({148, 20, 4, 2}) +
                          std::string(20, '\0') + lists);
  test::Start(h, {"UMF.DAT"});
  EXPECT_TRUE(test::HasRow(h, " +++ Listenzahl hoeher als vorhandene Listen - berichtigt UMF.ZSH"))
      << h.Screen();
  EXPECT_EQ(h.run.core.lists.count, 1);
  EXPECT_EQ(h.fs.Get("UMF.ZSH").substr(30, 6), "     1");
  EXPECT_EQ(h.run.pat.AnzVgge, 4);
}

// Saved in one run, loaded in the next: the selection comes back.
TEST(ListRuns, SavedInOneRunLoadedInTheNext) {
  test::Harness first(kStartKeys);
  test::Install(first);
  test::Start(first, {"UMF.DAT"});
  ASSERT_EQ(first.run.data.EliMax, 4);
  first.run.data.index.SetAside(1);
  first.run.data.index.Exclude(2);
  ListSaved saved = SaveList(first.run.core.lists, first.run.data, "7", "ohne 2 und 3");
  ASSERT_EQ(saved.fault, ListFault::kOk);
  EXPECT_EQ(saved.selected, 2);
  CloseListFile(first.run);

  test::Harness next(kStartKeys);
  test::Install(next);
  next.fs.Put("UMF.ZSH", first.fs.Get("UMF.ZSH"));
  test::Start(next, {"UMF.DAT"});
  EXPECT_FALSE(test::Shows(next, "+++")) << next.Screen();
  ASSERT_EQ(next.run.core.lists.count, 1);
  EXPECT_EQ(next.run.core.lists.next, 2);
  EXPECT_EQ(SelectionStates(next.run.data), "++++");
  ListCombined r = CombineList(next.run.core.lists, next.run.data, "07", ListOp::kLoad);
  ASSERT_EQ(r.fault, ListFault::kOk);
  EXPECT_EQ(r.number, 1);
  EXPECT_EQ(SelectionStates(next.run.data), "+-0+");
  EXPECT_EQ(r.counts.available, 3);
  EXPECT_EQ(r.counts.selected, 2);
  EXPECT_EQ(std::string(ReadListRecord(next.run.core.lists, 1), 0, 34), "[           7] [   2] ohne 2 und 3");
}

// Lists made for another number of lines are read with their own record
// size; they can be shown and gone back in, but not loaded, combined or
// added to.
TEST(ListRuns, ListsOfAnotherLineRangeAreNotUsed) {
  std::string data;
  for (int i = 1; i <= 150; ++i) data += IntStr(i % 10, 3) + "\r\n";
  test::Harness first(kStartKeys);
  test::Install(first);
  first.fs.Put("UMF.DAT", data);
  test::Start(first, {"UMF.DAT", "1,100"});
  ASSERT_EQ(first.run.data.EliMax, 100);
  ASSERT_EQ(SaveList(first.run.core.lists, first.run.data, "A", "erste").fault, ListFault::kOk);
  ASSERT_EQ(SaveList(first.run.core.lists, first.run.data, "B", "zweite").fault, ListFault::kOk);
  CloseListFile(first.run);

  test::Harness next(kStartKeys);
  test::Install(next);
  next.fs.Put("UMF.DAT", data);
  next.fs.Put("UMF.ZSH", first.fs.Get("UMF.ZSH"));
  test::Start(next, {"UMF.DAT"});
  EXPECT_TRUE(test::HasRow(next, "EliMax 150 ungleich *.ZLI 100")) << next.Screen();
  ListState& s = next.run.core.lists;
  EXPECT_TRUE(ListSizeDiffers(s, next.run.data));
  EXPECT_EQ(s.record_size, 228);
  const std::string before = next.fs.Get("UMF.ZSH");
  const std::string states = SelectionStates(next.run.data);
  EXPECT_EQ(SaveList(s, next.run.data, "C", "").fault, ListFault::kSizeMismatch);
  for (ListOp op : kOps) EXPECT_EQ(CombineList(s, next.run.data, "A", op).fault, ListFault::kSizeMismatch);
  EXPECT_EQ(next.fs.Get("UMF.ZSH"), before);
  EXPECT_EQ(SelectionStates(next.run.data), states);
  EXPECT_FALSE(ListFaultText(ListFault::kSizeMismatch).empty());
  ListOverview o = ReadListOverview(s);
  ASSERT_EQ(o.lines.size(), 2u);
  EXPECT_EQ(o.lines[0].substr(0, 27), "[           A] [ 100] erste");
  EXPECT_EQ(o.lines[1].substr(0, 28), "[           B] [ 100] zweite");
  EXPECT_EQ(GoBackLists(s, "").shown, 1);
  EXPECT_EQ(s.count, 1);
}

}  // namespace
}  // namespace zq
