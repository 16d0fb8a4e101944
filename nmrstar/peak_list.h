// Peak lists as a spectrometer's users pick them: a spectrum's peaks, each at one position per
// dimension (ppm), with its height and volume where the picking software gave them, and the
// assignment each dimension carries. The same records come from a NEF file (nef_nmr_spectrum
// save frames) and from Sparky .list files, and are written back to both; the grouping of peaks
// into spin systems works on them alone.
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The triple-resonance experiments whose peaks sit at one amide (H, N) and show carbons of that
// residue (own) or of the one before it (i-1), and the 15N HSQC that gives the amides.
enum class Experiment {
  unknown,
  hsqc,      // H, N of every amide (and side-chain NH2, Arg NE, Trp NE1)
  hnca,      // CA own and i-1
  hncoca,    // HN(CO)CA: CA i-1
  hncacb,    // HNCACB / CBCANH: CA, CB own and i-1; CA and CB of opposite sign
  cbcaconh,  // CBCA(CO)NH / HN(CO)CACB: CA, CB i-1
  hnco,      // C i-1
  hncaco,    // HN(CA)CO: C own and i-1
};

// The nucleus a dimension measures.
enum class Nucleus { unknown, h, c, n };

// One dimension of a spectrum.
struct PeakDimension {
  Nucleus nucleus = Nucleus::unknown;
  std::string axis_code;          // as the file writes it ("1H", "13C", "15N", "Hn"), or as told
                                  // from labels or value ranges for a Sparky list ("1H" ...)
  std::string axis_unit = "ppm";  // unit of the positions as the file writes it (NEF: ppm, Hz,
                                  // point); positions are read as ppm only when it is ppm
  std::vector<std::pair<std::string, std::string>>
      other_columns;  // further columns of a NEF
                      // dimension loop (spectrometer_frequency, spectral_width, folding ...): tag
                      // without its category, and value as read; kept so that a writer gives them
                      // back
};

// A magnetisation transfer between two dimensions (NEF _nef_spectrum_dimension_transfer).
struct PeakTransfer {
  int dimension_1 = 0;            // dimension number, from 1
  int dimension_2 = 0;            // dimension number, from 1
  std::string transfer_type;      // onebond, Jcoupling, through-space, ...
  std::string is_indirect = ".";  // true, false, or "." when not given
};

// What one dimension of a peak is assigned to; every field "." when it is not assigned.
struct PeakAtom {
  std::string chain_code = ".";     // chain (A), or a spin system's group ("@-", "#13")
  std::string sequence_code = ".";  // residue's code ("12"), or a spin system's ("@12", "@12-1")
  std::string residue_name = ".";   // residue name (TYR), "." for a spin system without type
  std::string atom_name = ".";      // NEF atom name (H, N, CA, CB, C)
};

inline constexpr double no_intensity = std::numeric_limits<double>::quiet_NaN();

struct Peak {
  std::string id;                  // NEF peak_id, or the Sparky row's number from 1
  std::vector<double> position;    // ppm, one per dimension of the list
  double height = no_intensity;    // signed; NaN when not given
  double volume = no_intensity;    // NaN when not given
  std::vector<PeakAtom> assigned;  // one per dimension
  long line = 0;                   // line of the row in its file
  std::vector<std::vector<PeakAtom>>
      other_assignments;  // further assignments of an ambiguous
                          // peak (NEF gives them as further rows with the same peak_id), each one
                          // per dimension
};

struct PeakList {
  std::string name;             // NEF frame name (nef_nmr_spectrum_hnca), or the file name
  std::string experiment_type;  // as the file names it ('15N HSQC/HMQC', HNcoCA), or the
                                // user's EXP of -peaks for a Sparky list
  Experiment experiment = Experiment::unknown;
  std::vector<PeakDimension> dimensions;
  std::vector<Peak> peaks;  // in file order
  std::string file;         // the file the list came from, as the user named it
  long line = 0;            // line where the list starts (its save frame, or the header)
  std::vector<PeakTransfer> transfers;    // as a NEF file gives them; empty when not known
  std::string chemical_shift_list;        // NEF frame of the shift list it refers to, or ""
  std::string experiment_classification;  // NEF's (CcpNmr's) classification, or ""
};

// Something a reader or check found wrong with a peak list or its file: the whole message,
// "Error: ..." or "Warning: ...", naming the file and line, ending in a line feed.
struct PeakProblem {
  bool error = true;    // the list cannot be used as it stands; else a warning
  int list = -1;        // index of the list among those read, -1 for the file as a whole
  std::string message;  // what to print on standard error
};

// The experiment a name stands for: CcpNmr's experiment_type values ("15N HSQC/HMQC", "HNCA",
// "HNcoCA", "HNCA/CB", "HNcoCA/CB", "HNCO", "HNcaCO"), the common spellings ("HNCACB", "CBCANH",
// "CBCA(CO)NH", "HN(CO)CACB", "HN(CO)CA", "HN(CA)CO", "HSQC") and the command line's short names
// (hsqc, hnca, hncoca, hncacb, cbcaconh, hnco, hncaco), in any case; unknown otherwise.
Experiment experiment_from_name(std::string_view name);

// The command line's short name of an experiment ("hncacb"); "unknown" for unknown.
const char* experiment_short_name(Experiment experiment);

// The name CcpNmr gives an experiment in experiment_type ("15N HSQC/HMQC", "HNCA/CB"), and its
// experiment_classification ("H[N]", "H[N[{CA|ca[Cali]}]]"); "" for unknown.
const char* experiment_ccpn_name(Experiment experiment);
const char* experiment_ccpn_classification(Experiment experiment);

// The magnetisation transfers of an experiment between dimensions whose nuclei are given (one
// per dimension), as CcpNmr writes them: H-N onebond, and N-C onebond or Jcoupling, indirect
// where a nucleus between them is not observed (HN(CO)CA). Empty for unknown or when the
// nuclei are not one 1H, one 15N (and one 13C).
std::vector<PeakTransfer> experiment_transfers(Experiment experiment,
                                               const std::vector<Nucleus>& nuclei);

// The number of dimensions an experiment's peaks have: 2 for the HSQC, 3 for the others.
int experiment_dimensions(Experiment experiment);

// The nucleus an axis code names: an isotope code ("1H", "13C", "15N") or a CcpNmr axis code
// that starts with the element ("H", "Hn", "CA", "C", "Nh"); unknown for anything else (other
// isotopes, "J(HH)", "delay").
Nucleus nucleus_from_axis_code(std::string_view axis_code);

// The isotope code of a nucleus: "1H", "13C", "15N"; "." for unknown.
const char* nucleus_isotope_code(Nucleus nucleus);

// The isotope codes of nuclei as a message says them: "1H, 15N and 13C".
std::string nuclei_text(const std::vector<Nucleus>& nuclei);

// The whole record in a few lines, for tests to compare at once: the list (name, type,
// experiment, line, file), one line per dimension and per transfer, one per peak with its
// positions, height, volume ("NaN" when not given) and assignments (numbers in the fewest
// digits that read back the same).
std::string peak_list_to_string(const PeakList& list);

// The problems of a list read for a known experiment, all naming the list, its file and line:
// a dimension count that does not fit the experiment, a dimension whose nucleus cannot be told
// or whose unit is not ppm, nuclei other than one 1H, one 15N (and one 13C), all errors; no
// peaks, a warning. Nothing for a list of unknown experiment: whether to use one is the
// caller's to judge. Each problem's list is list_index.
std::vector<PeakProblem> check_peak_list(const PeakList& list, int list_index);
