// Every text shifttally writes on its own behalf, in one place so the wording never drifts:
// the usage text, the command-line errors, the harvesting warnings and the fatal errors of the
// pipeline. The guarded checks' texts live with the checks (common/guarded.h), the atom list
// texts with the atom list reader (common/atom_list.h).
#pragma once

#include "command_line_texts.h"

inline constexpr char tally_release[] = "1.0";

// Defaults, shown by the usage text and set by init_parameters.
inline constexpr char default_in_fname[] = "cs.in";
inline constexpr char default_out_fname[] = "shifttally.out";
inline constexpr char default_bmrb_dir[] = "/home/share/BMRB";
inline constexpr int default_verbosity = 2;
inline constexpr int verbosity_min = 0;
inline constexpr int verbosity_max = 3;

// Usage text, written in this order.
inline constexpr char usage_head[] = "\nUsage: %s [options] < BMRB_file_list.txt\n\n";
inline constexpr char usage_options[] = "  Options:\n\n";
inline constexpr char usage_bd[] = "    -bd directory : BMRB directory (default = %s).\n\n";
inline constexpr char usage_gan[] = "    -gan          : group atom names (eg: HB1 + HB2 = HB)\n";
inline constexpr char usage_gan_warning[] =
    "                    WARNING: this option can be used to study statistics\n"
    "                    but CANT'T be used for prediction.\n\n";
inline constexpr char usage_help[] = "    -h, --help    : print this help.\n\n";
inline constexpr char usage_i[] =
    "    -i file       : input file containing atoms to analyse (default = %s).\n";
inline constexpr char usage_i_format[] = "                    File format is:\n";
inline constexpr char usage_i_line1[] = "                    Amino   Atom    Atom\n";
inline constexpr char usage_i_line2[] = "                    Acid    Name    Type\n";
inline constexpr char usage_i_line3[] = "                    ALA     HA       H\n";
inline constexpr char usage_i_line4[] = "                    ALA     CB       C\n";
inline constexpr char usage_i_line5[] = "                    ...     ...      ...\n\n";
inline constexpr char usage_o[] = "    -o file       : output statistics file (default = %s).\n\n";
inline constexpr char usage_outliers[] =
    "    -outliers K   : drop the shifts further than K standard deviations from their\n"
    "                    atom's mean, again until none is left (K > 0; default: keep all).\n\n";
inline constexpr char usage_pcc[] = "    -pcc          : print correlation coefficients.\n\n";
inline constexpr char usage_plcc[] =
    "    -plcc         : print correlation coefficients in LateX format.\n\n";
inline constexpr char usage_ss[] =
    "    -ss prefix    : also write one statistics file per secondary structure,\n"
    "                    prefix.helix, prefix.strand and prefix.coil, each from the\n"
    "                    residues of that class (told from CA and CB shifts).\n\n";
inline constexpr char usage_verb[] = "    -verb int     : verbosity level (default = %d).\n";
inline constexpr char usage_verb0[] = "                    0 -> quiet\n";
inline constexpr char usage_verb1[] = "                    1 -> errors\n";
inline constexpr char usage_verb2[] = "                    2 -> errors + warnings\n";
inline constexpr char usage_verb3[] =
    "                    3 -> errors + warnings + more informations\n\n";

// Command line.
inline constexpr char msg_gan_warning[] =
    "WARNING: grouping atom names is only usefull for studying\n"
    "         statistics, but CAN'T be used for prediction.\n";
inline constexpr char msg_verb_not_digit[] =
    "Error: the value for the '-v' option should be a positive digit [%d-%d] (you provided: "
    "%s).\n";
inline constexpr char msg_verb_out_of_range[] = "Error: verbosity level out of range: %d.\n";
inline constexpr char msg_unknown_tag[] = "Error: unknown tag: '%s'.\n";
inline constexpr char msg_outliers_not_positive[] =
    "Error: the value for the '-outliers' option should be a positive number (you provided: "
    "%s).\n";
