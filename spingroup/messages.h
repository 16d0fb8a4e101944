// Every text spingroup writes on its own: usage, version, diagnostics, the table's header and
// the notes on standard error. The shared readers of peak lists, NEF files and sequences
// write their own.
#pragma once

#include "command_line_texts.h"

// Printed by msg_version, after the program name, for the version action.
inline constexpr char spingroup_release[] = "1.0";

// Usage, filled with the program name and the defaults of -htol, -ntol, -ctol and -seed.
inline constexpr char msg_usage[] =
    "\nUsage: %s [options] -o spins.nef input.nef > spins.tsv\n"
    "       %s [options] -seq seq.txt [-first N] -peaks EXP=file.list ... -o spins.nef\n\n"
    "  Groups the peaks of a 15N HSQC and triple-resonance spectra (HNCA, HN(CO)CA,\n"
    "  HNCACB, CBCA(CO)NH, HNCO, HN(CA)CO) into spin systems: which peaks share one\n"
    "  amide, and which carbon each shows, the amide's own (CA, CB, C) or the preceding\n"
    "  residue's (CA-1, CB-1, C-1). Writes a NEF file with the molecular system, a shift\n"
    "  list of unassigned spin systems for spinassign (@12 own atoms, @12-1 i-1 atoms) and\n"
    "  every input peak list with each peak labelled by its spin system and atom; and one\n"
    "  line per spin system on standard output: spin system, H, N, CA, CB, C, CA-1,\n"
    "  CB-1, C-1, number of peaks and flags (overlap, no-hsqc, side-chain, no-strip).\n\n"
    "  Input: a NEF file with its spectra (nef_nmr_spectrum save frames) and molecular\n"
    "  system, or Sparky .list files with the protein's sequence.\n\n"
    "  Options:\n\n"
    "    -o file          : the NEF file to write (mandatory).\n\n"
    "    -peaks EXP=file  : a Sparky peak list and its experiment, one of hsqc, hnca,\n"
    "                       hncoca, hncacb, cbcaconh, hnco, hncaco; several may follow\n"
    "                       one -peaks, and -peaks may be repeated.\n\n"
    "    -seq file        : the sequence for Sparky input, in one-letter codes ('>'\n"
    "                       header lines and blanks ignored; mandatory with -peaks).\n\n"
    "    -first N         : number of the sequence's first residue (default 1).\n\n"
    "    -htol ppm        : a peak's 1H within this of its amide's (default %g).\n\n"
    "    -ntol ppm        : a peak's 15N within this of its amide's (default %g).\n\n"
    "    -ctol ppm        : two peaks of one carbon within this of each other\n"
    "                       (default %g).\n\n"
    "    -keep            : keep the peaks a NEF input assigns to residues: they make\n"
    "                       fixed spin systems (ignored by default).\n\n"
    "    -seed N          : seed of the random restarts that resolve large clusters of\n"
    "                       overlapping amides (default %llu); the same input and seed\n"
    "                       give the same output, byte for byte.\n\n"
    "    -h, --help       : print this help.\n\n";

// %s is the command-line tag that was not recognised.
inline constexpr char msg_unknown_tag[] = "Error: unknown tag: '%s'\n";
// For a command line that gives neither input form.
inline constexpr char msg_no_input[] =
    "Error: give a NEF file, or Sparky peak lists with -peaks and their sequence with -seq.\n";
// The two %s are the two NEF file names given.
inline constexpr char msg_two_inputs[] = "Error: only one NEF file can be given ('%s' and '%s').\n";
// %s is the NEF file given together with -peaks.
inline constexpr char msg_nef_and_peaks[] =
    "Error: give either a NEF file ('%s') or Sparky peak lists (-peaks), not both.\n";
inline constexpr char msg_no_output[] = "Error: -o file is mandatory (the NEF file to write).\n";
// For -peaks without -seq.
inline constexpr char msg_peaks_without_seq[] =
    "Error: Sparky peak lists (-peaks) need the protein's sequence (-seq file).\n";
