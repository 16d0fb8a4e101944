#include "nef_writer.h"

#include <algorithm>
#include <cctype>

#include "star_tokens.h"

namespace {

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
  for (std::size_t i = 0; i + 1 < value.size(); ++i)
    if (value[i] == quote && std::isspace(static_cast<unsigned char>(value[i + 1]))) return true;
  return false;
}

// Lines of a loop: every row's values in columns as wide as their widest value. A text block
// takes its own lines and is not padded.
void append_table(std::string& out, const std::vector<std::vector<std::string>>& rows,
                  std::string_view indent) {
  if (rows.empty()) return;
  std::vector<std::size_t> width(rows[0].size(), 0);
  for (const auto& row : rows)
    for (std::size_t c = 0; c < row.size(); ++c) width[c] = std::max(width[c], row[c].size());
  for (const auto& row : rows) {
    std::string line(indent);
    for (std::size_t c = 0; c < row.size(); ++c) {
      line += row[c];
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

void append_pairs(std::string& out, std::string_view category,
                  const std::vector<std::pair<std::string, std::string>>& pairs) {
  std::vector<std::vector<std::string>> rows;
  for (const auto& [tag, value] : pairs)
    rows.push_back({tag_name(category, tag), star_value(value)});
  append_table(out, rows, "   ");
}

void append_loop(std::string& out, std::string_view category, const std::vector<std::string>& tags,
                 const std::vector<std::vector<std::string>>& rows) {
  out += "\n   loop_\n";
  for (const std::string& tag : tags) out.append("      ").append(tag_name(category, tag)) += '\n';
  out += "\n";
  append_table(out, rows, "      ");
  out += "   stop_\n";
}

}  // namespace

std::string star_value(std::string_view value) {
  if (value.find_first_of("\n\r") != std::string_view::npos)
    return "\n;" + std::string(value) + "\n;";
  if (!needs_quotes(value)) return std::string(value);
  for (char quote : {'\'', '"'})
    if (value.find(quote) == std::string_view::npos) return quote + std::string(value) + quote;
  for (char quote : {'\'', '"'})
    if (!closes_early(value, quote)) return quote + std::string(value) + quote;
  return "\n;" + std::string(value) + "\n;";
}

std::string nef_text(const NefDocument& document) {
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
  for (const NefResidue& r : document.sequence)
    rows.push_back({std::to_string(rows.size() + 1), star_value(r.chain_code),
                    star_value(r.sequence_code), star_value(r.residue_name),
                    star_value(r.linking)});
  append_loop(out, "nef_sequence",
              {"index", "chain_code", "sequence_code", "residue_name", "linking"}, rows);
  out += "save_\n\n";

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
  return out;
}
