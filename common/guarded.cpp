#define DIAG_UNIT "common"
#include "guarded.h"

#include <cerrno>
#include <cstdlib>

namespace {

void write_location(FILE* stream, DiagLocation where) {
  std::fprintf(stream, "%s: at line %d in %s\n", where.unit, where.line, where.operation);
  std::fflush(stream);
}

// Writes the location line and "Unable to open file '<fname>'" on standard error, then exits
// with status 1.
[[noreturn]] void report_open_failure(DiagLocation where, const char* fname) {
  write_location(stderr, where);
  std::fprintf(stderr, "Unable to open file '%s'\n", fname != nullptr ? fname : "(null)");
  std::exit(1);
}

}  // namespace

void report_alloc_failure(DiagLocation where, long long bytes, const char* expr) {
  write_location(stderr, where);
  std::fprintf(stderr, "Unable to allocate memory (%lld bytes) for %s\n", bytes, expr);
  std::exit(1);
}

void* guarded_alloc_at(DiagLocation where, std::size_t count, std::size_t size, bool zero_fill,
                       const char* expr) {
  // The byte count is the product as the request computes it; a product that does not fit
  // a size_t cannot be allocated at all.
  std::size_t bytes = count * size;
  bool overflow = size != 0 && count > static_cast<std::size_t>(-1) / size;
  void* block = nullptr;
  if (!overflow) {
    // malloc(0) may return null; a zero-element request must still give a usable block.
    std::size_t request = bytes == 0 ? 1 : bytes;
    block = zero_fill ? std::calloc(request, 1) : std::malloc(request);
  }
  if (block == nullptr) report_alloc_failure(where, static_cast<long long>(bytes), expr);
  return block;
}

FILE* guarded_open_at(DiagLocation where, const char* fname, const char* mode) {
  FILE* fp = fname != nullptr ? std::fopen(fname, mode) : nullptr;
  if (fp == nullptr) report_open_failure(where, fname);
  return fp;
}

void guarded_output_open_at(DiagLocation where, OutputFile& out, const char* fname) {
  if (fname == nullptr || !output_open(out, fname)) report_open_failure(where, fname);
}

bool guarded_output_close_at(DiagLocation where, OutputFile& out, const char* expr) {
  if (output_commit(out)) return true;
  const int reason = errno;
  write_location(stdout, where);
  std::fprintf(stdout, "Unable to close file: %s\n", expr);
  errno = reason;
  return false;
}

void guarded_close_at(DiagLocation where, FILE* fp, const char* expr) {
  if (fp == nullptr) {
    write_location(stdout, where);
    std::fprintf(stdout, "Trying to close a NULL file pointer: %s\n", expr);
    return;
  }
  if (std::fclose(fp) != 0) {
    write_location(stdout, where);
    std::fprintf(stdout, "Unable to close file: %s\n", expr);
  }
}

void guarded_release_at(DiagLocation where, void* p, const char* expr) {
  if (p == nullptr) {
    write_location(stdout, where);
    std::fprintf(stdout, "Trying to free a NULL pointer: %s\n", expr);
    return;
  }
  std::free(p);
}
