/*
 * Tests each guarded check through its macro by driving allocations, opens, closes and releases to
 * succeed or fail, then checking which stream carries the report and whether the process lives on.
 * Checks that exit run as death tests matched against standard error. Close and release anomalies
 * are captured from standard output. The unit name common_test in the expected location line comes
 * from the DIAG_UNIT that the test build defines.
 */
#include "guarded.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Each check's report: which stream, which text, and whether the program goes on.

TEST(GuardedAlloc, ZeroElementsGiveAUsableBlockAndNoMessage) {
  testing::internal::CaptureStderr();
  // guarded_alloc_at turns a zero count into a one-byte request, so malloc cannot hand back null
  // and nothing is reported.
  int* block = GUARDED_ALLOC(int, 0, "empty");
  EXPECT_NE(block, nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  GUARDED_RELEASE(block, "empty");
}

TEST(GuardedAlloc, ZeroFilledWhenAsked) {
  double* block = GUARDED_CALLOC(double, 8, "block");
  for (int i = 0; i < 8; ++i) EXPECT_EQ(block[i], 0.0);
  GUARDED_RELEASE(block, "block");
}

TEST(GuardedAllocDeathTest, FailureReportsBytesOfTheRequestAndExits1) {
  // A table of 2^58 pointers: the report gives its size in bytes, not the element count.
  const std::size_t n = std::size_t{1} << 58;
  // Worked number: 2^58 elements times 8-byte pointers is 2^61 = 2305843009213693952 bytes. That
  // product fits a size_t, so the overflow test passes and only the allocator's refusal ends the
  // run.
  EXPECT_EXIT(GUARDED_ALLOC(double*, n, "(data->cs_keys)"), testing::ExitedWithCode(1),
              "common_test: at line [0-9]+ in TestBody\nUnable to allocate memory "
              "\\(2305843009213693952 bytes\\) for \\(data->cs_keys\\)\n$");
}

TEST(GuardedAllocDeathTest, VectorResizeFailureIsReportedTheSameWay) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer ends the process in operator new before bad_alloc is thrown";
#endif
  std::vector<float> values;
  // 2^60 floats of 4 bytes make the reported 4611686018427387904 bytes; bad_alloc and length_error
  // both lead to this same report.
  EXPECT_EXIT(GUARDED_RESIZE(values, std::size_t{1} << 60, "(data->cs_val)[0]"),
              testing::ExitedWithCode(1),
              "in TestBody\nUnable to allocate memory \\(4611686018427387904 bytes\\) for "
              "\\(data->cs_val\\)\\[0\\]\n$");
}

TEST(GuardedOpenDeathTest, MissingFileNamesTheFileAndExits1) {
  EXPECT_EXIT(GUARDED_OPEN("/nonexistent/dir/x.in", "r"), testing::ExitedWithCode(1),
              "common_test: at line [0-9]+ in TestBody\nUnable to open file "
              "'/nonexistent/dir/x.in'\n$");
}

TEST(GuardedOpenDeathTest, AbsentNameIsPrintedAsNull) {
  EXPECT_EXIT(GUARDED_OPEN(nullptr, "r"), testing::ExitedWithCode(1),
              "\nUnable to open file '\\(null\\)'\n$");
}

TEST(GuardedClose, NullHandleIsReportedOnStandardOutputAndTheCallerGoesOn) {
  testing::internal::CaptureStdout();
  // Only the report text is checked; reaching the next line at all shows that the caller goes on.
  GUARDED_CLOSE(nullptr, "fp");
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(out.starts_with("common_test: at line ")) << out;
  EXPECT_TRUE(out.ends_with(" in TestBody\nTrying to close a NULL file pointer: fp\n")) << out;
}

TEST(GuardedClose, FailedCloseIsReportedOnStandardOutput) {
  // Buffered data that cannot be flushed makes the close fail. (Capturing flushes every
  // stream, so it starts before the data is written.)
  testing::internal::CaptureStdout();
  FILE* fp = GUARDED_OPEN("/dev/full", "w");
  std::fputs("pending", fp);
  GUARDED_CLOSE(fp, "in_fp");
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(out.ends_with(" in TestBody\nUnable to close file: in_fp\n")) << out;
}

TEST(GuardedRelease, SecondReleaseOfTheSamePointerIsReportedNotPerformed) {
  int* block = GUARDED_ALLOC(int, 4, "index");
  testing::internal::CaptureStdout();
  // The first release frees the block silently and nulls the caller's pointer, which is why the
  // second release meets null.
  GUARDED_RELEASE(block, "index");
  EXPECT_EQ(block, nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  testing::internal::CaptureStdout();
  GUARDED_RELEASE(block, "index");
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(out.ends_with(" in TestBody\nTrying to free a NULL pointer: index\n")) << out;
}

}  // namespace
