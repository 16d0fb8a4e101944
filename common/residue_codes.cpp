/*
 * Returns the index of a code in AA3, or -1 when the code is absent.
 */
#include "residue_codes.h"

#include <cstring>

int aa3_index(const char* code) {
  for (int i = 0; i < aa_count; ++i)
    if (std::strcmp(AA3[i], code) == 0) return i;
  return -1;
}
