// The statistics and the spin systems in the form the energy works on: atoms numbered once
// (every atom the atom list names), each residue type's mean, deviation and missing fraction
// as columns over those numbers (with -ss, also under each secondary-structure class, with the
// share of the type's residues in each), each spin system's own and i-1 shifts as rows with
// NaN where there is no shift, and what the input measured at all.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/energy_params.h"
#include "model/shift_statistics.h"
#include "model/spin_system.h"

// How a residue type stands to an atom of the numbering: its atom list does not name the atom
// (a shift of it speaks against the type), names it with usable statistics, or names it without
// (no row in the statistics file, or a deviation of 0 from a single shift: no evidence either
// way, so a shift of it costs what a shift of no known type does).
enum AtomStanding : char { atom_foreign = 0, atom_scored = 1, atom_unscored = 2 };

struct TypeColumns {
  std::vector<double> mean;       // by atom number, ppm
  std::vector<double> deviation;  // by atom number, ppm; 0 when the type lacks the atom
  std::vector<double> missing;    // by atom number, 0..1
  std::vector<char> listed;       // by atom number, an AtomStanding
};

struct ShiftRows {
  std::vector<double> own;       // by atom number, ppm; NaN where absent
  std::vector<double> previous;  // i-1 copies by atom number, ppm; NaN where absent
  bool has_previous = false;     // at least one i-1 copy (else the i-1 side is no evidence)
};

struct ScoringModel {
  std::vector<std::string> atoms;       // atom names, numbered
  std::vector<char> kind;               // nucleus of each atom, 'H', 'C' or 'N'
  std::vector<double> noise;            // its noise between two experiments, ppm
  std::vector<double> typical_density;  // a typical type density of its shift, 1/ppm
  std::array<TypeColumns, aa_count> types;
  // -ss: each type's columns under the helix, strand and coil statistics, and the share of the
  // type's residues in each class (0..1; all three 0 for a type without residues in any)
  bool structure = false;
  std::array<std::array<TypeColumns, aa_count>, structure_count> structure_types;
  std::array<std::array<double, aa_count>, structure_count> structure_weight{};
  std::vector<ShiftRows> spins;         // one per spin system, input order
  std::vector<char> own_measured;       // by atom: some spin system has an own shift of it
  std::vector<char> previous_measured;  // by atom: some spin system has an i-1 copy of it
  double loss = 0.0;                    // estimated fraction of shifts lost, 0..1
  EnergyParams params;
};

// Numbers the atoms of statistics, compiles the type columns (and those of each class of
// structure, when given: read under the same atom list) and the spin systems' rows (shifts of
// atoms no residue type has are passed over), and estimates what the input measured.
ScoringModel build_scoring_model(const ShiftStatistics& statistics,
                                 const std::vector<SpinSystemShifts>& spins,
                                 const EnergyParams& params,
                                 const StructureStatistics* structure = nullptr);