// %s is the Sparky-only option that was given with a NEF file.
inline constexpr char msg_seq_without_peaks[] =
    "Error: %s is for Sparky peak lists (-peaks); a NEF file brings its own molecular "
    "system.\n";
// For -keep with Sparky input.
inline constexpr char msg_keep_without_nef[] =
    "Error: -keep keeps the assignments of a NEF file; Sparky lists are read unassigned.\n";
// %s is the argument that is not EXP=file with a known experiment.
inline constexpr char msg_bad_peaks[] =
    "Error: -peaks takes EXP=file, EXP one of hsqc, hnca, hncoca, hncacb, cbcaconh, hnco, "
    "hncaco, not '%s'.\n";
inline constexpr char msg_no_peaks[] = "Error: -peaks is given no EXP=file.\n";
// The first %s is the option, %g its upper bound, and the last %s the text given.
inline constexpr char msg_bad_tolerance[] =
    "Error: %s takes a tolerance in ppm above 0 and at most %g, not '%s'.\n";
inline constexpr char msg_bad_first[] =
    "Error: -first takes a whole number from -999999 to 999999, not '%s'.\n";
// The range is that of an unsigned 64-bit value, the type the usage text prints with %llu.
inline constexpr char msg_bad_seed[] =
    "Error: -seed takes a whole number from 0 to 18446744073709551615, not '%s'.\n";
// For an -o file that names one of the input files.
inline constexpr char msg_same_output[] =
    "Error: the output '%s' is also an input; give the output its own name.\n";

// %s is the path; used for the NEF file, the sequence file and every peak file.
inline constexpr char msg_cannot_read[] = "Error: unable to read file '%s'.\n";
inline constexpr char msg_not_nef[] =
    "Error: '%s' is not a NEF file (no data_nef_ block or _nef_ tag).\n";
// Filled with "Error" or "Warning", the problem's text, the path and a long line number, one line
// per problem.
inline constexpr char msg_star_problem[] = "%s: %s in '%s' line %ld\n";
inline constexpr char msg_no_molecular_system[] =
    "Error: '%s' has no molecular system (a nef_molecular_system save frame).\n";
// Filled with the list's name, file, long line and experiment text. It is a warning, and reading
// goes on.
inline constexpr char msg_list_not_grouped[] =
    "Warning: peak list '%s' in '%s' line %ld is of experiment '%s', which spingroup does not "
    "group: it is written back as it was\n";
// %s is the source take_peak_lists is given: a quoted path, or "-peaks".
inline constexpr char msg_no_grouped_list[] =
    "Error: %s has no peak list of an experiment spingroup groups (15N HSQC, HNCA, HN(CO)CA, "
    "HNCACB, CBCA(CO)NH, HNCO, HN(CA)CO).\n";
inline constexpr char msg_no_grouped_peak[] =
    "Error: no peak to group: every peak list of %s is empty.\n";

// The notes on standard error (output/notes.h): one line for each spectrum measured against a
// reference, and the peaks not placed.
inline constexpr char msg_offsets_start[] = "# referencing of '%s':";
// %+ always prints the sign. 1H gets four decimals and 15N three, and %d is the number of peak
// pairs used.
inline constexpr char msg_offsets_amide[] = " 1H %+.4f ppm, 15N %+.3f ppm (from %d peak pairs)";
// The leading %s is the text put before the 13C part, and %d the number of peaks it came from.
inline constexpr char msg_offsets_carbon[] = "%s13C %+.3f ppm (from %d)";
inline constexpr char msg_widened[] =
    "# tolerances widened to cover the scatter of the matched peaks: %s\n";
// Filled with the unplaced count, the total count, the output file name, and then the list of
// peaks.
inline constexpr char msg_unplaced[] =
    "# %zu of %zu peaks are in no spin system (unassigned in '%s'): %s\n";
// Printed when replace_file cannot put the NEF file in place.
inline constexpr char msg_cannot_write[] = "Error: unable to write file '%s'.\n";
