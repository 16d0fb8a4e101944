// Every text spinlister writes on its own: usage, version and diagnostics.
#pragma once

#include "command_line_texts.h"

// Defined inline constexpr, so every file that includes this header shares one definition of the
// release string rather than each getting its own copy.
inline constexpr char spinlister_release[] = "1.0";

// A printf format that takes four arguments in order: three strings, one for each %s at the start
// of a usage line, then an unsigned long long for the %llu default seed near the end. Any %s or
// %llu added or removed changes what the caller must pass.
inline constexpr char msg_usage[] =
    "\nUsage: %s [options] entry_file > cs_xml_file\n"
    "       %s -nef out.nef [-noise C,H] [-drop F] [-seed N] [options] entry_file\n"
    "       %s -peaks out.nef | -sparky dir [-experiments list] [-errors level]\n"
    "                 [-seed N] [-truth file] [-seq file] entry_file\n\n"
    "  Lists the spin systems of one NMR-STAR entry (2.1 or 3.x), one record per residue\n"
    "  with assigned shifts, in the stream that spintype reads on its standard input.\n"
    "  A NEF file gives the records of its assigned residues and, of type UNK, those of\n"
    "  its unassigned spin systems (sequence codes @12; i-1 rows @12-1 are not listed).\n"
    "  With -nef, writes them instead as a NEF file of unassigned spin systems, as\n"
    "  triple-resonance experiments would give them (a simulation for sequential\n"
    "  assignment): every residue with an H or N shift, except prolines and the first\n"
    "  residue of each chain, becomes one spin system @k in chain @- with its own shifts\n"
    "  (sequence code @k) and copies of the CA, CB, C and HA shifts of the residue before\n"
    "  it (@k-1; none when the shift list has no shift for that residue), numbered @1..@n\n"
    "  in shuffled order. The molecular system holds the entry's polymer(s), one chain\n"
    "  (A, B, ...) per molecule of the shift list, sequence codes the residue numbers.\n"
    "  With -peaks or -sparky, writes instead the peak lists a spectrometer's user would\n"
    "  pick: for each experiment, every amide's peaks (own and preceding residue's\n"
    "  carbons), the side-chain NH2, Arg NE and Trp NE1 peaks, with position noise, a\n"
    "  referencing offset for each spectrum, missing peaks, artefacts and noise peaks\n"
    "  and signed heights (CB negative in the HNCACB), unassigned and in shuffled order.\n\n"
    "  Options:\n\n"
    "    -af file      : keep only the atoms this atom list names for the residue's type\n"
    "                    (same format as spintype's -af file).\n\n"
    "    -unknown      : write type=\"UNK\" so that spintype classifies blind.\n\n"
    "    -truth file   : write the true residue of each record to file\n"
    "                    (record number, residue number, residue label; from a NEF\n"
    "                    file: record number, chain, sequence code, label; with -nef:\n"
    "                    spin system, chain, sequence code, residue name; with -peaks\n"
    "                    or -sparky: each peak's origin and each residue's amide).\n\n"
    "    -seq file     : write the entry's protein sequences to file, one line of\n"
    "                    one-letter codes per molecule (for spintype -seq).\n\n"
    "    -nef file     : write simulated spin systems to this NEF file.\n\n"
    "    -noise C,H    : with -nef, add Gaussian noise of standard deviation C ppm to\n"
    "                    13C and 15N shifts and H ppm to 1H shifts, drawn for each copy\n"
    "                    (each 0 to 10; default 0,0: the entry's values).\n\n"
    "    -drop F       : with -nef, leave each shift copy out with probability F\n"
    "                    (0 to 1, default 0).\n\n"
    "    -peaks file   : write simulated peak lists to this NEF file (molecular\n"
    "                    system, an empty shift list, one spectrum per experiment).\n\n"
    "    -sparky dir   : write them as Sparky lists dir/EXP.list (columns 15N, 13C,\n"
    "                    1H; labels ?-?-?; heights), dir created if need be.\n\n"
    "    -experiments list : with -peaks or -sparky, the experiments, comma-separated,\n"
    "                    from hsqc, hnca, hncoca, hncacb, cbcaconh, hnco, hncaco\n"
    "                    (default hsqc,hncacb,cbcaconh).\n\n"
    "    -errors level : with -peaks or -sparky, the error model: clean (true peaks\n"
    "                    only), realistic (hand-picked lists; default) or harsh\n"
    "                    (automatically picked lists).\n\n"
    "    -seed N       : with -nef, -peaks or -sparky, seed of the random numbers\n"
    "                    (default %llu); the same entry, options and seed give the\n"
    "                    same files on any machine.\n\n"
    "    -h, --help    : print this help.\n\n";
