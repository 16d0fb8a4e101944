// Statistics by secondary structure: shifttally -ss PREFIX writes three statistics files, one
// from the residues of each structure class, and spintype -ss PREFIX reads them back. The
// classes and the file names they go by are fixed here, once for both programs.
#pragma once

#include <string>

// The structure classes, in the order their files are written and read.
enum StructureClass { structure_helix = 0, structure_strand = 1, structure_coil = 2 };
inline constexpr int structure_count = 3;

// The suffix of each class's file: PREFIX.helix, PREFIX.strand, PREFIX.coil.
inline constexpr const char* structure_suffix[structure_count] = {"helix", "strand", "coil"};

// The statistics file of class k for prefix.
inline std::string structure_file_name(const std::string& prefix, int k) {
  return prefix + "." + structure_suffix[k];
}
