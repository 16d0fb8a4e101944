// Every text spinassign writes on its own: usage, version, diagnostics, the table's header and
// the progress line. The shared readers (atom list, statistics file) write their own.
#pragma once

#include "command_line_texts.h"

// Printed by main's version action through msg_version, after the program name.
inline constexpr char spinassign_release[] = "1.0";

// Usage, filled with the program name and the defaults of -o-min, -noise, -runs, -steps and
// -seed.
inline constexpr char msg_usage[] =
    "\nUsage: %s [-sf stats_file] [-af atom_list] [options] input.nef > table.tsv\n\n"
    "  Places every unassigned spin system of a NEF file on the residue of the molecular\n"
    "  system it belongs to (sequential assignment), from its own shifts, the copies of\n"
    "  the preceding residue's shifts (sequence codes @12 and @12-1) and the links these\n"
    "  copies make with other spin systems. Residues the file already assigns stay where\n"
    "  they are. Writes one line per input spin system, in input order:\n"
    "  spin system, chain, sequence code, residue name, confidence, status\n"
    "  (confident, tentative, unassigned or fixed) and alternatives with their shares.\n"
    "  Without -sf, -ss and -af it uses the statistics and atom list shipped with the\n"
    "  programs (share/nmr_assign_suite/ beside their bin folder, or the source tree).\n\n"
    "  Options:\n\n"
    "    -sf file      : statistics file written by shifttally (default: the shipped\n"
    "                    backbone statistics, statistics/backbone.txt, harvested from\n"
    "                    198 BMRB entries).\n\n"
    "    -af file      : atom list, as for spintype (default: the shipped backbone list,\n"
    "                    atoms_backbone.in).\n\n"
    "    -o file       : write the input NEF file with each placed spin system's shifts\n"
    "                    and peaks under its residue (its i-1 copies under the residue\n"
    "                    before when that one holds no spin system, else left out).\n\n"
    "    -o-min C      : confidence from which a placement is written to -o (0 to 1,\n"
    "                    default %g: the confident ones); the others stay unassigned.\n\n"
    "    -sparky dir   : write each peak list of the input NEF file as an assigned\n"
    "                    Sparky list, dir/NAME.list (NAME the spectrum's frame name\n"
    "                    without nef_nmr_spectrum_): peaks of the placements -o\n"
    "                    writes labelled with their residues, the others ?.\n\n"
    "    -html file    : write the assignment report, one self-contained HTML page: the\n"
    "                    sequence with each residue's spin system coloured by status,\n"
    "                    the links between neighbours, the alternatives, the spin\n"
    "                    systems left unassigned and the settings.\n\n"
    "    -ss prefix    : statistics by secondary structure, the files prefix.helix,\n"
    "                    prefix.strand and prefix.coil of 'shifttally -ss prefix':\n"
    "                    shifts with a carbon among them are scored under the three,\n"
    "                    each residue type weighing them by its share of residues\n"
    "                    (default: the shipped class files statistics/backbone.* when\n"
    "                    -sf is not given either; none with a -sf of your own).\n\n"
    "    -noss         : place without statistics by secondary structure (not the\n"
    "                    shipped ones either).\n\n"
    "    -reref        : estimate one 13C and one 15N referencing offset for the whole\n"
    "                    input, say them on standard error and subtract them before\n"
    "                    placing (protons untouched).\n\n"
    "    -noise C,H    : deviation in ppm between two experiments' copies of one shift,\n"
    "                    C for 13C and 15N, H for 1H (default %g,%g).\n\n"
    "    -runs N       : independent searches, which together give the confidence\n"
    "                    (default %d).\n\n"
    "    -steps N      : moves per search and spin system (default %d).\n\n"
    "    -seed N       : seed of the random numbers (default %llu); the same input and\n"
    "                    seed give the same output, byte for byte.\n\n"
    "    -h, --help    : print this help.\n\n";

// %s is the unrecognised argument as typed.
inline constexpr char msg_unknown_tag[] = "Error: unknown tag: '%s'\n";
inline constexpr char msg_no_input[] = "Error: no NEF file given.\n";
// Takes both file names.
inline constexpr char msg_two_inputs[] = "Error: only one NEF file can be given ('%s' and '%s').\n";
// The usage text has -ss ask for class statistics and -noss refuse them, so the two contradict.
inline constexpr char msg_ss_and_noss[] = "Error: -ss and -noss cannot be given together.\n";
// Both deviations must lie above 0 and at most 10 ppm; %s echoes the refused argument.
inline constexpr char msg_bad_noise[] =
    "Error: -noise takes two deviations in ppm from above 0 to 10, C,H (for example 0.2,0.02), "
    "not '%s'.\n";
// Both ends, 0 and 1, are allowed.
inline constexpr char msg_bad_o_min[] = "Error: -o-min takes a confidence from 0 to 1, not '%s'.\n";
// Shared by -runs and -steps: the first %s is the option, %d its upper bound, the last %s the
// refused argument.
inline constexpr char msg_bad_count[] = "Error: %s takes a whole number from 1 to %d, not '%s'.\n";
// The upper bound is the largest 64-bit unsigned value, matching the %llu seed default in the
// usage.
inline constexpr char msg_bad_seed[] =
    "Error: -seed takes a whole number from 0 to 18446744073709551615, not '%s'.\n";

