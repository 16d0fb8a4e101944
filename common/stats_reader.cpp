#include "stats_reader.h"

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "atom_classes.h"
#include "atom_list.h"
#include "format_text.h"
#include "class_messages.h"
#include "guarded.h"
#include "input_error.h"
#include "line_reader.h"
#include "stats_format.h"

namespace {

// The selection table: tags[c][r] is 1 when table row r of class c names a selected atom.
// Covariance lines and columns follow the table rows, so the table tells which of them to keep.
using SelectionTable = int**;

struct StatsPass {
  LineReader reader;
  const char* fname;        // statistics file, for messages
  const char* atoms_fname;  // atom list file, for messages
  char class_code[stats_max_classes][4] = {};  // residue code of each class that has rows
  bool block_read[stats_max_classes] = {};     // a covariance block was read for the class
};

// Class of a residue code read from the file. Exits on a code that is not a residue or whose
// residue has no class in the atom list. unknown_format takes the code, the file name and, for
// table rows, the line number (the block message has no place for it and ignores it).
int class_of(StatsPass& pass, const char* code, const char* unknown_format, const char* line) {
  int* value = registry_find(class_registry(), code);
  if (value == nullptr) {
    const std::string message =
        format_text(unknown_format, code, pass.fname, static_cast<int>(pass.reader.line_number));
    throw_input_error("%s%s", message.c_str(), line);
  }
  if (*value < 0) throw_input_error(msg_stats_not_selected, code, pass.fname, pass.atoms_fname);
  return *value;
}

// Pass 1: the table rows, up to the first covariance block.
void read_table(StatsPass& pass, ClassifierData& data, SelectionTable tags) {
  int previous_class = -1;
  int row = 0;  // row number within the current class
  while (const char* line = read_piece(pass.reader)) {
    if (std::strncmp(line, stats_cov_open_prefix, 5) == 0) break;
    // A piece is at most 1023 characters, so no token can overflow these.
    char residue[stats_line_buffer], atom[stats_line_buffer], type[stats_line_buffer];
    int count = 0, missing = 0;
    double minimum = 0, maximum = 0, average = 0, deviation = 0, percentage = 0;
    if (std::sscanf(line, STATS_ROW_SCAN, residue, atom, type, &count, &minimum, &maximum,
                    &average, &deviation, &missing, &percentage) != 10)
      continue;  // header remains, blank and comment lines
    const int line_number = static_cast<int>(pass.reader.line_number);
    int c = class_of(pass, residue, msg_stats_unknown_aa_row, line);
    row = c == previous_class ? row + 1 : 0;
    previous_class = c;
    if (row >= stats_max_rows_per_class)
      throw_input_error(msg_stats_too_many_rows, residue, stats_max_rows_per_class, pass.fname, line_number);
    std::memcpy(pass.class_code[c], residue, 3);  // a residue with a class is a 3-letter code

    std::string key = spintype_atom_key(residue, atom, type);
    int* atom_index = registry_find(class_registry(), key);
    if (atom_index == nullptr) continue;  // not selected: its row number is still used up
    ResidueStats& stats = data.sdata[c];
    const int i = *atom_index;
    if (stats.atom_type[i] != '\0') throw_input_error(msg_stats_duplicate_row, key.c_str(), pass.fname, line_number);
    const char letter = type[0];
    if (letter != 'H' && letter != 'C' && letter != 'N')
      throw_input_error(msg_stats_unknown_type, letter, pass.fname);
    tags[c][row] = 1;
    stats.mean[i] = average;
    stats.std_dev[i] = deviation;
    stats.miss[i] = percentage / 100.0;
    stats.atom_type[i] = letter;
    if (letter == 'H') ++stats.H_num;
    if (letter == 'C') ++stats.C_num;
    if (letter == 'N') ++stats.N_num;
  }
}

// The three characters behind res=" of an opening line, never reading past the line.
std::string block_residue(StatsPass& pass, const char* line) {
  const char* res = std::strstr(line, "res=");
  if (res == nullptr || std::strlen(res) < 5)
    throw_input_error(msg_stats_block_no_res, pass.fname, static_cast<int>(pass.reader.line_number));
  std::string code(res + 5, std::min<std::size_t>(3, std::strlen(res + 5)));
  return code;
}

// The decimal integer behind dim=" of an opening line.
int block_dim(StatsPass& pass, const char* line) {
  const int line_number = static_cast<int>(pass.reader.line_number);
  const char* dim = std::strstr(line, "dim=");
  if (dim == nullptr || std::strlen(dim) < 5) throw_input_error(msg_stats_block_no_dim, pass.fname, line_number);
  char* end = nullptr;
  long value = std::strtol(dim + 5, &end, 10);
  if (end == dim + 5 || value < 0) throw_input_error(msg_stats_block_no_dim, pass.fname, line_number);
  return value > stats_max_rows_per_class ? stats_max_rows_per_class + 1 : static_cast<int>(value);
}

// Stores the selected values of one selected matrix line as row u of the class matrix.
void read_matrix_line(StatsPass& pass, const char* line, const int* selected, const char* code,
                      int dim, double* row) {
  const int line_number = static_cast<int>(pass.reader.line_number);
  std::string text(line);
  int tokens = 0;
  int used = 0;
  char* save = nullptr;
  for (char* token = strtok_r(text.data(), " \n", &save); token != nullptr;
       token = strtok_r(nullptr, " \n", &save), ++tokens) {
    if (tokens >= stats_max_rows_per_class)
      throw_input_error(msg_stats_block_too_large, code, pass.fname, stats_max_rows_per_class, line_number);
    if (!selected[tokens]) continue;
    char* end = nullptr;
    double value = std::strtod(token, &end);
    if (end == token || *end != '\0')
      throw_input_error(msg_stats_bad_value, token, code, pass.fname, line_number);
    row[used++] = value;
  }
  if (tokens < dim) throw_input_error(msg_stats_short_line, code, pass.fname, line_number, tokens, dim);
}

// Pass 2: every covariance block of the file.
void read_blocks(StatsPass& pass, ClassifierData& data, SelectionTable tags) {
  while (const char* line = read_piece(pass.reader)) {
    if (std::strncmp(line, stats_cov_open_prefix, 5) != 0) continue;
    std::string code = block_residue(pass, line);
    const int c = class_of(pass, code.c_str(), msg_stats_unknown_aa_block, line);
    const int dim = block_dim(pass, line);
    if (dim > stats_max_rows_per_class)
      throw_input_error(msg_stats_block_too_large, code.c_str(), pass.fname, stats_max_rows_per_class,
           static_cast<int>(pass.reader.line_number));
    ResidueStats& stats = data.sdata[c];
    int used = 0;  // selected lines stored so far
    for (int k = 0;; ++k) {
      const char* matrix_line = read_piece(pass.reader);
      if (matrix_line == nullptr) throw_input_error(msg_stats_eof, pass.fname);
      if (std::strncmp(matrix_line, stats_cov_close_prefix, 6) == 0) break;
      if (k >= stats_max_rows_per_class)
        throw_input_error(msg_stats_block_too_large, code.c_str(), pass.fname, stats_max_rows_per_class,
             static_cast<int>(pass.reader.line_number));
      // Each selected row names a distinct atom of the class, so at most atom_num lines and
      // columns are selected and the compacted values stay inside cov.
      if (tags[c][k]) read_matrix_line(pass, matrix_line, tags[c], code.c_str(), dim, stats.cov[used++]);
    }
    pass.block_read[c] = true;
  }
}

}  // namespace

