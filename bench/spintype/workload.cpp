/*
 * Writes spintype's benchmark workload: an atom list, a statistics file and a spin-system stream,
 * all drawn from one Lcg with a fixed seed, so every run writes the same numbers. residue_atoms
 * builds each residue type's atoms with jittered means, deviations and missing fractions.
 * write_workload prints those atoms as atom-list and statistics rows, then one covariance block
 * per type, then spin systems sampled from the same atoms. Atoms, correlations and shifts all draw
 * from the one generator in turn, so reordering any step changes every later value.
 */
#include "workload.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "residue_codes.h"
#include "stats_format.h"

namespace {

// Side-chain atoms per residue in AA3 order: H atoms, C atoms, N atoms (backbone H, HA, CA, CB
// and N are added in front; GLY has HA2/HA3 and no CB, PRO has no H).
struct ResidueAtoms {
  // Space-separated atom names, split by words; an empty string adds no atoms.
  const char* h;
  const char* c;
  const char* n;
};
// Indexed by residue number r in AA3 order, since write_workload prints AA3[r] beside
// side_chains[r]; residue_atoms treats row 7 as glycine and row 14 as proline.
const ResidueAtoms side_chains[aa_count] = {
    {"HB", "", ""},                                                     // ALA
    {"HB2 HB3 HG2 HG3 HD2 HD3 HE", "CG CD CZ", "NE"},                   // ARG
    {"HB2 HB3", "CG", ""},                                              // ASP
    {"HB2 HB3 HD21 HD22", "CG", "ND2"},                                 // ASN
    {"HB2 HB3", "", ""},                                                // CYS
    {"HB2 HB3 HG2 HG3", "CG CD", ""},                                   // GLU
    {"HB2 HB3 HG2 HG3 HE21 HE22", "CG CD", "NE2"},                      // GLN
    {"", "", ""},                                                       // GLY
    {"HB2 HB3 HD2 HE1", "CG CD2 CE1", ""},                              // HIS
    {"HB HG12 HG13 HG2 HD1", "CG1 CG2 CD1", ""},                        // ILE
    {"HB2 HB3 HG HD1 HD2", "CG CD1 CD2", ""},                           // LEU
    {"HB2 HB3 HG2 HG3 HD2 HD3 HE2 HE3", "CG CD CE", "NZ"},              // LYS
    {"HB2 HB3 HG2 HG3 HE", "CG CE", ""},                                // MET
    {"HB2 HB3 HD1 HE1 HZ", "CD1 CE1 CZ", ""},                           // PHE
    {"HB2 HB3 HG2 HG3 HD2 HD3", "CG CD", ""},                           // PRO
    {"HB2 HB3", "", ""},                                                // SER
    {"HB HG2", "CG2", ""},                                              // THR
    {"HB2 HB3 HD1 HE1 HE3 HZ2 HZ3 HH2", "CD1 CE3 CZ2 CZ3 CH2", "NE1"},  // TRP
    {"HB2 HB3 HD1 HE1", "CD1 CE1", ""},                                 // TYR
    {"HB HG1 HG2", "CG1 CG2", ""},                                      // VAL
};

// A fixed linear congruential generator: the same workload on every machine.
struct Lcg {
  std::uint64_t state = 20261214;
  double uniform() {  // in [0, 1)
    // Unsigned 64-bit arithmetic, so the step wraps modulo 2^64.
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    // Keeps the top 53 bits and divides by 2^53, giving an exact double in [0, 1).
    return static_cast<double>(state >> 11) / 9007199254740992.0;
  }
  double normal() {  // Box-Muller
    double u = uniform(), v = uniform();
    // 1 - u lies in (0, 1], so the logarithm never sees zero.
    return std::sqrt(-2.0 * std::log(1.0 - u)) * std::cos(6.283185307179586 * v);
  }
};

// miss is the fraction of the statistics' 300 entries counted as missing.
struct Atom {
  std::string name;
  char type;
  double mean, sd, miss;
};

// Consecutive or trailing spaces yield no empty words: "HB2 HB3" gives {"HB2", "HB3"}, "" gives
// nothing.
std::vector<std::string> words(const char* text) {
  std::vector<std::string> out;
  std::string word;
  for (const char* p = text;; ++p) {
    if (*p == ' ' || *p == '\0') {
      if (!word.empty()) out.push_back(word);
      word.clear();
      if (*p == '\0') break;
    } else {
      word += *p;
    }
  }
  return out;
}

std::vector<Atom> residue_atoms(int r, Lcg& rng) {
  const bool gly = r == 7, pro = r == 14;
  std::vector<Atom> atoms;
  // Each call draws three values: the mean moves by 0.3 sd times a normal draw, sd is scaled into
  // [0.8, 1.2) and miss falls in [0.02, 0.22).
  auto add = [&](const std::string& name, char type, double mean, double sd) {
    atoms.push_back({name, type, mean + rng.normal() * sd * 0.3, sd * (0.8 + 0.4 * rng.uniform()),
                     0.02 + 0.2 * rng.uniform()});
  };
  if (!pro) add("H", 'H', 8.2, 0.6);
  if (gly) {
    add("HA2", 'H', 3.95, 0.35);
    add("HA3", 'H', 3.9, 0.37);
  } else {
    add("HA", 'H', 4.4, 0.45);
  }
  int depth = 0;
  for (const auto& name : words(side_chains[r].h))
    add(name, 'H', std::max(0.9, 2.8 - 0.3 * depth++), 0.3);
  add("CA", 'C', 56.0, 2.2);
  if (!gly) add("CB", 'C', 36.0, 2.0);
  depth = 0;
  // C means rise 6 per side-chain atom from 30.
  for (const auto& name : words(side_chains[r].c)) add(name, 'C', 30.0 + 6.0 * depth++, 1.5);
  add("N", 'N', 120.0, 3.8);
  for (const auto& name : words(side_chains[r].n)) add(name, 'N', 110.0, 3.0);
  return atoms;
}

}  // namespace

