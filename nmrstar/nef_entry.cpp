/*
 * Reads NEF data from STAR text by walking the items the STAR reader yields. It detects the format
 * from the first telling item. It reads the sequence loop of the first molecular-system frame and
 * the shift loop of the first shift-list frame into a NefEntry, along with the problems met. It
 * also gathers residue references from every loop of the first data block that has chain_code_K
 * columns. Shift and reference fields keep the exact bytes each value takes in the text,
 * delimiters included. To find those bytes, written_row threads the end of the previous token from
 * value to value.
 */
#include "nef_entry.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr std::string_view molecular_system_category = "nef_molecular_system";
constexpr std::string_view shift_list_category = "nef_chemical_shift_list";
constexpr std::string_view sequence_prefix = "_nef_sequence.";
constexpr std::string_view shift_prefix = "_nef_chemical_shift.";

// The frame being read: what kind of NEF frame it is, by its sf_category or, before that tag,
// by its name (framecodes start with their category).
struct Frame {
  // The framecode from the save_ line. category stays empty until the frame's sf_category pair is
  // read.
  std::string_view name;
  long line = 0;
  std::string_view category;
};

bool frame_is(const Frame& frame, std::string_view category) {
  // Once sf_category is known, it decides alone; before that the name's prefix decides, so
  // "nef_chemical_shift_list_1" counts as a shift list.
  if (!frame.category.empty()) return frame.category == category;
  return frame.name.substr(0, category.size()) == category;
}

