// How the independent engines add up their terms, and what a mode's work costs. Below the term
// budget they enumerate the assignments in the reference order, which fixes every last bit of
// the result; above it they sum the same terms by dynamic programming (assignment_sum.h), which
// agrees to about 1e-13 relative and finishes where the enumeration would take hours.
#pragma once

// How an independent engine sums: as the budget decides, or forced (tests and benchmarks).
enum class SumMethod { by_budget, enumeration, dynamic_programming };

// Terms per (spin system, class) up to which the independent engines enumerate. Measured on
// the real-data workload (bench/spintype/README.md): an enumerated term costs about 20-50 ns,
// a dynamic-programming step about 1-3 ns, and a backbone spin system never comes near it, so
// every small input keeps the enumeration's exact bytes while no pair takes more than a few
// milliseconds.
inline constexpr double enumeration_term_budget = 1e5;

// The work of one engine call, or of a whole mode: assignments evaluated one by one, and steps
// of dynamic programming.
struct SumCost {
  double terms = 0.0;     // enumerated assignments (each a product, or an MVN term)
  double dp_steps = 0.0;  // state updates of assignment_sum
};
