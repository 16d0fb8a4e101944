#include "stats_reader.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "atom_classes.h"
#include "atom_list.h"
#include "class_messages.h"
#include "format_text.h"
#include "guarded.h"
#include "input_error.h"
#include "line_reader.h"
#include "stats_format.h"

namespace {

// The selection table: tags[c][r] is 1 + the atom index of table row r of class c when that row
// names a selected atom, 0 otherwise. Covariance lines and columns follow the table rows, so
// the table tells which of them to keep and where each value goes.
using SelectionTable = int**;

// Blanks between the values of a matrix line; a carriage return is one, so that a file with
// CRLF line ends reads as the same file with LF ends.
constexpr char matrix_blanks[] = " \t\r\n";

struct StatsPass {
  LineReader reader;
  const char* fname;                           // statistics file, for messages
  const char* atoms_fname;                     // atom list file, for messages
  char class_code[stats_max_classes][4] = {};  // residue code of each class that has rows
  int class_rows[stats_max_classes] = {};      // table rows of each class
  bool block_read[stats_max_classes] = {};     // a covariance block was read for the class
};

int line_number(const StatsPass& pass) { return static_cast<int>(pass.reader.line_number); }

// The next piece of the file, or null at its end; a read error (a directory) is an error.
const char* next_line(StatsPass& pass) {
  const char* line = read_piece(pass.reader);
  if (line == nullptr && std::ferror(pass.reader.fp))
    throw_input_error(msg_file_unreadable, pass.fname, std::strerror(errno));
  return line;
}

// Class of a residue code read from the file. Throws on a code that is not a residue or whose
// residue has no class in the atom list. unknown_format takes the code, the file name and, for
// table rows, the line number (the block message has no place for it and ignores it).
int class_of(StatsPass& pass, const char* code, const char* unknown_format, const char* line) {
  int* value = registry_find(class_registry(), code);
  if (value == nullptr) {
    const std::string message = format_text(unknown_format, code, pass.fname, line_number(pass));
    throw_input_error("%s%s", message.c_str(), line);
  }
  if (*value < 0) throw_input_error(msg_stats_not_selected, code, pass.fname, pass.atoms_fname);
  return *value;
}

// Refuses the values of a selected row that no statistics file holds: they would give
// densities of not-a-number or of a negative spread, or a missing fraction outside 0..1.
void check_row_values(const StatsPass& pass, const std::string& key, int count, int missing,
                      double average, double deviation, double percentage) {
  // The two counts add up to the residues the statistics come from, which weigh the -ss sets.
  if (count < 0 || missing < 0 || count > INT_MAX - missing)
    throw_input_error(msg_stats_bad_counts, key.c_str(), pass.fname, line_number(pass), count,
                      missing);
  if (!std::isfinite(average))
    throw_input_error(msg_stats_bad_mean, key.c_str(), pass.fname, line_number(pass));
  if (!std::isfinite(deviation) || deviation < 0)
    throw_input_error(msg_stats_bad_deviation, key.c_str(), pass.fname, line_number(pass));
  if (!(percentage >= 0 && percentage <= 100))
    throw_input_error(msg_stats_bad_missing, key.c_str(), pass.fname, line_number(pass));
}

// Pass 1: the table rows, up to the first covariance block. Values go to the atom index of the
// row's key; tags remember it for the covariance lines.
void read_table(StatsPass& pass, ClassifierData& data, SelectionTable tags) {
  int previous_class = -1;
  int row = 0;  // row number within the current class
  while (const char* line = next_line(pass)) {
    if (std::strncmp(line, stats_cov_open_prefix, 5) == 0) break;
    // A piece is at most 1023 characters, so no token can overflow these.
    char residue[stats_line_buffer], atom[stats_line_buffer], type[stats_line_buffer];
    int count = 0, missing = 0;
    double minimum = 0, maximum = 0, average = 0, deviation = 0, percentage = 0;
    if (std::sscanf(line, STATS_ROW_SCAN, residue, atom, type, &count, &minimum, &maximum, &average,
                    &deviation, &missing, &percentage) != 10)
      continue;  // header remains, blank and comment lines
    int c = class_of(pass, residue, msg_stats_unknown_aa_row, line);
    // A residue's rows numbered afresh after another residue's would mark its first lines
    // again: the covariance block could not be placed.
    if (c != previous_class && pass.class_rows[c] > 0)
      throw_input_error(msg_stats_rows_apart, residue, pass.fname, line_number(pass));
    row = c == previous_class ? row + 1 : 0;
    previous_class = c;
    if (row >= stats_max_rows_per_class)
      throw_input_error(msg_stats_too_many_rows, residue, stats_max_rows_per_class, pass.fname,
                        line_number(pass));
    pass.class_rows[c] = row + 1;
    std::memcpy(pass.class_code[c], residue, 3);  // a residue with a class is a 3-letter code

    std::string key = spintype_atom_key(residue, atom, type);
    int* atom_index = registry_find(class_registry(), key);
    if (atom_index == nullptr) continue;  // not selected: its row number is still used up
    ResidueStats& stats = data.sdata[c];
    const int i = *atom_index;
    if (stats.atom_type[i] != '\0')
      throw_input_error(msg_stats_duplicate_row, key.c_str(), pass.fname, line_number(pass));
    const char letter = type[0];
    if (letter != 'H' && letter != 'C' && letter != 'N')
      throw_input_error(msg_stats_unknown_type, letter, pass.fname);
    check_row_values(pass, key, count, missing, average, deviation, percentage);
    tags[c][row] = 1 + i;
    stats.mean[i] = average;
    stats.std_dev[i] = deviation;
    stats.miss[i] = percentage / 100.0;
    stats.atom_type[i] = letter;
    stats.residues = count + missing;  // the same in every row of the residue
    if (letter == 'H') ++stats.H_num;
    if (letter == 'C') ++stats.C_num;
    if (letter == 'N') ++stats.N_num;
  }
}

// Moves values[i] to values[new_index[i]] for every atom i.
template <class T>
void permute(T* values, const std::vector<int>& new_index) {
  const std::vector<T> old(values, values + new_index.size());
  for (std::size_t i = 0; i < old.size(); ++i) values[new_index[i]] = old[i];
}

// Moves the atoms of every class that received no row behind those that did (keeping each
// group's order), so that the engines' type blocks 0..H_num+C_num+N_num-1 hold only atoms with
// statistics; updates the per-atom arrays, cs_num, the registry and tags. Warns about every atom
// left out.
void put_atoms_without_row_last(StatsPass& pass, ClassifierData& data, SelectionTable tags) {
  for (int c = 0; c < data.class_count; ++c) {
    ResidueStats& stats = data.sdata[c];
    const int a = stats.atom_num;
    std::vector<int> new_index(static_cast<std::size_t>(a));
    int next = 0;
    for (bool with_row : {true, false})
      for (int i = 0; i < a; ++i)
        if ((stats.atom_type[i] != '\0') == with_row)
          new_index[static_cast<std::size_t>(i)] = next++;
    permute(stats.mean, new_index);
    permute(stats.std_dev, new_index);
    permute(stats.miss, new_index);
    permute(stats.atom_type, new_index);
    for (int r = 0; r < stats_max_rows_per_class; ++r)
      if (tags[c][r] > 0) tags[c][r] = 1 + new_index[static_cast<std::size_t>(tags[c][r] - 1)];
    for (int k = 0; k < data.key_count; ++k) {
      if (data.res_num[k] != c) continue;
      const int old_index = data.cs_num[k];
      data.cs_num[k] = new_index[static_cast<std::size_t>(old_index)];
      *registry_find(class_registry(), data.cs_keys[k]) = data.cs_num[k];
      if (stats.atom_type[data.cs_num[k]] == '\0')
        std::fprintf(stderr, msg_stats_atom_without_row, data.cs_keys[k], pass.atoms_fname,
                     pass.fname);
    }
  }
}

// The three characters behind res=" of an opening line, never reading past the line.
std::string block_residue(StatsPass& pass, const char* line) {
  const char* res = std::strstr(line, "res=");
  if (res == nullptr || std::strlen(res) < 5)
    throw_input_error(msg_stats_block_no_res, pass.fname, line_number(pass));
  std::string code(res + 5, std::min<std::size_t>(3, std::strlen(res + 5)));
  return code;
}

// The decimal integer behind dim=" of an opening line.
int block_dim(StatsPass& pass, const char* line) {
  const char* dim = std::strstr(line, "dim=");
  if (dim == nullptr || std::strlen(dim) < 5)
    throw_input_error(msg_stats_block_no_dim, pass.fname, line_number(pass));
  char* end = nullptr;
  long value = std::strtol(dim + 5, &end, 10);
  if (end == dim + 5 || value < 0)
    throw_input_error(msg_stats_block_no_dim, pass.fname, line_number(pass));
  return value > stats_max_rows_per_class ? stats_max_rows_per_class + 1 : static_cast<int>(value);
}

// Reads matrix line k of the block of class c (dim values) and stores the values of the
// selected columns of a selected line at their atoms' places in the class matrix.
void read_matrix_line(StatsPass& pass, const char* line, const int* selected, const char* code,
                      int dim, double** cov) {
  std::string text(line);
  const int row_atom = selected[0];  // 1 + atom index of the line, 0 when not selected
  int tokens = 0;
  char* save = nullptr;
  for (char* token = strtok_r(text.data(), matrix_blanks, &save); token != nullptr;
       token = strtok_r(nullptr, matrix_blanks, &save), ++tokens) {
    const int column_atom = tokens < dim ? selected[1 + tokens] : 0;
    if (row_atom == 0 || column_atom == 0) continue;
    char* end = nullptr;
    double value = std::strtod(token, &end);
    if (end == token || *end != '\0' || !std::isfinite(value))
      throw_input_error(msg_stats_bad_value, token, code, pass.fname, line_number(pass));
    cov[row_atom - 1][column_atom - 1] = value;
  }
  if (tokens != dim)
    throw_input_error(msg_stats_short_line, code, pass.fname, line_number(pass), tokens, dim);
}

// Pass 2: every covariance block of the file. A block of a class with rows must have as many
// lines, and each line as many values, as the class has table rows.
void read_blocks(StatsPass& pass, ClassifierData& data, SelectionTable tags) {
  while (const char* line = next_line(pass)) {
    if (std::strncmp(line, stats_cov_open_prefix, 5) != 0) continue;
    std::string code = block_residue(pass, line);
    const int c = class_of(pass, code.c_str(), msg_stats_unknown_aa_block, line);
    const int dim = block_dim(pass, line);
    const int opening_line = line_number(pass);
    if (dim > stats_max_rows_per_class)
      throw_input_error(msg_stats_block_too_large, code.c_str(), pass.fname,
                        stats_max_rows_per_class, opening_line);
    const bool has_rows = pass.class_rows[c] > 0;
    if (has_rows && dim != pass.class_rows[c])
      throw_input_error(msg_stats_block_dim, code.c_str(), pass.fname, opening_line, dim,
                        pass.class_rows[c]);
    // Selected lines and columns of the class (1 + atom index, 0 when not selected); the first
    // element of the line's copy is the line's own tag.
    int selected[1 + stats_max_rows_per_class];
    std::copy(tags[c], tags[c] + stats_max_rows_per_class, selected + 1);
    int k = 0;
    for (;; ++k) {
      const char* matrix_line = next_line(pass);
      if (matrix_line == nullptr) throw_input_error(msg_stats_eof, pass.fname);
      if (std::strncmp(matrix_line, stats_cov_close_prefix, 6) == 0) break;
      if (k >= stats_max_rows_per_class)
        throw_input_error(msg_stats_block_too_large, code.c_str(), pass.fname,
                          stats_max_rows_per_class, line_number(pass));
      if (!has_rows) continue;  // a block without rows is read without effect
      if (k >= dim)
        throw_input_error(msg_stats_block_lines, code.c_str(), pass.fname, opening_line, k + 1,
                          dim);
      selected[0] = tags[c][k];
      read_matrix_line(pass, matrix_line, selected, code.c_str(), dim, data.sdata[c].cov);
    }
    if (has_rows && k != dim)
      throw_input_error(msg_stats_block_lines, code.c_str(), pass.fname, opening_line, k, dim);
    pass.block_read[c] = true;
  }
}

}  // namespace