void read_stats(const ClassFiles& files, ClassifierData& data) {
  const char* unit = files.unit;
  FILE* fp = GUARDED_OPEN_IN(unit, files.stats_fname, "r");
  StatsPass pass;
  pass.fname = files.stats_fname;
  pass.atoms_fname = files.atoms_fname;
  int** tags = nullptr;
  // A refused file still releases the selection table and closes the file before the error
  // goes up to the program.
  std::optional<InputError> error;
  try {
    line_reader_init(pass.reader, fp, stats_line_buffer);
    if (read_piece(pass.reader) == nullptr || read_piece(pass.reader) == nullptr)
      throw_input_error(msg_stats_eof, pass.fname);

    tags = GUARDED_ALLOC_IN(unit, int*, stats_max_classes, "(tags)");
    tags[0] = GUARDED_CALLOC_IN(unit, int, stats_max_classes * stats_max_rows_per_class, "(tags)[0]");
    for (int r = 1; r < stats_max_classes; ++r) tags[r] = tags[0] + r * stats_max_rows_per_class;

    for (int c = 0; c < data.class_count; ++c) {
      ResidueStats* sdata = &data.sdata[c];
      ClassArrays& arrays = data.class_arrays[c];
      const int a = sdata->atom_num;
      // Zero-filled: an atom without a row, or a class without a block, reads as 0.
      GUARDED_RESIZE_IN(unit, arrays.mean, a, "sdata->mean");
      GUARDED_RESIZE_IN(unit, arrays.std_dev, a, "sdata->std_dev");
      GUARDED_RESIZE_IN(unit, arrays.miss, a, "sdata->miss");
      GUARDED_RESIZE_IN(unit, arrays.cov_rows, a, "(sdata->cov)");
      GUARDED_RESIZE_IN(unit, arrays.cov_block, static_cast<std::size_t>(a) * a, "(sdata->cov)[0]");
      for (int i = 0; i < a; ++i)
        arrays.cov_rows[i] = arrays.cov_block.data() + static_cast<std::size_t>(i) * a;
      GUARDED_RESIZE_IN(unit, arrays.atom_type, a, "sdata->atom_type");
      sdata->mean = arrays.mean.data();
      sdata->std_dev = arrays.std_dev.data();
      sdata->miss = arrays.miss.data();
      sdata->cov = arrays.cov_rows.data();
      sdata->atom_type = arrays.atom_type.data();
    }

    read_table(pass, data, tags);
    std::rewind(fp);
    line_reader_init(pass.reader, fp, stats_line_buffer);
    read_blocks(pass, data, tags);

    for (int c = 0; c < data.class_count; ++c) {
      ResidueStats& stats = data.sdata[c];
      if (stats.H_num + stats.C_num + stats.N_num > 0 && !pass.block_read[c]) {
        stats.cov_missing = 1;
        std::fprintf(stderr, msg_stats_no_block, pass.class_code[c], pass.fname);
      }
    }
  } catch (InputError& refused) {
    error = std::move(refused);
  }
  if (tags != nullptr) {
    GUARDED_RELEASE_IN(unit, tags[0], "(tags)[0]");
    GUARDED_RELEASE_IN(unit, tags, "(tags)");
  }
  GUARDED_CLOSE_IN(unit, fp, "fp");
  if (error) throw *error;
}