// The one %s takes the command-line tag that was not recognised.
inline constexpr char msg_unknown_tag[] = "Error: unknown tag: '%s'\n";
inline constexpr char msg_no_entry[] = "Error: no entry file given.\n";
inline constexpr char msg_two_entries[] =
    "Error: only one entry file can be listed ('%s' and '%s').\n";
inline constexpr char msg_cannot_open[] = "Error: unable to open file '%s'.\n";
inline constexpr char msg_cannot_read[] = "Error: unable to read file '%s'.\n";
inline constexpr char msg_not_an_entry[] = "Error: '%s' is not an NMR-STAR entry.\n";
// read_nef_residues passes "Error" or "Warning" (from StarProblem::fatal) as the first %s, then
// the problem text and the file path. The %ld needs a long line number.
inline constexpr char msg_star_problem[] = "%s: %s in '%s' line %ld\n";
// Takes only the entry path.
inline constexpr char msg_unexpected_end[] =
    "Error: the shift loop of '%s' is not closed by stop_ before the end of the file.\n";
// Takes the path, then six fields of the shift row. The shift is left out and reading goes on.
inline constexpr char msg_strange_shift[] =
    "Warning: strange chemical shift in '%s': %s %s %s %s %s %s (skipping it)\n";
// Takes two residue fields and then the path. It is only a warning: the residue is skipped.
inline constexpr char msg_nonstandard[] =
    "Warning: residue %s %s of '%s' is not one of the 20 standard amino acids (skipping it)\n";
// main prints this when read_entry_sequences returns nothing. The -seq file is still opened and
// left empty, so the run does not fail because of it.
inline constexpr char msg_no_sequence[] = "Warning: '%s' holds no protein sequence.\n";
// open_side_file uses this when output_open fails. It takes the file name.
inline constexpr char msg_cannot_create[] = "Error: unable to create file '%s'.\n";
// Shared by write_pending, close_side_file, commit_all and main for any output that could not be
// written or put in place. Earlier files are then left as they were.
inline constexpr char msg_cannot_write[] = "Error: unable to write file '%s'.\n";
inline constexpr char msg_bad_noise[] =
    "Error: -noise takes two deviations in ppm, C,H, each from 0 to 10 (for example 0.2,0.02), "
    "not '%s'.\n";
inline constexpr char msg_bad_drop[] = "Error: -drop takes a fraction from 0 to 1, not '%s'.\n";
// The range in the text is the full range of a 64-bit unsigned integer, the same type that the
// %llu in msg_usage prints.
inline constexpr char msg_bad_seed[] =
    "Error: -seed takes a whole number from 0 to 18446744073709551615, not '%s'.\n";
// The parenthesis keeps -seed valid with -peaks and -sparky, which also read
// params.simulation.seed.
inline constexpr char msg_simulation_without_nef[] =
    "Error: -noise, -drop and -seed only apply with -nef (and -seed with -peaks or -sparky).\n";
inline constexpr char msg_peaks_options_without_peaks[] =
    "Error: -experiments and -errors only apply with -peaks or -sparky.\n";
inline constexpr char msg_peaks_with_nef[] =
    "Error: -nef and -peaks or -sparky simulate different things: give one of them.\n";
inline constexpr char msg_noise_drop_with_peaks[] =
    "Error: -noise and -drop apply to -nef; -peaks and -sparky take -errors.\n";
inline constexpr char msg_unknown_with_peaks[] =
    "Error: -unknown does not apply with -peaks or -sparky.\n";
