#include "peak_list.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "format_text.h"
#include "peak_messages.h"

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

Nucleus nucleus_from_axis_code(std::string_view axis_code) {
  std::size_t digits = 0;
  while (digits < axis_code.size() && std::isdigit(static_cast<unsigned char>(axis_code[digits])))
    ++digits;
  const std::string_view isotope = axis_code.substr(0, digits);
  if (digits == axis_code.size()) return Nucleus::unknown;
  // An isotope code is the mass number and the element and nothing more; a CcpNmr axis code
  // is the element and the atoms it stands for ("Hn", "CA", "Nh").
  const std::string_view rest = axis_code.substr(digits);
  if (!isotope.empty() && rest.size() != 1) return Nucleus::unknown;
  switch (rest[0]) {
    case 'H':
      return isotope.empty() || isotope == "1" ? Nucleus::h : Nucleus::unknown;
    case 'C':
      return isotope.empty() || isotope == "13" ? Nucleus::c : Nucleus::unknown;
    case 'N':
      return isotope.empty() || isotope == "15" ? Nucleus::n : Nucleus::unknown;
    default:
      return Nucleus::unknown;
  }
}

const char* nucleus_isotope_code(Nucleus nucleus) {
  switch (nucleus) {
    case Nucleus::h:
      return "1H";
    case Nucleus::c:
      return "13C";
    case Nucleus::n:
      return "15N";
    case Nucleus::unknown:
      break;
  }
  return ".";
}

namespace {

// "1H, 15N and 13C" for the nuclei in order.
std::string nuclei_text(const std::vector<Nucleus>& nuclei) {
  std::string text;
  for (std::size_t i = 0; i < nuclei.size(); ++i) {
    if (i > 0) text += i + 1 == nuclei.size() ? " and " : ", ";
    text += nucleus_isotope_code(nuclei[i]);
  }
  return text;
}

}  // namespace

std::vector<PeakProblem> check_peak_list(const PeakList& list, int list_index) {
  std::vector<PeakProblem> problems;
  if (list.experiment == Experiment::unknown) return problems;
  const auto add = [&](bool error, std::string message) {
    problems.push_back({error, list_index, std::move(message)});
  };
  const char* name = list.name.c_str();
  const char* file = list.file.c_str();
  const int wanted = experiment_dimensions(list.experiment);
  if (list.dimensions.size() != static_cast<std::size_t>(wanted)) {
    add(true, format_text(msg_list_dimension_count, name, file, list.line, list.dimensions.size(),
                          list.experiment_type.c_str(), wanted));
    return problems;
  }
  bool told = true;
  for (std::size_t d = 0; d < list.dimensions.size(); ++d) {
    const PeakDimension& dimension = list.dimensions[d];
    if (dimension.nucleus == Nucleus::unknown) {
      add(true,
          format_text(msg_list_nucleus, d + 1, name, file, list.line, dimension.axis_code.c_str()));
      told = false;
    } else if (!std::equal(dimension.axis_unit.begin(), dimension.axis_unit.end(), "ppm", "ppm" + 3,
                           [](char a, char b) { return std::tolower(a) == b; })) {
      add(true,
          format_text(msg_list_unit, d + 1, name, file, list.line, dimension.axis_unit.c_str()));
      told = false;
    }
  }
  if (told) {
    std::vector<Nucleus> have, need = {Nucleus::h, Nucleus::n};
    if (wanted == 3) need.push_back(Nucleus::c);
    for (const PeakDimension& dimension : list.dimensions) have.push_back(dimension.nucleus);
    std::vector<Nucleus> sorted_have = have, sorted_need = need;
    std::sort(sorted_have.begin(), sorted_have.end());
    std::sort(sorted_need.begin(), sorted_need.end());
    if (sorted_have != sorted_need)
      add(true, format_text(msg_list_nuclei, name, file, list.line, nuclei_text(have).c_str(),
                            list.experiment_type.c_str(), nuclei_text(need).c_str()));
  }
  if (list.peaks.empty()) add(false, format_text(msg_list_no_peaks, name, file, list.line));
  return problems;
}
