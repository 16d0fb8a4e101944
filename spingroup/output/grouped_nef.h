// The NEF file spingroup writes: the molecular system, a shift list of the unassigned spin
// systems in the convention spinassign reads (chain @-, sequence code @12 for the own atoms and
// @12-1 for the preceding residue's; each shift the mean of the peaks that gave it), and every
// input peak list with each peak labelled by its spin system and atom, so that CcpNmr or NMRFx
// show the grouping. Peaks that were not placed are written unassigned.
#pragma once

#include <string>
#include <vector>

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

// lists with the peaks of each grouped list labelled from grouping: list_spectrum[i] is the
// spectrum (index into grouping.places) list i became, -1 for a list that was not grouped
// (left as it was). A placed peak's 1H and 15N dimensions name its spin system's H and N, its
// 13C dimension the carbon's label (@12 CA, @12-1 CB ...; unassigned for a side chain's peak);
// every dimension of an unplaced peak is unassigned, further assignments are dropped.
std::vector<PeakList> labelled_lists(std::vector<PeakList> lists,
                                     const std::vector<int>& list_spectrum,
                                     const Grouping& grouping);