bool ends_with(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// The bytes a loop value takes in text, delimiters included. previous_end is where the token
// before it ends: it tells a bare value at the start of a line that follows a text block's
// closing ";" line from a text block whose first line break the reader dropped.
std::string_view written_span(std::string_view text, std::string_view value,
                              std::size_t previous_end) {
  // value must be a view into text, since its offset is taken from the pointer difference.
  const std::size_t at = static_cast<std::size_t>(value.data() - text.data());
  const auto span = [&](std::size_t begin, std::size_t end) {
    return text.substr(begin, end - begin);
  };
  // A quoted value takes one delimiter byte on each side: 'ab' at offset 10 spans offsets 9 to 12.
  if (at > 0 && (text[at - 1] == '\'' || text[at - 1] == '"'))
    return span(at - 1, at + value.size() + 1);
  // A value right after ";" is a text block that began on the ";" line. Its span takes the ";" and
  // the two bytes after the value, which in a text block are its closing line feed and ";".
  if (at > 0 && text[at - 1] == ';') return span(at - 1, at + value.size() + 2);
  // A ";" alone on the line before the value opens a text block. The exception is a ";" that ended
  // the previous token (previous_end == at - 1): it closed an earlier block, and the value is then
  // bare.
  if (at >= 2 && text[at - 1] == '\n' && text[at - 2] == ';' && (at == 2 || text[at - 3] == '\n') &&
      previous_end != at - 1)
    return span(at - 2, at + value.size() + 2);
  // A bare value is exactly its own bytes.
  return span(at, at + value.size());
}

std::size_t end_of(std::string_view text, std::string_view span) {
  return static_cast<std::size_t>(span.data() - text.data()) + span.size();
}

// The column of loop whose tag is prefix + name, or -1.
int column(const StarItem& loop, std::string_view prefix, std::string_view name) {
  // Compares in place, without building prefix + name.
  for (std::size_t i = 0; i < loop.tags.size(); ++i) {
    const std::string_view tag = loop.tags[i];
    if (tag.size() == prefix.size() + name.size() && tag.substr(0, prefix.size()) == prefix &&
        tag.substr(prefix.size()) == name)
      return static_cast<int>(i);
  }
  return -1;
}

// True when every key column was found; otherwise leaves a problem naming the first missing.
bool has_keys(StarReader& reader, const StarItem& loop, std::string_view prefix, const int* columns,
              const char* const* names, int count) {
  // columns and names are parallel arrays; only the first missing key is reported.
  for (int k = 0; k < count; ++k)
    if (columns[k] < 0) {
      reader.problems.push_back(
          {false, loop.line,
           "loop without the column " + std::string(prefix) + names[k] + ": its rows are ignored"});
      return false;
    }
  return true;
}

// True when a tag stands twice in loop, after leaving a problem naming it: which of the two
// columns holds the values is anybody's guess, so the loop's rows are not read at all.
bool has_tag_twice(StarReader& reader, const StarItem& loop) {
  for (std::size_t i = 0; i < loop.tags.size(); ++i)
    for (std::size_t j = i + 1; j < loop.tags.size(); ++j)
      if (loop.tags[i] == loop.tags[j]) {
        reader.problems.push_back(
            {false, loop.line,
             "loop with the tag " + std::string(loop.tags[i]) + " twice: its rows are ignored"});
        return true;
      }
  return false;
}

std::string_view value_at(const StarItem& loop, std::size_t row, int col) {
  // An optional column that is absent reads as "." (not given).
  if (col < 0) return ".";
  // Values are stored row-major: with 4 tags, row 2, column 1 is value 9.
  return loop.values[row * loop.tags.size() + static_cast<std::size_t>(col)];
}

// The linkings NEF defines, and "." (not given).
bool known_linking(std::string_view linking) {
  for (std::string_view known :
       {"start", "end", "middle", "cyclic", "break", "single", "dummy", ".", "?"})
    if (linking == known) return true;
  return false;
}

void read_sequence(StarReader& reader, const StarItem& loop, NefEntry& entry) {
  // names stays parallel to cols, so has_keys can name a missing column.
  const char* const names[] = {"chain_code", "sequence_code", "residue_name"};
  const int cols[] = {column(loop, sequence_prefix, names[0]),
                      column(loop, sequence_prefix, names[1]),
                      column(loop, sequence_prefix, names[2])};
  // A duplicate tag is checked first, so a loop with both faults reports only the duplicate.
  if (has_tag_twice(reader, loop) || !has_keys(reader, loop, sequence_prefix, cols, names, 3))
    return;
  const int linking = column(loop, sequence_prefix, "linking");
  for (std::size_t r = 0; r < star_row_count(loop); ++r) {
    NefSequenceRow row{value_at(loop, r, cols[0]), value_at(loop, r, cols[1]),
                       value_at(loop, r, cols[2]), value_at(loop, r, linking), loop.row_lines[r]};
    // The problem quotes the linking as written; only after that is the row's linking replaced.
    if (!known_linking(row.linking)) {
      reader.problems.push_back({false, row.line,
                                 "residue " + std::string(row.chain_code) + " " +
                                     std::string(row.sequence_code) + " has the unknown linking '" +
                                     std::string(row.linking) +
                                     "': read as middle (linked to the residues beside it)"});
      row.linking = "middle";
    }
    entry.sequence.push_back(row);
  }
}

// The bytes each value of row r of loop takes in text (written[c] for column c); previous_end
// is where the token before the row ends, and becomes where the row ends.
void written_row(std::string_view text, const StarItem& loop, std::size_t r,
                 std::size_t& previous_end, std::vector<std::string_view>& written) {
  const std::size_t width = loop.tags.size();
  written.resize(width);
  for (std::size_t c = 0; c < width; ++c) {
    // Each value's span is judged against where the token before it ended, which may lie in the
    // previous row.
    written[c] = written_span(text, loop.values[r * width + c], previous_end);
    previous_end = end_of(text, written[c]);
  }
}

void read_shifts(StarReader& reader, const StarItem& loop, NefEntry& entry) {
  // residue_type is accepted when residue_name is absent. If both are absent, the problem names
  // residue_name.
  int residue = column(loop, shift_prefix, "residue_name");
  if (residue < 0) residue = column(loop, shift_prefix, "residue_type");
  const char* const names[] = {"chain_code", "sequence_code", "residue_name", "atom_name", "value"};
  const int cols[] = {column(loop, shift_prefix, names[0]), column(loop, shift_prefix, names[1]),
                      residue, column(loop, shift_prefix, names[3]),
                      column(loop, shift_prefix, names[4])};
  if (has_tag_twice(reader, loop) || !has_keys(reader, loop, shift_prefix, cols, names, 5)) return;
  const int uncertainty = column(loop, shift_prefix, "value_uncertainty");
  const int element = column(loop, shift_prefix, "element");
  const int isotope = column(loop, shift_prefix, "isotope_number");
  const std::string_view text = reader.text;
  // The first value is judged against the end of the loop header. At least five key tags exist
  // here, so back() has an element.
  std::size_t previous_end = end_of(text, loop.tags.back());
  std::vector<std::string_view> written;
  for (std::size_t r = 0; r < star_row_count(loop); ++r) {
    written_row(text, loop, r, previous_end, written);
    // Called only with key columns, which are non-negative here, so indexing written is in range.
    const auto field = [&](int col) {
      return NefField{value_at(loop, r, col), written[static_cast<std::size_t>(col)]};
    };
    NefShiftRow row{field(cols[0]),
                    field(cols[1]),
                    field(cols[2]),
                    value_at(loop, r, cols[3]),
                    value_at(loop, r, cols[4]),
                    nef_number(value_at(loop, r, cols[4])),
                    value_at(loop, r, uncertainty),
                    value_at(loop, r, element),
                    value_at(loop, r, isotope),
                    loop.row_lines[r],
                    static_cast<std::size_t>(written.front().data() - text.data()),
                    end_of(text, written.back())};
    entry.shifts.push_back(row);
  }
}

}  // namespace

