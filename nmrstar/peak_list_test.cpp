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
  for (const auto& c : cases) EXPECT_EQ(experiment_from_name(c.name), c.experiment) << c.name;
}

TEST(ExperimentShortName, RoundTripsThroughTheName) {
  for (Experiment e : {Experiment::hsqc, Experiment::hnca, Experiment::hncoca, Experiment::hncacb,
                       Experiment::cbcaconh, Experiment::hnco, Experiment::hncaco})
    EXPECT_EQ(experiment_from_name(experiment_short_name(e)), e);
  EXPECT_EQ(experiment_dimensions(Experiment::hsqc), 2);
  EXPECT_EQ(experiment_dimensions(Experiment::hncacb), 3);
}
