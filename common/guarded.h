// Guarded resources: every heap allocation, file open, file close and release of a guarded
// buffer in spintype and shifttally goes through one of these checks. A failed check writes a
// location line ("<unit>: at line <n> in <operation>") and one message line on a fixed stream;
// allocation and open failures end the program with status 1, close and release anomalies are
// reported and the caller carries on.
//
// The unit name comes from DIAG_UNIT, which each program's build defines ("spintype",
// "shifttally"), so the location names the program, not a source file. Code shared by several
// programs takes the unit name at run time instead (the *_IN forms).
#pragma once

#include <cstddef>
#include <cstdio>
#include <new>
#include <stdexcept>
#include <vector>

#include "output_file.h"

// Where a check stands: the program's unit name, the source line, the enclosing operation.
struct DiagLocation {
  const char* unit;
  int line;
  const char* operation;
};

// DIAG_UNIT must name the program's source unit (for example "spintype").
#define DIAG_HERE (DiagLocation{DIAG_UNIT, __LINE__, __func__})
#define DIAG_HERE_IN(unit) (DiagLocation{(unit), __LINE__, __func__})

// Writes the location line and "Unable to allocate memory (<bytes> bytes) for <expr>" on
// standard error, then exits with status 1.
[[noreturn]] void report_alloc_failure(DiagLocation where, long long bytes, const char* expr);

// Allocates count elements of size bytes (zero-filled when zero_fill). A request for zero
// elements succeeds with a usable block. Never returns null.
void* guarded_alloc_at(DiagLocation where, std::size_t count, std::size_t size, bool zero_fill,
                       const char* expr);

// Opens fname with mode; on failure reports "Unable to open file '<fname>'" on standard error
// and exits with status 1. A null fname is reported as "(null)".
FILE* guarded_open_at(DiagLocation where, const char* fname, const char* mode);

// Closes fp. A null handle or a failing close is reported on standard output
// ("Trying to close a NULL file pointer: <expr>" / "Unable to close file: <expr>");
// the caller continues either way.
void guarded_close_at(DiagLocation where, FILE* fp, const char* expr);

// Releases *p and clears it. A null pointer is reported on standard output
// ("Trying to free a NULL pointer: <expr>") and nothing is released.
void guarded_release_at(DiagLocation where, void* p, const char* expr);

// Opens out for writing to fname through a temporary file (output_file.h); on failure reports
// "Unable to open file '<fname>'" on standard error as guarded_open_at does and exits with
// status 1.
void guarded_output_open_at(DiagLocation where, OutputFile& out, const char* fname);

// Commits out (output_file.h). A failure is reported on standard output as a failing close is
// ("Unable to close file: <expr>") and returns false: the target is left as it was, and the
// caller decides how the run ends.
bool guarded_output_close_at(DiagLocation where, OutputFile& out, const char* expr);

// Resizes a vector, reporting an allocation failure with the byte count of the request.
template <class T>
void guarded_resize_at(DiagLocation where, std::vector<T>& v, std::size_t n, const char* expr) {
  try {
    v.resize(n);
  } catch (const std::bad_alloc&) {
    report_alloc_failure(where, static_cast<long long>(n * sizeof(T)), expr);
  } catch (const std::length_error&) {
    report_alloc_failure(where, static_cast<long long>(n * sizeof(T)), expr);
  }
}

template <class T>
void guarded_release_ptr_at(DiagLocation where, T*& p, const char* expr) {
  guarded_release_at(where, p, expr);
  p = nullptr;
}

#define GUARDED_ALLOC_IN(unit, T, n, expr) \
  (static_cast<T*>(guarded_alloc_at(DIAG_HERE_IN(unit), (n), sizeof(T), false, (expr))))
#define GUARDED_CALLOC_IN(unit, T, n, expr) \
  (static_cast<T*>(guarded_alloc_at(DIAG_HERE_IN(unit), (n), sizeof(T), true, (expr))))
#define GUARDED_OPEN_IN(unit, fname, mode) (guarded_open_at(DIAG_HERE_IN(unit), (fname), (mode)))
#define GUARDED_CLOSE_IN(unit, fp, expr) (guarded_close_at(DIAG_HERE_IN(unit), (fp), (expr)))
#define GUARDED_RELEASE_IN(unit, p, expr) (guarded_release_ptr_at(DIAG_HERE_IN(unit), (p), (expr)))
#define GUARDED_RESIZE_IN(unit, v, n, expr) \
  (guarded_resize_at(DIAG_HERE_IN(unit), (v), (n), (expr)))

#define GUARDED_ALLOC(T, n, expr) \
  (static_cast<T*>(guarded_alloc_at(DIAG_HERE, (n), sizeof(T), false, (expr))))
#define GUARDED_CALLOC(T, n, expr) \
  (static_cast<T*>(guarded_alloc_at(DIAG_HERE, (n), sizeof(T), true, (expr))))
#define GUARDED_OPEN(fname, mode) (guarded_open_at(DIAG_HERE, (fname), (mode)))
#define GUARDED_CLOSE(fp, expr) (guarded_close_at(DIAG_HERE, (fp), (expr)))
#define GUARDED_RELEASE(p, expr) (guarded_release_ptr_at(DIAG_HERE, (p), (expr)))
#define GUARDED_RESIZE(v, n, expr) (guarded_resize_at(DIAG_HERE, (v), (n), (expr)))
#define GUARDED_OUTPUT_OPEN(out, fname) (guarded_output_open_at(DIAG_HERE, (out), (fname)))
#define GUARDED_OUTPUT_CLOSE(out, expr) (guarded_output_close_at(DIAG_HERE, (out), (expr)))
