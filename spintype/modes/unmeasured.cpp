/*
 * Builds the class a spin system sees under -unmeasured by copying the class's missing fractions
 * into the caller's buffer and raising some of them.
 */
#include "modes/unmeasured.h"

#include <algorithm>

#include "terms/likelihood_terms.h"

ResidueStats unmeasured_view(const SpinSystem& s, const ResidueStats& r,
                             std::vector<double>& miss) {
  miss.assign(r.miss, r.miss + r.atom_num);
  TypeBlock blocks[type_count];
  type_blocks(s, r, blocks);
  for (const TypeBlock& b : blocks)
    if (b.n_obs == 0) std::fill_n(miss.begin() + b.offset, b.n_atoms, 1.0);
  ResidueStats view = r;
  view.miss = miss.data();
  return view;
}

ResidueStats class_as_seen(const SpinSystem& s, const ResidueStats& r, UnobservedType unobserved,
                           std::vector<double>& miss) {
  return unobserved == UnobservedType::unmeasured ? unmeasured_view(s, r, miss) : r;
}
