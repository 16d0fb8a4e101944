// Writing NEF: values quoted by STAR's rules, and a complete NEF file from records (the metadata
// frame, a molecular system, one chemical shift list and any number of spectra with their peak
// lists), laid out in aligned columns. Used by the spin-system simulator and by whatever writes
// a NEF file from scratch.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "peak_list.h"

// One residue of the molecular system.
struct NefResidue {
  std::string chain_code;     // chain (A)
  std::string sequence_code;  // code within the chain ("12")
  std::string residue_name;   // residue name (ALA)
  std::string linking;        // start, middle, end or single
};

// One chemical shift.
struct NefShift {
  std::string chain_code;         // chain, or a spin system's group ("@-")
  std::string sequence_code;      // residue's or spin system's code ("12", "@3", "@3-1")
  std::string residue_name;       // residue name, "." for an untyped spin system
  std::string atom_name;          // NEF atom name (HA, HB%)
  std::string value;              // the shift as it is to be written, ppm
  std::string value_uncertainty;  // ppm, or "."
  std::string element;            // H, C or N
  std::string isotope_number;     // 1, 13 or 15
};

struct NefDocument {
  std::string data_name;             // the data block's name, "nef_" and the project's name
  std::string program_name;          // written in the metadata frame
  std::string program_version;       // written in the metadata frame
  std::string uuid;                  // the metadata's identifier of the data set
  std::string shift_list_name;       // the shift list's frame: nef_chemical_shift_list_<this>
  std::vector<NefResidue> sequence;  // the molecular system, chain after chain
  std::vector<NefShift> shifts;      // the shift list, in the order to be written
  std::vector<PeakList> peak_lists;  // spectra, written after the shift list in this order
};

// value as a STAR value: bare when it can be, else in single or double quotes, else as a text
// block (which starts on a line of its own). Quoted: the empty value, values with white space,
// values starting with _ # ' " $ ; [ or ], and values starting with a STAR keyword (data_,
// save_, loop_, stop_, global_, in any case).
std::string star_value(std::string_view value);

// value in the fewest digits that read back as the same double, in fixed notation from 1e-6
// to 1e15 ("8.594", "-2371523", "0.00000015") and in the shortest form beyond ("1e-20");
// "." for NaN (no value).
std::string nef_number_text(double value);

// The save frame name a peak list is written under: its name when that is already a spectrum
// frame's (nef_nmr_spectrum_...), else nef_nmr_spectrum_ and the name without a ".list" ending,
// characters other than letters, digits, "_", "-" and "." made "_".
std::string nef_spectrum_frame_name(const PeakList& list);

// The whole NEF file of document. Each peak list is a nef_nmr_spectrum frame: num_dimensions,
// the document's shift list, the experiment's classification and type (the list's own type,
// or CcpNmr's name where it has none or the command line's short name), the dimension loop
// (id, unit, axis code, and the list's further columns), the transfers (the list's, or the
// experiment's), and the peak loop: index, peak_id, volume, height, one position per dimension,
// then chain_code, sequence_code, residue_name and atom_name per dimension; an ambiguous peak
// takes one row per assignment. Frame names that repeat get _2, _3 ... in order. The metadata
// frame's creation date is "." (unknown): the same document always gives the same bytes.
std::string nef_text(const NefDocument& document);
