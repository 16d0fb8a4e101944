#include "entry_residues.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "atom_list.h"
#include "messages.h"
#include "nef_entry.h"
#include "nef_residues.h"
#include "nmrstar21_loops.h"
#include "nmrstar21_row.h"
#include "nmrstar3_shifts.h"
#include "residue_codes.h"
#include "star_reader.h"

namespace {

// Adds one accepted row to the residue list, starting a new residue when starts_residue.
void add_shift(EntryResidues& entry, const std::string& path, bool starts_residue,
               const ShiftRow& row) {
  const std::string label(row.label), atom(row.atom), number = std::to_string(row.seq_code);
  if (starts_residue) {
    if (aa3_index(label.c_str()) < 0)
      entry.messages.push_back(
          format_text(msg_nonstandard, label.c_str(), number.c_str(), path.c_str()));
    entry.residues.push_back({number, label, {}, std::string(row.assembly)});
  }
  if (aa3_index(label.c_str()) < 0) return;
  char letter = row.type.empty() ? ' ' : row.type[0];
  if (letter != 'H' && letter != 'C' && letter != 'N') return;
  std::vector<ListedShift>& shifts = entry.residues.back().shifts;
  const std::string value = canonical_shift(std::strtod(std::string(row.value).c_str(), nullptr));
  for (ListedShift& s : shifts)
    if (s.atom == atom) {
      s.value = value;
      return;
    }
  shifts.push_back({atom, letter, value});
}

// Where the residues of one shift list stand while its rows are taken.
struct ResidueRun {
  bool started = false;  // a row was accepted
  int seq_code = 0;      // residue number of the last accepted row
  std::string label;     // its residue label
  std::string assembly;  // its molecule of the assembly (NMR-STAR 3)
};

// Takes one scanned row as the statistics harvest does: a shift that is not plausible is
// refused with a warning; a new residue starts when the residue number, label or molecule
// changes from the last accepted row.
void take_row(EntryResidues& entry, const std::string& path, const ShiftRow& row, ResidueRun& run) {
  if (!plausible_shift(row.shift)) {
    entry.messages.push_back(
        format_text(msg_strange_shift, path.c_str(), std::to_string(row.assign_id).c_str(),
                    std::to_string(row.seq_code).c_str(), std::string(row.label).c_str(),
                    std::string(row.atom).c_str(), std::string(row.type).c_str(),
                    std::string(row.value).c_str()));
    return;
  }
  const bool starts = !run.started || row.seq_code != run.seq_code || row.label != run.label ||
                      row.assembly != run.assembly;
  run.started = true;
  run.seq_code = row.seq_code;
  run.label = row.label;
  run.assembly = row.assembly;
  add_shift(entry, path, starts, row);
}

void read_nmrstar21(const std::string& path, const std::string& text, EntryResidues& entry) {
  if (text.empty()) return;  // fmemopen refuses an empty buffer; there is nothing to read
  FILE* fp = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  if (fp == nullptr) {
    entry.messages.push_back(format_text(msg_cannot_read, path.c_str()));
    entry.failed = true;
    return;
  }
  Star21Loops reader;
  star21_loops_start(reader, fp);
  ShiftRow row{};
  ResidueRun run;
  Star21Step step = Star21Step::loop_end;
  // The first shift loop only; the rest of the file is read to tell a whole entry from a cut one.
  bool first = true;
  while (step != Star21Step::unexpected_end && star21_next_loop(reader)) {
    while ((step = star21_next_row(reader, row)) == Star21Step::row)
      if (first) take_row(entry, path, row, run);
    first = false;
  }
  const char* cut = star21_cut_problem(reader);
  if (step == Star21Step::unexpected_end) {
    entry.messages.push_back(format_text(msg_unexpected_end, path.c_str()));
    entry.failed = true;
  } else if (cut != nullptr) {
    entry.messages.push_back(format_text(msg_entry_cut, path.c_str(), cut));
    entry.failed = true;
  }
  std::fclose(fp);
}

void read_nmrstar3(const std::string& path, const std::string& text, EntryResidues& entry) {
  StarReader reader;
  star_reader_init(reader, text);
  // Only the first shift list is listed; the rest of the entry is still read for its problems.
  Star3ShiftList first;
  const bool found = read_first_nmrstar3_shift_list(reader, first);
  for (const StarProblem& p : reader.problems)
    entry.messages.push_back(format_text(msg_star_problem, p.fatal ? "Error" : "Warning",
                                         p.what.c_str(), path.c_str(), p.line));
  if (reader.failed) {
    entry.failed = true;
    return;
  }
  if (!found) return;
  ResidueRun run;
  ShiftRow row{};
  for (const Star3ShiftRow& star_row : first.rows)
    if (star3_shift_row(star_row, row)) take_row(entry, path, row, run);
}

// The name of the entry's data block (data_4974 gives 4974), or the file's name without it.
std::string data_block_name(const std::string& text, const std::string& path) {
  for (std::size_t at = 0; at < text.size();) {
    if (text.compare(at, 5, "data_") == 0) {
      std::size_t end = text.find_first_of(" \t\r\n", at);
      return text.substr(at + 5, end == std::string::npos ? std::string::npos : end - at - 5);
    }
    at = text.find('\n', at);
    if (at == std::string::npos) break;
    ++at;
  }
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string canonical_shift(double value) {
  char text[64];
  auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

EntryResidues read_entry_residues(const std::string& path, const std::string& text) {
  EntryResidues entry;
  entry.entry_id = data_block_name(text, path);
  if (is_nef_text(text))
    read_nef_residues(path, text, entry);
  else if (is_nmrstar3_text(text))
    read_nmrstar3(path, text, entry);
  else
    read_nmrstar21(path, text, entry);
  // Residues left without a listed shift (non-standard ones, or O and S atoms only) go.
  std::erase_if(entry.residues, [](const ListedResidue& r) { return r.shifts.empty(); });
  return entry;
}
