/*
 * Checks both printer forms by capturing their output as a string: the exact padding of each
 * element, the line endings, and the bare "[]" of an empty matrix.
 */
#include "octave_matrix.h"

#include <gtest/gtest.h>

#include <string>

namespace {

template <class T>
std::string printed(const T* const* rows, int n) {
  char* text = nullptr;
  std::size_t size = 0;
  // open_memstream gathers everything written into a buffer; text and size are valid only after
  // fclose, which is why the copy comes after it.
  FILE* out = open_memstream(&text, &size);
  print_octave_matrix(out, rows, n);
  std::fclose(out);
  std::string result(text, size);
  std::free(text);
  return result;
}

TEST(OctaveMatrix, DoubleIdentity) {
  double a[] = {1, 0}, b[] = {0, 1};
  const double* rows[] = {a, b};
  // "%10.4g" pads 1 to ten characters, so each element reads as nine blanks then "1".
  EXPECT_EQ(printed(rows, 2), "[[         1         0];[         0         1];]\n");
}

TEST(OctaveMatrix, SinglePrecisionFormAndEmptyMatrix) {
  float a[] = {1.5f};
  const float* rows[] = {a};
  EXPECT_EQ(printed(rows, 1), "[[      1.5000];]\n\n");
  EXPECT_EQ(printed(rows, 0), "[]\n\n");
  // With n of 0 no row is read, so a null row pointer is never dereferenced.
  const double* none[] = {nullptr};
  EXPECT_EQ(printed(none, 0), "[]\n");
}

}  // namespace
