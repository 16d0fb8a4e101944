// The protein's sequence for -seq: one-letter codes of the 20 standard amino acids, as
// spinlister -seq writes them (one line per molecule), as a plain string or as FASTA. Blanks and
// line breaks are passed over, and so are lines starting with ">" (FASTA headers); lower case
// reads as upper case. Any other character (X, B, Z, digits, "*") is refused with its line.
#pragma once

#include <string>
#include <string_view>

#include "sequence_text.h"  // parse_sequence, shared with the peak-list programs

// Reads sequence file fname into residues. An unopenable file ends the run (guarded open); an
// unreadable file and a bad character throw InputError (input_error.h); a file without any
// residue gets a warning.
void read_sequence(const char* fname, std::string& residues);
