// The selection sort's order without its quadratic scans. One sort tells
// which keys are equal and which group step i takes its key from: the group
// whose stretch of the sorted order holds place i. The scan would pick the
// first place from i on that holds a key of that group; each group keeps the
// places of its unplaced keys in a min-heap, whose top is that place. The
// swap moves the key at place i, the first place of its own group, to the
// picked place, and that group's heap trades the one place for the other.
#include "pattern/store_sort.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace zq {

std::vector<int> SelectionSortOrder(int n, const std::function<bool(int, int)>& less) {
  std::vector<int> key(std::max(n, 0));  // key at each place
  std::iota(key.begin(), key.end(), 0);
  if (n < 2) return key;
  // heap: the keys in sorted order, so that each group of equal keys has its
  // stretch; as every key still stands at its own place, the stretch also
  // holds the group's places.
  std::vector<int> heap(key);
  std::sort(heap.begin(), heap.end(), less);
  std::vector<int> group(n);  // group of each key
  std::vector<int> start{0};  // first sorted place of each group, then n
  for (int j = 0; j < n; ++j) {
    if (j > 0 && less(heap[j - 1], heap[j])) start.push_back(j);
    group[heap[j]] = static_cast<int>(start.size()) - 1;
  }
  const int groups = static_cast<int>(start.size());
  start.push_back(n);
  std::vector<int> left(groups);  // unplaced keys of each group
  const std::greater<int> later;  // min-heaps of places
  for (int g = 0; g < groups; ++g) {
    left[g] = start[g + 1] - start[g];
    std::make_heap(heap.begin() + start[g], heap.begin() + start[g + 1], later);
  }
  for (int i = 0, g = 0; i < n - 1; ++i) {
    if (i == start[g + 1]) ++g;
    int* h = &heap[start[g]];
    const int m = h[0];
    std::pop_heap(h, h + left[g]--, later);
    if (m == i) continue;
    const int moved = key[i];
    int* o = &heap[start[group[moved]]];
    const int size = left[group[moved]];
    std::pop_heap(o, o + size, later);
    o[size - 1] = m;
    std::push_heap(o, o + size, later);
    key[i] = key[m];
    key[m] = moved;
  }
  return key;
}

}  // namespace zq
