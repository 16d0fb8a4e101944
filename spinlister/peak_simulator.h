// Peak lists as a spectrometer's user would pick them, made from an entry's assigned shifts, to
// test and evaluate the grouping of peaks into spin systems: for each chosen experiment, the
// peaks every amide gives (its own and the preceding residue's carbons), the side-chain NH2,
// Arg NE and Trp NE1 peaks, with the error model's position noise, referencing offsets,
// missing peaks, artefacts, noise peaks and signed heights, in shuffled order and unassigned.
// The truth says where every peak came from. The same inputs and seed give the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "entry_chains.h"
#include "entry_residues.h"
#include "nef_writer.h"
#include "peak_errors.h"
#include "peak_list.h"

// Where a simulated peak came from.
enum class PeakOriginKind {
  backbone,    // an amide and the carbons of its residue or the one before
  side_chain,  // Asn/Gln NH2, Arg NE, Trp NE1
  artefact,    // a processing artefact on the strip of a true peak
  noise        // a peak picked anywhere in the spectrum
};

struct PeakOrigin {
  PeakOriginKind kind = PeakOriginKind::noise;
  std::vector<PeakAtom> atoms;  // per dimension, for backbone and side-chain peaks
};

// A residue's amide, as the truth of the grouping.
struct SimulatedAmide {
  std::string chain;          // chain (A)
  std::string sequence_code;  // residue number
  std::string residue_name;   // ALA
  double h = 0;               // true shifts, ppm
  double n = 0;
  std::string hsqc_peak;  // id of its HSQC peak, "." when there is none
};

struct PeakSimulation {
  NefDocument document;                          // molecular system, an empty shift list and one
                                                 // peak list per experiment (dimensions H, N or
                                                 // H, C, N)
  std::vector<std::vector<PeakOrigin>> origins;  // per list, per peak
  std::vector<SimulatedAmide> amides;            // in chain and sequence order
};

// Simulates the experiments' peak lists of entry, whose residues chains place in their
// polymers. A peak whose shift the entry lacks is not made (a glycine has no CB peak).
PeakSimulation simulate_peak_lists(const EntryResidues& entry, const EntryChains& chains,
                                   const std::vector<Experiment>& experiments,
                                   const PeakErrorModel& model, std::uint64_t seed);

// The truth file: one line per peak (peak, list, id, origin, then chain, sequence code,
// residue and atom per dimension for backbone and side-chain peaks), then one per amide
// (amide, chain, sequence code, residue, true H and N, its HSQC peak or ".").
std::string peak_truth_text(const PeakSimulation& simulation);

// The list in Sparky's usual order of columns: 15N, 13C, 1H (15N, 1H for the HSQC).
PeakList sparky_order(const PeakList& list);
