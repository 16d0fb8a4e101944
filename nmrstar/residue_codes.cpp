#include "residue_codes.h"

#include <cstring>

int aa3_index(const char* code) {
  for (int i = 0; i < aa_count; ++i)
    if (std::strcmp(AA3[i], code) == 0) return i;
  return -1;
}

int aa1_index(char letter) {
  // strchr also finds the terminating '\0', which names no residue.
  if (letter == '\0') return -1;
  const char* at = std::strchr(AA1, letter);
  return at != nullptr ? static_cast<int>(at - AA1) : -1;
}