double nef_number(std::string_view text) {
  // from_chars rejects a leading '+', so it is skipped: "+8.25" gives 8.25. An empty, partly
  // numeric ("8.2x") or infinite value gives NaN.
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::numeric_limits<double>::quiet_NaN();
  return value;
}

bool is_nef_text(std::string_view text) {
  StarReader reader;
  star_reader_init(reader, text);
  StarItem item;
  // The first telling item decides. A data block named "nef_…" says yes, while any other data
  // block, and frame items, decide nothing. The first pair, or the first loop with tags, decides
  // by its "_nef_" prefix.
  while (star_next_item(reader, item)) {
    if (item.kind == StarItemKind::data_block && item.name.substr(0, 4) == "nef_") return true;
    if (item.kind == StarItemKind::pair) return item.name.substr(0, 5) == "_nef_";
    if (item.kind == StarItemKind::loop && !item.tags.empty())
      return item.tags[0].substr(0, 5) == "_nef_";
  }
  return false;
}

NefEntry read_nef_entry(std::string_view text) {
  NefEntry entry;
  StarReader reader;
  star_reader_init(reader, text, StarRules::refuse);
  StarItem item;
  Frame frame;
  int data_blocks = 0;
  bool sequence_read = false, shifts_read = false;
  bool in_molecular_system = false, in_shift_list = false;  // the first frame of each kind
  while (star_next_item(reader, item)) {
    switch (item.kind) {
      case StarItemKind::data_block:
        ++data_blocks;
        break;
      case StarItemKind::frame_begin:
        // A new frame starts with no category, and leaves both "first frame" flags, so loops count
        // only inside the frame that claimed the first of its kind.
        frame = {item.name, item.line, {}};
        in_molecular_system = in_shift_list = false;
        break;
      case StarItemKind::frame_end:
        frame = {};
        in_molecular_system = in_shift_list = false;
        break;
      case StarItemKind::pair:
        if (!frame.name.empty() && ends_with(item.name, ".sf_category"))
          frame.category = item.value;
        break;
      case StarItemKind::loop:
      case StarItemKind::end:
        break;
    }
    // The second data_block item itself is counted before this break, so nothing of that block is
    // looked at.
    if (data_blocks > 1) break;  // only the first data block is read
    if (frame.name.empty()) continue;
    // At frame_begin only the name can qualify the frame, so a frame named like a molecular system
    // is claimed there.
    if (!entry.has_molecular_system && frame_is(frame, molecular_system_category)) {
      entry.has_molecular_system = in_molecular_system = true;
      entry.molecular_system_line = frame.line;
    } else if (!in_molecular_system && item.kind == StarItemKind::pair &&
               frame_is(frame, molecular_system_category)) {
      // Which of two sequences the shifts name could only be guessed.
      reader.problems.push_back({true, frame.line,
                                 "a second molecular system (save_" + std::string(frame.name) +
                                     "; the first is on line " +
                                     std::to_string(entry.molecular_system_line) +
                                     "): a NEF file has one"});
      reader.failed = true;
      // Leaves the item loop, not the switch; the problems gathered so far are still returned.
      break;
    }
    if (!entry.has_shift_list && frame_is(frame, shift_list_category)) {
      entry.has_shift_list = in_shift_list = true;
      entry.shift_list_name = frame.name;
      entry.shift_list_line = frame.line;
    }
    if (item.kind != StarItemKind::loop || item.tags.empty()) continue;
    const std::string_view first_tag = item.tags[0];
    // A loop is recognised by its first tag's prefix alone.
    if (in_molecular_system && first_tag.substr(0, sequence_prefix.size()) == sequence_prefix) {
      if (sequence_read)
        reader.problems.push_back({false, item.line, "second _nef_sequence loop ignored"});
      else
        read_sequence(reader, item, entry);
      // Set even when read_sequence rejected the loop, so any later sequence loop is reported as a
      // second one.
      sequence_read = true;
    }
    if (in_shift_list && first_tag.substr(0, shift_prefix.size()) == shift_prefix) {
      if (shifts_read)
        reader.problems.push_back({false, item.line, "second _nef_chemical_shift loop ignored"});
      else
        read_shifts(reader, item, entry);
      shifts_read = true;
    }
  }
  entry.problems = std::move(reader.problems);
  entry.failed = reader.failed;
  return entry;
}

