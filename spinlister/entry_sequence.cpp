/*
 * Reads an entry's polymer sequences. A NEF file gives them from its molecular system, chain by
 * chain. NMR-STAR gives them from loops with an _Entity_poly_seq.Mon_ID column, or, inside a
 * monomeric_polymer save frame, from loops with _Residue_label but no _Atom_name. polymer_of turns
 * one such loop into labels and numbers, and read_entry_sequences reduces each polymer to
 * one-letter codes.
 */
#include "entry_sequence.h"

#include <string>

#include "nef_entry.h"
#include "residue_codes.h"
#include "star_reader.h"

namespace {

// The polymer of a residue loop whose labels stand in column label, numbers in column number
// and the author's numbers in column author (when these are not -1).
EntryPolymer polymer_of(const StarItem& loop, int label, int number, int author) {
  EntryPolymer polymer;
  // Loop values are stored row by row, with tags.size() values per row; with 3 tags, row 2 column
  // 1 is value 7.
  const auto value = [&](std::size_t row, int column) {
    return std::string(loop.values[row * loop.tags.size() + static_cast<std::size_t>(column)]);
  };
  for (std::size_t row = 0; row < star_row_count(loop); ++row) {
    polymer.labels.push_back(value(row, label));
    // Without a number column, residues are numbered from 1 by row.
    polymer.numbers.push_back(number < 0 ? std::to_string(row + 1) : value(row, number));
    // author_numbers stays empty when there is no author column, and entry_chains then finds
    // nothing under it.
    if (author >= 0) polymer.author_numbers.push_back(value(row, author));
  }
  return polymer;
}

// The chains of a NEF molecular system, in order of their first residue; numbers are the
// sequence codes.
std::vector<EntryPolymer> nef_polymers(std::string_view text) {
  std::vector<EntryPolymer> polymers;
  std::vector<std::string_view> chains;
  for (const NefSequenceRow& row : read_nef_entry(text).sequence) {
    std::size_t c = 0;
    while (c < chains.size() && chains[c] != row.chain_code) ++c;
    if (c == chains.size()) {
      chains.push_back(row.chain_code);
      polymers.emplace_back();
    }
    polymers[c].numbers.emplace_back(row.sequence_code);
    polymers[c].labels.emplace_back(row.residue_name);
  }
  return polymers;
}

}  // namespace

std::vector<EntryPolymer> read_entry_polymers(std::string_view text) {
  if (is_nef_text(text)) return nef_polymers(text);
  std::vector<EntryPolymer> polymers;
  StarReader reader;
  star_reader_init(reader, text);
  StarItem item;
  bool polymer_frame = false;  // 2.1: inside a monomeric_polymer save frame
  while (star_next_item(reader, item)) {
    // Any frame boundary clears the flag, so the 2.1 columns are only used inside a frame whose
    // category is monomeric_polymer.
    if (item.kind == StarItemKind::frame_begin || item.kind == StarItemKind::frame_end)
      polymer_frame = false;
    if (item.kind == StarItemKind::pair && item.name == "_Saveframe_category")
      polymer_frame = item.value == "monomeric_polymer";
    if (item.kind != StarItemKind::loop) continue;
    int column = star_column(item, "_Entity_poly_seq.Mon_ID");
    int number = star_column(item, "_Entity_poly_seq.Num");
    int author = -1;
    // A 2.1 loop with _Atom_name is a shift loop, which also has _Residue_label; excluding it
    // keeps shift rows from being read as a sequence.
    if (column < 0 && polymer_frame && star_column(item, "_Atom_name") < 0) {
      column = star_column(item, "_Residue_label");
      number = star_column(item, "_Residue_seq_code");
      author = star_column(item, "_Residue_author_seq_code");
    }
    // Loops without a label column are skipped. number can still be -1 here, in which case
    // polymer_of numbers rows from 1.
    if (column >= 0) polymers.push_back(polymer_of(item, column, number, author));
  }
  return polymers;
}

std::vector<std::string> read_entry_sequences(std::string_view text) {
  std::vector<std::string> sequences;
  for (const EntryPolymer& polymer : read_entry_polymers(text)) {
    std::string sequence;
    for (const std::string& label : polymer.labels) {
      const int index = aa3_index(label.c_str());
      // Labels that are not standard amino acids are dropped, so a sequence can be shorter than
      // its polymer.
      if (index >= 0) sequence += AA1[index];
    }
    // A polymer with no standard residue adds no sequence, so there can be fewer sequences than
    // polymers.
    if (!sequence.empty()) sequences.push_back(sequence);
  }
  return sequences;
}
