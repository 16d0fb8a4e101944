#include "nef_rewrite.h"

#include <algorithm>
#include <map>
#include <utility>

#include "nef_writer.h"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::size_t offset_of(std::string_view text, std::string_view part) {
  return static_cast<std::size_t>(part.data() - text.data());
}

// The blanks and tabs from at on, up to the next other character or the end of the text.
std::size_t blank_run(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && is_blank(text[end])) ++end;
  return end - at;
}

// The bytes a dropped row takes: its whole lines (line feed included) when only blanks stand
// beside it on them, else the row and the blanks after it.
std::pair<std::size_t, std::size_t> dropped_bytes(std::string_view text, const NefShiftRow& row) {
  std::size_t line_begin = row.begin;
  while (line_begin > 0 && is_blank(text[line_begin - 1])) --line_begin;
  const std::size_t after = row.end + blank_run(text, row.end);
  const bool alone = (line_begin == 0 || text[line_begin - 1] == '\n') &&
                     (after == text.size() || text[after] == '\n' || text[after] == '\r');
  if (!alone) return {row.begin, after};
  std::size_t line_end = text.find('\n', row.end);
  line_end = line_end == std::string_view::npos ? text.size() : line_end + 1;
  return {line_begin, line_end};
}

// One replaced value: the bytes [begin, end) of the text become value.
struct Replacement {
  std::size_t begin;
  std::size_t end;
  std::string value;
};

// The replacement of a written value by new_value, keeping the columns after it aligned: a
// shorter value is padded with blanks, a longer one takes blanks from after the old value (and
// leaves one when more values follow on the line).
Replacement replaced_field(std::string_view text, const NefField& field,
                           const std::string& new_value) {
  const std::size_t begin = offset_of(text, field.written);
  std::size_t end = begin + field.written.size();
  std::string value = star_value(new_value);
  if (value.size() < field.written.size()) {
    value.append(field.written.size() - value.size(), ' ');
  } else {
    const std::size_t blanks = blank_run(text, end);
    const bool line_goes_on = end + blanks < text.size() && text[end + blanks] != '\n';
    const std::size_t spare = line_goes_on && blanks > 0 ? blanks - 1 : blanks;
    end += std::min(spare, value.size() - field.written.size());
  }
  return {begin, end, value};
}

}  // namespace

std::string rewrite_nef_shifts(std::string_view text, const NefEntry& entry,
                               const std::vector<NefRowEdit>& edits) {
  return rewrite_nef_assignments(text, entry, edits, {}, {});
}

std::string rewrite_nef_assignments(std::string_view text, const NefEntry& entry,
                                    const std::vector<NefRowEdit>& edits,
                                    const std::vector<NefReference>& references,
                                    const std::vector<NefRename>& renames) {
  std::vector<Replacement> replacements;
  for (std::size_t i = 0; i < edits.size() && i < entry.shifts.size(); ++i) {
    const NefShiftRow& row = entry.shifts[i];
    const NefRowEdit& edit = edits[i];
    if (edit.action == NefRowAction::drop) {
      const auto [begin, end] = dropped_bytes(text, row);
      replacements.push_back({begin, end, ""});
    } else if (edit.action == NefRowAction::rewrite) {
      // The three values in the order they stand in the row, whatever the column order.
      Replacement fields[] = {replaced_field(text, row.chain_code, edit.chain_code),
                              replaced_field(text, row.sequence_code, edit.sequence_code),
                              replaced_field(text, row.residue_name, edit.residue_name)};
      for (Replacement& field : fields) replacements.push_back(std::move(field));
    }
  }
  std::map<std::pair<std::string_view, std::string_view>, const NefRename*> rename_of;
  for (const NefRename& rename : renames)
    rename_of.emplace(
        std::pair<std::string_view, std::string_view>{rename.chain_code, rename.sequence_code},
        &rename);
  for (const NefReference& reference : references) {
    const auto found = rename_of.find({reference.chain_code.text, reference.sequence_code.text});
    if (found == rename_of.end()) continue;
    const NefRename& rename = *found->second;
    replacements.push_back(replaced_field(text, reference.chain_code, rename.new_chain_code));
    replacements.push_back(replaced_field(text, reference.sequence_code, rename.new_sequence_code));
    if (!reference.residue_name.written.empty())
      replacements.push_back(replaced_field(text, reference.residue_name, rename.new_residue_name));
  }
  // A value takes no blank that the next value needs: in text order, the replacements follow
  // one another without overlapping.
  std::sort(replacements.begin(), replacements.end(),
            [](const Replacement& a, const Replacement& b) { return a.begin < b.begin; });
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  for (const Replacement& r : replacements) {
    out.append(text.substr(at, r.begin - at));
    out += r.value;
    at = r.end;
  }
  out.append(text.substr(at));
  return out;
}
