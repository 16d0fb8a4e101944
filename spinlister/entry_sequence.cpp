#include "entry_sequence.h"

#include <string>

#include "residue_codes.h"
#include "star_reader.h"

namespace {

// The one-letter sequence of the residue codes in column `column` of a loop, standard amino
// acids only.
std::string one_letter_sequence(const StarItem& loop, int column) {
  std::string sequence;
  for (std::size_t row = 0; row < star_row_count(loop); ++row) {
    std::string code(loop.values[row * loop.tags.size() + static_cast<std::size_t>(column)]);
    int index = aa3_index(code.c_str());
    if (index >= 0) sequence += AA1[index];
  }
  return sequence;
}

}  // namespace

std::vector<std::string> read_entry_sequences(std::string_view text) {
  std::vector<std::string> sequences;
  StarReader reader;
  star_reader_init(reader, text);
  StarItem item;
  bool polymer_frame = false;  // 2.1: inside a monomeric_polymer save frame
  while (star_next_item(reader, item)) {
    if (item.kind == StarItemKind::frame_begin || item.kind == StarItemKind::frame_end)
      polymer_frame = false;
    if (item.kind == StarItemKind::pair && item.name == "_Saveframe_category")
      polymer_frame = item.value == "monomeric_polymer";
    if (item.kind != StarItemKind::loop) continue;
    int column = star_column(item, "_Entity_poly_seq.Mon_ID");
    if (column < 0 && polymer_frame && star_column(item, "_Atom_name") < 0)
      column = star_column(item, "_Residue_label");
    if (column < 0) continue;
    std::string sequence = one_letter_sequence(item, column);
    if (!sequence.empty()) sequences.push_back(sequence);
  }
  return sequences;
}
