#include "converter.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "coilkit.h"
#include "entry_reader.h"
#include "messages.h"
#include "name_services.h"
#include "name_tally.h"
#include "nmrstar3_shifts.h"
#include "output_file.h"
#include "shift_table.h"
#include "star3_entry.h"
#include "star_reader.h"
#include "usage.h"
#include "whole_file.h"

Conversion convert_entry(FILE* in, const char* name, FILE* out) {
  std::string text;
  if (!read_whole_stream(in, text)) return Conversion::unreadable;
  if (!is_star_text(text)) return Conversion::not_an_entry;
  EntryReader reader;
  if (is_nmrstar3_text(text))
    read_star3_entry(text, name, out, reader.rows);
  else
    read_entry_text(reader, text, out);
  std::vector<NAME_NUM_ITEM> tally = tally_names(reader.rows);
  int nress = count_residues(reader.rows);
  write_tally(tally);
  write_table(out, reader.rows, choose_columns(tally, nress));
  return Conversion::done;
}

namespace {

// Closes stdout; false (with a line on stderr) when the table did not reach it completely.
// Why what was written to fp did not arrive, or null. The stream is flushed, not closed: the
// usage text is written by a run that may be one of several in a process (the unit tests).
const char* flush_failure(FILE* fp) {
  errno = 0;
  const bool failed = std::fflush(fp) != 0 || std::ferror(fp) != 0;
  if (!failed) return nullptr;
  return errno ? std::strerror(errno) : "write error";
}

bool close_output() {
  const char* failure = close_failure(stdout);
  if (failure) std::fprintf(stderr, msg::cannot_write_table, failure);
  return !failure;
}

}  // namespace

int run_starsheet(int argc, char** argv) {
  if (argc < 2) {
    // The usage text is all the run gives: a text that did not arrive is no success.
    write_usage(stdout, argc > 0 ? argv[0] : "starsheet");
    const char* failure = flush_failure(stdout);
    if (failure) std::fprintf(stderr, msg::cannot_write_usage, failure);
    return failure ? status_failure : status_ok;
  }
  if (output_names_input(msg::errout_name, argv[1])) {
    std::fprintf(stderr, msg::output_is_input, msg::errout_name, argv[1]);
    return status_failure;
  }
  if (init_coilkit() != 0) return status_failure;
  FILE* in = Fopen(argv[1], "r");
  if (!in) {
    close_coilkit();
    return status_no_entry;
  }
  const Conversion conversion = convert_entry(in, argv[1], stdout);
  int read_errno = errno;
  std::fclose(in);
  if (conversion != Conversion::done) {
    if (conversion == Conversion::unreadable)
      std::fprintf(stderr, msg::cannot_read_entry, argv[1], std::strerror(read_errno));
    else
      std::fprintf(stderr, msg::not_an_entry, argv[1]);
    close_coilkit();
    return status_failure;
  }
  bool output_ok = close_output();
  bool errout_ok = close_coilkit() == 0;
  return output_ok && errout_ok ? status_ok : status_failure;
}
