// Harvesting: the entry files named on standard input are read one after another, and from
// every chemical-shift loop in them (NMR-STAR 2.1 or 3.x, told apart file by file) the shift of
// each listed atom is stored, residue instance by residue instance. Instances are numbered per
// amino acid across all entries, so two atoms of one residue meet at the same instance number,
// which is what the covariances pair on.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "command_line.h"
#include "nmrstar21_loops.h"
#include "nmrstar21_row.h"
#include "nmrstar3_shifts.h"
#include "structure_track.h"
#include "tally_data.h"

// Where the reading of one shift loop stands.
struct LoopState {
  bool current = false;       // a residue instance is current in this loop
  int seq_code = 0;           // residue sequence code of the current instance
  int residue = -1;           // AA3 position of the current instance
  std::string_view assembly;  // molecule of the assembly of the current instance (3.x only)
  TrackCursor track;          // the loop's residue tracked for -ss
};

// One registered description, as a shift row meets it.
struct IndexedAtom {
  std::uint64_t atom;  // atom name of the description (group name under -gan), packed
  char type;           // type letter of the description
  int desc;            // index in atom_desc (its registry value)
};

// The registry's descriptions arranged by amino acid. A row's key "LABEL ATOM T" is in the
// registry exactly when LABEL is an AA3 code and (ATOM, T) stands in that code's list, so the
// harvest finds descriptions here without building the key text for every row.
struct DescIndex {
  std::uint32_t codes[aa_count];             // AA3 codes packed into one number each
  std::int8_t code_slot[71];                 // AA3 position by residue code hash (-1: none)
  std::vector<IndexedAtom> atoms[aa_count];  // per AA3 position, in atom list order
};

// Storage reused from entry to entry and row to row, so harvesting allocates only to grow.
struct HarvestScratch {
  Star21Loops loops;  // the entry being read, line by line
  std::string text;   // an NMR-STAR 3 entry too long for one block, read whole
  std::string path;   // "<BMRB_dir>/<entry name>"
  DescIndex index;    // descriptions by amino acid
  std::vector<Star3ShiftList> shift_lists;  // the assigned shift lists of an NMR-STAR 3 entry
};

// Fills index from data's registered descriptions. REQUIRES: init_htbl has run.
void build_desc_index(const TallyData& data, DescIndex& index);

// The AA3 position of a row's residue label, or -1 when it is not one of the 20 codes.
int find_residue(const DescIndex& index, std::string_view label);

// The description index of the row's label, atom name (its first two characters when
// group_names) and type letter, or -1 when the atom is not listed.
int find_description(const DescIndex& index, std::string_view label, std::string_view atom,
                     char type, bool group_names);

// Allocates the harvesting fields of data (cs_val, cs_count, res_count, cs_mean, all zero) and
// scratch's storage, and builds scratch's description index. REQUIRES: init_htbl has run.
void prepare_harvest(TallyData& data, HarvestScratch& scratch);

// Allocates the harvesting fields of data (cs_val, cs_count, res_count, cs_mean, all zero) and
// harvests every entry named on list (standard input in a run), one name per line with
// surrounding blanks and a final carriage return removed, under params.BMRB_dir. The list is
// read whole first; while the entries are read, a progress line stands on standard error when
// it is a terminal (progress.h). Entries that cannot be opened, files that are not NMR-STAR
// entries and a file listed again are skipped with a warning. Returns the number of entries
// harvested. Throws InputError (input_error.h) when the list or an entry cannot be read, when a
// shift loop has no "stop_" before the end of its file and when a 2.1 entry is cut short: the
// shifts read may already count, so the run must end. An entry that is one of the run's output
// files (output_files) ends the run at once (msg_output_is_input, at every verbosity): writing
// the statistics would replace it. REQUIRES: init_htbl has run.
int get_data(TallyData& data, const TallyParams& params, FILE* list = stdin);

// What harvest_entry made of a file.
enum class EntryOutcome {
  harvested,     // its shift loops were harvested (a file without any counts too)
  skipped,       // an NMR-STAR 3 entry the STAR reader could not read to its end: nothing taken
  not_an_entry,  // not an NMR-STAR file (is_star_text): nothing taken
};

// Harvests the chemical-shift loops of the open entry file fp, named scratch.path in messages:
// an NMR-STAR 3 entry (its first tag has a dot) is read whole and harvested by
// harvest_star3_text, a 2.1 entry line by line. REQUIRES: scratch.index was built for data.
// Throws InputError when the file cannot be read, when a 2.1 shift loop has no "stop_" before
// the end of the file and when a 2.1 entry ends inside a text block or a quoted value.
EntryOutcome harvest_entry(TallyData& data, const TallyParams& params, FILE* fp,
                           HarvestScratch& scratch);

// Applies one shift row of a loop: refuses it when its shift is out of range (warning, at every
// verbosity), ignores it when its atom is not listed, and otherwise adds it to its
// description's count and sum and stores it in the row's residue instance. With -ss
// (data.structure.on) every in-range row of a standard residue is tracked as well.
void take_shift_row(TallyData& data, const TallyParams& params, const ShiftRow& row,
                    LoopState& loop, HarvestScratch& scratch);