std::vector<NefReference> read_nef_references(std::string_view text) {
  std::vector<NefReference> references;
  StarReader reader;
  star_reader_init(reader, text, StarRules::refuse);
  StarItem item;
  int data_blocks = 0;
  std::vector<std::string_view> written;
  while (star_next_item(reader, item)) {
    // Loops anywhere in the first data block count, in or out of frames.
    if (item.kind == StarItemKind::data_block && ++data_blocks > 1) break;
    if (item.kind != StarItemKind::loop || item.tags.empty()) continue;
    // The loop's dimensions: its columns <category>.chain_code_K with their partners.
    const std::string_view first = item.tags[0];
    // The category is the first tag up to and including its '.': "_nef_peak.chain_code_1" gives
    // "_nef_peak.".
    const std::string prefix(first.substr(0, first.find('.') + 1));
    std::vector<std::array<int, 3>> dimensions;
    for (std::string_view tag : item.tags) {
      const std::string_view chain = "chain_code_";
      // The tag must be longer than prefix plus "chain_code_", so K is never empty.
      if (tag.size() <= prefix.size() + chain.size() || tag.substr(0, prefix.size()) != prefix ||
          tag.substr(prefix.size(), chain.size()) != chain)
        continue;
      const std::string_view k = tag.substr(prefix.size() + chain.size());
      // A dimension needs sequence_code_K; residue_name_K is optional and gives -1.
      const int code = column(item, prefix, "sequence_code_" + std::string(k));
      if (code >= 0)
        dimensions.push_back({column(item, prefix, tag.substr(prefix.size())), code,
                              column(item, prefix, "residue_name_" + std::string(k))});
    }
    if (dimensions.empty()) continue;
    // Spans are threaded from the loop header through every row, as in read_shifts.
    std::size_t previous_end = end_of(text, item.tags.back());
    for (std::size_t r = 0; r < star_row_count(item); ++r) {
      written_row(text, item, r, previous_end, written);
      const auto field = [&](int col) {
        // An absent residue-name column gives "." with an empty span.
        if (col < 0) return NefField{".", {}};
        return NefField{value_at(item, r, col), written[static_cast<std::size_t>(col)]};
      };
      for (const std::array<int, 3>& d : dimensions)
        references.push_back({field(d[0]), field(d[1]), field(d[2]), item.row_lines[r]});
    }
  }
  return references;
}
