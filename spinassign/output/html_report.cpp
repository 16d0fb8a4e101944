/*
 * Builds the self-contained HTML report: summary, legend, sequence view, placements table,
 * unassigned spin systems and settings. report_data indexes the answer once, mapping each residue
 * to the spin system on it and noting whether names need the chain. Every section reads that
 * shared ReportData. Status words come from placement_status, so the page agrees with the table.
 * Links between neighbours use link_quality with the context's carbon noise, and all text taken
 * from the input passes through html_escape.
 */
#include "output/html_report.h"

#include "format_text.h"
#include "output/assignment_table.h"
#include "output/link_quality.h"
#include "output/report_style.h"
#include "residue_codes.h"

namespace {

// What the page knows of the answer, by residue and by spin system.
struct ReportData {
  // These are references, so ReportData must not outlive the input, outcomes and context it was
  // built from.
  const NefInput& input;
  const std::vector<SpinOutcome>& outcomes;
  const ReportContext& context;
  std::vector<int> spin_at;  // by residue: the spin system on it (placed or fixed), or -1
  bool qualified = false;    // residues named chain:code (several chains)
};

ReportData report_data(const NefInput& input, const std::vector<SpinOutcome>& outcomes,
                       const ReportContext& context) {
  ReportData data{input, outcomes, context, {}, false};
  const std::vector<SequenceResidue>& residues = input.sequence.residues;
  data.spin_at.assign(residues.size(), -1);
  for (std::size_t s = 0; s < input.spins.size(); ++s) {
    const int r =
        input.spins[s].fixed_residue >= 0 ? input.spins[s].fixed_residue : outcomes[s].residue;
    // If two spin systems name one residue, the later one in input order is the one kept.
    if (r >= 0) data.spin_at[r] = static_cast<int>(s);
  }
  // Turns true once any chain differs from the first; an empty sequence leaves it false.
  for (const SequenceResidue& residue : residues)
    data.qualified = data.qualified || residue.chain != residues.front().chain;
  return data;
}

// The residue's name in texts: its sequence code, "chain:code" when there are several chains.
std::string residue_name(const ReportData& data, int r) {
  const SequenceResidue& residue = data.input.sequence.residues[r];
  return html_escape(data.qualified ? residue.chain + ':' + residue.sequence_code
                                    : residue.sequence_code);
}

// One-letter code of a standard residue, the input's name of any other.
std::string residue_letter(const SequenceResidue& residue) {
  // A non-negative type indexes AA1. A negative type shows the escaped input name instead.
  return residue.type >= 0 ? std::string(1, AA1[residue.type]) : html_escape(residue.name);
}

// The status word of residue r, also its style class: the status of its spin system, or
// "empty" (could hold one) or "none" (a proline or a residue that is no standard amino acid).
const char* residue_status(const ReportData& data, int r) {
  const int s = data.spin_at[r];
  if (s >= 0) return placement_status(data.input.spins[s], data.outcomes[s]);
  // A residue with no spin system is "empty" or "none" as can_hold_spin_system decides.
  return can_hold_spin_system(data.input.sequence.residues[r]) ? "empty" : "none";
}

double shown_confidence(const ReportData& data, int s) {
  // A fixed spin system shows 1.0, as in the table.
  return data.input.spins[s].fixed_residue >= 0 ? 1.0 : data.outcomes[s].confidence;
}

// The link of the spin system on residue r to the one on r-1; grade none when either is empty
// or r starts a chain.
LinkQuality link_at(const ReportData& data, int r) {
  const std::vector<SequenceResidue>& residues = data.input.sequence.residues;
  // r == 0 is tested first, so spin_at[r - 1] is never read at -1. The empty return has grade
  // none.
  if (r == 0 || residues[r].chain_start || data.spin_at[r] < 0 || data.spin_at[r - 1] < 0)
    return {};
  return link_quality(data.input.spins[data.spin_at[r]], data.input.spins[data.spin_at[r - 1]],
                      data.context.noise_c);
}

std::string link_class(const ReportData& data, int r, const LinkQuality& link) {
  // A chain start gets its own class, apart from lk-none, because it has no residue before it.
  if (r == 0 || data.input.sequence.residues[r].chain_start) return "lk-start";
  return std::string("lk-") +
         (link.grade == LinkGrade::none ? "none" : link_grade_word(link.grade));
}

// "match: CA -0.05, CB +0.12 ppm", or "none" when there is nothing to compare.
std::string link_text(const LinkQuality& link) {
  if (link.grade == LinkGrade::none) return "none";
  std::string text = std::string(link_grade_word(link.grade)) + ":";
  for (const CarbonDifference& d : link.differences)
    text += (&d == &link.differences.front() ? " " : ", ") + d.atom + format_text(" %+.2f", d.ppm);
  return text + " ppm";
}

std::string shift_value(const AtomShift& shift) {
  // Atoms whose name starts with H print three decimals; all others print two.
  return format_text(shift.atom.front() == 'H' ? "%.3f" : "%.2f", shift.value);
}

std::string shifts_text(const std::vector<AtomShift>& shifts) {
  if (shifts.empty()) return "-";
  std::string text;
  for (const AtomShift& shift : shifts) {
    if (!text.empty()) text += ' ';
    text += html_escape(shift.atom) + "&nbsp;" + shift_value(shift);
  }
  return text;
}

// The other residues the searches put spin system s on, with their shares: "46 (0.12), left
// out (0.02)", or "none".
std::string alternatives_text(const ReportData& data, int s) {
  // A fixed spin system reads "none" whatever its outcome holds.
  if (data.input.spins[s].fixed_residue >= 0 || data.outcomes[s].alternatives.empty())
    return "none";
  std::string text;
  for (const Alternative& alternative : data.outcomes[s].alternatives) {
    if (!text.empty()) text += ", ";
    text +=
        alternative.residue < 0 ? std::string("left out") : residue_name(data, alternative.residue);
    text += format_text(" (%.2f)", alternative.share);
  }
  return text;
}

// One residue of the sequence view, with the bar of its link before it and its tip on hover.
std::string residue_cell(const ReportData& data, int r) {
  const SequenceResidue& residue = data.input.sequence.residues[r];
  const LinkQuality link = link_at(data, r);
  const char* status = residue_status(data, r);
  const int s = data.spin_at[r];
  // The link bar's div comes just before the residue's div, so each residue carries its link to
  // the one before.
  std::string cell = "<div class=\"link " + link_class(data, r, link) + "\" title=\"link " +
                     link_text(link) + "\"></div><div class=\"res st-" + status +
                     "\" tabindex=\"0\"><span class=\"aa\">" + residue_letter(residue) + "</span>" +
                     html_escape(residue.sequence_code);
  std::string tip = "<b>" + html_escape(residue.name) + " " + residue_name(data, r) + "</b><br>";
  if (s >= 0) {
    const SpinSystemShifts& spin = data.input.spins[s];
    const std::string name = html_escape(spin.name);
    const std::string confidence = format_text("%.2f", shown_confidence(data, s));
    cell +=
        "<span class=\"spin\">" + name + "</span><span class=\"conf\">" + confidence + "</span>";
    tip += "spin system <b>" + name + "</b>, " + status + " (confidence " + confidence +
           ")<br>alternatives: " + alternatives_text(data, s) +
           "<br>link to the residue before: " + link_text(link) +
           "<br>own: " + shifts_text(spin.own) + "<br>i-1: " + shifts_text(spin.previous);
  } else if (std::string(status) == "empty") {
    tip += "no spin system placed here";
  } else {
    tip += "holds no spin system (no amide proton, or not a standard amino acid)";
  }
  return cell + "<div class=\"tip\">" + tip + "</div></div>";
}

std::string sequence_view(const ReportData& data) {
  const std::vector<SequenceResidue>& residues = data.input.sequence.residues;
  std::string html;
  int in_row = 0;  // residues in the open row
  for (std::size_t r = 0; r < residues.size(); ++r) {
    // A new chain closes the open row and adds a heading, so no row mixes chains.
    if (r == 0 || residues[r].chain != residues[r - 1].chain) {
      if (in_row > 0) html += "</div>\n";
      in_row = 0;
      html += "<h3>Chain " + html_escape(residues[r].chain) + "</h3>\n";
    }
    // Each row is labelled with the sequence code of its first residue.
    if (in_row == 0)
      html += "<div class=\"row\"><span class=\"rowlabel\">" +
              html_escape(residues[r].sequence_code) + "</span>";
    html += residue_cell(data, static_cast<int>(r));
    // After report_row_length residues the row closes, and the next residue opens a new labelled
    // row.
    if (++in_row == report_row_length) {
      html += "</div>\n";
      in_row = 0;
    }
  }
  // Closes a last row left partly filled.
  if (in_row > 0) html += "</div>\n";
  return html;
}

// "75 spin systems: 35 fixed, 51 confident, 3 tentative, 24 unassigned. 110 residues: ..."
std::string summary_text(const ReportData& data) {
  int fixed = 0, confident = 0, tentative = 0, unassigned = 0, held = 0, empty = 0;
  for (std::size_t s = 0; s < data.input.spins.size(); ++s) {
    const std::string status = placement_status(data.input.spins[s], data.outcomes[s]);
    // Each bool adds as 0 or 1.
    fixed += status == "fixed";
    confident += status == "confident";
    tentative += status == "tentative";
    unassigned += status == "unassigned";
  }
  // held counts residues with a spin system. empty counts free residues that could take one.
  for (std::size_t r = 0; r < data.spin_at.size(); ++r) {
    held += data.spin_at[r] >= 0;
    empty += std::string(residue_status(data, static_cast<int>(r))) == "empty";
  }
  return format_text(
      "%zu spin systems: %d fixed, %d confident, %d tentative, %d unassigned. "
      "%zu residues: %d with a spin system, %d empty that could take one.",
      data.input.spins.size(), fixed, confident, tentative, unassigned, data.spin_at.size(), held,
      empty);
}

std::string legend() {
  // swatch and bar differ only in the class of the marker span.
  const auto swatch = [](const char* style, const char* text) {
    return std::string("<span class=\"item\"><span class=\"swatch ") + style + "\"></span>" + text +
           "</span>";
  };
  const auto bar = [](const char* style, const char* text) {
    return std::string("<span class=\"item\"><span class=\"bar ") + style + "\"></span>" + text +
           "</span>";
  };
  return "<div class=\"legend\">" + swatch("st-fixed", "fixed (assigned in the input)") +
         swatch("st-confident",
                format_text("confident (confidence &ge; %.2f)", confident_threshold).c_str()) +
         swatch("st-tentative", "tentative (below that: check it)") +
         swatch("st-empty", "no spin system placed") +
         swatch("st-none", "holds none (proline, non-standard)") + "</div>\n" +
         "<div class=\"legend\">Link to the residue before, CA/CB/C-1 against the own shifts: " +
         bar("lk-match",
             format_text("match (all within %g &times; &radic;2 noise)", link_match_limit)
                 .c_str()) +
         bar("lk-weak", format_text("weak (within %g)", link_break_limit).c_str()) +
         bar("lk-broken", "broken (beyond)") + bar("lk-none", "nothing to compare") + "</div>\n";
}

std::string status_tag(const char* status) {
  return std::string("<span class=\"tag st-") + status + "\">" + status + "</span>";
}

// The link in the placements table: its grade as a coloured tag, then the differences.
std::string link_cell(const LinkQuality& link) {
  if (link.grade == LinkGrade::none) return "<span class=\"tag lk-none\">none</span>";
  const std::string word = link_grade_word(link.grade);
  // Cuts the grade word and its colon from link_text, leaving " CA -0.05, ... ppm" after the tag.
  return "<span class=\"tag lk-" + word + "\">" + word + "</span>" +
         link_text(link).substr(word.size() + 1);
}

// Every residue holding a spin system, in sequence order.
std::string placements_table(const ReportData& data) {
  std::string html =
      "<table><tr><th>residue</th><th>spin system</th><th>status</th><th>confidence</th>"
      "<th>alternatives (share)</th><th>link to the residue before</th></tr>\n";
  // Walks residues rather than spin systems, so rows come in sequence order and residues with no
  // spin system are left out.
  for (std::size_t r = 0; r < data.spin_at.size(); ++r) {
    const int s = data.spin_at[r];
    if (s < 0) continue;
    const SequenceResidue& residue = data.input.sequence.residues[r];
    const LinkQuality link = link_at(data, static_cast<int>(r));
    html += "<tr><td>" + html_escape(residue.name) + " " + residue_name(data, static_cast<int>(r)) +
            "</td><td class=\"mono\">" + html_escape(data.input.spins[s].name) + "</td><td>" +
            status_tag(residue_status(data, static_cast<int>(r))) + "</td><td class=\"num\">" +
            format_text("%.2f", shown_confidence(data, s)) + "</td><td>" +
            alternatives_text(data, s) + "</td><td>" + link_cell(link) + "</td></tr>\n";
  }
  return html + "</table>\n";
}

// The spin systems on no residue, in input order, with their shifts.
std::string unassigned_table(const ReportData& data) {
  std::string rows;
  for (std::size_t s = 0; s < data.input.spins.size(); ++s) {
    const SpinSystemShifts& spin = data.input.spins[s];
    // Fixed spin systems are skipped whatever their outcome residue is.
    if (spin.fixed_residue >= 0 || data.outcomes[s].residue >= 0) continue;
    rows += "<tr><td class=\"mono\">" + html_escape(spin.name) + "</td><td>" +
            shifts_text(spin.own) + "</td><td>" + shifts_text(spin.previous) + "</td><td>" +
            alternatives_text(data, static_cast<int>(s)) + "</td></tr>\n";
  }
  // With no rows, a sentence replaces the table.
  if (rows.empty()) return "<p>None: every spin system sits on a residue.</p>\n";
  return "<table><tr><th>spin system</th><th>own shifts (ppm)</th><th>i-1 copies (ppm)</th>"
         "<th>residues tried (share)</th></tr>\n" +
         rows + "</table>\n";
}

std::string settings_table(const ReportContext& context) {
  std::string html = "<table>\n";
  for (const ReportSetting& setting : context.settings)
    html += "<tr><th>" + html_escape(setting.name) + "</th><td class=\"mono\">" +
            html_escape(setting.value) + "</td></tr>\n";
  return html + "</table>\n";
}

}  // namespace

