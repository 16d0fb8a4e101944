/*
 * Allocates and frees one type's GSL permutation, GSL combination and tag array, and turns the
 * current combination into chosen atom numbers, tags and the type's occupancy weight. alloc_type
 * must come before take_combination, and free_type releases in alloc_type's order.
 */
#include "engines/type_enumeration.h"

#include <algorithm>
#include <cstddef>

namespace {

const char* const tag_names[type_count] = {"H_tag", "C_tag", "N_tag"};

}  // namespace

void alloc_type(DiagLocation where, TypeEnumeration& e, const TypeBlock& block, int t) {
  e.perm = gsl_permutation_alloc(static_cast<std::size_t>(std::max(block.n_obs, 1)));
  e.comb = gsl_combination_alloc(static_cast<std::size_t>(std::max(block.n_atoms, 1)),
                                 static_cast<std::size_t>(block.n_obs));
  e.atoms.assign(static_cast<std::size_t>(block.n_obs), 0);
  // Tags come from the guarded allocator only when the type has atoms; otherwise tag points at
  // no_atom_tag, which free_type leaves alone because it tests the same condition.
  e.tag = block.n_atoms >= 1 ? static_cast<int*>(guarded_alloc_at(where, block.n_atoms, sizeof(int),
                                                                  false, tag_names[t]))
                             : &e.no_atom_tag;
}

void free_type(DiagLocation where, TypeEnumeration& e, const TypeBlock& block, int t) {
  gsl_permutation_free(e.perm);
  gsl_combination_free(e.comb);
  if (block.n_atoms >= 1) guarded_release_ptr_at(where, e.tag, tag_names[t]);
}

double take_combination(TypeEnumeration& e, const TypeBlock& block, const ResidueStats& r) {
  // All tags are reset first so that the previous combination's atoms read as missing: with 3
  // atoms and combination {0, 2}, tag becomes 1, 0, 1.
  std::fill(e.tag, e.tag + block.n_atoms, 0);
  const std::size_t* chosen = gsl_combination_data(e.comb);
  for (int i = 0; i < block.n_obs; ++i) {
    e.atoms[i] = static_cast<int>(chosen[i]);
    e.tag[e.atoms[i]] = 1;
  }
  return occupancy_weight(r, block, e.tag, 0);
}
