/*
 * Tests read_sparky_list on whole list texts. Nuclei are told from labels, from value ranges, or
 * from both, and order_note says which. Positions, heights, volumes and labels are read into each
 * peak. Each refused list gives one error naming the file and line. A label group that is not an
 * amino acid gives a warning.
 */
#include "sparky_list.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Joins every problem's message in order, so an empty result means neither an error nor a warning.
std::string problems_text(const SparkyList& sparky) {
  std::string s;
  for (const PeakProblem& p : sparky.problems) s += p.message;
  return s;
}

TEST(SparkyList, TellsTheNucleiFromTheLabelsInTheFilesOrder) {
  // 15N first, as some exports write it; a label that leaves out the group of later atoms, one
  // with Sparky's HN, and an unassigned row.
  const char* const text =
      "      Assignment         w1         w2         w3   Data Height\n"
      "\n"
      "    Y3N-S2CA-Y3H    120.512     52.104      8.214      -2371523\n"
      "       G16N-CA-H    108.900     45.300      8.011        953110\n"
      "  L4N-Y3CA-L4HN    121.000     58.000      7.800      1.5e6\n"
      "           ?-?-?    118.200     58.311      7.902        953110\n";
  const SparkyList sparky = read_sparky_list("dir/hnca.list", text, Experiment::hnca);
  EXPECT_EQ(problems_text(sparky), "");
  // Each of the three columns is labelled with one nucleus (N, CA, H), so the labels alone settle
  // the order.
  EXPECT_EQ(sparky.order_note,
            "Note: the columns of 'dir/hnca.list' taken as w1 15N, w2 13C and w3 1H, told from "
            "the labels.\n");
  // In peak 2, "CA" and "H" take the group G16 from the part before them. In peak 3, "Y3CA"
  // changes the group mid-label and "L4HN" becomes H. The unassigned row shows ". . . ." in each
  // dimension. Volume is NaN because no Volume column is named.
  EXPECT_EQ(peak_list_to_string(sparky.list),
            "hnca.list [hnca] hnca @1 file=dir/hnca.list shifts= class=\n"
            "  dim 1: 15N 15N ppm\n"
            "  dim 2: 13C 13C ppm\n"
            "  dim 3: 1H 1H ppm\n"
            "  peak 1 @3: 120.512 52.104 8.214 h -2371523 v NaN | A 3 TYR N | A 2 SER CA"
            " | A 3 TYR H\n"
            "  peak 2 @4: 108.9 45.3 8.011 h 953110 v NaN | A 16 GLY N | A 16 GLY CA | A 16 GLY H\n"
            "  peak 3 @5: 121 58 7.8 h 1500000 v NaN | A 4 LEU N | A 3 TYR CA | A 4 LEU H\n"
            "  peak 4 @6: 118.2 58.311 7.902 h 953110 v NaN | . . . . | . . . . | . . . .\n");
}

TEST(SparkyList, TellsTheNucleiFromTheValueRangesWithoutLabels) {
  // The HNCACB case puts a fit method after each volume, and it must be skipped before S/N. The
  // HSQC case has no Assignment column, so positions start at the first value. The HNCO case has
  // carbonyls 176.1 and 174.0, which only the 150–200 carbon range holds.
  const struct {
    const char* name;
    Experiment experiment;
    const char* text;
    const char* order;
    const char* first_peak;
  } cases[] = {
      {"HNCACB in the usual order, with a volume and its fit method", Experiment::hncacb,
       "  Assignment  w1  w2  w3  Volume  S/N\n"
       "  ?-?-?  8.21  120.5  52.1  1.2e+06 ga  35\n"
       "  ?-?-?  8.21  120.5  19.0  -3.0e+05 box  12\n"
       "  ?-?-?  7.90  108.2  45.3  9.0e+05 ga  30\n",
       "w1 1H, w2 15N and w3 13C", "peak 1 @2: 8.21 120.5 52.1 h NaN v 1200000"},
      {"HSQC without an assignment column, 15N first", Experiment::hsqc,
       "    w1         w2   Data Height\n"
       "   120.512      8.214      2371523\n"
       "   108.900      8.011       953110\n",
       "w1 15N and w2 1H", "peak 1 @2: 120.512 8.214 h 2371523 v NaN"},
      {"HNCO: carbonyls", Experiment::hnco,
       "Assignment w1 w2 w3\n?-?-? 176.1 8.2 120.3\n?-?-? 174.0 7.9 118.1\n",
       "w1 13C, w2 1H and w3 15N", "peak 1 @2: 176.1 8.2 120.3 h NaN v NaN"},
  };
  for (const auto& c : cases) {
    const SparkyList sparky = read_sparky_list("x.list", c.text, c.experiment);
    EXPECT_EQ(problems_text(sparky), "") << c.name;
    EXPECT_EQ(sparky.order_note, std::string("Note: the columns of 'x.list' taken as ") + c.order +
                                     ", told from the value ranges.\n")
        << c.name;
    const std::string peaks = peak_list_to_string(sparky.list);
    EXPECT_NE(peaks.find(c.first_peak), std::string::npos) << c.name << "\n" << peaks;
  }
}

