// The atoms shifttally gathers statistics for: the atom list file (-i) turned into atom
// descriptions ("ALA HA H", or "ALA HB H" for HB2 with -gan), each attached to its amino acid
// and registered in the name registry so that a shift row finds its description by one lookup.
#pragma once

#include <string>

#include "command_line.h"
#include "tally_data.h"

// Reads the atom list params.in_fname into data.atom_desc (atom list order, duplicates still
// in) and sets data.desc_count. Exits 1 when the file cannot be opened, holds no entry or holds
// a token longer than 7 characters.
void get_atoms_to_analyse(const TallyParams& params, TallyData& data);

// Creates the name registry with room for 4 * desc_count + 40 entries and enters the 20 AA3
// codes, each with its position. Exits 1 when an enter fails.
void init_htbl_AA3(TallyData& data, const TallyParams& params);

// Sets data.cs_res, drops repeated descriptions (keeping the first, with a warning at level 2)
// and registers each remaining description with its index. Exits 1 on a residue code that is
// not one of AA3 and on an amino acid whose descriptions do not stand together in the list.
// REQUIRES: init_htbl_AA3 has run.
void init_htbl(TallyData& data, const TallyParams& params);

// The residue code, atom name and type letter of a description "RES ATOM T".
struct DescParts {
  std::string residue;  // three-letter code
  std::string atom;     // atom name (group name under -gan)
  char type;            // H, C or N
};

// Splits a description at its two blanks; the type is '\0' when nothing follows the second.
DescParts split_description(const std::string& desc);
