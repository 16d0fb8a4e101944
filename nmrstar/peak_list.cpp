/*
 * Maps experiment names to Experiment values and back, derives the transfers and nuclei each
 * experiment needs, reads nuclei from axis codes, checks a read peak list against its experiment,
 * and prints a list as text. Two constant tables drive it: named_experiments for reading names,
 * ccpn_experiments for CcpNmr's names, classifications and carbon transfers. experiment_transfers
 * and check_peak_list both take the expected dimension count from experiment_dimensions. Nothing
 * is shared or mutable, so calls may come in any order.
 */
#include "peak_list.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "format_text.h"
#include "nef_writer.h"
#include "peak_messages.h"

namespace {

// name in lower case without blanks, brackets, slashes and hyphens: "HN(CO)CA" and "HNcoCA"
// both become "hncoca", "15N HSQC/HMQC" becomes "15nhsqchmqc".
std::string folded_name(std::string_view name) {
  std::string folded;
  for (char c : name) {
    // Underscores and tabs are dropped too. The cast to unsigned char keeps tolower defined for
    // bytes above 127.
    if (c == ' ' || c == '(' || c == ')' || c == '/' || c == '-' || c == '_' || c == '\t') continue;
    folded.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return folded;
}

// A folded spelling must already be in folded_name's output form, as it is compared as is.
// "HN(CO)CACB" folds to "hncocacb" (cbcaconh), "HNCA/CB" to "hncacb" (hncacb), "HN(CA)CO" to
// "hncaco".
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

// Linear search, first match wins; an empty name folds to "" and matches nothing, giving unknown.
Experiment experiment_from_name(std::string_view name) {
  const std::string folded = folded_name(name);
  for (const NamedExperiment& named : named_experiments)
    if (folded == named.folded) return named.experiment;
  return Experiment::unknown;
}

// With no default, a value outside these cases falls through to "unknown".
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

// Every value other than hsqc, unknown included, gives 3.
int experiment_dimensions(Experiment experiment) { return experiment == Experiment::hsqc ? 2 : 3; }

namespace {

// What CcpNmr writes for each experiment: its name, its classification, and the transfer from
// the amide 15N to the observed carbon (type, and whether it passes an unobserved nucleus).
struct CcpNmrExperiment {
  // The carbon fields are "" for the HSQC, which has no carbon dimension; experiment_transfers
  // reads them only when a carbon dimension exists.
  Experiment experiment;
  const char* name;
  const char* classification;
  const char* carbon_transfer;
  const char* carbon_indirect;
};

constexpr CcpNmrExperiment ccpn_experiments[] = {
    {Experiment::hsqc, "15N HSQC/HMQC", "H[N]", "", ""},
    {Experiment::hnca, "HNCA", "H[N[CA]]", "Jcoupling", "false"},
    {Experiment::hncoca, "HNcoCA", "H[N[co[CA]]]", "onebond", "true"},
    {Experiment::hncacb, "HNCA/CB", "H[N[{CA|ca[Cali]}]]", "Jcoupling", "true"},
    {Experiment::cbcaconh, "HNcoCA/CB", "H[N[co[{CA|ca[C]}]]]", "onebond", "true"},
    {Experiment::hnco, "HNCO", "H[N[CO]]", "onebond", "false"},
    {Experiment::hncaco, "HNcaCO", "H[N[ca[CO]]]", "Jcoupling", "true"},
};

// Unknown has no row, so it gets nullptr; the pointer is into the static table.
const CcpNmrExperiment* ccpn_experiment(Experiment experiment) {
  for (const CcpNmrExperiment& known : ccpn_experiments)
    if (known.experiment == experiment) return &known;
  return nullptr;
}

}  // namespace

const char* experiment_ccpn_name(Experiment experiment) {
  const CcpNmrExperiment* known = ccpn_experiment(experiment);
  return known != nullptr ? known->name : "";
}

const char* experiment_ccpn_classification(Experiment experiment) {
  const CcpNmrExperiment* known = ccpn_experiment(experiment);
  return known != nullptr ? known->classification : "";
}

std::vector<PeakTransfer> experiment_transfers(Experiment experiment,
                                               const std::vector<Nucleus>& nuclei) {
  const CcpNmrExperiment* known = ccpn_experiment(experiment);
  // The nuclei must be one per dimension of the experiment, so a 3-nucleus list for the HSQC gives
  // none.
  if (known == nullptr ||
      nuclei.size() != static_cast<std::size_t>(experiment_dimensions(experiment)))
    return {};
  // Dimension numbers count from 1, and 0 means absent, so the checks below test against 0.
  const auto dimension_of = [&](Nucleus nucleus) {
    const auto at = std::find(nuclei.begin(), nuclei.end(), nucleus);
    return at == nuclei.end() ? 0 : static_cast<int>(at - nuclei.begin()) + 1;
  };
  const int h = dimension_of(Nucleus::h), n = dimension_of(Nucleus::n),
            c = dimension_of(Nucleus::c);
  // Duplicate nuclei leave one absent: {h, h, n} for the HNCA has no carbon and gives no
  // transfers.
  if (h == 0 || n == 0 || (nuclei.size() == 3 && c == 0)) return {};
  // The lower dimension comes first. For the HNCA with {h, c, n}: h=1, c=2, n=3 gives 1-3 onebond
  // false and 2-3 Jcoupling false.
  std::vector<PeakTransfer> transfers = {{std::min(h, n), std::max(h, n), "onebond", "false"}};
  if (c != 0)
    transfers.push_back(
        {std::min(c, n), std::max(c, n), known->carbon_transfer, known->carbon_indirect});
  return transfers;
}

// Leading digits are the mass number, the rest names the element. "15N" gives isotope "15" and
// rest "N", hence n; "Hn" has no digits, so any rest passes and 'H' gives h; "2H" is unknown, as
// is "hn" (case counts).
Nucleus nucleus_from_axis_code(std::string_view axis_code) {
  std::size_t digits = 0;
  while (digits < axis_code.size() && std::isdigit(static_cast<unsigned char>(axis_code[digits])))
    ++digits;
  const std::string_view isotope = axis_code.substr(0, digits);
  // An all-digit or empty code is unknown, which also keeps rest[0] below from reading an empty
  // rest.
  if (digits == axis_code.size()) return Nucleus::unknown;
  // An isotope code is the mass number and the element and nothing more; a CcpNmr axis code
  // is the element and the atoms it stands for ("Hn", "CA", "Nh").
  const std::string_view rest = axis_code.substr(digits);
  // After a mass number only one letter may follow: "13CA" is unknown.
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

// {h, n, c} gives "1H, 15N and 13C", two give "1H and 15N", none give "".
std::string nuclei_text(const std::vector<Nucleus>& nuclei) {
  std::string text;
  for (std::size_t i = 0; i < nuclei.size(); ++i) {
    if (i > 0) text += i + 1 == nuclei.size() ? " and " : ", ";
    text += nucleus_isotope_code(nuclei[i]);
  }
  return text;
}

std::vector<PeakProblem> check_peak_list(const PeakList& list, int list_index) {
  std::vector<PeakProblem> problems;
  if (list.experiment == Experiment::unknown) return problems;
  const auto add = [&](bool error, std::string message) {
    problems.push_back({error, list_index, std::move(message)});
  };
  const char* name = list.name.c_str();
  const char* file = list.file.c_str();
  const int wanted = experiment_dimensions(list.experiment);
  // A wrong count returns at once, so such a list gets this one error and no dimension or no-peaks
  // messages.
  if (list.dimensions.size() != static_cast<std::size_t>(wanted)) {
    add(true, format_text(msg_list_dimension_count, name, file, list.line, list.dimensions.size(),
                          list.experiment_type.c_str(), wanted));
    return problems;
  }
  // told stays true only while every dimension has a known nucleus and a ppm unit, so an
  // unreadable dimension does not also raise a nuclei mismatch; the unit is checked only for a
  // known nucleus, giving each dimension one error at most.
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
    // Sorted copies compare as multisets, so dimension order does not matter: {c, h, n} passes for
    // the HNCA, {h, h, n} fails. The message keeps have in file order.
    std::vector<Nucleus> sorted_have = have, sorted_need = need;
    std::sort(sorted_have.begin(), sorted_have.end());
    std::sort(sorted_need.begin(), sorted_need.end());
    if (sorted_have != sorted_need)
      add(true, format_text(msg_list_nuclei, name, file, list.line, nuclei_text(have).c_str(),
                            list.experiment_type.c_str(), nuclei_text(need).c_str()));
  }
  // A warning, not an error, and given even after nucleus or unit errors.
  if (list.peaks.empty()) add(false, format_text(msg_list_no_peaks, name, file, list.line));
  return problems;
}

namespace {

// NaN marks a height or volume not given.
std::string number_text(double value) {
  return std::isnan(value) ? std::string("NaN") : nef_number_text(value);
}

// Each atom as " | chain sequence residue atom", unassigned fields showing as "."; an ambiguous
// peak's alternatives follow its assignment, each after " | or".
void append_atoms(std::string& s, const std::vector<PeakAtom>& atoms) {
  for (const PeakAtom& a : atoms) {
    s.append(" | ").append(a.chain_code);
    for (const std::string* field : {&a.sequence_code, &a.residue_name, &a.atom_name})
      s.append(" ").append(*field);
  }
}

}  // namespace

std::string peak_list_to_string(const PeakList& list) {
  std::string s = list.name;
  s.append(" [").append(list.experiment_type).append("] ");
  s.append(experiment_short_name(list.experiment)).append(" @").append(std::to_string(list.line));
  s.append(" file=").append(list.file).append(" shifts=").append(list.chemical_shift_list);
  s.append(" class=").append(list.experiment_classification).append("\n");
  for (std::size_t d = 0; d < list.dimensions.size(); ++d) {
    const PeakDimension& dimension = list.dimensions[d];
    s.append("  dim ").append(std::to_string(d + 1)).append(": ").append(dimension.axis_code);
    s.append(" ").append(nucleus_isotope_code(dimension.nucleus)).append(" ");
    s.append(dimension.axis_unit);
    for (const auto& [tag, value] : dimension.other_columns)
      s.append(" ").append(tag).append("=").append(value);
    s += "\n";
  }
  for (const PeakTransfer& t : list.transfers) {
    s.append("  transfer ").append(std::to_string(t.dimension_1)).append("-");
    s.append(std::to_string(t.dimension_2)).append(" ").append(t.transfer_type).append(" ");
    s.append(t.is_indirect).append("\n");
  }
  for (const Peak& peak : list.peaks) {
    s.append("  peak ").append(peak.id).append(" @").append(std::to_string(peak.line)).append(":");
    for (double x : peak.position) s.append(" ").append(number_text(x));
    s.append(" h ").append(number_text(peak.height));
    s.append(" v ").append(number_text(peak.volume));
    append_atoms(s, peak.assigned);
    for (const std::vector<PeakAtom>& other : peak.other_assignments) {
      s += " | or";
      append_atoms(s, other);
    }
    s += "\n";
  }
  return s;
}
