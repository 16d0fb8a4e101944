#include "peak_list.h"

#include <cctype>
#include <string>

namespace {

// name in lower case without blanks, brackets, slashes and hyphens: "HN(CO)CA" and "HNcoCA"
// both become "hncoca", "15N HSQC/HMQC" becomes "15nhsqchmqc".
std::string folded_name(std::string_view name) {
  std::string folded;
  for (char c : name) {
    if (c == ' ' || c == '(' || c == ')' || c == '/' || c == '-' || c == '_' || c == '\t') continue;
    folded.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return folded;
}

struct NamedExperiment {
  const char* folded;
  Experiment experiment;
};

// Every accepted spelling, folded. CcpNmr writes HNCA/CB for the HNCACB and HNcoCA/CB for the
// CBCA(CO)NH: the carbons seen, with the lower-case part the transfer that is not observed.
constexpr NamedExperiment named_experiments[] = {
    {"hsqc", Experiment::hsqc},         {"15nhsqc", Experiment::hsqc},
    {"15nhsqchmqc", Experiment::hsqc},  {"15nhmqc", Experiment::hsqc},
    {"hnca", Experiment::hnca},         {"hncoca", Experiment::hncoca},
    {"hncacb", Experiment::hncacb},     {"cbcanh", Experiment::hncacb},
    {"hncocacb", Experiment::cbcaconh}, {"cbcaconh", Experiment::cbcaconh},
    {"hnco", Experiment::hnco},         {"hncaco", Experiment::hncaco},
};

}  // namespace

Experiment experiment_from_name(std::string_view name) {
  const std::string folded = folded_name(name);
  for (const NamedExperiment& named : named_experiments)
    if (folded == named.folded) return named.experiment;
  return Experiment::unknown;
}

const char* experiment_short_name(Experiment experiment) {
  switch (experiment) {
    case Experiment::hsqc:
      return "hsqc";
    case Experiment::hnca:
      return "hnca";
    case Experiment::hncoca:
      return "hncoca";
    case Experiment::hncacb:
      return "hncacb";
    case Experiment::cbcaconh:
      return "cbcaconh";
    case Experiment::hnco:
      return "hnco";
    case Experiment::hncaco:
      return "hncaco";
    case Experiment::unknown:
      break;
  }
  return "unknown";
}

int experiment_dimensions(Experiment experiment) { return experiment == Experiment::hsqc ? 2 : 3; }
