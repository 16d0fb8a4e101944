#include "input/peak_input.h"

#include "format_text.h"
#include "messages.h"

namespace {

// The problems of list i (and of the file, list -1, once before the first list).
void add_problems(const std::vector<PeakProblem>& problems, int list, bool grouped,
                  PeakInput& input) {
  for (const PeakProblem& problem : problems) {
    if (problem.list != list) continue;
    // The faults of a list that is left out are not ours to stop on.
    if (list >= 0 && !grouped) continue;
    input.messages.push_back(problem.message);
    input.failed = input.failed || problem.error;
  }
}

}  // namespace

Spectrum spectrum_of_list(const PeakList& list) {
  Spectrum spectrum;
  spectrum.experiment = list.experiment;
  spectrum.name = list.name;
  int h = -1, n = -1, c = -1;
  for (std::size_t d = 0; d < list.dimensions.size(); ++d) {
    const Nucleus nucleus = list.dimensions[d].nucleus;
    (nucleus == Nucleus::h ? h : nucleus == Nucleus::n ? n : c) = static_cast<int>(d);
  }
  for (const Peak& peak : list.peaks) {
    SpectrumPeak at;
    at.h = peak.position[h];
    at.n = peak.position[n];
    if (c >= 0) at.c = peak.position[c];
    at.height = peak.height;
    spectrum.peaks.push_back(at);
  }
  return spectrum;
}

void take_peak_lists(std::vector<PeakList> lists, const std::vector<PeakProblem>& read_problems,
                     bool check, const std::string& source, PeakInput& input) {
  add_problems(read_problems, -1, true, input);
  std::size_t peaks = 0;
  for (std::size_t i = 0; i < lists.size(); ++i) {
    const PeakList& list = lists[i];
    const int index = static_cast<int>(i);
    const bool grouped = list.experiment != Experiment::unknown;
    add_problems(read_problems, index, grouped, input);
    if (!grouped) {
      input.messages.push_back(format_text(msg_list_not_grouped, list.name.c_str(),
                                           list.file.c_str(), list.line,
                                           list.experiment_type.c_str()));
      input.list_spectrum.push_back(-1);
      continue;
    }
    bool usable = true;
    for (const PeakProblem& problem : read_problems)
      usable = usable && !(problem.list == index && problem.error);
    // A list the reader refused is not checked again: its faults are said once.
    const std::vector<PeakProblem> checked =
        check && usable ? check_peak_list(list, index) : std::vector<PeakProblem>();
    add_problems(checked, index, grouped, input);
    input.list_spectrum.push_back(static_cast<int>(input.spectra.size()));
    for (const PeakProblem& problem : checked) usable = usable && !problem.error;
    // A list refused above is not converted: its dimensions may not be those of its
    // experiment. The reading has failed anyway; the placeholder keeps the indexes.
    input.spectra.push_back(usable ? spectrum_of_list(list) : Spectrum());
    input.list_peak.emplace_back();
    for (std::size_t p = 0; p < input.spectra.back().peaks.size(); ++p)
      input.list_peak.back().push_back(static_cast<int>(p));
    peaks += input.spectra.back().peaks.size();
  }
  input.lists = std::move(lists);
  for (const PeakList& list : input.lists) input.kept.emplace_back(list.peaks.size(), 0);
  if (input.failed) return;
  if (input.spectra.empty()) {
    input.messages.push_back(format_text(msg_no_grouped_list, source.c_str()));
    input.failed = true;
  } else if (peaks == 0) {
    input.messages.push_back(format_text(msg_no_grouped_peak, source.c_str()));
    input.failed = true;
  }
}
