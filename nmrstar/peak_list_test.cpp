/*
 * Tests the peak-list helpers in peak_list.h. experiment_from_name must take CcpNmr experiment
 * names, common spellings and short names, in any case, and must refuse a name that merely starts
 * like a known one. experiment_short_name must give back a name that parses to the same
 * experiment. nucleus_from_axis_code must take the 1H, 13C and 15N isotope codes and atom-like
 * axis codes. check_peak_list must report exactly one problem for each faulty HNCA list built by
 * hnca_list, with its exact message, error flag and list index.
 */
#include "peak_list.h"

#include <gtest/gtest.h>

TEST(ExperimentFromName, CcpNmrNamesCommonSpellingsAndShortNames) {
  const struct {
    const char* name;
    Experiment experiment;
  } cases[] = {
      {"15N HSQC/HMQC", Experiment::hsqc},
      {"HSQC", Experiment::hsqc},
      {"HNCA", Experiment::hnca},
      {"HNcoCA", Experiment::hncoca},
      {"HN(CO)CA", Experiment::hncoca},
      {"HNCA/CB", Experiment::hncacb},
      {"HNCACB", Experiment::hncacb},
      {"CBCANH", Experiment::hncacb},
      {"HNcoCA/CB", Experiment::cbcaconh},
      {"CBCA(CO)NH", Experiment::cbcaconh},
      {"HN(CO)CACB", Experiment::cbcaconh},
      {"HNCO", Experiment::hnco},
      {"HNcaCO", Experiment::hncaco},
      {"HN(CA)CO", Experiment::hncaco},
      {"hncacb", Experiment::hncacb},
      {"NOESY", Experiment::unknown},
      {"", Experiment::unknown},
      {"HNCACBX", Experiment::unknown},
  };
  // Streaming the name makes a failure say which spelling went wrong, since the loop otherwise
  // reports only the two enum values.
  for (const auto& c : cases) EXPECT_EQ(experiment_from_name(c.name), c.experiment) << c.name;
}

TEST(ExperimentShortName, RoundTripsThroughTheName) {
  // Only the seven known experiments are round-tripped; unknown has no short name worth parsing
  // back.
  for (Experiment e : {Experiment::hsqc, Experiment::hnca, Experiment::hncoca, Experiment::hncacb,
                       Experiment::cbcaconh, Experiment::hnco, Experiment::hncaco})
    EXPECT_EQ(experiment_from_name(experiment_short_name(e)), e);
  // An HSQC is a two-dimensional spectrum and an HNCACB a three-dimensional one; check_peak_list
  // compares a list's dimension count against this kind of number.
  EXPECT_EQ(experiment_dimensions(Experiment::hsqc), 2);
  EXPECT_EQ(experiment_dimensions(Experiment::hncacb), 3);
}

TEST(NucleusFromAxisCode, IsotopeCodesAndCcpNmrAxisCodes) {
  const struct {
    const char* code;
    Nucleus nucleus;
  } cases[] = {
      {"1H", Nucleus::h},         {"13C", Nucleus::c},         {"15N", Nucleus::n},
      {"H", Nucleus::h},          {"Hn", Nucleus::h},          {"CA", Nucleus::c},
      {"Nh", Nucleus::n},         {"2H", Nucleus::unknown},    {"14N", Nucleus::unknown},
      {"13CA", Nucleus::unknown}, {"J(HH)", Nucleus::unknown}, {"delay", Nucleus::unknown},
      {"", Nucleus::unknown},     {"15", Nucleus::unknown},
  };
  // Only the three isotopes 1H, 13C and 15N are accepted: 2H and 14N are unknown. A prefixed atom
  // code such as 13CA is unknown too, while the bare CA is carbon.
  for (const auto& c : cases) EXPECT_EQ(nucleus_from_axis_code(c.code), c.nucleus) << c.code;
}

// An HNCA list with the given dimensions (axis codes) and one peak unless told otherwise.
PeakList hnca_list(std::vector<std::string> codes, bool with_peak = true) {
  PeakList list;
  list.name = "hnca";
  list.file = "hnca.list";
  list.line = 1;
  list.experiment_type = "HNCA";
  list.experiment = Experiment::hnca;
  for (const std::string& code : codes) {
    PeakDimension dimension;
    dimension.nucleus = nucleus_from_axis_code(code);
    dimension.axis_code = code;
    list.dimensions.push_back(dimension);
  }
  if (with_peak) {
    Peak peak;
    // The peak gets one coordinate per axis code, so its position always matches the list's
    // dimension count and no case trips on a short peak.
    peak.position.assign(codes.size(), 1.0);
    list.peaks.push_back(peak);
  }
  return list;
}

TEST(CheckPeakList, DimensionsMustFitTheExperiment) {
  // A correct list gives no problems even with nitrogen first. The "not ppm" case uses 1H first,
  // so the order of dimensions is free; only the set of nuclei must match.
  EXPECT_TRUE(check_peak_list(hnca_list({"15N", "1H", "13C"}), 0).empty());
  PeakList in_hz = hnca_list({"1H", "15N", "13C"});
  // Only the unit of dimension 3 changes, so the unit check is the only one that can fire; the
  // message numbers dimensions from 1.
  in_hz.dimensions[2].axis_unit = "Hz";
  const struct {
    const char* name;
    PeakList list;
    std::string message;
  } cases[] = {
      {"two dimensions", hnca_list({"1H", "15N"}),
       "Error: peak list 'hnca' in 'hnca.list' line 1 has 2 dimensions; a HNCA spectrum has "
       "3.\n"},
      {"unknown nucleus", hnca_list({"1H", "15N", "J(HC)"}),
       "Error: the nucleus of dimension 3 of peak list 'hnca' in 'hnca.list' line 1 cannot be "
       "told from its axis code 'J(HC)'.\n"},
      {"not ppm", in_hz,
       "Error: dimension 3 of peak list 'hnca' in 'hnca.list' line 1 is in 'Hz', not ppm.\n"},
      {"two protons", hnca_list({"1H", "15N", "1H"}),
       "Error: the dimensions of peak list 'hnca' in 'hnca.list' line 1 measure 1H, 15N and "
       "1H; a HNCA spectrum measures 1H, 15N and 13C.\n"},
      {"no peaks", hnca_list({"1H", "15N", "13C"}, false),
       "Warning: peak list 'hnca' in 'hnca.list' line 1 has no peaks.\n"},
  };
  for (const auto& c : cases) {
    // The 3 passed here is only an index that the problem carries back, checked below, so a caller
    // can tell which of several lists a problem belongs to.
    const std::vector<PeakProblem> problems = check_peak_list(c.list, 3);
    ASSERT_EQ(problems.size(), 1u) << c.name;
    EXPECT_EQ(problems[0].message, c.message) << c.name;
    // The error flag must agree with the message: true for "Error:", false for the "Warning:" of
    // an empty list.
    EXPECT_EQ(problems[0].error, c.message[0] == 'E') << c.name;
    EXPECT_EQ(problems[0].list, 3) << c.name;
  }
  // Two proton dimensions would be wrong for an HNCA, but once the experiment is unknown no
  // nucleus check applies and the list passes.
  PeakList noesy = hnca_list({"1H", "1H", "13C"});
  noesy.experiment = Experiment::unknown;
  EXPECT_TRUE(check_peak_list(noesy, 0).empty());
}
