// How the independent engines add up their terms, and what a mode's work costs. Below the term
// budget they enumerate the assignments in the reference order, which fixes every last bit of
// the result; above it they sum the same terms by dynamic programming (assignment_sum.h), which
// agrees to about 1e-13 relative and finishes where the enumeration would take hours.
#pragma once

// How an independent engine sums: as the budget decides, or forced (tests and benchmarks).
enum class SumMethod { by_budget, enumeration, dynamic_programming };

// Terms per (spin system, class) up to which the independent engines enumerate. Either way of
// summing gives the same printed report: on every shared BMRB entry and every example entry
// (three atom lists, types known and unknown, with and without -unmeasured), every spin system
// whose pairs all have at most 1e6 terms has the same report line by both (spintype_split_check,
// bench/spintype/README.md). So the budget is set by time: 1e3 keeps the exact enumeration for
// the small pairs (every backbone spin system, most with a few side-chain shifts) and the
// all-atom real-data workload at a tenth of a second per mode, where 1e4 takes 0.7 s for -cfpi.
inline constexpr double enumeration_term_budget = 1e3;

// The work of one engine call, or of a whole mode: assignments evaluated one by one, and steps
// of dynamic programming.
struct SumCost {
  double terms = 0.0;     // enumerated assignments (each a product, or an MVN term)
  double dp_steps = 0.0;  // state updates of assignment_sum
};
