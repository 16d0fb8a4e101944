// -unmeasured: a spin system without any shift of one type (H, C or N) usually comes from
// experiments that never measured that type (an H/N-only backbone set has no carbon), so the
// absence says nothing about the residue. Without the option the type weighs the product of
// its atoms' missing fractions, which favours residue types whose atoms depositors often leave
// out; with it the class's atoms of such a type count as missing with certainty, so the type's
// factor is 1 in every engine and every way of summing.
#pragma once

#include <vector>

#include "classifier_data.h"

// How a type without any shift in a spin system weighs.
enum class UnobservedType {
  missing,     // the product of its atoms' missing fractions (the default)
  unmeasured,  // 1 (-unmeasured)
};

// Class r as spin system s sees it under -unmeasured: r with the missing fraction of every atom
// of a type that s has no shift of set to 1. The result points into miss (resized here), which
// must outlive it; everything else is r's.
ResidueStats unmeasured_view(const SpinSystem& s, const ResidueStats& r, std::vector<double>& miss);

// Class r as spin system s sees it: unmeasured_view under -unmeasured, r itself otherwise.
ResidueStats class_as_seen(const SpinSystem& s, const ResidueStats& r, UnobservedType unobserved,
                           std::vector<double>& miss);