// The label A5H fixes w3 as 1H. Then 55.0 and 62.0 fit the carbon range 5–80 but not the nitrogen
// range 80–140. Likewise 121.0 and 117.0 fit nitrogen, which gives w1 13C and w2 15N.
TEST(SparkyList, LabelsAndRangesTogether) {
  // Only the proton is labelled: the other two come from their ranges.
  const SparkyList sparky = read_sparky_list(
      "x.list", "Assignment w1 w2 w3\n?-?-A5H 55.0 121.0 8.3\n?-?-? 62.0 117.0 7.7\n",
      Experiment::hnca);
  EXPECT_EQ(problems_text(sparky), "");
  // One of the three columns is told by a label, so the note names both sources.
  EXPECT_EQ(sparky.order_note,
            "Note: the columns of 'x.list' taken as w1 13C, w2 15N and w3 1H, told from the "
            "labels and the value ranges.\n");
}

TEST(SparkyList, RefusesListsItCannotReadWithFileAndLine) {
  const struct {
    const char* name;
    Experiment experiment;
    const char* text;
    const char* message;
  } cases[] = {
      {"no header", Experiment::hsqc, "8.1 120.0\n",
       "Error: 'x.list' is not a Sparky peak list: no header line with w1 and w2 columns.\n"},
      {"no peaks", Experiment::hsqc, "\n  Assignment w1 w2\n\n",
       "Error: the peak list 'x.list' has no peak rows after its header (line 2).\n"},
      {"short row", Experiment::hsqc, "Assignment w1 w2 Data Height\n?-? 8.1 120.0\n",
       "Error: the row in 'x.list' line 2 has fewer values than its header names.\n"},
      {"position", Experiment::hsqc, "Assignment w1 w2\n?-? 8.1 nan\n",
       "Error: the w2 position of the peak in 'x.list' line 2 is not a finite number ('nan').\n"},
      {"height", Experiment::hsqc, "Assignment w1 w2 Data Height\n?-? 8.1 120 ***\n",
       "Error: the height of the peak in 'x.list' line 2 is not a finite number ('***').\n"},
      {"label parts", Experiment::hnca, "Assignment w1 w2 w3\nA5N-H 120 55 8.1\n",
       "Error: the label 'A5N-H' in 'x.list' line 2 has 2 parts; the list has 3 dimensions.\n"},
      {"two nuclei in a column", Experiment::hsqc,
       "Assignment w1 w2\nA5N-H 120 8.1\nA6H-N 8.0 121\n",
       "Error: the labels of 'x.list' name atoms of two nuclei in column w1 (line 2 and line "
       "3).\n"},
      {"dimension count", Experiment::hnca, "Assignment w1 w2\n?-? 8.1 120\n",
       "Error: peak list 'x.list' in 'x.list' line 1 has 2 dimensions; a hnca spectrum has "
       "3.\n"},
      {"ranges that do not tell", Experiment::hsqc, "Assignment w1 w2\n?-? 8.1 8.2\n",
       "Error: the nuclei of the columns of 'x.list' cannot be told from its labels or value "
       "ranges (a hsqc list measures 1H and 15N).\n"},
  };
  for (const auto& c : cases) {
    const SparkyList sparky = read_sparky_list("x.list", c.text, c.experiment);
    EXPECT_EQ(problems_text(sparky), c.message) << c.name;
  }
}

// 'B' is not an amino acid letter, and the "H" part takes the group B7 from the part before it.
// The warning therefore comes twice, once per dimension, and both dimensions stay unassigned.
TEST(SparkyList, WarnsOfALabelGroupThatIsNoAminoAcid) {
  const SparkyList sparky =
      read_sparky_list("x.list", "Assignment w1 w2\nB7N-H 120.0 8.1\n", Experiment::hsqc);
  EXPECT_EQ(problems_text(sparky),
            "Warning: the label 'B7N-H' in 'x.list' line 2 names 'B7', not an amino acid and a "
            "number: that dimension is read as unassigned.\n"
            "Warning: the label 'B7N-H' in 'x.list' line 2 names 'B7', not an amino acid and a "
            "number: that dimension is read as unassigned.\n");
  EXPECT_EQ(sparky.list.peaks.at(0).assigned.at(0).atom_name, ".");
  // The atom N still makes w1 15N, even though it is not assigned.
  EXPECT_EQ(sparky.list.dimensions.at(0).axis_code, "15N");  // the labels still tell the nucleus
}

}  // namespace
