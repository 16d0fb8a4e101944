/*
 * Reads the sequence file and then each -peaks file through the Sparky reader, collecting every
 * message. An unreadable or faulty file marks failure, but reading goes on, so every file's
 * problems are reported in one run. Each list's problems are renumbered to the list's index before
 * take_peak_lists, which runs only when nothing has failed.
 */
#include "input/sparky_peak_input.h"

#include "format_text.h"
#include "messages.h"
#include "sequence_text.h"
#include "sparky_list.h"
#include "whole_file.h"

PeakInput read_sparky_peak_input(const std::vector<PeakFileOption>& peak_files,
                                 const std::string& sequence_fname, long first) {
  PeakInput input;
  // text is reused for every file, each read refilling it.
  std::string text;
  if (!read_whole_file(sequence_fname.c_str(), text)) {
    input.messages.push_back(format_text(msg_cannot_read, sequence_fname.c_str()));
    input.failed = true;
    return input;
  }
  // Sequence errors mark failure, but the peak files are still read so that their problems are
  // shown too.
  SequenceFile sequence = read_sequence_file(sequence_fname, text, first);
  for (const PeakProblem& problem : sequence.problems) {
    input.messages.push_back(problem.message);
    input.failed = input.failed || problem.error;
  }
  input.sequence = std::move(sequence.residues);
  std::vector<PeakList> lists;
  std::vector<PeakProblem> problems;
  for (const PeakFileOption& peak_file : peak_files) {
    if (!read_whole_file(peak_file.file.c_str(), text)) {
      input.messages.push_back(format_text(msg_cannot_read, peak_file.file.c_str()));
      input.failed = true;
      continue;
    }
    SparkyList sparky = read_sparky_list(peak_file.file, text, peak_file.experiment);
    if (!sparky.order_note.empty()) input.messages.push_back(sparky.order_note);
    for (PeakProblem& problem : sparky.problems) {
      // An unreadable file adds no list, so this index matches the list's position in lists.
      problem.list = static_cast<int>(lists.size());
      problems.push_back(std::move(problem));
    }
    lists.push_back(std::move(sparky.list));
  }
  // On any failure the lists are dropped, and take_peak_lists never runs.
  if (input.failed) return input;
  // The Sparky reader has checked each list against its experiment already.
  take_peak_lists(std::move(lists), problems, false, "-peaks", input);
  return input;
}
