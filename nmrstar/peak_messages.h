// The messages of the peak-list readers (NEF spectra, Sparky lists, sequence files) and of the
// check of a list against its experiment. They are whole lines for standard error, naming the
// file and line, so every program that reads peak lists says the same thing the same way.
#pragma once

// NEF spectra (nef_spectra.h).
inline constexpr char msg_spectrum_no_dimensions[] =
    "Error: spectrum '%s' in '%s' line %ld has no dimensions (no _nef_spectrum_dimension "
    "loop).\n";
inline constexpr char msg_spectrum_loop_column[] =
    "Error: the %s loop of spectrum '%s' in '%s' line %ld has no column %s.\n";
inline constexpr char msg_spectrum_loop_twice[] =
    "Error: spectrum '%s' in '%s' line %ld has a second %s loop.\n";
inline constexpr char msg_spectrum_tag_twice[] =
    "Error: the loop in '%s' line %ld has the tag %s twice.\n";
inline constexpr char msg_spectrum_dimension_id[] =
    "Error: dimension_id '%s' in '%s' line %ld: the dimensions of spectrum '%s' must be "
    "numbered 1 to %zu, once each.\n";
inline constexpr char msg_spectrum_dimension_count[] =
    "Error: spectrum '%s' in '%s' line %ld gives num_dimensions %s but %zu dimensions.\n";
inline constexpr char msg_peak_position[] =
    "Error: position_%zu of peak %s in '%s' line %ld is not a finite number ('%s').\n";
inline constexpr char msg_peak_intensity[] =
    "Error: the %s of peak %s in '%s' line %ld is not a finite number ('%s').\n";
inline constexpr char msg_peak_extra_position[] =
    "Error: the peak loop of spectrum '%s' in '%s' line %ld has a column %s but the spectrum "
    "has %zu dimensions.\n";
inline constexpr char msg_peak_rows_differ[] =
    "Error: peak %s in '%s' line %ld gives another position, height or volume than its first "
    "row (line %ld).\n";

// Any peak list against its experiment (check_peak_list).
inline constexpr char msg_list_dimension_count[] =
    "Error: peak list '%s' in '%s' line %ld has %zu dimensions; a %s spectrum has %d.\n";
inline constexpr char msg_list_nucleus[] =
    "Error: the nucleus of dimension %zu of peak list '%s' in '%s' line %ld cannot be told "
    "from its axis code '%s'.\n";
inline constexpr char msg_list_unit[] =
    "Error: dimension %zu of peak list '%s' in '%s' line %ld is in '%s', not ppm.\n";
inline constexpr char msg_list_nuclei[] =
    "Error: the dimensions of peak list '%s' in '%s' line %ld measure %s; a %s spectrum "
    "measures %s.\n";
inline constexpr char msg_list_no_peaks[] =
    "Warning: peak list '%s' in '%s' line %ld has no peaks.\n";
