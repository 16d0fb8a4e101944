/*
 * Turns records into NEF text. nef_text builds the file frame by frame: metadata, molecular
 * system, one shift list, then one frame per peak list through append_spectrum. The pieces go
 * through append_pairs for tag–value lines and append_loop for loops. Both hand their rows to
 * append_table, which pads each column to its widest cell. Every cell is first made a STAR value
 * by star_value or nef_number_text, so a cell is never empty. Spectrum frame names go through a
 * set so that each appears only once, and every spectrum names the one shift-list frame.
 */
#include "nef_writer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <set>

#include "star_tokens.h"

namespace {

// This is called only after star_value has ruled out line breaks. A value is quoted when it is
// empty, holds white space, starts with a reserved character, or starts with a keyword. The
// keyword test ignores case, so "LOOP_" is quoted as well.
bool needs_quotes(std::string_view value) {
  if (value.empty()) return true;
  if (value.find_first_of(" \t\v\f") != std::string_view::npos) return true;
  if (std::string_view("_#'\"$;[]").find(value[0]) != std::string_view::npos) return true;
  for (std::string_view keyword : {"data_", "save_", "loop_", "stop_", "global_"})
    if (star_starts_with_nocase(value, keyword)) return true;
  return false;
}

// A quote closes a quoted STAR value only where white space follows it.
bool closes_early(std::string_view value, char quote) {
  // A quote as the last character never counts, because i + 1 must lie inside the value. For "it's
  // \"x\" y", the ' is followed by s and so does not close a single-quoted value. For "a' b\" c",
  // both quotes close early.
  for (std::size_t i = 0; i + 1 < value.size(); ++i)
    if (value[i] == quote && std::isspace(static_cast<unsigned char>(value[i + 1]))) return true;
  return false;
}

// Lines of a loop: every row's values in columns as wide as their widest value. A text block
// takes its own lines and is not padded.
void append_table(std::string& out, const std::vector<std::vector<std::string>>& rows,
                  std::string_view indent) {
  // Widths come from the first row, so every row must have as many cells as the first. front()
  // needs non-empty cells, which star_value and nef_number_text always give.
  if (rows.empty()) return;
  std::vector<std::size_t> width(rows[0].size(), 0);
  for (const auto& row : rows)
    for (std::size_t c = 0; c < row.size(); ++c) width[c] = std::max(width[c], row[c].size());
  for (const auto& row : rows) {
    std::string line(indent);
    for (std::size_t c = 0; c < row.size(); ++c) {
      line += row[c];
      // A text block starts with '\n', so padding it would only put spaces on its closing line. It
      // gets a single separator instead. Example from the shift rows: "@1" in a column 4 wide gets
      // 4 − 2 + 1 = 3 spaces.
      if (c + 1 < row.size() && row[c].front() != '\n')
        line.append(width[c] - row[c].size() + 1, ' ');
      else if (c + 1 < row.size())
        line += ' ';
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line;
    out += '\n';
  }
}

// "_category.tag".
std::string tag_name(std::string_view category, std::string_view tag) {
  std::string name = "_";
  name.append(category).append(".").append(tag);
  return name;
}

// Pairs are written as a two-column table, so values line up after the longest tag name of the
// frame. For example, sf_category gets two spaces where sf_framecode gets one.
void append_pairs(std::string& out, std::string_view category,
                  const std::vector<std::pair<std::string, std::string>>& pairs) {
  std::vector<std::vector<std::string>> rows;
  for (const auto& [tag, value] : pairs)
    rows.push_back({tag_name(category, tag), star_value(value)});
  append_table(out, rows, "   ");
}

// A blank line comes before loop_ and after the tag names. With no rows, the loop is still
// written, holding only its tags.
void append_loop(std::string& out, std::string_view category, const std::vector<std::string>& tags,
                 const std::vector<std::vector<std::string>>& rows) {
  out += "\n   loop_\n";
  for (const std::string& tag : tags) out.append("      ").append(tag_name(category, tag)) += '\n';
  out += "\n";
  append_table(out, rows, "      ");
  out += "   stop_\n";
}

// The tags of the list's further dimension columns, in the order first met.
std::vector<std::string> other_dimension_tags(const PeakList& list) {
  std::vector<std::string> tags;
  for (const PeakDimension& dimension : list.dimensions)
    for (const auto& [tag, value] : dimension.other_columns)
      if (std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(tag);
  return tags;
}

// The list's own type is written unless it is empty or is just experiment_short_name of its
// experiment. In that case, experiment_ccpn_name is used, and it may be empty.
std::string experiment_type_written(const PeakList& list) {
  if (!list.experiment_type.empty() &&
      list.experiment_type != experiment_short_name(list.experiment))
    return list.experiment_type;
  return experiment_ccpn_name(list.experiment);
}

void append_spectrum(std::string& out, const PeakList& list, const std::string& frame,
                     const std::string& shift_list_frame) {
  const std::size_t dims = list.dimensions.size();
  out += "\nsave_" + frame + "\n";
  // An empty list classification falls back to experiment_ccpn_classification, and an empty result
  // of that is written as ".".
  const std::string classification = list.experiment_classification.empty()
                                         ? experiment_ccpn_classification(list.experiment)
                                         : list.experiment_classification;
  append_pairs(out, "nef_nmr_spectrum",
               {{"sf_category", "nef_nmr_spectrum"},
                {"sf_framecode", frame},
                {"num_dimensions", std::to_string(dims)},
                {"chemical_shift_list", shift_list_frame},
                {"experiment_classification", classification.empty() ? "." : classification},
                {"experiment_type",
                 experiment_type_written(list).empty() ? "." : experiment_type_written(list)}});

  std::vector<std::string> tags = {"dimension_id", "axis_unit", "axis_code"};
  const std::vector<std::string> others = other_dimension_tags(list);
  tags.insert(tags.end(), others.begin(), others.end());
  std::vector<std::vector<std::string>> rows;
  std::vector<Nucleus> nuclei;
  // Dimension ids are written as 1..n in vector order, whatever ids the list was read with. An
  // empty axis code is replaced by the nucleus's isotope code.
  for (std::size_t d = 0; d < dims; ++d) {
    const PeakDimension& dimension = list.dimensions[d];
    nuclei.push_back(dimension.nucleus);
    std::vector<std::string> row = {
        std::to_string(d + 1), star_value(dimension.axis_unit),
        star_value(dimension.axis_code.empty() ? nucleus_isotope_code(dimension.nucleus)
                                               : dimension.axis_code)};
    for (const std::string& tag : others) {
      std::string value = ".";
      // If a dimension holds the same tag twice, its last value wins.
      for (const auto& [have, text] : dimension.other_columns)
        if (have == tag) value = text;
      row.push_back(star_value(value));
    }
    rows.push_back(std::move(row));
  }
  append_loop(out, "nef_spectrum_dimension", tags, rows);

  // Only when the list has no transfers are they derived from the experiment and the dimensions'
  // nuclei. If none result, the transfer loop is left out.
  const std::vector<PeakTransfer> transfers =
      list.transfers.empty() ? experiment_transfers(list.experiment, nuclei) : list.transfers;
  rows.clear();
  for (const PeakTransfer& t : transfers)
    rows.push_back({std::to_string(t.dimension_1), std::to_string(t.dimension_2),
                    star_value(t.transfer_type), star_value(t.is_indirect)});
  if (!rows.empty())
    append_loop(out, "nef_spectrum_dimension_transfer",
                {"dimension_1", "dimension_2", "transfer_type", "is_indirect"}, rows);

  // Tags are all positions first, then four assignment columns for dimension 1, then four for
  // dimension 2, and so on. For two dimensions that makes 4 + 2 + 8 = 14 columns.
  tags = {"index", "peak_id", "volume", "height"};
  for (std::size_t d = 1; d <= dims; ++d) tags.push_back("position_" + std::to_string(d));
  for (std::size_t d = 1; d <= dims; ++d)
    for (const char* field : {"chain_code_", "sequence_code_", "residue_name_", "atom_name_"})
      tags.push_back(field + std::to_string(d));
  rows.clear();
  for (const Peak& peak : list.peaks) {
    // The index counts rows, not peaks, so an ambiguous peak uses several consecutive indices
    // under one peak_id. Missing positions become ".". Dimensions beyond the assignment's atoms
    // take a default PeakAtom.
    const auto add_row = [&](const std::vector<PeakAtom>& atoms) {
      std::vector<std::string> row = {std::to_string(rows.size() + 1), star_value(peak.id),
                                      nef_number_text(peak.volume), nef_number_text(peak.height)};
      for (std::size_t d = 0; d < dims; ++d)
        row.push_back(d < peak.position.size() ? nef_number_text(peak.position[d]) : ".");
      for (std::size_t d = 0; d < dims; ++d) {
        const PeakAtom atom = d < atoms.size() ? atoms[d] : PeakAtom{};
        for (const std::string* field :
             {&atom.chain_code, &atom.sequence_code, &atom.residue_name, &atom.atom_name})
          row.push_back(star_value(*field));
      }
      rows.push_back(std::move(row));
    };
    // The main assignment is written first, so it comes back as the first row when rows with the
    // same peak_id are merged on reading.
    add_row(peak.assigned);
    for (const std::vector<PeakAtom>& other : peak.other_assignments) add_row(other);
  }
  append_loop(out, "nef_peak", tags, rows);
  out += "save_\n";
}

}  // namespace

std::string nef_number_text(double value) {
  if (std::isnan(value)) return ".";
  // Fixed notation for the values of peak lists and shifts (heights of millions, volumes of
  // millionths), the shortest form beyond them.
  const double magnitude = std::fabs(value);
  // Zero and magnitudes from 1e-6 up to, but not including, 1e15 use fixed notation. Anything else
  // uses the shortest form: 1e-20 prints as "1e-20", while -2371523 stays in full.
  const bool fixed = magnitude == 0 || (magnitude >= 1e-6 && magnitude < 1e15);
  char text[400];
  const auto [end, error] =
      fixed ? std::to_chars(text, text + sizeof text, value, std::chars_format::fixed)
            : std::to_chars(text, text + sizeof text, value);
  // The conversion error is not checked. The 400-byte buffer leaves room for any value that
  // reaches the fixed branch.
  return std::string(text, end);
}

std::string nef_spectrum_frame_name(const PeakList& list) {
  constexpr std::string_view prefix = "nef_nmr_spectrum_";
  // The name is kept only when something follows the prefix. A name that is just
  // "nef_nmr_spectrum_" gets the prefix again.
  if (list.name.substr(0, prefix.size()) == prefix && list.name.size() > prefix.size())
    return list.name;
  std::string name = list.name;
  // Example: "hsqc 1.list" loses ".list", its space becomes "_", and the result is
  // "nef_nmr_spectrum_hsqc_1".
  if (name.size() > 5 && name.substr(name.size() - 5) == ".list") name.resize(name.size() - 5);
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') c = '_';
  return std::string(prefix) + name;
}

std::string star_value(std::string_view value) {
  // Any line break forces a text block. The "\n;" opening puts the semicolon at the start of a
  // line, as STAR requires, and the same holds for the closing.
  if (value.find_first_of("\n\r") != std::string_view::npos)
    return "\n;" + std::string(value) + "\n;";
  if (!needs_quotes(value)) return std::string(value);
  // A quote character absent from the value is preferred, single before double. So "'q" is written
  // as "\"'q\"".
  for (char quote : {'\'', '"'})
    if (value.find(quote) == std::string_view::npos) return quote + std::string(value) + quote;
  // Both quote characters occur in the value here. A quote is still usable if none of its
  // occurrences is followed by white space. If both fail, the value becomes a text block.
  for (char quote : {'\'', '"'})
    if (!closes_early(value, quote)) return quote + std::string(value) + quote;
  return "\n;" + std::string(value) + "\n;";
}

std::string nef_text(const NefDocument& document) {
  // Blank lines between frames come from the "\n\n" endings here and from the "\n" that
  // append_spectrum writes before each save_.
  std::string out = "data_" + document.data_name + "\n\n";

  out += "save_nef_nmr_meta_data\n";
  append_pairs(out, "nef_nmr_meta_data",
               {{"sf_category", "nef_nmr_meta_data"},
                {"sf_framecode", "nef_nmr_meta_data"},
                {"format_name", "nmr_exchange_format"},
                {"format_version", "1.1"},
                {"program_name", document.program_name},
                {"program_version", document.program_version},
                {"creation_date", "."},
                {"uuid", document.uuid}});
  out += "save_\n\n";

  out += "save_nef_molecular_system\n";
  append_pairs(out, "nef_molecular_system",
               {{"sf_category", "nef_molecular_system"}, {"sf_framecode", "nef_molecular_system"}});
  std::vector<std::vector<std::string>> rows;
  // Sequence indices run 1..n over all chains in document order.
  for (const NefResidue& r : document.sequence)
    rows.push_back({std::to_string(rows.size() + 1), star_value(r.chain_code),
                    star_value(r.sequence_code), star_value(r.residue_name),
                    star_value(r.linking)});
  append_loop(out, "nef_sequence",
              {"index", "chain_code", "sequence_code", "residue_name", "linking"}, rows);
  out += "save_\n\n";

  // The name is built once and used both as this frame's sf_framecode and as each spectrum's
  // chemical_shift_list.
  const std::string frame = "nef_chemical_shift_list_" + document.shift_list_name;
  out += "save_" + frame + "\n";
  append_pairs(out, "nef_chemical_shift_list",
               {{"sf_category", "nef_chemical_shift_list"}, {"sf_framecode", frame}});
  rows.clear();
  for (const NefShift& s : document.shifts)
    rows.push_back({star_value(s.chain_code), star_value(s.sequence_code),
                    star_value(s.residue_name), star_value(s.atom_name), star_value(s.value),
                    star_value(s.value_uncertainty), star_value(s.element),
                    star_value(s.isotope_number)});
  append_loop(out, "nef_chemical_shift",
              {"chain_code", "sequence_code", "residue_name", "atom_name", "value",
               "value_uncertainty", "element", "isotope_number"},
              rows);
  out += "save_\n";

  std::set<std::string> frames;
  for (const PeakList& list : document.peak_lists) {
    const std::string base = nef_spectrum_frame_name(list);
    std::string name = base;
    // insert fails for a name already taken, and the loop then tries _2, _3 and so on until a free
    // one is found. Two lists named "hsqc" become nef_nmr_spectrum_hsqc and
    // nef_nmr_spectrum_hsqc_2.
    for (int n = 2; !frames.insert(name).second; ++n) name = base + "_" + std::to_string(n);
    append_spectrum(out, list, name, frame);
  }
  return out;
}