void read_stats(FILE* fp, const ClassFiles& files, ClassifierData& data) {
  const char* unit = files.unit;
  StatsPass pass;
  pass.fname = files.stats_fname;
  pass.atoms_fname = files.atoms_fname;
  int** tags = nullptr;
  // A refused file still releases the selection table before the error goes up.
  std::optional<InputError> error;
  try {
    line_reader_init(pass.reader, fp, stats_line_buffer);
    if (next_line(pass) == nullptr || next_line(pass) == nullptr)
      throw_input_error(msg_stats_eof, pass.fname);

    tags = GUARDED_ALLOC_IN(unit, int*, stats_max_classes, "(tags)");
    tags[0] =
        GUARDED_CALLOC_IN(unit, int, stats_max_classes* stats_max_rows_per_class, "(tags)[0]");
    for (int r = 1; r < stats_max_classes; ++r) tags[r] = tags[0] + r * stats_max_rows_per_class;
    for (int c = 0; c < data.class_count; ++c) {
      // Zero-filled: an atom without a row, or a class without a block, reads as 0.
      ResidueStats* sdata = &data.sdata[c];
      ClassArrays& arrays = data.class_arrays[c];
      const int a = sdata->atom_num;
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
    // A file without a single row for the atom list (not a statistics file at all, or one of
    // other residues) would classify nothing.
    int rows_taken = 0;
    for (int c = 0; c < data.class_count; ++c)
      rows_taken += data.sdata[c].H_num + data.sdata[c].C_num + data.sdata[c].N_num;
    if (rows_taken == 0) throw_input_error(msg_stats_no_rows, pass.fname, pass.atoms_fname);
    put_atoms_without_row_last(pass, data, tags);

    std::rewind(fp);
    line_reader_init(pass.reader, fp, stats_line_buffer);
    read_blocks(pass, data, tags);

    for (int c = 0; c < data.class_count; ++c) {
      ResidueStats& stats = data.sdata[c];
      if (stats.H_num + stats.C_num + stats.N_num > 0 && !pass.block_read[c]) {
        stats.cov_missing = 1;
        if (files.needs_covariance)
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
  if (error) throw *error;
}

void read_stats(const ClassFiles& files, ClassifierData& data) {
  FILE* fp = GUARDED_OPEN_IN(files.unit, files.stats_fname, "r");
  // A refused file is still closed before the error goes up to the program.
  std::optional<InputError> error;
  try {
    read_stats(fp, files, data);
  } catch (InputError& refused) {
    error = std::move(refused);
  }
  GUARDED_CLOSE_IN(files.unit, fp, "fp");
  if (error) throw *error;
}
