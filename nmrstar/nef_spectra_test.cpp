/*
 * Tests read_nef_spectra on an inline sample, on one-spectrum texts built so that each holds a
 * single fault, on the choice of data block and frames, and on NEF files from the shared directory
 * when that directory exists. Whole lists are compared through peak_list_to_string. In those
 * strings, dimensions are ordered by their id, rows sharing a peak_id become one peak with "or"
 * between its assignments, and a "." height or volume shows as NaN. The error cases also check
 * that a faulty spectrum still appears in lists and that its problem points to it.
 */
#include "nef_spectra.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "whole_file.h"

namespace {

// Two spectra of the usual kind and a NOESY: dimensions listed out of order, a quoted
// experiment type, an ambiguous peak (two rows with peak_id 7), a peak without height, a
// spin-system assignment as CcpNmr writes it, a peak loop without volume or assignment columns.
const char* const sample =
    "data_nef_sample\n"                                    // 1
    "save_nef_nmr_spectrum_hsqc\n"                         // 2
    "   _nef_nmr_spectrum.sf_category nef_nmr_spectrum\n"  // 3
    "   _nef_nmr_spectrum.num_dimensions 2\n"              // 4
    "   _nef_nmr_spectrum.chemical_shift_list nef_chemical_shift_list_default\n"
    "   _nef_nmr_spectrum.experiment_type '15N HSQC/HMQC'\n"  // 6
    "   loop_\n"                                              // 7
    "      _nef_spectrum_dimension.dimension_id\n"
    "      _nef_spectrum_dimension.axis_unit\n"
    "      _nef_spectrum_dimension.axis_code\n"  // 10
    "      _nef_spectrum_dimension.spectral_width\n"
    "      2 ppm 15N 32.9\n"  // 12
    "      1 ppm 1H  16.7\n"  // 13
    "   stop_\n"
    "   loop_\n"  // 15
    "      _nef_spectrum_dimension_transfer.dimension_1\n"
    "      _nef_spectrum_dimension_transfer.dimension_2\n"
    "      _nef_spectrum_dimension_transfer.transfer_type\n"
    "      1 2 onebond\n"  // 19
    "   stop_\n"
    "   loop_\n"  // 21
    "      _nef_peak.index\n"
    "      _nef_peak.peak_id\n"
    "      _nef_peak.volume\n"
    "      _nef_peak.height\n"  // 25
    "      _nef_peak.position_1\n"
    "      _nef_peak.position_2\n"
    "      _nef_peak.chain_code_1\n"
    "      _nef_peak.sequence_code_1\n"
    "      _nef_peak.residue_name_1\n"  // 30
    "      _nef_peak.atom_name_1\n"
    "      _nef_peak.chain_code_2\n"
    "      _nef_peak.sequence_code_2\n"
    "      _nef_peak.residue_name_2\n"
    "      _nef_peak.atom_name_2\n"  // 35
    "      1 7 . 761426.1 8.594 133.26 '#13' @1 . H '#13' @1 . N\n"
    "      2 7 . 761426.1 8.594 133.26 A 54 TRP H A 54 TRP N\n"  // 37
    "      3 9 1.5e6 . 9.205 127.80 . . . . . . . .\n"           // 38
    "   stop_\n"
    "save_\n"                       // 40
    "save_nef_nmr_spectrum_hnca\n"  // 41
    "   _nef_nmr_spectrum.sf_category nef_nmr_spectrum\n"
    "   _nef_nmr_spectrum.experiment_type HNcoCA\n"
    "   loop_\n"
    "      _nef_spectrum_dimension.dimension_id\n"  // 45
    "      _nef_spectrum_dimension.axis_code\n"
    "      1 Hn\n"
    "      2 C\n"
    "      3 Nh\n"
    "   stop_\n"  // 50
    "   loop_\n"
    "      _nef_peak.position_3\n"
    "      _nef_peak.position_1\n"
    "      _nef_peak.position_2\n"
    "      _nef_peak.peak_id\n"  // 55
    "      _nef_peak.height\n"
    "      126.8 9.189 +57.02 12 -9.7e7\n"  // 57
    "   stop_\n"
    "save_\n"
    "save_nef_nmr_spectrum_noesy\n"  // 60
    "   _nef_nmr_spectrum.sf_category nef_nmr_spectrum\n"
    "   _nef_nmr_spectrum.experiment_type '13C NOESY-HSQC'\n"
    "   loop_\n"
    "      _nef_spectrum_dimension.dimension_id\n"
    "      _nef_spectrum_dimension.axis_code\n"  // 65
    "      1 13C\n"
    "      2 1H\n"
    "      3 1H\n"
    "   stop_\n"
    "save_\n";  // 70

TEST(NefSpectra, ReadsEverySpectrumFrameWithItsDimensionsAndPeaks) {
  const NefSpectra spectra = read_nef_spectra("s.nef", sample);
  // The streamed message is built only when the assertion fails, which is when problems has an
  // element, so problems[0] is valid there.
  EXPECT_TRUE(spectra.problems.empty()) << spectra.problems[0].message;
  ASSERT_EQ(spectra.lists.size(), 3u);
  // Dimension 1 prints first although the file lists it second, because dimensions follow
  // dimension_id. Peak 7 carries the line of its first row (36), and its second row appears after
  // "or". The value 127.80 reads back as 127.8.
  EXPECT_EQ(peak_list_to_string(spectra.lists[0]),
            "nef_nmr_spectrum_hsqc [15N HSQC/HMQC] hsqc @2 file=s.nef"
            " shifts=nef_chemical_shift_list_default class=\n"
            "  dim 1: 1H 1H ppm spectral_width=16.7\n"
            "  dim 2: 15N 15N ppm spectral_width=32.9\n"
            "  transfer 1-2 onebond .\n"
            "  peak 7 @36: 8.594 133.26 h 761426.1 v NaN | #13 @1 . H | #13 @1 . N | or"
            " | A 54 TRP H | A 54 TRP N\n"
            "  peak 9 @38: 9.205 127.8 h NaN v 1500000 | . . . . | . . . .\n");
  // The position columns appear in the order 3, 1, 2, but positions print by dimension. The
  // leading "+" of +57.02 is dropped, and -9.7e7 prints in full. The nuclei 1H, 13C and 15N come
  // from the axis codes Hn, C and Nh. There is no chemical_shift_list tag, so shifts= is empty.
  EXPECT_EQ(peak_list_to_string(spectra.lists[1]),
            "nef_nmr_spectrum_hnca [HNcoCA] hncoca @41 file=s.nef shifts= class=\n"
            "  dim 1: Hn 1H ppm\n"
            "  dim 2: C 13C ppm\n"
            "  dim 3: Nh 15N ppm\n"
            "  peak 12 @57: 9.189 57.02 126.8 h -97000000 v NaN | . . . . | . . . . | . . . .\n");
  // An experiment type outside experiment_from_name's names gives Experiment::unknown without a
  // problem, and the type text is kept without its quotes. A frame with no peak loop is still a
  // list.
  EXPECT_EQ(spectra.lists[2].experiment, Experiment::unknown);
  EXPECT_EQ(spectra.lists[2].experiment_type, "13C NOESY-HSQC");
  for (const PeakList& list : spectra.lists) EXPECT_EQ(list.file, "s.nef");
}

// A one-spectrum file around the given dimension and peak loops.
std::string spectrum(const std::string& pairs, const std::string& loops) {
  return "data_nef_x\nsave_nef_nmr_spectrum_a\n"
         "   _nef_nmr_spectrum.sf_category nef_nmr_spectrum\n" +
         pairs + loops + "save_\n";
}

const std::string dims2 =
    "   loop_\n      _nef_spectrum_dimension.dimension_id\n"
    "      _nef_spectrum_dimension.axis_code\n      1 1H\n      2 15N\n   stop_\n";  // 4-9

// Each case must give exactly one problem. That problem must be an error tied to list 0, and the
// spectrum must still be returned as that list.
TEST(NefSpectra, RefusesSpectraThatCannotBeReadWithFileAndLine) {
  const std::string peaks_head =
      "   loop_\n      _nef_peak.peak_id\n      _nef_peak.position_1\n"
      "      _nef_peak.position_2\n";  // 10-13
  // Each case gives a label for failure output, the text of a whole file and the single message
  // expected.
  const struct {
    const char* name;
    std::string text;
    std::string message;
  } cases[] = {
      {"no dimensions", spectrum("", ""),
       "Error: spectrum 'nef_nmr_spectrum_a' in 'x.nef' line 2 has no dimensions (no "
       "_nef_spectrum_dimension loop).\n"},
      {"num_dimensions", spectrum("   _nef_nmr_spectrum.num_dimensions 3\n", dims2),
       "Error: spectrum 'nef_nmr_spectrum_a' in 'x.nef' line 2 gives num_dimensions 3 but 2 "
       "dimensions.\n"},
      {"dimension id twice",
       spectrum("",
                "   loop_\n      _nef_spectrum_dimension.dimension_id\n"
                "      _nef_spectrum_dimension.axis_code\n      1 1H\n      1 15N\n"
                "   stop_\n"),
       "Error: dimension_id '1' in 'x.nef' line 8: the dimensions of spectrum "
       "'nef_nmr_spectrum_a' must be numbered 1 to 2, once each.\n"},
      {"no axis code",
       spectrum("", "   loop_\n      _nef_spectrum_dimension.dimension_id\n      1\n   stop_\n"),
       "Error: the _nef_spectrum_dimension loop of spectrum 'nef_nmr_spectrum_a' in 'x.nef' "
       "line 4 has no column axis_code.\n"},
      {"non-finite position", spectrum("", dims2 + peaks_head + "      1 8.1 inf\n   stop_\n"),
       "Error: position_2 of peak 1 in 'x.nef' line 14 is not a finite number ('inf').\n"},
      {"no position", spectrum("", dims2 + peaks_head + "      1 . 120\n   stop_\n"),
       "Error: position_1 of peak 1 in 'x.nef' line 14 is not a finite number ('.').\n"},
      {"height not a number",
       spectrum("", dims2 + "   loop_\n      _nef_peak.peak_id\n      _nef_peak.position_1\n"
                            "      _nef_peak.position_2\n      _nef_peak.height\n"
                            "      1 8.1 120 big\n   stop_\n"),
       "Error: the height of peak 1 in 'x.nef' line 15 is not a finite number ('big').\n"},
      {"position beyond the dimensions",
       spectrum("", dims2 + "   loop_\n      _nef_peak.position_1\n      _nef_peak.position_2\n"
                            "      _nef_peak.position_3\n      8.1 120 55\n   stop_\n"),
       "Error: the peak loop of spectrum 'nef_nmr_spectrum_a' in 'x.nef' line 10 has a column "
       "_nef_peak.position_3 but the spectrum has 2 dimensions.\n"},
      {"position missing",
       spectrum("", dims2 + "   loop_\n      _nef_peak.position_1\n      8.1\n   stop_\n"),
       "Error: the _nef_peak loop of spectrum 'nef_nmr_spectrum_a' in 'x.nef' line 10 has no "
       "column position_2.\n"},
      {"ambiguous rows disagree",
       spectrum("", dims2 + peaks_head + "      4 8.1 120\n      4 8.1 121\n   stop_\n"),
       "Error: peak 4 in 'x.nef' line 15 gives another position, height or volume than its "
       "first row (line 14).\n"},
      {"tag twice",
       spectrum("", dims2 + "   loop_\n      _nef_peak.position_1\n      _nef_peak.position_2\n"
                            "      _nef_peak.position_1\n      8.1 120 8.2\n   stop_\n"),
       "Error: the loop in 'x.nef' line 10 has the tag _nef_peak.position_1 twice.\n"},
  };
  // The reader is fresh for every case, so the one-problem count also shows that a fault is
  // reported once and that nothing else in the text is reported.
  for (const auto& c : cases) {
    const NefSpectra spectra = read_nef_spectra("x.nef", c.text);
    ASSERT_EQ(spectra.problems.size(), 1u) << c.name;
    EXPECT_EQ(spectra.problems[0].message, c.message) << c.name;
    EXPECT_TRUE(spectra.problems[0].error) << c.name;
    EXPECT_EQ(spectra.problems[0].list, 0) << c.name;
    EXPECT_EQ(spectra.lists.size(), 1u) << c.name;
  }
}

// A shift-list frame holding a dimension loop must be ignored, and so must a second data block
// holding a copy of the spectrum frame.
TEST(NefSpectra, ReadsOnlyTheFirstDataBlockAndOnlySpectrumFrames) {
  const std::string frame = "save_nef_nmr_spectrum_a\n" + dims2 + "save_\n";  // 7 lines
  const std::string text = "data_nef_x\nsave_nef_chemical_shift_list_a\n" + dims2 + "save_\n" +
                           frame + "data_nef_second\n" + frame;
  const NefSpectra spectra = read_nef_spectra("x.nef", text);
  EXPECT_TRUE(spectra.problems.empty());
  ASSERT_EQ(spectra.lists.size(), 1u);
  EXPECT_EQ(spectra.lists[0].line, 10);
}

// The test skips rather than fails when the shared project file is absent.
TEST(NefSpectra, ReadsTheRealCcpNmrProject) {
  const std::filesystem::path path =
      std::filesystem::path(SHARED_BMRB_DIR) / ".." / "nef" / "ccpn_sec5part3.nef";
  std::string text;
  if (!read_whole_file(path.c_str(), text)) GTEST_SKIP() << "no " << path << " (../shared)";
  const NefSpectra spectra = read_nef_spectra("ccpn.nef", text);
  EXPECT_TRUE(spectra.problems.empty());
  // Frames, their lines and peak rows counted in the file by hand (no peak_id repeats).
  const struct {
    const char* name;
    Experiment experiment;
    long line;
    std::size_t peaks;
  } expected[] = {
      {"nef_nmr_spectrum_hsqc", Experiment::hsqc, 700, 108},
      {"nef_nmr_spectrum_hncoca", Experiment::hncoca, 865, 92},
      {"nef_nmr_spectrum_hncacb", Experiment::hncacb, 1022, 337},
      {"nef_nmr_spectrum_hnca", Experiment::hnca, 1424, 175},
      {"nef_nmr_spectrum_cbcaconh", Experiment::cbcaconh, 1664, 179},
  };
  ASSERT_EQ(spectra.lists.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    const PeakList& list = spectra.lists[i];
    EXPECT_EQ(list.name, expected[i].name);
    EXPECT_EQ(list.experiment, expected[i].experiment) << list.name;
    EXPECT_EQ(list.line, expected[i].line) << list.name;
    EXPECT_EQ(list.peaks.size(), expected[i].peaks) << list.name;
    // check_peak_list takes the list's index, like PeakProblem::list. It must find nothing in each
    // list.
    EXPECT_TRUE(check_peak_list(list, static_cast<int>(i)).empty()) << list.name;
  }
  // This is the first peak of the hncacb list. position[1] is its second dimension, compared
  // exactly, so the number text must read back as the same double as the literal.
  const Peak& first = spectra.lists[2].peaks[0];
  EXPECT_EQ(first.line, 1083);
  EXPECT_EQ(first.position[1], 61.20875414);
  EXPECT_EQ(first.height, 31367588);
}

}  // namespace

// Every .nef file in the shared directory must read without a single problem, and the lists of all
// those files are counted together.
TEST(NefSpectra, ReadsTheSpectraOfEverySharedNefFile) {
  const std::filesystem::path dir = std::filesystem::path(SHARED_BMRB_DIR) / ".." / "nef";
  if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no " << dir << " (../shared)";
  std::size_t lists = 0;
  for (const auto& file : std::filesystem::directory_iterator(dir)) {
    // Files with other extensions in the directory are ignored.
    if (file.path().extension() != ".nef") continue;
    std::string text;
    ASSERT_TRUE(read_whole_file(file.path().c_str(), text)) << file.path();
    const NefSpectra spectra = read_nef_spectra(file.path().string(), text);
    for (const PeakProblem& problem : spectra.problems) ADD_FAILURE() << problem.message;
    lists += spectra.lists.size();
  }
  // CASD NOESYs (3 in each of 5 files), the CS-Rosetta 4D NOESYs (2) and the CcpNmr project (5).
  EXPECT_EQ(lists, 22u);
}
