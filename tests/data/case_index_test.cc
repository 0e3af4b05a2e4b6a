// The line index: states, offsets and the walk over the cases.
#include "data/case_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zq {
namespace {

/// The states of entries 0..n-1 as "+" selected, "-" set aside, "0" no case.
std::string States(const CaseIndex& c, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    const CaseState st = c.State(i);
    s += st == CaseState::kSelected ? '+' : st == CaseState::kSetAside ? '-' : '0';
  }
  return s;
}

// Every change of state keeps the offset, except the exclusion, which is for
// good: nothing brings an excluded line back.
TEST(CaseIndex, ChangesOfStateKeepTheOffsetAndExclusionIsForGood) {
  struct Case {
    const char* what;
    void (CaseIndex::*change)(int);
    std::string after;  // of "+-0" (selected, set aside, excluded)
  };
  const Case cases[] = {
      {"select", &CaseIndex::Select, "++0"},
      {"set aside", &CaseIndex::SetAside, "--0"},
      {"invert", &CaseIndex::Invert, "-+0"},
      {"exclude", &CaseIndex::Exclude, "000"},
  };
  for (const Case& c : cases) {
    CaseIndex index = CaseIndex::FromSigned({11, -22, 0, 44});
    for (int i = 0; i < 3; ++i) (index.*c.change)(i);
    EXPECT_EQ(States(index, 3), c.after) << c.what;
    for (int i = 0; i < 3; ++i) {
      const bool kept = index.IsCase(i);
      EXPECT_EQ(index.Offset(i), kept ? 11 * (i + 1) : 0) << c.what << " " << i;
    }
    EXPECT_EQ(index.Offset(3), 44) << c.what;  // the entry behind the lines is not touched
  }
}

TEST(CaseIndex, SetGivesEachStateAndTheSignedFormIsWhatTheListFileStores) {
  CaseIndex index;
  for (int32_t at : {1, 7, 13, 19}) index.Add(at);
  index.Set(0, CaseState::kSetAside);
  index.Set(1, CaseState::kExcluded);
  index.Set(1, CaseState::kSelected);  // excluded stays excluded
  index.Set(2, CaseState::kSelected);
  EXPECT_EQ(index.Signed(), (std::vector<int32_t>{-1, 0, 13, 19}));
  EXPECT_EQ(CaseIndex::FromSigned(index.Signed()), index);
}

TEST(CaseIndex, EntriesOutsideTheIndexAreNoCasesAndChangeNothing) {
  CaseIndex index = CaseIndex::FromSigned({5, -9});
  for (int i : {-1, 2, 1000}) {
    EXPECT_EQ(index.State(i), CaseState::kExcluded) << i;
    EXPECT_EQ(index.Offset(i), 0) << i;
    EXPECT_FALSE(index.Takes(i, CaseScope::kAll)) << i;
    index.Select(i);
    index.Exclude(i);
  }
  EXPECT_EQ(index.Signed(), (std::vector<int32_t>{5, -9}));
}

// The walk passes over excluded lines, clips its range to the index, and a
// scope takes the set-aside cases only while the selection is off.
TEST(CaseIndex, ForEachCaseAndScope) {
  const CaseIndex index = CaseIndex::FromSigned({1, -2, 0, 4, -5, 6});
  std::string seen;
  index.ForEachCase(-3, 99, [&](int i, CaseState s) {
    seen += std::to_string(i) + (s == CaseState::kSelected ? "+" : "-");
  });
  EXPECT_EQ(seen, "0+1-3+4-5+");
  seen.clear();
  index.ForEachCase(1, 3, [&](int i, CaseState) { seen += std::to_string(i); });
  EXPECT_EQ(seen, "13");
  std::string all, selected;
  for (int i = 0; i < 6; ++i) {
    all += index.Takes(i, CaseScope::kAll) ? '1' : '0';
    selected += index.Takes(i, CaseScope::kSelected) ? '1' : '0';
  }
  EXPECT_EQ(all, "110111");
  EXPECT_EQ(selected, "100101");
}

}  // namespace
}  // namespace zq
