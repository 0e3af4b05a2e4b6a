// The line index of the data file: for each indexed line its offset and its
// state in the run (selected, set aside, or no case at all).
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace zq {

/// The state of one indexed line.
enum class CaseState : uint8_t {
  kExcluded,  ///< no case of the run (before the start line, filtered, made permanent); for good
  kSelected,  ///< a case the selection takes
  kSetAside,  ///< a case the selection sets aside
};

/// Which cases a walk over the index takes.
enum class CaseScope : uint8_t {
  kSelected,      ///< the selected cases
  kAll,           ///< every case, set aside or not (the selection is off)
};

/// The line index: entry i is line i + 1 (0-based), with one entry behind
/// the last line that holds the position after it. Stored in the signed
/// form the list file keeps: the offset, negated for a line set aside, 0
/// for a line that is no case.
class CaseIndex {
 public:
  CaseIndex() = default;
  /// The index of the signed form (> 0 selected at that offset, < 0 set
  /// aside, 0 excluded), as the list file stores it.
  static CaseIndex FromSigned(std::vector<int32_t> entries) {
    CaseIndex c;
    c.e_ = std::move(entries);
    return c;
  }
  /// The signed form, as the list file stores it.
  const std::vector<int32_t>& Signed() const { return e_; }

  /// Number of entries (the lines and the entry behind them).
  size_t size() const { return e_.size(); }
  /// True when nothing is indexed.
  bool empty() const { return e_.empty(); }
  /// Removes every entry.
  void clear() { e_.clear(); }
  /// Makes room for n entries.
  void reserve(size_t n) { e_.reserve(n); }
  /// Appends a selected line that starts at offset (1-based).
  void Add(int32_t offset) { e_.push_back(offset); }

  /// The state of entry i; an entry outside the index is no case.
  CaseState State(int i) const {
    const int32_t e = At(i);
    return e > 0 ? CaseState::kSelected : e < 0 ? CaseState::kSetAside : CaseState::kExcluded;
  }
  /// The state of entry i, which must lie inside the index (0 <= i <
  /// size()): the form for a loop that clipped its range to the index.
  CaseState StateIn(size_t i) const {
    const int32_t e = e_[i];
    return e > 0 ? CaseState::kSelected : e < 0 ? CaseState::kSetAside : CaseState::kExcluded;
  }
  /// True when entry i is a selected case.
  bool IsSelected(int i) const { return At(i) > 0; }
  /// True when entry i is a case, selected or set aside.
  bool IsCase(int i) const { return At(i) != 0; }
  /// True when entry i is a case of the scope.
  bool Takes(int i, CaseScope scope) const {
    const int32_t e = At(i);
    return e > 0 || (scope == CaseScope::kAll && e != 0);
  }
  /// The offset (1-based) where line i starts; 0 for a line that is no case.
  int64_t Offset(int i) const {
    const int64_t e = At(i);
    return e < 0 ? -e : e;
  }

  /// Selects case i (a line that is no case stays none).
  void Select(int i) {
    if (int32_t* e = Slot(i); e && *e < 0) *e = -*e;
  }
  /// Sets case i aside (a line that is no case stays none).
  void SetAside(int i) {
    if (int32_t* e = Slot(i); e && *e > 0) *e = -*e;
  }
  /// Turns selected case i into a set-aside one and the other way round.
  void Invert(int i) {
    if (int32_t* e = Slot(i)) *e = -*e;
  }
  /// Makes line i no case, for good: its offset is gone.
  void Exclude(int i) {
    if (int32_t* e = Slot(i)) *e = 0;
  }
  /// Gives case i the state s: kExcluded as Exclude, the others as Select
  /// and SetAside.
  void Set(int i, CaseState s) {
    switch (s) {
      case CaseState::kExcluded: Exclude(i); break;
      case CaseState::kSelected: Select(i); break;
      case CaseState::kSetAside: SetAside(i); break;
    }
  }

  /// Calls f(i, state) for each case i (excluded lines passed over) of
  /// entries first..last, clipped to the index.
  template <class F>
  void ForEachCase(int first, int last, F&& f) const {
    if (first < 0) first = 0;
    if (last >= static_cast<int>(e_.size())) last = static_cast<int>(e_.size()) - 1;
    for (int i = first; i <= last; ++i) {
      const int32_t e = e_[static_cast<size_t>(i)];
      if (e != 0) f(i, e > 0 ? CaseState::kSelected : CaseState::kSetAside);
    }
  }

  /// Gives each case i of entries 0..n-1 (clipped to the index) the state
  /// f(i, state) returns; a line that is no case stays none (f is not asked).
  template <class F>
  void Restate(int n, F&& f) {
    if (n > static_cast<int>(e_.size())) n = static_cast<int>(e_.size());
    for (int i = 0; i < n; ++i) {
      int32_t& e = e_[static_cast<size_t>(i)];
      if (e == 0) continue;
      const int32_t offset = e < 0 ? -e : e;
      const CaseState s = f(i, e > 0 ? CaseState::kSelected : CaseState::kSetAside);
      e = s == CaseState::kSelected ? offset : s == CaseState::kSetAside ? -offset : 0;
    }
  }

  /// Equal entries, states and offsets alike.
  bool operator==(const CaseIndex&) const = default;

 private:
  /// The signed entry i, 0 outside the index.
  int32_t At(int i) const {
    return i >= 0 && static_cast<size_t>(i) < e_.size() ? e_[static_cast<size_t>(i)] : 0;
  }
  /// The signed entry i, nullptr outside the index.
  int32_t* Slot(int i) {
    return i >= 0 && static_cast<size_t>(i) < e_.size() ? &e_[static_cast<size_t>(i)] : nullptr;
  }

  std::vector<int32_t> e_;  ///< signed entries, as the list file stores them
};

}  // namespace zq