inline constexpr char msg_bad_experiments[] =
    "Error: -experiments takes experiments from hsqc, hnca, hncoca, hncacb, cbcaconh, hnco, "
    "hncaco, comma-separated, each once, not '%s'.\n";
inline constexpr char msg_bad_errors[] =
    "Error: -errors takes clean, realistic or harsh, not '%s'.\n";
// write_peak_simulation prints this when create_directories reports an error for the -sparky
// directory. Nothing has been written at that point.
inline constexpr char msg_cannot_create_folder[] = "Error: unable to create folder '%s'.\n";
// Takes the experiment's short name, then the entry path. It is a warning only: the empty list is
// still written with the other files.
inline constexpr char msg_empty_peak_list[] =
    "Warning: the simulated %s list of '%s' has no peak (the entry lacks the shifts its peaks "
    "need).\n";
// write_peak_simulation prints this and returns 1 when the simulation has no amides, before any
// file is opened.
inline constexpr char msg_no_peak[] =
    "Error: no residue of '%s' has both an H and an N shift: no peak list written.\n";
inline constexpr char msg_unknown_with_nef[] =
    "Error: -unknown does not apply with -nef (its spin systems are always untyped).\n";
inline constexpr char msg_no_sequence_for_shifts[] =
    "Error: '%s' holds no polymer sequence with the residues of its shift list; a NEF file "
    "needs one.\n";
inline constexpr char msg_residue_not_in_sequence[] =
    "Warning: residue %s %s of the shift list of '%s' is not in its polymer's sequence (left "
    "out of the NEF file).\n";
// write_simulation prints this and returns 1 when the simulation yields no truth rows. Neither the
// NEF file nor the truth file is written.
inline constexpr char msg_no_spin_system[] =
    "Error: no spin system of '%s' has a shift left to write: nothing written.\n";
// read_nef_residues chooses this or the next message. When the NEF reading itself failed, it uses
// an empty string instead, so nothing extra is added after the syntax problems already reported.
inline constexpr char msg_nef_no_molecular_system[] =
    "Error: '%s' has no molecular system (a nef_molecular_system save frame).\n";
inline constexpr char msg_nef_no_shift_list[] =
    "Error: '%s' has no chemical shift list (a nef_chemical_shift_list save frame).\n";
// Printed after records without shifts are erased and none remain. The %ld takes the line of the
// shift list, not of a row.
inline constexpr char msg_nef_no_spin_system[] =
    "Error: the shift list of '%s' (line %ld) gives no usable spin system.\n";
// Arguments in order: chain, sequence code, path, then the line of the first listing and the line
// of the repeated one.
inline constexpr char msg_nef_repeated_residue[] =
    "Error: residue %s %s is listed twice in the molecular system of '%s' (lines %ld and %ld).\n";
// The path and line come first here, then chain, sequence code, residue name, atom name and the
// value as written. This differs from msg_strange_shift's order.
inline constexpr char msg_nef_strange_shift[] =
    "Warning: strange chemical shift in '%s' line %ld: %s %s %s %s %s (skipping it)\n";
// Takes chain, sequence code and residue name, then path and line. All further rows of that record
// are passed over.
inline constexpr char msg_nef_nonstandard[] =
    "Warning: residue %s %s %s of '%s' (line %ld) is not one of the 20 standard amino acids "
    "(skipping it)\n";
// The unknown name comes last, after the line. The record stays untyped and its atom names go
// through the any-residue search in names_for.
inline constexpr char msg_nef_unknown_type[] =
    "Warning: spin system %s %s of '%s' (line %ld) has the unknown residue name '%s': its atom "
    "names are read as those of any residue\n";
// Printed only when the two values differ once canonicalised. Equal repeats pass silently.
inline constexpr char msg_nef_duplicate[] =
    "Warning: atom %s of %s %s is given twice in '%s' (lines %ld and %ld): the first value is "
    "kept\n";
// The residue argument is "a spin system" for untyped records. One message is printed per
// residue-and-atom pair after all rows are read: %d takes the int row count and %ld the first
// row's line.
inline constexpr char msg_nef_unmapped[] =
    "Warning: atom name %s of %s in '%s' names no atom of our atom lists: %d row(s) left out, "
    "the first on line %ld\n";