inline constexpr char msg_bmrb_dir_mandatory[] = "Error: BMRB directory is mandatory.\n";

// Atom list and registry.
inline constexpr char msg_htbl_aa3[] = "Error while building hash table for AA3.\n";
inline constexpr char msg_htbl_atom_desc[] = "Error while building hash table for atom_desc.\n";
inline constexpr char msg_atoms_not_together[] =
    "Error: the atoms of amino acid '%s' are not listed together in file '%s'.\n";

// Harvesting.
inline constexpr char msg_unable_to_open_entry[] = "Warning: unable to open file '%s'.\n";
inline constexpr char msg_strange_shift[] =
    "Warning: strange chemical shift in '%s': %d %d %s %s %s %f (skipping it)\n";
inline constexpr char msg_unexpected_eof[] = "Error: unexpected End-Of-File\n";
inline constexpr char msg_not_an_entry[] =
    "Warning: '%s' is not an NMR-STAR entry (skipping it).\n";
inline constexpr char msg_entry_repeated[] =
    "Warning: '%s' is listed more than once (reading it once).\n";
inline constexpr char msg_entry_list_unreadable[] = "Error: unable to read the entry list (%s).\n";
inline constexpr char msg_no_entry_read[] =
    "Error: no entry could be read, so '%s' is not written.\n";
// What the STAR reader found wrong with an NMR-STAR 3 entry: something it repaired (a loop
// without stop_, a short last row), or something it could not read past (an unterminated
// quote or text block), after which the entry contributes nothing.
inline constexpr char msg_star_problem[] = "Warning: %s in '%s' line %ld\n";
inline constexpr char msg_star_fatal[] = "Warning: %s in '%s' line %ld (skipping the entry)\n";

// The harvest's progress line, kept on standard error when it is a terminal (progress.h).
inline constexpr char msg_progress[] = "shifttally: %*ld of %ld entries read, %7.1f MB/s";

// Outlier removal (-outliers), written at verbosity 3.
inline constexpr char msg_outliers_dropped[] =
    "Outliers: %d shift(s) of '%s' dropped (further than %g standard deviations from the "
    "mean).\n";

// Statistics by secondary structure (-ss), written at verbosity 3.
inline constexpr char msg_structure_counts[] =
    "Secondary structure: %d helix, %d strand and %d coil residue instances, %d not told.\n";

// The chart file of -plcc, always in the current directory.
inline constexpr char latex_fname[] = "shifttally.tex";

// Correlation blocks: a title line of atom names after ten blanks, then one row per atom.
inline constexpr char cor_title_indent[] = "          ";
inline constexpr char cor_atom_format[] = "%10.10s";
inline constexpr char cor_value_format[] = "%10.4f";

// The chart: one PSTricks picture per amino acid.
inline constexpr char latex_begin[] = "\\begin{pspicture}(%.2f,%.2f)(%.2f,%.2f)\n";
inline constexpr char latex_xunit[] = "\\psset{xunit=%.2f}\n";
inline constexpr char latex_yunit[] = "\\psset{yunit=%.2f}\n";
inline constexpr char latex_style[] = "\\psset{fillstyle=solid,linecolor=white}\n";
inline constexpr char latex_column_label[] = "\\rput(%f,%f){\\tiny %s}\n";
inline constexpr char latex_row_label[] = "\\rput[r](%f,%f){\\tiny %s}\n";
inline constexpr char latex_colour_positive[] = "\\newrgbcolor{AAAA}{%.2f %.2f 1}\n";
inline constexpr char latex_colour_negative[] = "\\newrgbcolor{AAAA}{1 %.2f %.2f}\n";
inline constexpr char latex_frame[] = "\\psframe[fillcolor=AAAA](%d,%d)(%d,%d)\n";
inline constexpr char latex_name[] = "\\rput(%.2f,-1){%s}\n";
inline constexpr char latex_end[] = "\\end{pspicture}\n";
