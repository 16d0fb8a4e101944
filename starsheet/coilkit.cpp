/*
 * Holds the library's global tables and its diagnostic stream. init_coilkit clears every table,
 * opens errout, builds the built-in tables, and then reads coilset.rc. The tables are therefore
 * filled before the read, and errout is open before anything is written to it. errout_printf
 * writes only while errout is non-null. close_coilkit nulls errout but leaves the tables readable.
 */
#include "coilkit.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>

#include "coilset_rc.h"
#include "correction_tables.h"
#include "messages.h"
#include "residue_tables.h"

RESLIB_TAB rtab[table_slots];
int nrtab = 0;
RESLIB_TAB25 rtab25[table_slots];
RESLIB_TAB25 rtab25n[table_slots];
X_ALA_TAB x_ala[table_slots];
int nx_ala = 0;
XALA__TAB xala_[table_slots];
int nxala_ = 0;
XALA__TAB cs_ref_shifts;
XALA__TAB cs_exper_shifts;
XALA__TAB cs_error_shifts;
std::string cs_ref_line;
std::string comments[4];
FILE* errout = nullptr;

namespace {

// Back to the "not started" state: every table empty, every count 0.
void clear_tables() {
  std::memset(rtab, 0, sizeof rtab);
  std::memset(rtab25, 0, sizeof rtab25);
  std::memset(rtab25n, 0, sizeof rtab25n);
  std::memset(x_ala, 0, sizeof x_ala);
  std::memset(xala_, 0, sizeof xala_);
  cs_ref_shifts = cs_exper_shifts = cs_error_shifts = XALA__TAB{};
  nrtab = nx_ala = nxala_ = 0;
  cs_ref_line.clear();
  for (auto& c : comments) c.clear();
}

}  // namespace

int init_coilkit() {
  // A restart closes the previous stream first and does not check it for write errors.
  if (errout) std::fclose(errout);
  clear_tables();
  errout = std::fopen(msg::errout_name, "w");
  if (!errout) {
    std::fprintf(stderr, msg::cannot_create, msg::errout_name, std::strerror(errno));
    return 1;
  }
  build_property_table();
  build_random_coil_sets();
  build_correction_tables();
  std::string failure;
  if (!read_coilset(msg::coilset_name, failure)) {
    std::fprintf(stderr, msg::cannot_read_or_create, msg::coilset_name, failure.c_str());
    // Nulling errout after a failed read makes later errout_printf calls do nothing; the tables
    // already built stay filled.
    std::fclose(errout);
    errout = nullptr;
    return 1;
  }
  errout_printf(msg::coilset_read, msg::coilset_name);
  errout_printf("%s", msg::init_done);
  return 0;
}

int close_coilkit() {
  if (!errout) return 0;
  const char* failure = close_failure(errout);
  // errout is nulled before the failure is reported, so a second close_coilkit returns 0.
  errout = nullptr;
  if (failure) {
    std::fprintf(stderr, msg::cannot_write, msg::errout_name, failure);
    return 1;
  }
  return 0;
}

const char* close_failure(FILE* fp) {
  // A write error may show only in the stream's error flag, or only when fclose flushes.
  bool failed = std::ferror(fp) != 0;
  // Cleared so that an errno left by an earlier call is not reported; a failure that sets no errno
  // gives "write error".
  errno = 0;
  failed = std::fclose(fp) != 0 || failed;
  if (!failed) return nullptr;
  return errno ? std::strerror(errno) : "write error";
}

void errout_printf(const char* format, ...) {
  if (!errout) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(errout, format, args);
  va_end(args);
}
