// The NEF file spingroup writes: the molecular system, a shift list of the unassigned spin
// systems in the convention spinassign reads (chain @-, sequence code @12 for the own atoms and
// @12-1 for the preceding residue's; each shift the mean of the peaks that gave it), and every
// input peak list with each peak labelled by its spin system and atom, so that CcpNmr or NMRFx
// show the grouping. Peaks that were not placed are written unassigned.
#pragma once

#include <string>
#include <vector>

#include "input/peak_input.h"
#include "model/grouping.h"
#include "nef_writer.h"
#include "peak_list.h"

// The chain code of unassigned spin systems.
inline constexpr char spin_chain_code[] = "@-";
// The shift list's frame: nef_chemical_shift_list_spingroup.
inline constexpr char spin_shift_list_name[] = "spingroup";

// The shift list's rows: for each spin system that is no side chain and has a strip, in order,
// H, N, then CA, CB, C, then the i-1 CA, CB, C it holds (three decimals).
std::vector<NefShift> spin_shift_rows(const Grouping& grouping);

// The input's lists with the peaks of each grouped list labelled from grouping (whose spectra
// are input.spectra). A placed peak's 1H and 15N dimensions name its spin system's H and N, its
// 13C dimension the carbon's label (@12 CA, @12-1 CB ...; unassigned for a peak placed by 1H and
// 15N only); every dimension of an unplaced peak is unassigned, further assignments are
// dropped. Lists that were not grouped, and the peaks -keep keeps, are as they were read.
std::vector<PeakList> labelled_lists(const PeakInput& input, const Grouping& grouping);

// The rows of the fixed spin systems of -keep: each atom of input.kept_atoms under its residue
// (code, or code-1 for the residue before), the mean of its peaks with the spectra's
// referencing offsets of grouping removed, in the order of first appearance.
std::vector<NefShift> kept_shift_rows(const PeakInput& input, const Grouping& grouping);

// The whole NEF file for input as grouped: the data block named after the output file
// ("spins.nef" gives data_nef_spins), the metadata naming spingroup, the molecular system, the
// shift list of kept_shift_rows and spin_shift_rows, and labelled_lists. The same input and
// grouping give the same bytes.
std::string grouped_nef_text(const PeakInput& input, const Grouping& grouping,
                             const std::string& output_fname);
