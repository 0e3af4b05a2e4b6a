// The order a selection sort leaves, found in O(n log n) steps.
#pragma once

#include <functional>
#include <vector>

namespace zq {

/// The order in which a selection sort leaves the keys 0..n-1, equal keys
/// included: for each place i in turn, the first smallest key among places
/// i..n-1 is swapped with the key at place i. less(a, b) tells whether key a
/// sorts before key b and must be a strict weak ordering. Element k of the
/// result is the key that ends at place k.
std::vector<int> SelectionSortOrder(int n, const std::function<bool(int, int)>& less);

}  // namespace zq