Workload write_workload(const std::string& dir, int max_shifts) {
  // The three file names are fixed; only dir varies.
  Workload w{dir + "/atoms.in", dir + "/stats.out", dir + "/stream.xml"};
  Lcg rng;
  FILE* atoms = std::fopen(w.atoms_path.c_str(), "w");
  FILE* stats = std::fopen(w.stats_path.c_str(), "w");
  FILE* stream = std::fopen(w.stream_path.c_str(), "w");
  std::fputs("# Amino   Atom    Atom\n# Acid    Name    Type\n", atoms);
  std::fputs(stats_header_line1, stats);
  std::fputs(stats_header_line2, stats);
  std::vector<std::vector<Atom>> classes;
  for (int r = 0; r < aa_count; ++r) {
    classes.push_back(residue_atoms(r, rng));
    for (const Atom& a : classes.back()) {
      std::fprintf(atoms, "%-8s%-9s%c\n", AA3[r], a.name.c_str(), a.type);
      // Truncates: miss 0.1 gives 30 missing and a count of 270. The row's range is mean plus or
      // minus 4 sd.
      const int missing = static_cast<int>(a.miss * 300), count = 300 - missing;
      std::fprintf(stats, STATS_ROW_FORMAT, AA3[r], a.name.c_str(), a.type, count,
                   a.mean - 4 * a.sd, a.mean + 4 * a.sd, a.mean, a.sd, missing,
                   missing * 100.0 / 300);
    }
  }
  // Covariances D R D with R = I plus small correlations: row sums of |R - I| stay below 1,
  // so R is diagonally dominant and the matrix positive definite.
  for (int r = 0; r < aa_count; ++r) {
    const std::vector<Atom>& a = classes[r];
    const int d = static_cast<int>(a.size());
    std::vector<double> corr(static_cast<std::size_t>(d) * d, 0.0);
    for (int i = 0; i < d; ++i) {
      corr[i * d + i] = 1.0;
      for (int j = 0; j < i; ++j)
        corr[i * d + j] = corr[j * d + i] = (rng.uniform() - 0.5) * 1.8 / d;
    }
    std::fprintf(stats, STATS_COV_OPEN, AA3[r], 300, d);
    for (int i = 0; i < d; ++i) {
      for (int j = 0; j < d; ++j)
        std::fprintf(stats, STATS_COV_VALUE, corr[i * d + j] * a[i].sd * a[j].sd);
      std::fputs("\n", stats);
    }
    std::fputs(stats_cov_close, stats);
  }
  // Spin systems: for every residue type and size k, k atoms of that residue drawn without
  // replacement, each observed near its mean.
  std::fputs("<spin_systems>\n", stream);
  int number = 0;
  for (int r = 0; r < aa_count; ++r) {
    const std::vector<Atom>& a = classes[r];
    // Sizes stop at the residue's atom count as well: ALA's six atoms give sizes 2 to 6.
    for (int k = 2; k <= max_shifts && k <= static_cast<int>(a.size()); ++k) {
      std::vector<int> pool(a.size());
      for (std::size_t i = 0; i < pool.size(); ++i) pool[i] = static_cast<int>(i);
      std::vector<double> shifts[3];
      for (int i = 0; i < k; ++i) {
        // uniform() stays below 1, so pick is always a valid index of the shrinking pool.
        const int pick = static_cast<int>(rng.uniform() * static_cast<double>(pool.size()));
        const Atom& atom = a[pool[pick]];
        pool.erase(pool.begin() + pick);
        // Shifts are grouped H, C, N, matching letters below.
        const int t = atom.type == 'H' ? 0 : atom.type == 'C' ? 1 : 2;
        // Observed shifts scatter at 0.8 of the atom's deviation around its mean.
        shifts[t].push_back(atom.mean + atom.sd * 0.8 * rng.normal());
      }
      ++number;  // every fifth record names its residue type, the others are unknown
      std::fprintf(stream, "<res num=\"%d\" type=\"%s\">\n", number,
                   number % 5 == 0 ? AA3[r] : "UNK");
      const char letters[3] = {'H', 'C', 'N'};
      for (int t = 0; t < 3; ++t) {
        if (shifts[t].empty()) continue;
        // Types with no shift drawn get no block.
        std::fprintf(stream, "  <cs type=\"%c\" n=\"%zu\">\n", letters[t], shifts[t].size());
        for (double x : shifts[t]) std::fprintf(stream, "%.3f ", x);
        std::fputs("\n  </cs>\n", stream);
      }
      std::fputs("</res>\n", stream);
    }
  }
  std::fputs("</spin_systems>\n", stream);
  std::fclose(atoms);
  std::fclose(stats);
  std::fclose(stream);
  return w;
}
