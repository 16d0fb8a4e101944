/*
 * Reads the sequence file whole and closes it before parsing with parse_sequence. A failed read or
 * a parse message throws InputError, and a file without residues only gets a warning.
 */
#include "sequence/sequence_file.h"

#include <cstdio>

#include "diagnostics.h"
#include "guarded.h"
#include "input_error.h"
#include "messages.h"
#include "whole_file.h"

void read_sequence(const char* fname, std::string& residues) {
  FILE* fp = GUARDED_OPEN(fname, "r");
  std::string text;
  // A directory opens but cannot be read.
  const bool read = read_whole_stream(fp, text);
  GUARDED_CLOSE(fp, "fp");
  if (!read) throw_input_error(msg_sequence_unreadable, fname);
  const std::string error = parse_sequence(text, fname, residues);
  if (!error.empty()) throw_input_error("%s", error.c_str());
  if (residues.empty()) warn(msg_sequence_empty, fname);
}