// Escapes both quote characters as well, so escaped text can sit inside attribute values such as
// the title of a link bar.
std::string html_escape(std::string_view text) {
  std::string escaped;
  // The result is at least as long as the input, so this avoids early regrowth.
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string html_report(const NefInput& input, const std::vector<SpinOutcome>& outcomes,
                        const ReportContext& context) {
  // data is built once and shared by every section below.
  const ReportData data = report_data(input, outcomes, context);
  const std::string name = html_escape(context.input_name);
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "<title>Assignment of " +
         name + "</title>\n<style>" + report_style +
         "</style>\n</head>\n<body>\n<h1>Sequential assignment of " + name + "</h1>\n" +
         "<p class=\"summary\">" + summary_text(data) + "</p>\n" + legend() +
         "<h2 id=\"sequence\">Sequence</h2>\n<p class=\"note\">Each residue shows its one-letter "
         "code, sequence code, spin system and confidence; point at a residue (or tab to it) "
         "for its alternatives, link and shifts.</p>\n" +
         sequence_view(data) + "<h2 id=\"placements\">Placements</h2>\n" + placements_table(data) +
         "<h2 id=\"unassigned\">Spin systems left unassigned</h2>\n" + unassigned_table(data) +
         "<h2 id=\"settings\">Settings</h2>\n" + settings_table(context) + "</body>\n</html>\n";
}
