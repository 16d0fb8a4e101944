// The assignment report (-html): one self-contained HTML page that shows the answer the way a
// spectroscopist checks it. The sequence in rows, each residue with its spin system coloured by
// status (fixed, confident, tentative; dashed for a residue left without one, grey for one that
// cannot hold one), between neighbours a bar for how well the i-1 carbons of one spin system
// match the own shifts of the one before (link_quality.h), each placement's alternatives on
// hover and in a table, the spin systems left unassigned with their shifts, and the run's
// settings. Style inline, no script, no font or file from elsewhere; every text that comes from
// the input is escaped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "input/nef_input.h"
#include "search/consensus.h"

// Residues per row of the sequence view.
inline constexpr int report_row_length = 20;

struct ReportSetting {
  std::string name;   // what ("statistics file")
  std::string value;  // its value in this run, as the user would type or read it
};

struct ReportContext {
  std::string input_name;               // the NEF file, as named on the command line
  std::vector<ReportSetting> settings;  // the run's settings, in the order shown
  double noise_c = 0.2;                 // 13C noise between experiments (-noise), ppm: the
                                        // unit of the link differences
};

// text with &, <, >, " and ' written as character references, fit for element text and for
// attribute values in double or single quotes.
std::string html_escape(std::string_view text);

// The whole page for the spin systems of input and their outcomes (same order).
std::string html_report(const NefInput& input, const std::vector<SpinOutcome>& outcomes,
                        const ReportContext& context);
