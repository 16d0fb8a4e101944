// The statistics builder's central record: the atom descriptions read from the atom list, the
// shifts harvested for them residue instance by residue instance, and the statistics and
// covariance blocks computed from those shifts. main owns one TallyData for the whole run;
// each step of the pipeline fills the fields it is responsible for.
#pragma once

#include <string>
#include <vector>

#include "name_registry.h"
#include "residue_codes.h"
#include "structure_track.h"

// One stored shift of a description: the residue instance it belongs to and its value.
struct InstanceShift {
  int instance;  // residue instance of the description's amino acid, from 0, in reading order
  float value;   // chemical shift, ppm
};

// Covariances (and correlation coefficients) of the descriptions of one amino acid. Each
// matrix is held as dim row pointers into one row-major block of dim * dim values.
struct CovarianceBlock {
  int dim = 0;                        // descriptions covered; 0 when the residue never occurred
  std::vector<float*> cov;            // row pointers into cov_block
  std::vector<float> cov_block;       // covariances, ppm^2
  std::vector<float*> cor_coef;       // row pointers into cor_coef_block (only with -pcc/-plcc)
  std::vector<float> cor_coef_block;  // correlation coefficients, -1..1 off the diagonal
};

struct TallyData {
  std::vector<std::string> atom_desc;  // "RES ATOM T" texts, atom list order, no repeats
  std::vector<std::vector<InstanceShift>> cs_val;  // per description: stored shifts, by instance
  std::vector<float> cs_mean;   // per description: running sum while harvesting, then mean, ppm
  std::vector<float> cs_stdev;  // per description: sample standard deviation, ppm
  std::vector<float> cs_min;    // per description: smallest stored shift (0 if none), ppm
  std::vector<float> cs_max;    // per description: largest stored shift (0 if none), ppm
  std::vector<int> cs_count;    // per description: accepted shift rows
  std::vector<int> cs_missing;  // per description: instances of its amino acid minus cs_count
  std::vector<int> cs_res;      // per description: AA3 position of its amino acid
  std::vector<int> res_count;   // per AA3 position: residue instances harvested
  int desc_count = 0;           // number of atom descriptions
  std::vector<CovarianceBlock> cdata;  // per AA3 position: covariance block
  NameRegistry registry;               // residue codes and descriptions -> AA3 position / index
  StructureTrack structure;            // -ss: the loops' residues with CA and CB, by instance
};
