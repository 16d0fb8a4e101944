/*
 * Gathers the chemical-shift loops of an NMR-STAR 3 entry as Star3ShiftList values and turns their
 * rows into the ShiftRow of the 2.1 reader. star3_shift_list_of finds the columns by tag and
 * copies each row's values as views. It names the list after the enclosing save frame or the list
 * column, then merges group protons under their 2.1 name. star3_shift_row applies the same
 * scanf-style conversions as 2.1 rows, so a shift reads alike from both formats.
 */
#include "nmrstar3_shifts.h"

#include "residue_atoms.h"

namespace {

bool same_residue(const Star3ShiftRow& a, const Star3ShiftRow& b) {
  return a.entity_assembly == b.entity_assembly && a.comp_index == b.comp_index &&
         a.comp_id == b.comp_id;
}

// A column the loop lacks reads as ".", the STAR null value. Values are stored row by row: row 2
// of a 9-tag loop starts at index 18.
std::string_view field(const StarItem& loop, std::size_t row, int column) {
  if (column < 0) return ".";
  return loop.values[row * loop.tags.size() + static_cast<std::size_t>(column)];
}

// The first matching tag wins; -1 marks a tag the loop lacks.
int column_of(const std::vector<std::string_view>& tags, std::string_view tag) {
  for (std::size_t i = 0; i < tags.size(); ++i)
    if (tags[i] == tag) return static_cast<int>(i);
  return -1;
}

}  // namespace

Star3Columns star3_columns(const std::vector<std::string_view>& tags) {
  Star3Columns c;
  c.val = column_of(tags, "_Atom_chem_shift.Val");
  c.id = column_of(tags, "_Atom_chem_shift.ID");
  c.assembly = column_of(tags, "_Atom_chem_shift.Entity_assembly_ID");
  c.index = column_of(tags, "_Atom_chem_shift.Comp_index_ID");
  // Loops without Comp_index_ID take Seq_ID as the residue number.
  if (c.index < 0) c.index = column_of(tags, "_Atom_chem_shift.Seq_ID");
  c.comp = column_of(tags, "_Atom_chem_shift.Comp_ID");
  c.atom = column_of(tags, "_Atom_chem_shift.Atom_ID");
  c.type = column_of(tags, "_Atom_chem_shift.Atom_type");
  c.amb = column_of(tags, "_Atom_chem_shift.Ambiguity_code");
  c.list = column_of(tags, "_Atom_chem_shift.Assigned_chem_shift_list_ID");
  return c;
}

void collapse_proton_groups(std::vector<Star3ShiftRow>& rows) {
  // Compacts in place and keeps the row order; kept never passes r, so no unread row is
  // overwritten.
  std::size_t kept = 0;  // rows[0, kept) are the rows kept so far
  std::size_t residue_start = 0;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    Star3ShiftRow row = rows[r];
    // A residue starts where a row differs from the last kept row, so only consecutive rows of one
    // residue are merged. For example, HB2 then HB3 both map to HB when is_proton_group accepts
    // it: the first is kept as HB and the second is dropped.
    if (kept > 0 && !same_residue(rows[kept - 1], row)) residue_start = kept;
    const std::string_view name = nmrstar21_atom_name(row.comp_id, row.atom_id);
    if (name != row.atom_id) {
      bool seen = false;
      for (std::size_t i = residue_start; i < kept; ++i)
        if (rows[i].atom_id == name) seen = true;
      if (seen) continue;
      row.atom_id = name;
    }
    rows[kept++] = row;
  }
  rows.resize(kept);
}

bool is_nmrstar3_text(std::string_view text) {
  StarReader reader;
  star_reader_init(reader, text);
  StarItem item;
  while (star_next_item(reader, item)) {
    // The first pair or non-empty loop decides; an input with neither gives false.
    if (item.kind == StarItemKind::pair) return is_nmrstar3_tag(item.name);
    if (item.kind == StarItemKind::loop && !item.tags.empty()) return is_nmrstar3_tag(item.tags[0]);
  }
  return false;
}

// "HB2" gives "HB" when is_proton_group accepts the residue and "HB"; otherwise, and for names
// shorter than three characters such as "HA", the atom comes back unchanged.
std::string_view nmrstar21_atom_name(std::string_view residue, std::string_view atom) {
  // Every group proton is "H", a letter or two, and a last digit 1 to 3; most atoms are not.
  if (atom.size() < 3 || atom[0] != 'H' || atom.back() < '1' || atom.back() > '3') return atom;
  const std::string_view name = atom.substr(0, atom.size() - 1);
  return is_proton_group(residue, name) ? name : atom;
}

bool star3_shift_list_of(const StarItem& item, std::string_view frame, Star3ShiftList& shifts) {
  if (item.kind != StarItemKind::loop) return false;
  const Star3Columns c = star3_columns(item.tags);
  // A loop without a Val column holds no shifts and leaves shifts untouched.
  if (c.val < 0) return false;
  shifts.line = item.line;
  shifts.list_id = frame;
  shifts.rows.clear();
  const std::size_t rows = star_row_count(item);
  shifts.rows.reserve(rows);
  for (std::size_t r = 0; r < rows; ++r) {
    shifts.rows.push_back({field(item, r, c.id), field(item, r, c.assembly),
                           field(item, r, c.index), field(item, r, c.comp), field(item, r, c.atom),
                           field(item, r, c.type), field(item, r, c.val), field(item, r, c.amb),
                           item.row_lines[r]});
  }
  // The list column, when present, replaces the frame name, and is read from the first row only.
  if (c.list >= 0 && rows > 0) shifts.list_id = field(item, 0, c.list);
  collapse_proton_groups(shifts.rows);
  return true;
}

bool star3_shift_row(const Star3ShiftRow& in, ShiftRow& row) {
  // assembly is set even when a conversion fails. A missing column gives ".", which fails
  // convert_int and convert_float but passes convert_word.
  row.assembly = in.entity_assembly;
  return convert_int(in.id, row.assign_id) && convert_int(in.comp_index, row.seq_code) &&
         convert_word(in.comp_id, row.label) && convert_word(in.atom_id, row.atom) &&
         convert_word(in.atom_type, row.type) && convert_float(in.value, row.shift, row.value);
}

std::vector<Star3ShiftList> read_nmrstar3_shift_lists(StarReader& reader) {
  std::vector<Star3ShiftList> lists;
  StarItem item;
  std::string_view frame;
  Star3ShiftList shifts;
  while (star_next_item(reader, item)) {
    if (item.kind == StarItemKind::frame_begin) frame = item.name;
    // shifts is reused after the move: star3_shift_list_of clears its rows before filling them.
    if (star3_shift_list_of(item, frame, shifts)) lists.push_back(std::move(shifts));
  }
  return lists;
}

bool read_first_nmrstar3_shift_list(StarReader& reader, Star3ShiftList& first) {
  StarItem item;
  std::string_view frame;
  bool found = false;
  while (star_next_item(reader, item)) {
    if (item.kind == StarItemKind::frame_begin) frame = item.name;
    // Once a list is found, later loops are still read but no longer fill first.
    if (!found) found = star3_shift_list_of(item, frame, first);
  }
  return found;
}
