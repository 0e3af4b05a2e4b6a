// Settings of the subgroup comparison that last the run.
#pragma once

namespace zq {

/// Group mode and table content of the subgroup comparison.
struct SubgroupState {
  bool dichotomous = false;  ///< cuts into a lower and an upper part instead of all subgroups
  bool moments = false;      ///< table content: third and fourth moment instead of the variance
};

}  // namespace zq
