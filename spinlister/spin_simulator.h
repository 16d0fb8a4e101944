// Spin systems as triple-resonance experiments give them, made from an entry's assigned shifts,
// to test and evaluate sequential assignment: every residue with an observed amide gives one
// unassigned spin system with its own shifts and copies of the i-1 shifts (CA, CB, C, HA), with
// noise and left-out copies, in shuffled order; the same inputs and seed give the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "atom_filter.h"
#include "entry_chains.h"
#include "entry_residues.h"
#include "nef_writer.h"

inline constexpr std::uint64_t default_simulation_seed = 1;

struct SimulationParams {
  double noise_c = 0;                            // noise on 13C and 15N shifts: standard
                                                 // deviation, ppm
  double noise_h = 0;                            // noise on 1H shifts: standard deviation, ppm
  double drop = 0;                               // chance that a shift copy is left out, 0..1
  std::uint64_t seed = default_simulation_seed;  // of the random stream
};

// Where a simulated spin system came from.
struct SimulatedTruth {
  std::string spin_system;    // its sequence code in the NEF file ("@3")
  std::string chain;          // chain of its residue (A)
  std::string sequence_code;  // the residue's number (45)
  std::string residue_name;   // the residue's name (LYS)
};

struct Simulation {
  NefDocument document;               // the NEF file: molecular system and shift list
  std::vector<SimulatedTruth> truth;  // one per spin system written, in the file's order
};

// A residue that gives a spin system: its place in its chain, its shifts and those of the
// residue before it (null when the shift list has none for that residue).
struct SpinSource {
  const EntryChain* chain;      // its chain
  std::size_t position;         // its place in the chain's polymer, from 0
  const ListedResidue* own;     // its shifts
  const ListedResidue* before;  // the shifts of the residue before it, or null
};

// Residues with an observed amide (an H or N shift), chain after chain, in sequence order; not
// the first residue of a chain (its free amino group is not observed as an amide) and not
// proline (no amide H).
std::vector<SpinSource> spin_sources(const EntryResidues& entry, const EntryChains& chains);

// The NEF data block name of an entry: nef_ and its id, characters STAR cannot take bare as _.
std::string data_name(const std::string& entry_id);

// The molecular system: every residue of every chain, sequence codes the entry's numbers.
void add_sequence(const EntryChains& chains, NefDocument& document);

// The atoms of the residue before a spin system whose shifts it carries (i-1): CA, CB, C and HA
// (glycine's HA2 and HA3).
bool is_previous_residue_atom(const std::string& atom);

// Simulates the spin systems of entry, whose residues chains place in their polymers; filter
// chooses the atoms of both copies (the i-1 copies by the type of the residue they belong to).
Simulation simulate_spin_systems(const EntryResidues& entry, const EntryChains& chains,
                                 const AtomFilter& filter, const SimulationParams& params);
