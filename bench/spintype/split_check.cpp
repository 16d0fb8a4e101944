// spintype_split_check: where the independent modes may sum by dynamic programming instead of
// enumerating without changing a printed report. For -cfpi and -cspi it computes every
// (spin system, class) likelihood both ways, on the spin systems whose every pair has at most
// -cap enumerated terms, and compares the report lines the two give, line by line. It also
// times both ways per pair, grouped by the pair's terms, which is what the split is chosen on
// (bench/spintype/README.md). Usage:
//   spintype_split_check [-cap TERMS] [-unmeasured] -af atoms -sf statistics < stream
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engines/full_perm.h"
#include "engines/select_perm.h"
#include "input/class_input.h"
#include "input/params.h"
#include "input/spin_reader.h"
#include "modes/classify.h"
#include "modes/unmeasured.h"
#include "report/report.h"

namespace {

using Clock = std::chrono::steady_clock;

// Pairs grouped by their enumerated terms: decade k holds 10^(k-1) < terms <= 10^k.
constexpr int decades = 12;

struct DecadeTimes {
  long pairs = 0;           // pairs of the decade timed both ways
  double enum_seconds = 0;  // enumeration time of those pairs, s
  double dp_seconds = 0;    // dynamic-programming time of those pairs, s
};

int decade_of(double terms) {
  return std::clamp(static_cast<int>(std::ceil(std::log10(std::max(terms, 1.0)))), 0, decades - 1);
}

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The report lines print_probas writes for spins against data's classes, one string per spin
// system. data's own spin systems are put back afterwards.
std::vector<std::string> report_lines(ClassifierData& data, std::vector<SpinSystem>& spins) {
  std::swap(data.vdata, spins);
  const int spin_count = data.spin_count;
  data.spin_count = static_cast<int>(data.vdata.size());
  std::fflush(stdout);
  FILE* capture = std::tmpfile();
  const int saved = dup(STDOUT_FILENO);
  dup2(fileno(capture), STDOUT_FILENO);
  print_probas(data);
  std::fflush(stdout);
  dup2(saved, STDOUT_FILENO);
  close(saved);
  std::rewind(capture);
  std::vector<std::string> lines;
  std::string line;
  for (int c; (c = std::fgetc(capture)) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
    } else if (line.rfind("# Is class", 0) == 0) {
      line += " | ";  // a known type's report takes two lines
    } else {
      lines.push_back(line);
      line.clear();
    }
  }
  std::fclose(capture);
  std::swap(data.vdata, spins);
  data.spin_count = spin_count;
  return lines;
}

double proba(const SpinSystem& s, const ResidueStats& r, bool selected, SumMethod method) {
  return selected ? select_perm_indep_proba(s, r, method) : full_perm_indep_proba(s, r, method);
}

// Compares the two ways of summing for one mode and prints what was found.
void check_mode(ClassifierData& data, bool selected, double cap, UnobservedType unobserved) {
  const char* option = selected ? "-cspi" : "-cfpi";
  std::vector<SpinSystem> by_enum, by_dp;
  std::vector<std::vector<double>> storage;  // the copies' probas
  std::vector<double> largest;               // per compared spin system, its largest pair
  std::vector<double> miss;
  DecadeTimes times[decades];
  double worst = 0.0;
  struct {
    int spin = 0, cls = 0;
    double by_enum = 0, by_dp = 0;
  } worst_case;
  int not_compared = 0;
  for (int s = 0; s < data.spin_count; ++s) {
    const SpinSystem& spin = data.vdata[s];
    double spin_largest = 0.0;
    for (int c = 0; c < data.class_count; ++c)
      if (!engine_skipped(spin, data.sdata[c])) {
        const ResidueStats view = class_as_seen(spin, data.sdata[c], unobserved, miss);
        spin_largest = std::max(
            spin_largest, selected ? select_perm_terms(spin, view) : full_perm_terms(spin, view));
      }
    if (spin_largest > cap) {
      ++not_compared;
      continue;
    }
    SpinSystem e = spin, d = spin;
    storage.emplace_back(data.class_count, 0.0);
    e.proba = storage.back().data();
    storage.emplace_back(data.class_count, 0.0);
    d.proba = storage.back().data();
    for (int c = 0; c < data.class_count; ++c) {
      if (engine_skipped(spin, data.sdata[c])) continue;
      const ResidueStats view = class_as_seen(spin, data.sdata[c], unobserved, miss);
      const double terms = selected ? select_perm_terms(spin, view) : full_perm_terms(spin, view);
      Clock::time_point start = Clock::now();
      e.proba[c] = proba(spin, view, selected, SumMethod::enumeration);
      DecadeTimes& t = times[decade_of(terms)];
      t.enum_seconds += seconds_since(start);
      start = Clock::now();
      d.proba[c] = proba(spin, view, selected, SumMethod::dynamic_programming);
      t.dp_seconds += seconds_since(start);
      ++t.pairs;
      if (e.proba[c] >= DBL_MIN && std::fabs(d.proba[c] - e.proba[c]) / e.proba[c] > worst) {
        worst = std::fabs(d.proba[c] - e.proba[c]) / e.proba[c];
        worst_case = {s + 1, c, e.proba[c], d.proba[c]};
      }
    }
    by_enum.push_back(e);
    by_dp.push_back(d);
    largest.push_back(spin_largest);
  }
  const std::vector<std::string> enum_lines = report_lines(data, by_enum);
  const std::vector<std::string> dp_lines = report_lines(data, by_dp);
  int differing = 0;
  for (std::size_t k = 0; k < enum_lines.size(); ++k)
    if (enum_lines[k] != dp_lines[k]) {
      ++differing;
      std::printf("%s differs (largest pair %.6g terms):\n  enumeration: %s\n  programming: %s\n",
                  option, largest[k], enum_lines[k].c_str(), dp_lines[k].c_str());
    }
  std::printf(
      "%s: %zu spin systems compared (%d above the cap of %.3g terms), %d report lines"
      " differ, relative difference at most %.3g (likelihoods above DBL_MIN)\n",
      option, by_enum.size(), not_compared, cap, differing, worst);
  std::printf("%s: largest relative difference at spin system %d, class %d: %.17g against %.17g\n",
              option, worst_case.spin, worst_case.cls + 1, worst_case.by_enum, worst_case.by_dp);
  std::printf("%s: terms up to   pairs   enumeration us/pair   programming us/pair\n", option);
  for (int k = 0; k < decades; ++k)
    if (times[k].pairs > 0)
      std::printf("%s:   1e%-2d     %8ld   %12.3f          %12.3f\n", option, k, times[k].pairs,
                  1e6 * times[k].enum_seconds / times[k].pairs,
                  1e6 * times[k].dp_seconds / times[k].pairs);
}

}  // namespace

int main(int argc, char** argv) {
  static ClassifierParams params;
  static ClassifierData data;
  double cap = 1e6;
  UnobservedType unobserved = UnobservedType::missing;
  std::vector<char*> args = {argv[0]};
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-cap") == 0 && i + 1 < argc) {
      cap = std::atof(argv[++i]);
    } else if (std::strcmp(argv[i], "-unmeasured") == 0) {
      unobserved = UnobservedType::unmeasured;
    } else {
      args.push_back(argv[i]);
    }
  }
  init_parameters(params);
  process_command_line(static_cast<int>(args.size()), args.data(), params);
  read_class_input(params, data);
  read_input_values(data);
  check_mode(data, false, cap, unobserved);
  check_mode(data, true, cap, unobserved);
  return 0;
}
