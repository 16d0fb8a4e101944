#include "terms/select_records.h"

#include <algorithm>

bool prepare_records(TypeRecords& records, const TypeBlock b[type_count], const ResidueStats& r) {
  for (int t = 0; t < type_count; ++t) {
    if (b[t].n_obs >= 1 && b[t].n_atoms == 0) return false;
    alloc_enum_data(records.e[t], std::max(b[t].n_obs, 1), std::max(b[t].n_atoms, 1));
    ++records.prepared;
    if (init_enum_data(records.e[t], r.mean, r.std_dev, b[t].n_atoms, b[t].offset, b[t].n_obs,
                       b[t].x) != 0)
      return false;
  }
  return true;
}

// The types are enumerated independently, so a type that has one whenever it is restarted has
// one now, and a type that has none makes the likelihood 0 before any term is added.
bool every_type_assignable(TypeRecords& records, const TypeBlock b[type_count]) {
  for (int t = 0; t < type_count; ++t)
    if (select_enum_init_first(records.e[t], b[t].n_obs, b[t].n_atoms) != 0) return false;
  return true;
}

void release_records(TypeRecords& records) {
  for (int t = 0; t < records.prepared; ++t) free_enum_data(records.e[t]);
}

void assigned_rows(const AssignmentEnum& e, const TypeBlock& b, int first_row, int* row_atom) {
  for (int i = 0; i < b.n_obs; ++i) row_atom[first_row + i] = b.offset + e.val[i][e.pos[i]];
}

double candidate_product(const TypeRecords& records, const TypeBlock b[type_count]) {
  double product = 1.0;
  for (int t = 0; t < type_count; ++t)
    for (int i = 0; i < b[t].n_obs; ++i) product *= records.e[t].max_val[i];
  return product;
}

int open_shifts(const AssignmentEnum& e, const TypeBlock& b) {
  int open = 0;
  for (int i = 0; i < b.n_obs; ++i) open += e.max_val[i] >= 2;
  return open;
}
