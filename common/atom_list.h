// The atom list file: one atom per line, "residue atom-name type" (ALA HA H), read by spintype
// (-af) and shifttally (-i). Lines starting with "#" are comments; lines with fewer than three
// blank-separated tokens are ignored; tokens after the third are ignored. The two programs read
// the same format with different limits and key formats, captured here as AtomListRules. A
// line that could not be read whole in the program's line buffer, a NUL byte and a residue's
// atom type that does not begin with H, C or N are refused with the line, never read as
// something else.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "format_text.h"

struct AtomListRules {
  std::size_t line_buffer;  // characters per read, terminator included: an entry line holds
                            // at most line_buffer - 1 characters besides its line feed
  std::size_t token_max;    // longest residue, atom or type token accepted
};

// spintype: 1024-character reads, tokens of up to 15 characters (keys of up to 47).
inline constexpr AtomListRules spintype_atom_list_rules{1024, 15};
// shifttally: 100000-character reads, tokens of up to 7 characters (descriptions of up to 15).
inline constexpr AtomListRules shifttally_atom_list_rules{100000, 7};

struct AtomListEntry {
  std::string residue;  // three-letter code as written (not checked here)
  std::string atom;     // atom name as used in BMRB entries (HA, CB, HB2)
  std::string type;     // type token; its first letter is H, C or N
  long line;            // line number in the file, from 1
};

struct AtomListRead {
  std::vector<AtomListEntry> entries;  // in file order, duplicates included
  std::string error;                   // complete "Error: ..." message, empty on success
};

// Messages shared by both programs, and each program's own wording where they differ.
inline constexpr char msg_no_atom_types[] =
    "Error: there is no atom types to analyse in file '%s'.\n";
inline constexpr char msg_atom_token_too_long[] =
    "Error: '%s' on line %ld of file '%s' is longer than %zu characters.\n";
inline constexpr char msg_atom_line_too_long[] =
    "Error: line %ld of file '%s' is longer than %zu characters.\n";
inline constexpr char msg_atom_nul_byte[] = "Error: line %ld of file '%s' holds a NUL byte.\n";
inline constexpr char msg_atom_unknown_type[] =
    "Error: unknown atom type '%s' on line %ld of file '%s' (should be H, C or N).\n";
inline constexpr char msg_spintype_unknown_residue[] =
    "Error: unknown residue '%s' in file '%s'.\n";
inline constexpr char msg_shifttally_unknown_residue[] = "Error: unknown amino acid '%s'.\n";
inline constexpr char msg_shifttally_duplicate[] = "Warning: type '%s' is duplicated.\n";
inline constexpr char msg_spintype_entry_count[] =
    "Warning: the number of different entries (%d) is not the same as the number of input "
    "types (%d) in file '%s'\n";

// Reads every entry of the open atom list fp (named fname in messages) under rules. Fails
// (error set, entries cleared) when fp cannot be read (a directory), on a NUL byte, on an entry
// line longer than rules allow, on a token longer than rules.token_max, on an entry of one of
// the 20 residue codes whose type's first letter is not H, C or N, and when there is no entry.
AtomListRead read_atom_list(FILE* fp, const AtomListRules& rules, const char* fname);

// spintype's key: residue, atom name and the whole type token joined by blanks ("ALA HA H").
std::string spintype_atom_key(const std::string& residue, const std::string& atom,
                              const std::string& type);

// The same key for an atom list entry.
std::string spintype_atom_key(const AtomListEntry& entry);

// shifttally's description: residue, atom name and the type's first letter ("ALA HA H"); with
// group_names (-gan) only the first two characters of the atom name ("ALA HB H" for HB2).
std::string shifttally_atom_key(const std::string& residue, const std::string& atom,
                                const std::string& type, bool group_names);
