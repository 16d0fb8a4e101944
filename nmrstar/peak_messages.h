// The messages of the peak-list readers (NEF spectra, Sparky lists, sequence files) and of the
// check of a list against its experiment. They are whole lines for standard error, naming the
// file and line, so every program that reads peak lists says the same thing the same way.
#pragma once

// NEF spectra (nef_spectra.h).
inline constexpr char msg_spectrum_no_dimensions[] =
    "Error: spectrum '%s' in '%s' line %ld has no dimensions (no _nef_spectrum_dimension "
    "loop).\n";
// Arguments: the loop name, the spectrum, the file, the line and the missing column, in that
// order.
inline constexpr char msg_spectrum_loop_column[] =
    "Error: the %s loop of spectrum '%s' in '%s' line %ld has no column %s.\n";
// A spectrum frame may hold each kind of loop once; the %s names which loop came again.
inline constexpr char msg_spectrum_loop_twice[] =
    "Error: spectrum '%s' in '%s' line %ld has a second %s loop.\n";
// Only the file and line of the loop are given, not the spectrum, then the repeated tag.
inline constexpr char msg_spectrum_tag_twice[] =
    "Error: the loop in '%s' line %ld has the tag %s twice.\n";
// Arguments: the dimension_id text as found, then file, line and spectrum, and %zu, the dimension
// count, so "numbered 1 to 3" for three dimensions.
inline constexpr char msg_spectrum_dimension_id[] =
    "Error: dimension_id '%s' in '%s' line %ld: the dimensions of spectrum '%s' must be "
    "numbered 1 to %zu, once each.\n";
// The first %s is num_dimensions as written in the frame, kept as text; %zu is the number of
// dimension rows actually read.
inline constexpr char msg_spectrum_dimension_count[] =
    "Error: spectrum '%s' in '%s' line %ld gives num_dimensions %s but %zu dimensions.\n";
// %zu is the 1-based position column number, the first %s the peak_id, the last the offending
// value as text.
inline constexpr char msg_peak_position[] =
    "Error: position_%zu of peak %s in '%s' line %ld is not a finite number ('%s').\n";
// The first %s names the quantity (height or volume), the last the value that did not parse to a
// finite number.
inline constexpr char msg_peak_intensity[] =
    "Error: the %s of peak %s in '%s' line %ld is not a finite number ('%s').\n";
// For a column position_N with N above the spectrum's dimension count; %zu is that count.
inline constexpr char msg_peak_extra_position[] =
    "Error: the peak loop of spectrum '%s' in '%s' line %ld has a column %s but the spectrum "
    "has %zu dimensions.\n";
// Two line numbers: the row that disagrees, then the first row of the same peak.
inline constexpr char msg_peak_rows_differ[] =
    "Error: peak %s in '%s' line %ld gives another position, height or volume than its first "
    "row (line %ld).\n";

// Any peak list against its experiment (check_peak_list).
inline constexpr char msg_list_dimension_count[] =
    "Error: peak list '%s' in '%s' line %ld has %zu dimensions; a %s spectrum has %d.\n";
// %zu counts dimensions from 1; the test shows axis code J(HC) in the third dimension reported as
// dimension 3.
inline constexpr char msg_list_nucleus[] =
    "Error: the nucleus of dimension %zu of peak list '%s' in '%s' line %ld cannot be told "
    "from its axis code '%s'.\n";
// The last %s is the unit as written, for example Hz.
inline constexpr char msg_list_unit[] =
    "Error: dimension %zu of peak list '%s' in '%s' line %ld is in '%s', not ppm.\n";
// The first measure %s lists the list's nuclei in dimension order ("1H, 15N and 1H"), the second
// the nuclei the experiment expects; the other %s is the experiment's name.
inline constexpr char msg_list_nuclei[] =
    "Error: the dimensions of peak list '%s' in '%s' line %ld measure %s; a %s spectrum "
    "measures %s.\n";
// The only message here that starts with "Warning:"; check_peak_list marks its problem as not an
// error.
inline constexpr char msg_list_no_peaks[] =
    "Warning: peak list '%s' in '%s' line %ld has no peaks.\n";

// Sparky lists (sparky_list.h).
inline constexpr char msg_sparky_no_header[] =
    "Error: '%s' is not a Sparky peak list: no header line with w1 and w2 columns.\n";
// %ld is the line of the header, after which no peak row followed.
inline constexpr char msg_sparky_no_peaks[] =
    "Error: the peak list '%s' has no peak rows after its header (line %ld).\n";
// For a row with fewer fields than the header has column names.
inline constexpr char msg_sparky_short_row[] =
    "Error: the row in '%s' line %ld has fewer values than its header names.\n";
// The first %s names the column (a w position or the height), the last the text that failed to
// parse.
inline constexpr char msg_sparky_number[] =
    "Error: the %s of the peak in '%s' line %ld is not a finite number ('%s').\n";
// The first %zu is how many dash-separated parts the label has, the second the number of w
// columns.
inline constexpr char msg_sparky_label_parts[] =
    "Error: the label '%s' in '%s' line %ld has %zu parts; the list has %zu dimensions.\n";
// A warning, not an error: the row is kept, and the dimension whose label part is not residue plus
// number stays unassigned.
inline constexpr char msg_sparky_label_group[] =
    "Warning: the label '%s' in '%s' line %ld names '%s', not an amino acid and a number: "
    "that dimension is read as unassigned.\n";
// Raised when one w column holds, say, an H atom on one row and an N atom on another; the two line
// numbers are those rows.
inline constexpr char msg_sparky_label_nuclei[] =
    "Error: the labels of '%s' name atoms of two nuclei in column w%zu (line %ld and line %ld).\n";
// A note, not an error: the first %s after the file is the nucleus order chosen, the last what it
// was inferred from.
inline constexpr char msg_sparky_order[] = "Note: the columns of '%s' taken as %s, told from %s.\n";
// Given when neither labels nor ranges settle the order; the last two %s name the experiment and
// its expected nuclei.
inline constexpr char msg_sparky_order_unknown[] =
    "Error: the nuclei of the columns of '%s' cannot be told from its labels or value ranges "
    "(a %s list measures %s).\n";

// Sequence files (sequence_text.h).
inline constexpr char msg_sequence_letter[] =
    "Error: unknown residue letter '%s' in sequence file '%s' line %ld.\n";
// Only the path is given, since no line is at fault.
inline constexpr char msg_sequence_no_residue[] = "Error: sequence file '%s' holds no residue.\n";