// main prints it with spins.size() and the residue count when place_spin_systems throws
// std::bad_alloc; %zu matches std::size_t.
inline constexpr char msg_out_of_memory[] =
    "Error: not enough memory to place %zu spin systems on %zu residues.\n";
// main prints it when read_whole_file fails on the NEF file.
inline constexpr char msg_cannot_read[] = "Error: unable to read file '%s'.\n";
// Used for an -o or -html file that replace_files could not write, and for any Sparky file that
// could not be opened, written, flushed or committed.
inline constexpr char msg_cannot_write[] = "Error: unable to write file '%s'.\n";
// Printed when std::filesystem::create_directories reports an error for the -sparky folder.
inline constexpr char msg_cannot_create_folder[] = "Error: unable to create folder '%s'.\n";
// Only a warning: read_spectra still returns true unless a peak problem was an error.
inline constexpr char msg_no_peak_lists[] =
    "Warning: '%s' has no peak lists (nef_nmr_spectrum save frames): -sparky writes nothing.\n";
// The tests show it for a text with neither marker; the input is then marked failed.
inline constexpr char msg_not_nef[] =
    "Error: '%s' is not a NEF file (no data_nef_ block or _nef_ tag).\n";
// Four fields: a leading label, the problem, the file name and its line as a long.
inline constexpr char msg_star_problem[] = "%s: %s in '%s' line %ld\n";
// Refused when the text has a shift list but no molecular system save frame.
inline constexpr char msg_no_molecular_system[] =
    "Error: '%s' has no molecular system (a nef_molecular_system save frame).\n";
// The line is the molecular system's. In the tests, a sequence of only HOH and PRO is refused this
// way.
inline constexpr char msg_no_usable_residue[] =
    "Error: the molecular system of '%s' (line %ld) has no residue that can hold a spin system "
    "(a standard amino acid other than proline).\n";
// Refused when the molecular system is present but no shift list save frame is.
inline constexpr char msg_no_shift_list[] =
    "Error: '%s' has no chemical shift list (a nef_chemical_shift_list save frame).\n";
// In the tests, a list whose only row has atom name QQ gives this, with the shift list's line.
inline constexpr char msg_no_spin_system[] =
    "Error: the shift list of '%s' (line %ld) gives no spin system to place.\n";
// Chain and sequence code, then the file and the lines of both entries.
inline constexpr char msg_duplicate_residue[] =
    "Error: residue %s %s is listed twice in the molecular system of '%s' (lines %ld and %ld).\n";
// Chain, code and name. The tests show the residue kept in the sequence with type -1 (A 5 HOH) but
// marked as a chain start.
inline constexpr char msg_nonstandard_residue[] =
    "Warning: residue %s %s %s of '%s' (line %ld) is not one of the 20 standard amino acids: "
    "it holds no spin system\n";
// Spin system, file, then each name with its line, and last the name that is kept.
inline constexpr char msg_conflicting_type[] =
    "Warning: spin system %s of '%s' is named '%s' (line %ld) and '%s' (line %ld): '%s' is "
    "kept\n";
// In the tests, XYZ leaves known_type at -1, so the spin system may take any type.
inline constexpr char msg_unknown_type[] =
    "Warning: spin system %s of '%s' (line %ld) has the unknown residue name '%s': its type is "
    "left open\n";
// Chain, sequence code and atom; in the tests a nan value drops the row.
inline constexpr char msg_bad_value[] =
    "Warning: the shift of %s %s %s in '%s' line %ld is not a finite number (left out)\n";
// The bounds are those the suite's other readers refuse misprints by (nmrstar21_row.h).
inline constexpr char msg_implausible_value[] =
    "Warning: the shift of %s %s %s in '%s' line %ld, %s ppm, is outside %g..%g ppm (left "
    "out)\n";
// In the tests, the second CA of @2 is dropped and 58.4 stays.
inline constexpr char msg_duplicate_atom[] =
    "Warning: atom %s of %s is given twice in '%s' (lines %ld and %ld): the first value is "
    "kept\n";
// Said of the rows of unassigned spin systems only: a fixed residue's other atoms play no part.
inline constexpr char msg_unused_atom[] =
    "Warning: atom name %s in '%s' names no atom of the atom list: %d row(s) left out of the "
    "scores, the first on line %ld\n";
// warn_about_surplus counts unfixed spin systems with a scored shift against unfixed residues that
// can hold one. With 12 spin systems and 10 such residues, it says at least 2 stay unassigned.
inline constexpr char msg_surplus[] =
    "Warning: %d spin systems for %d residues that can take one: at least %d stay "
    "unassigned\n";

// The table's header line; each line after it has these seven tab-separated columns.
inline constexpr char table_header[] =
    "# spin_system\tchain\tsequence_code\tresidue_name\tconfidence\tstatus\talternatives\n";

// Progress on a terminal: the run and its share done, rewritten in place.
inline constexpr char msg_progress[] = "\rspinassign: search %d of %d, %3d%%";
// The carriage returns around 40 spaces blank the progress line in place, so later text starts on
// a clean line.
inline constexpr char msg_progress_end[] = "\r%40s\r";
