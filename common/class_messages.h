// The messages of the class readers that spintype and the programs after it share
// (atom_classes.h, stats_reader.h): the atom list's classes and the statistics file's table
// and covariance blocks. The atom list messages common to every program are in atom_list.h.
#pragma once

// Atom list (read_cs_to_analyse).
inline constexpr char msg_hash_aa3[] = "Error while building hash table for AA3.\n";
// Has no conversion, so it is a complete message as it stands, like the AA3 one above it.
inline constexpr char msg_hash_input_types[] = "Error while building hash table for input types.\n";
// Fields in order: the residue code, the atom list's name and the line number as a long, the same
// type as AtomListEntry::line.
inline constexpr char msg_split_residue[] =
    "Error: the atoms of residue '%s' are split into several groups in file '%s' (line %ld); "
    "list each residue's atoms together.\n";

// Statistics file (read_stats).
inline constexpr char msg_structure_rows_differ[] =
    "Error: stat file '%s' has rows for other atoms of '%s' than stat file '%s'; write the "
    "three files of -ss and the usual one from the same atom list.\n";
// Its only field is the statistics file's name.
inline constexpr char msg_stats_eof[] = "Error: unexpected End-Of-File in '%s'\n";
// Line numbers in the statistics file messages are int (%d), whereas the atom list ones above are
// long.
inline constexpr char msg_stats_unknown_aa_row[] =
    "Error: unknown amino acid (%s) in stat file '%s' line %d\n";
inline constexpr char msg_stats_not_selected[] =
    "Error: amino acid '%s' in stat file '%s' has not been selected in '%s' file.\n";
// %c takes the single type letter, not a whole token.
inline constexpr char msg_stats_unknown_type[] =
    "Error: unknown atom type '%c' (should be H, C or N) in file '%s'.\n";
inline constexpr char msg_stats_unknown_aa_block[] =
    "Error: unknown amino acid (%s) in stat file '%s' while reading covariances\n";
// Fields in order: residue, the row limit, file and line.
inline constexpr char msg_stats_too_many_rows[] =
    "Error: amino acid '%s' has more than %d rows in stat file '%s' (line %d).\n";
inline constexpr char msg_stats_duplicate_row[] =
    "Error: atom '%s' is listed twice in stat file '%s' (line %d).\n";
inline constexpr char msg_stats_block_no_res[] =
    "Error: covariance block without res= attribute in stat file '%s' line %d\n";
inline constexpr char msg_stats_block_no_dim[] =
    "Error: covariance block without dim= attribute in stat file '%s' line %d\n";
// One limit covers both the number of lines and the values per line of a block.
inline constexpr char msg_stats_block_too_large[] =
    "Error: covariance block of '%s' in stat file '%s' has more than %d lines or values per "
    "line (line %d).\n";
// Fields in order: residue, file, line, the count of values found, then dim.
inline constexpr char msg_stats_short_line[] =
    "Error: covariance line of '%s' in stat file '%s' line %d holds %d values, dim is %d.\n";
inline constexpr char msg_stats_bad_value[] =
    "Error: '%s' is not a number in covariance block of '%s' in stat file '%s' line %d.\n";
inline constexpr char msg_stats_rows_apart[] =
    "Error: the rows of amino acid '%s' in stat file '%s' are not together (line %d).\n";
// This and the next three check one table row's values, each naming the residue or atom, the file
// and the line; the counts message also shows the shift count and the missing count.
inline constexpr char msg_stats_bad_mean[] =
    "Error: the average shift of '%s' in stat file '%s' line %d is not a finite number.\n";
inline constexpr char msg_stats_bad_deviation[] =
    "Error: the standard deviation of '%s' in stat file '%s' line %d is not a finite number of "
    "0 or more.\n";
inline constexpr char msg_stats_bad_missing[] =
    "Error: the percentage missing of '%s' in stat file '%s' line %d is not between 0 and "
    "100.\n";
inline constexpr char msg_stats_bad_counts[] =
    "Error: the shift counts of '%s' in stat file '%s' line %d are not counts (%d shifts, %d "
    "missing).\n";
inline constexpr char msg_stats_no_rows[] =
    "Error: stat file '%s' holds no row for the atoms of '%s'.\n";
// Compares the block's dim with the number of table rows the residue has.
inline constexpr char msg_stats_block_dim[] =
    "Error: covariance block of '%s' in stat file '%s' line %d has dim %d, but the table has %d "
    "rows for it.\n";
// Same fields as the dim message, but the count is of lines in the block.
inline constexpr char msg_stats_block_lines[] =
    "Error: covariance block of '%s' in stat file '%s' line %d holds %d lines, dim is %d.\n";
// Both warnings state what happens next: the atom is left out, or the class's MVND probabilities
// are 0, matching cov_missing in ResidueStats.
inline constexpr char msg_stats_atom_without_row[] =
    "Warning: atom '%s' of '%s' has no row in stat file '%s'; it is left out.\n";
inline constexpr char msg_stats_no_block[] =
    "Warning: no covariance block for amino acid '%s' in stat file '%s'; its MVND "
    "probabilities are 0.\n";
