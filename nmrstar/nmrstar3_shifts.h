// Assigned chemical shifts of an NMR-STAR 3 entry, in the terms of NMR-STAR 2.1's shift rows,
// so that one harvesting or conversion serves both formats. NMR-STAR 3 names its columns
// (_Atom_chem_shift.Val, ...), in any order and number; an entry may hold several shift lists
// and several entities, and it lists each proton of a methyl group (and of lysine's NH3 group)
// on its own row, where NMR-STAR 2.1 names the group once by its pseudo-atom (ALA HB).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "nmrstar21_row.h"
#include "star_reader.h"

// One assigned shift, its fields as written in the entry ("." or "?" where missing).
struct Star3ShiftRow {
  std::string_view id;               // _Atom_chem_shift.ID: the assignment number
  std::string_view entity_assembly;  // Entity_assembly_ID: which molecule of the assembly
  std::string_view comp_index;       // Comp_index_ID (Seq_ID when absent): residue number
  std::string_view comp_id;          // Comp_ID: residue label (ALA)
  std::string_view atom_id;          // Atom_ID: atom name, NMR-STAR 2.1's pseudo-atom name
                                     // for a collapsed methyl group
  std::string_view atom_type;        // Atom_type: H, C, N ...
  std::string_view value;            // Val: the shift, ppm
  std::string_view ambiguity;        // Ambiguity_code
  long line;                         // line of the row in the file
};

// One assigned shift loop (one shift list).
struct Star3ShiftList {
  std::string_view list_id;         // Assigned_chem_shift_list_ID of its rows, or the frame name
  std::vector<Star3ShiftRow> rows;  // in file order, methyl groups collapsed
  long line;                        // line of the loop
};

// True for a tag of NMR-STAR 3 (category.item, "_Atom_chem_shift.Val"); NMR-STAR 2.1's tags
// have no dot ("_Chem_shift_value").
inline bool is_nmrstar3_tag(std::string_view tag) {
  return tag.size() > 1 && tag[0] == '_' && tag.find('.') != std::string_view::npos;
}

// True when the text is an NMR-STAR 3 file: its first tag is a 3.x tag.
bool is_nmrstar3_text(std::string_view text);

// The NMR-STAR 2.1 pseudo-atom name of a methyl (or NH3) proton of residue, or atom itself:
// ALA HB1 -> HB, LEU HD21 -> HD2, LYS HZ3 -> HZ, ALA HA -> HA.
std::string_view nmrstar21_atom_name(std::string_view residue, std::string_view atom);

// Columns of an assigned shift loop that a Star3ShiftRow is made of (-1 where the loop has no
// such column; the first of two columns with the same tag counts).
struct Star3Columns {
  int val;       // _Atom_chem_shift.Val: a loop without it is not a shift loop
  int id;        // _Atom_chem_shift.ID
  int assembly;  // Entity_assembly_ID
  int index;     // Comp_index_ID, or Seq_ID when the loop has no Comp_index_ID
  int comp;      // Comp_ID
  int atom;      // Atom_ID
  int type;      // Atom_type
  int amb;       // Ambiguity_code
  int list;      // Assigned_chem_shift_list_ID
};

// The columns of a loop with these tags.
Star3Columns star3_columns(const std::vector<std::string_view>& tags);

// Within one residue (same entity assembly, residue number and label, consecutive rows), the
// protons of a methyl group become one row under the pseudo-atom name: the first of them.
void collapse_proton_groups(std::vector<Star3ShiftRow>& rows);

// When loop is an assigned shift loop (it has _Atom_chem_shift.Val), fills list with its rows
// (methyl groups collapsed, as below) and returns true; frame is the save frame it stands in.
bool star3_shift_list_of(const StarItem& loop, std::string_view frame, Star3ShiftList& list);

// The row in the terms of a 2.1 shift row, converted as a 2.1 row's text is: assignment number
// <- ID ("%d"), residue sequence code <- Comp_index_ID ("%d"), label <- Comp_ID, atom name <-
// Atom_ID, type <- Atom_type ("%s" each), shift <- Val ("%f"); assembly <- Entity_assembly_ID.
// Returns false, like a 2.1 line that does not scan, when one of the six does not convert.
bool star3_shift_row(const Star3ShiftRow& in, ShiftRow& row);

// Every assigned shift list of the entry, in file order. Problems of the file (see
// StarProblem) are left in reader.problems; after a fatal one the lists read so far are
// returned. Within one residue (same entity assembly and residue number, consecutive rows) the
// protons of a methyl group become one row under the pseudo-atom name: the first of them.
std::vector<Star3ShiftList> read_nmrstar3_shift_lists(StarReader& reader);

// The first assigned shift list of the entry, as read_nmrstar3_shift_lists would give it
// first: returns true and fills first when the entry has one. Reads the whole entry all the
// same, so that reader.problems and reader.failed are those of the full read.
bool read_first_nmrstar3_shift_list(StarReader& reader, Star3ShiftList& first);
