#include "terms/candidate_enum.h"

#include <cstdio>

#include "guarded.h"
#include "terms/normal_density.h"

void alloc_enum_data(AssignmentEnum& enumd_ref, int rows, int columns) {
  AssignmentEnum* enumd = &enumd_ref;
  enumd->val = GUARDED_CALLOC(int*, rows, "(enumd->val)");
  enumd->val[0] = GUARDED_CALLOC(int, static_cast<std::size_t>(rows) * columns, "(enumd->val)[0]");
  for (int i = 1; i < rows; ++i)
    enumd->val[i] = enumd->val[0] + static_cast<std::size_t>(i) * columns;
  enumd->max_val = GUARDED_CALLOC(int, rows, "enumd->max_val");
  enumd->pos = GUARDED_CALLOC(int, rows, "enumd->pos");
  enumd->tag = GUARDED_ALLOC(int, columns, "enumd->tag");
}

namespace {

// Removes atom a from the candidates of every shift but i. Returns 2 when a shift whose only
// candidate is a is met, else 0; changed becomes true when something was removed.
int claim_atom(AssignmentEnum& enumd, int n_obs, int i, int a, bool& changed) {
  for (int j = 0; j < n_obs; ++j) {
    if (j == i) continue;
    int* row = enumd.val[j];
    for (int p = 0; p < enumd.max_val[j]; ++p) {
      if (row[p] != a) continue;
      if (enumd.max_val[j] == 1) return 2;
      for (int q = p + 1; q < enumd.max_val[j]; ++q) row[q - 1] = row[q];
      --enumd.max_val[j];
      changed = true;
      break;  // candidates are distinct
    }
  }
  return 0;
}

}  // namespace

int init_enum_data(AssignmentEnum& enumd, const double* mean, const double* std_dev, int n_atoms,
                   int offset, int n_obs, const double* x) {
  for (int i = 0; i < n_obs; ++i) {
    for (int j = 0; j < n_atoms; ++j) {
      if (gauss_proba(x[i], mean[offset + j], std_dev[offset + j]) > candidate_density_min)
        enumd.val[i][enumd.max_val[i]++] = j;
    }
    if (enumd.max_val[i] == 0) return 1;
  }
  return prune_candidates(enumd, n_obs);
}

int prune_candidates(AssignmentEnum& enumd, int n_obs) {
  // A shift with a single candidate claims it; claims can leave other shifts with a single
  // candidate, which claim theirs later in the same pass or in the next one.
  bool changed = true;
  while (changed) {
    changed = false;
    for (int i = 0; i < n_obs; ++i) {
      if (enumd.max_val[i] != 1) continue;
      if (claim_atom(enumd, n_obs, i, enumd.val[i][0], changed) != 0) return 2;
    }
  }
  return 0;
}

int select_enum_init_first(AssignmentEnum& enumd, int n_obs, int n_atoms) {
  for (int j = 0; j < n_atoms; ++j) enumd.tag[j] = -1;
  if (n_obs == 0) return 0;
  // Every later shift stands on its last candidate, so the first advance rolls them all over
  // to their first candidates.
  enumd.pos[0] = -1;
  for (int i = 1; i < n_obs; ++i) enumd.pos[i] = enumd.max_val[i] - 1;
  return select_enum_next(enumd, n_obs) == 0 ? 0 : 1;
}

int select_enum_next(AssignmentEnum& enumd, int n_obs) {
  if (n_obs == 0) return 1;
  int k = n_obs - 1;
  int placed = n_obs - 1;
  if (enumd.pos[k] >= 0) enumd.tag[enumd.val[k][enumd.pos[k]]] = -1;
  for (;;) {
    ++enumd.pos[k];
    if (enumd.pos[k] == enumd.max_val[k]) {
      enumd.pos[k] = -1;
      --k;
      if (k < 0) return 1;
      if (enumd.pos[k] >= 0) enumd.tag[enumd.val[k][enumd.pos[k]]] = -1;
      --placed;
    } else {
      const int a = enumd.val[k][enumd.pos[k]];
      if (enumd.tag[a] == -1) {
        enumd.tag[a] = k;
        ++placed;
        if (k < n_obs - 1) ++k;
      }
    }
    if (placed == n_obs) return 0;
  }
}

void free_enum_data(AssignmentEnum& enumd_ref) {
  AssignmentEnum* enumd = &enumd_ref;
  if (enumd->val != nullptr) GUARDED_RELEASE(enumd->val[0], "(enumd->val)[0]");
  GUARDED_RELEASE(enumd->val, "enumd->val");
  GUARDED_RELEASE(enumd->max_val, "enumd->max_val");
  GUARDED_RELEASE(enumd->pos, "enumd->pos");
  GUARDED_RELEASE(enumd->tag, "enumd->tag");
}

void print_enum(const AssignmentEnum& enumd, int n_obs, int n_atoms) {
  std::printf(" + pos:\n");
  for (int i = 0; i < n_obs; ++i) std::printf("%4d", enumd.pos[i]);
  std::printf("\n + tag:\n");
  for (int j = 0; j < n_atoms; ++j) std::printf("%4d", enumd.tag[j]);
  std::printf("\n");
}
