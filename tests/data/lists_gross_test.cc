// The background list tests against the large limits (9999 cases), and
// the widest figures the list file then holds.
#include "data/lists_test.cc"

namespace zq {
namespace {

// 9999 selected cases: the header's EliMax and offset and the record's
// count fill their fields, and the list reads back whole.
TEST(ListRecordGross, AllCasesOfTheEditionFitTheFields) {
  Lists l(std::string(MusMax, '+'));
  const std::string head = l.Bytes().substr(0, kListHeaderSize);
  EXPECT_EQ(head.substr(0, 36), "       40128       49995  9999     0");
  ListSaved r = SaveList(l.s, l.d, "alle", "alle Faelle");
  ASSERT_EQ(r.fault, ListFault::kOk);
  EXPECT_EQ(r.selected, 9999);
  ASSERT_EQ(l.Reopen().damage, kListWhole);
  const std::string rec = ReadListRecord(l.s, 1);
  ASSERT_EQ(rec.size(), static_cast<size_t>(kListTextSize + MusMax));
  EXPECT_EQ(rec.substr(0, 33), "[        alle] [9999] alle Faelle");
  EXPECT_TRUE(ListRecordWhole(rec));
  SetStates(l.d, std::string(MusMax, '-'));
  ListCombined c = CombineList(l.s, l.d, "alle", ListOp::kLoad);
  ASSERT_EQ(c.fault, ListFault::kOk);
  EXPECT_EQ(c.counts.selected, 9999);
  EXPECT_EQ(c.counts.available, 9999);
}

}  // namespace
}  // namespace zq
