// Helpers shared by shifttally's unit tests: temporary files, a ready TallyData built from an
// atom list text, and harvesting from in-memory texts.
#pragma once

#include <string>

#include "command_line.h"
#include "tally_data.h"

// Writes text to a fresh file "shifttally_<name>" in temp_dir() and returns its path.
std::string write_temp_file(const std::string& name, const std::string& text);

// The whole content of a file ("" when it cannot be read).
std::string read_file(const std::string& path);

// Default parameters with the atom list given as text (written to a temporary file).
TallyParams params_with_atoms(const std::string& atom_list, int gan = 0);

// Runs get_atoms_to_analyse, init_htbl_AA3 and init_htbl on params.
TallyData data_for(const TallyParams& params);

// This test process's own temporary directory, without a final "/".
std::string temp_dir();

// Harvests one entry given as text, listed times times on the entry list; it is the file
// "<temp_dir()>/shifttally_entry.str" in messages.
void harvest_text(TallyData& data, const TallyParams& params, const std::string& entry,
                  int times = 1);

// An NMR-STAR 2.1 shift loop (assignment number, residue number, label, atom, type, shift,
// ambiguity code) holding rows, one "1 1 ALA HA H 4.35 1\n" per row.
std::string loop(const std::string& rows);

// Per description: "DESC n=count sum=sum [instance:value ...]", one line each.
std::string harvest_to_string(const TallyData& data);
