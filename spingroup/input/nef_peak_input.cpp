/*
 * Reads a NEF text into a PeakInput. It checks that the text is NEF, parses the entry and reports
 * its STAR problems with path and line, and requires a molecular system. It then copies the
 * sequence, hands the spectra to take_peak_lists with checking on, and applies -keep only when
 * nothing has failed.
 */
#include "input/nef_peak_input.h"

#include "format_text.h"
#include "input/kept_peaks.h"
#include "messages.h"
#include "nef_entry.h"
#include "nef_spectra.h"

namespace {

std::string text_of(std::string_view s) { return std::string(s); }

}  // namespace

PeakInput read_nef_peak_input(const std::string& path, std::string_view text, bool keep) {
  PeakInput input;
  // fail adds the message, sets failed and moves input out. It is used only in return statements,
  // so input is not touched afterwards.
  const auto fail = [&](std::string message) {
    input.messages.push_back(std::move(message));
    input.failed = true;
    return std::move(input);
  };
  if (!is_nef_text(text)) return fail(format_text(msg_not_nef, path.c_str()));
  const NefEntry entry = read_nef_entry(text);
  for (const StarProblem& problem : entry.problems)
    input.messages.push_back(format_text(msg_star_problem, problem.fatal ? "Error" : "Warning",
                                         problem.what.c_str(), path.c_str(), problem.line));
  // The entry's errors were already reported through its problems, so no further message is added.
  if (entry.failed) {
    input.failed = true;
    return input;
  }
  if (!entry.has_molecular_system) return fail(format_text(msg_no_molecular_system, path.c_str()));
  for (const NefSequenceRow& row : entry.sequence)
    input.sequence.push_back({text_of(row.chain_code), text_of(row.sequence_code),
                              text_of(row.residue_name), text_of(row.linking)});
  NefSpectra spectra = read_nef_spectra(path, text);
  take_peak_lists(std::move(spectra.lists), spectra.problems, true, "'" + path + "'", input);
  // entry.sequence and input.sequence have the same rows in the same order, so the residue indexes
  // agree.
  if (keep && !input.failed) keep_assigned_peaks(entry.sequence, input);
  return input;
}
