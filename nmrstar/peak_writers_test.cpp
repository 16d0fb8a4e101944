// The peak-list writers (NEF spectrum frames, Sparky lists), each read back by its reader.
#include <gtest/gtest.h>

#include <string>

#include "nef_spectra.h"
#include "nef_writer.h"
#include "sparky_list.h"
#include "sparky_writer.h"

namespace {

// The axis code is the isotope code of the nucleus ("15N" in the expected NEF text), so the
// dimensions match what the readers build from that text.
PeakDimension dimension(Nucleus nucleus) {
  PeakDimension d;
  d.nucleus = nucleus;
  d.axis_code = nucleus_isotope_code(nucleus);
  return d;
}

// The chain is always "A". The arguments fill sequence code, residue name and atom name, the order
// of the NEF chain_code, sequence_code, residue_name and atom_name columns: atom("2", "SER", "N")
// is written "A 2 SER N".
PeakAtom atom(const char* code, const char* residue, const char* name) {
  return {"A", code, residue, name};
}

Peak peak(const char* id, std::vector<double> position, double height,
          std::vector<PeakAtom> assigned) {
  Peak p;
  p.id = id;
  p.position = std::move(position);
  p.height = height;
  p.assigned = std::move(assigned);
  return p;
}

// A default PeakAtom is an unassigned dimension: "?" in a Sparky label, "." in each NEF assignment
// column.
const PeakAtom none;

// An HNCA in Sparky's usual order (N, C, H), as read from a Sparky list: labels under
// residues, an unassigned dimension, a fully unassigned peak.
PeakList sparky_hnca() {
  // The name equals the path given to the reader below, so the list read back has the same name.
  PeakList list;
  list.name = "hnca.list";
  list.experiment = Experiment::hnca;
  list.experiment_type = "hnca";
  list.dimensions = {dimension(Nucleus::n), dimension(Nucleus::c), dimension(Nucleus::h)};
  // Each peak exercises one label form. Peak 1 mixes residues (CA from SER 2), so its label spells
  // out every part. Peak 2 is all GLY 16, so later parts drop the residue. Peak 3 leaves carbon
  // unassigned; peak 4 leaves everything unassigned. The heights test the number formats: a
  // negative integer, a half, a fraction below one and 1e7.
  list.peaks = {
      peak("1", {120.512, 52.104, 8.214}, -2371523,
           {atom("3", "TYR", "N"), atom("2", "SER", "CA"), atom("3", "TYR", "H")}),
      peak("2", {108.9, 45.3, 8.011}, 953110.5,
           {atom("16", "GLY", "N"), atom("16", "GLY", "CA"), atom("16", "GLY", "H")}),
      peak("3", {121, 58, 7.8}, 0.25, {atom("4", "LEU", "N"), none, atom("4", "LEU", "H")}),
      peak("4", {118.2, 58.311, 7.902}, 1e7, {none, none, none}),
  };
  return list;
}

// Line numbers depend on where the text came from, so they are cleared on both sides. Comparing
// through peak_list_to_string makes any other difference show as text.
std::string without_lines(PeakList list) {
  list.line = 0;
  for (Peak& p : list.peaks) p.line = 0;
  return peak_list_to_string(list);
}

TEST(SparkyWriter, WritesLabelsPositionsAndHeightsThatReadBack) {
  const PeakList list = sparky_hnca();
  // Positions are written with three decimals in right-aligned columns, and a blank line follows
  // the header. Heights are written without a forced exponent or trailing zeros: 1e7 becomes
  // 10000000 and 953110.5 keeps its .5.
  const std::string text = sparky_list_text(list);
  EXPECT_EQ(text,
            "        Assignment         w1         w2         w3   Data Height\n"
            "\n"
            "      Y3N-S2CA-Y3H    120.512     52.104      8.214      -2371523\n"
            "         G16N-CA-H    108.900     45.300      8.011      953110.5\n"
            "         L4N-?-L4H    121.000     58.000      7.800          0.25\n"
            "             ?-?-?    118.200     58.311      7.902      10000000\n");
  // The experiment is passed in, and the reader must infer the N, C, H column order from the
  // labels alone.
  const SparkyList back = read_sparky_list("hnca.list", text, Experiment::hnca);
  // gtest evaluates the streamed message only on failure, so problems[0] is read only when the
  // vector is not empty.
  EXPECT_TRUE(back.problems.empty()) << back.problems[0].message;
  PeakList expected = list;
  // The reader records the path as the list's file; the list as built has none.
  expected.file = "hnca.list";
  EXPECT_EQ(without_lines(back.list), without_lines(expected));
}

TEST(SparkyWriter, LeavesOutHeightsUnlessEveryPeakHasOne) {
  PeakList list = sparky_hnca();
  // A single peak with no_intensity is enough to drop the Data Height column from the header and
  // from every row.
  list.peaks[1].height = no_intensity;
  // An assignment with "@" chain and sequence codes names a spin system, not a residue, and is
  // written as "?".
  list.peaks[0].assigned[1] = {"@-", "@7", ".", "CA"};  // a spin system has no Sparky label
  const std::string text = sparky_list_text(list);
  // The assignment column narrows with its labels: 18 characters when the longest label is the
  // 12-character Y3N-S2CA-Y3H, 16 here where no label is longer than the header's 10.
  EXPECT_EQ(text.substr(0, text.find('\n')), "      Assignment         w1         w2         w3");
  EXPECT_NE(text.find("\n       Y3N-?-Y3H    120.512"), std::string::npos) << text;
}

TEST(NefWriter, WritesSpectrumFramesThatReadBackAsTheSameLists) {
  NefDocument document;
  document.data_name = "nef_test";
  document.program_name = "test";
  document.program_version = "1";
  document.uuid = "u";
  document.shift_list_name = "default";
  // One sequence and one shift are enough for nef_text to write a complete document that
  // read_nef_spectra accepts.
  document.sequence = {{"A", "1", "MET", "start"}, {"A", "2", "SER", "end"}};
  document.shifts = {{"A", "2", "SER", "H", "8.1", ".", "H", "1"}};

  // Without a frame name, classification or transfers, the writer has to supply them; hsqc_written
  // below states what it supplies.
  PeakList hsqc;  // as read from a Sparky list: no frame name, no transfers, the short name
  hsqc.name = "hsqc.list";
  hsqc.experiment = Experiment::hsqc;
  hsqc.experiment_type = "hsqc";
  hsqc.dimensions = {dimension(Nucleus::n), dimension(Nucleus::h)};
  hsqc.peaks = {peak("1", {120.512, 8.214}, no_intensity, {atom("2", "SER", "N"), none})};

  PeakList hnca;  // as read from CcpNmr: its own names, columns and an ambiguous peak
  hnca.name = "nef_nmr_spectrum_hnca";
  hnca.experiment = Experiment::hnca;
  hnca.experiment_type = "HNCA";
  hnca.experiment_classification = "H[N[CA]]";
  hnca.dimensions = {dimension(Nucleus::h), dimension(Nucleus::c), dimension(Nucleus::n)};
  hnca.dimensions[0].axis_code = "Hn";
  hnca.dimensions[0].other_columns = {{"spectrometer_frequency", "600.13"}};
  hnca.dimensions[2].other_columns = {{"folding", "circular"}};
  // Each transfer gives dimension_1, dimension_2, transfer_type and is_indirect, in the order of
  // the NEF transfer loop.
  hnca.transfers = {{1, 3, "onebond", "false"}, {2, 3, "Jcoupling", "false"}};
  Peak ambiguous =
      peak("17", {8.594381894, 59.17897114, 133.2502865}, 75961952,
           {{"#13", "@1", ".", "H"}, {"#13", "@1-1", ".", "CA"}, {"#13", "@1", ".", "N"}});
  ambiguous.volume = -1.5e-7;
  // A second assignment of the same peak: the reader must bring it back as the same peak, with the
  // same position, height and volume.
  ambiguous.other_assignments = {
      {atom("2", "SER", "H"), atom("1", "MET", "CA"), atom("2", "SER", "N")}};
  hnca.peaks = {ambiguous, peak("18", {7.9, 55.5, 118.25}, no_intensity, {none, none, none})};

  // The same hsqc twice: frame codes must stay unique, so the second gets a suffix, checked at the
  // end.
  document.peak_lists = {hsqc, hnca, hsqc};
  const std::string text = nef_text(document);
  // Cuts the text from the first hsqc frame up to its closing line, where + 6 keeps "save_\n". The
  // frame shows the writer's choices: frame code from the short name, the long experiment_type
  // quoted because it holds a blank, classification H[N] and a onebond transfer, "." for the
  // missing height and volume, and "." in all four assignment columns of the unassigned proton
  // dimension.
  const std::string first_frame = text.substr(text.find("save_nef_nmr_spectrum_hsqc\n"));
  EXPECT_EQ(first_frame.substr(0, first_frame.find("save_\n") + 6),
            "save_nef_nmr_spectrum_hsqc\n"
            "   _nef_nmr_spectrum.sf_category               nef_nmr_spectrum\n"
            "   _nef_nmr_spectrum.sf_framecode              nef_nmr_spectrum_hsqc\n"
            "   _nef_nmr_spectrum.num_dimensions            2\n"
            "   _nef_nmr_spectrum.chemical_shift_list       nef_chemical_shift_list_default\n"
            "   _nef_nmr_spectrum.experiment_classification H[N]\n"
            "   _nef_nmr_spectrum.experiment_type           '15N HSQC/HMQC'\n"
            "\n"
            "   loop_\n"
            "      _nef_spectrum_dimension.dimension_id\n"
            "      _nef_spectrum_dimension.axis_unit\n"
            "      _nef_spectrum_dimension.axis_code\n"
            "\n"
            "      1 ppm 15N\n"
            "      2 ppm 1H\n"
            "   stop_\n"
            "\n"
            "   loop_\n"
            "      _nef_spectrum_dimension_transfer.dimension_1\n"
            "      _nef_spectrum_dimension_transfer.dimension_2\n"
            "      _nef_spectrum_dimension_transfer.transfer_type\n"
            "      _nef_spectrum_dimension_transfer.is_indirect\n"
            "\n"
            "      1 2 onebond false\n"
            "   stop_\n"
            "\n"
            "   loop_\n"
            "      _nef_peak.index\n"
            "      _nef_peak.peak_id\n"
            "      _nef_peak.volume\n"
            "      _nef_peak.height\n"
            "      _nef_peak.position_1\n"
            "      _nef_peak.position_2\n"
            "      _nef_peak.chain_code_1\n"
            "      _nef_peak.sequence_code_1\n"
            "      _nef_peak.residue_name_1\n"
            "      _nef_peak.atom_name_1\n"
            "      _nef_peak.chain_code_2\n"
            "      _nef_peak.sequence_code_2\n"
            "      _nef_peak.residue_name_2\n"
            "      _nef_peak.atom_name_2\n"
            "\n"
            "      1 1 . . 120.512 8.214 A 2 SER N . . . .\n"
            "   stop_\n"
            "save_\n");

  const NefSpectra back = read_nef_spectra("t.nef", text);
  EXPECT_TRUE(back.problems.empty()) << back.problems[0].message;
  // Three lists must come back, one per frame, in the order they were written.
  ASSERT_EQ(back.lists.size(), 3u);
  // What the writer fills in for a list that came without it.
  PeakList hsqc_written = hsqc;
  hsqc_written.name = "nef_nmr_spectrum_hsqc";
  hsqc_written.experiment_type = "15N HSQC/HMQC";
  hsqc_written.experiment_classification = "H[N]";
  hsqc_written.transfers = {{1, 2, "onebond", "false"}};
  // Both of these the reader sets: the file from the path it was given, and chemical_shift_list
  // from the frame, which the writer points at the document's shift list.
  for (PeakList* list : {&hsqc_written, &hnca}) {
    list->file = "t.nef";
    list->chemical_shift_list = "nef_chemical_shift_list_default";
  }
  EXPECT_EQ(without_lines(back.lists[0]), without_lines(hsqc_written));
  // The CcpNmr-style hnca comes back equal to what was written, with only file and shift list
  // added. Its name, axis code Hn, extra dimension columns, transfers, volume and ambiguous
  // assignments all survive the round trip.
  EXPECT_EQ(without_lines(back.lists[1]), without_lines(hnca));
  EXPECT_EQ(back.lists[2].name, "nef_nmr_spectrum_hsqc_2");
}

}  // namespace
