// Every text starsheet and its residue library coilkit write, in one place so the wording and
// the byte layout never drift: the usage text, the diagnostic lines of "errout.tmp", the
// default run-control file, the table formats and the few start-up failures on stderr.
#pragma once

namespace msg {

// Files in the current directory.
inline constexpr const char* errout_name = "errout.tmp";   // the library's diagnostic file
inline constexpr const char* coilset_name = "coilset.rc";  // the run-control file

// Usage text, in order; %s is the program name as invoked. The rule is 59 underscores.
inline constexpr const char* usage_rule =
    "\n___________________________________________________________"
    "  NMR resonance assignment suite";
inline constexpr const char* usage_title =
    "\n%s -     Utility to convert  BMRB file to  chem. shifts table ;\n";
inline constexpr const char* usage_usage = "\nUSAGE:   %s bmrbfile > outfile \n\n";
inline constexpr const char* usage_lines[] = {
    "bmrbfile - file taken from BMRB \n",
    "BMRB = BioMagResBank\n",
    "\n\n",
    "----------\n",
    "This program is provided 'as is' and in principle is not supported.\n",
    "However, bug reports and suggestions are generally wellcome. My address is\n",
    "\n",
    "   the maintainers of the NMR resonance assignment suite (see README.md)\n",
    "\n",
};

// Library start-up, written to errout.
inline constexpr const char* property_mismatch = "\nMISMATCH %d-%d  line: %s";
inline constexpr const char* random_coil_set = "RESLIB_TAB25 : set\n";
inline constexpr const char* coilset_bad_line =
    "# something is wrong with the file '%s' \n#on line '%s' no 9 float items\n";
inline constexpr const char* coilset_read = "%s : read\n";
inline constexpr const char* init_done = "end of  init_coilkit()\n";

// Default run-control file, written when none can be read; the last line has no newline.
inline constexpr const char* coilset_defaults[] = {
    "#atom N15  Hn    Ha    Hb2   Hb3   CO    Ca    Cb   \n",
    "rc    0.00 0.00  0.00  0.00  0.00  0.00  0.00  0.00 \n",
    "exper 0.00 0.00  0.00  0.00  0.00  0.00  0.00  0.00 \n",
    "err   0.05 0.01  0.03  0.03  0.03  0.20  0.20  0.20 ",
};

// Library services, written to errout.
inline constexpr const char* no_file = "\n(error) no file '%s' '%s'\n";
inline constexpr const char* unknown_rname3 = "#!! unknown 3rname: '%s' \n";
inline constexpr const char* atom_name_mismatch = "#? mismatch in atomnames '%s' '%s' \n";
inline constexpr const char* entry_not_found = "\n not found entry for '%s' \n";
inline constexpr const char* ambiguity_trace = "%s %s %d\n";
// A row whose shift reads as not-a-number or infinite ("nan", "inf", 1e39): not stored, so
// that no table cell reads "nan".
inline constexpr const char* shift_not_a_number =
    "#!! shift of row %d '%s %s' is not a number: not stored \n";

// One shift row as printBMRBitem writes it: the fixed part, then placeholders or values.
inline constexpr const char* item_fixed = "%10d%5d%6s  %-4s  %-1s";
inline constexpr const char* item_no_value = "    @       @      @ \n";
inline constexpr const char* item_values = "%9.3f %7.3f  %-1d  \n";

// Converter: copied entry lines on stdout, tally and row lines on errout.
inline constexpr const char* copied_line = "#%s";
inline constexpr const char* tally_line = "#  [%s,%d]  \n";
inline constexpr const char* row_line = "%-5d%-5d%-5s%-5s%3d%-3s%9.3f%3d\n";

// Converter, NMR-STAR 3 entries: copied lines (with their own line ends) and single values on
// stdout, the entry's "#" lines on errout, and what the STAR reader found wrong with the file:
// something it repaired, or something it could not read past.
inline constexpr const char* copied_text = "#%.*s";
inline constexpr const char* copied_value = "#%.*s\n";
inline constexpr const char* passed_text = "%.*s";
inline constexpr const char* star_warning = "Warning: %s in '%s' line %ld\n";
inline constexpr const char* star_error =
    "Error: %s in '%s' line %ld (the rest of the entry is not read)\n";

// Converter: the table on stdout.
inline constexpr const char* shift_large = "%.2f";  // shifts above 13 ppm (carbons, nitrogens)
inline constexpr const char* shift_small = "%.3f";  // 13 ppm and below (protons)
inline constexpr const char* header_first = "ResNum%c";
inline constexpr const char* field = "%s%c";
inline constexpr const char* empty_field = "-%c";
inline constexpr const char* header_last = "Others\n";
inline constexpr const char* residue_label = "%1s%-3d";
inline constexpr const char* others_last = "%s\n";

// Start-up and output failures, on stderr (the diagnostic file is missing or unusable).
inline constexpr const char* cannot_create = "starsheet: cannot create '%s': %s\n";
inline constexpr const char* cannot_read_or_create = "starsheet: cannot read or create '%s': %s\n";
inline constexpr const char* cannot_read_entry = "starsheet: cannot read '%s': %s\n";
inline constexpr const char* not_an_entry = "starsheet: '%s' is not an NMR-STAR entry\n";
inline constexpr const char* cannot_write_table = "starsheet: cannot write the table: %s\n";
inline constexpr const char* cannot_write_usage = "starsheet: cannot write the usage text: %s\n";
inline constexpr const char* cannot_write = "starsheet: cannot write '%s': %s\n";
// The entry is the diagnostic file, which the run would empty before reading it.
inline constexpr const char* output_is_input =
    "Error: the output '%s' is the input '%s'; run starsheet in another directory.\n";

}  // namespace msg
