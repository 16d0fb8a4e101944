/*
 * Reads the NMR spectra of a NEF text into peak lists, walking the STAR items of the first data
 * block only. Each save frame becomes the one SpectrumFrame held in Reading. Its pairs record the
 * category and spectrum tags, and its loops go by their first tag's prefix to read_dimensions,
 * read_transfers or read_peaks. close_frame runs when the next frame begins, when the frame ends,
 * or when the text ends. It performs the checks that need the whole frame and appends a PeakList
 * for spectrum frames only. Problems are numbered with the index the open frame's list will take.
 */
#include "nef_spectra.h"

#include <cmath>
#include <map>
#include <string>

#include "format_text.h"
#include "nef_entry.h"
#include "peak_messages.h"
#include "star_reader.h"

namespace {

constexpr std::string_view spectrum_category = "nef_nmr_spectrum";
// Each prefix ends with the dot, so loop_unusable drops its last character to name the loop, for
// example "_nef_peak".
constexpr std::string_view spectrum_prefix = "_nef_nmr_spectrum.";
constexpr std::string_view dimension_prefix = "_nef_spectrum_dimension.";
constexpr std::string_view transfer_prefix = "_nef_spectrum_dimension_transfer.";
constexpr std::string_view peak_prefix = "_nef_peak.";

// NEF defines the peak tags up to 15 dimensions.
constexpr std::size_t max_dimensions = 15;

// substr clamps to the string's length, so a string shorter than the prefix simply compares
// unequal.
bool starts_with(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

std::string text_of(std::string_view s) { return std::string(s); }

// The spectrum frame being read, and what it said so far.
struct SpectrumFrame {
  bool open = false;
  std::string_view name;
  std::string_view category;        // sf_category, once read
  std::string_view num_dimensions;  // as written, empty when not given
  long dimension_loop_line = 0;     // 0 until a dimension loop was read
  // Set when a dimension loop starts and cleared only once the whole loop has been read. Any early
  // return therefore leaves it set, and close_frame then stays silent about a fault that was
  // already reported.
  bool dimensions_refused = false;  // the dimension loop had a fault, already reported
  long peak_loop_line = 0;          // 0 until a peak loop was read
  bool peaks_refused = false;       // the peak loop had a fault in its columns, already reported
  std::size_t peak_dimensions = 0;  // position columns of the peak loop
  PeakList list;
  // Maps each peak_id to the index of the first row that gave it, so later rows with that id fold
  // into that peak.
  std::map<std::string, std::size_t, std::less<>> peak_by_id;  // peak_id -> index in peaks
};

// Holds the path for messages, the result being filled, and the one frame open at a time.
struct Reading {
  const std::string& path;
  NefSpectra& spectra;
  SpectrumFrame frame;
};

// A category read from sf_category decides. Until one is read, or when none is given, the frame
// name's prefix decides.
bool is_spectrum(const SpectrumFrame& frame) {
  if (!frame.category.empty()) return frame.category == spectrum_category;
  return starts_with(frame.name, spectrum_category);
}

// The index is lists.size(), which is the position close_frame will push the open frame's list to.
void add_problem(Reading& reading, std::string message) {
  reading.spectra.problems.push_back(
      {true, static_cast<int>(reading.spectra.lists.size()), std::move(message)});
}

// Values are stored row after row; with 5 tags, row 2 column 1 is values[11]. An absent column
// (-1) reads as ".", so callers treat it as null without any special case.
std::string_view value_at(const StarItem& loop, std::size_t row, int col) {
  if (col < 0) return ".";
  return loop.values[row * loop.tags.size() + static_cast<std::size_t>(col)];
}

int column(const StarItem& loop, std::string_view prefix, std::string_view name) {
  return star_column(loop, std::string(prefix) + std::string(name));
}

// True, after a problem naming it, when loop has a tag twice (which column holds the values is
// anybody's guess) or lacks one of the key columns.
bool loop_unusable(Reading& reading, const StarItem& loop, std::string_view prefix,
                   std::initializer_list<std::string_view> keys) {
  for (std::size_t i = 0; i < loop.tags.size(); ++i)
    for (std::size_t j = i + 1; j < loop.tags.size(); ++j)
      if (loop.tags[i] == loop.tags[j]) {
        add_problem(reading, format_text(msg_spectrum_tag_twice, reading.path.c_str(), loop.line,
                                         text_of(loop.tags[i]).c_str()));
        return true;
      }
  for (std::string_view key : keys)
    if (column(loop, prefix, key) < 0) {
      const std::string loop_name(prefix.substr(0, prefix.size() - 1));
      add_problem(reading, format_text(msg_spectrum_loop_column, loop_name.c_str(),
                                       text_of(reading.frame.name).c_str(), reading.path.c_str(),
                                       loop.line, text_of(key).c_str()));
      return true;
    }
  return false;
}

// The whole number a dimension number is written as, or 0.
std::size_t dimension_number(std::string_view text) {
  const double value = nef_number(text);
  if (!(value >= 1 && value <= static_cast<double>(max_dimensions)) || value != std::floor(value))
    return 0;
  return static_cast<std::size_t>(value);
}

void read_dimensions(Reading& reading, const StarItem& loop) {
  SpectrumFrame& frame = reading.frame;
  // Only the frame's first dimension loop is read; any later one is reported and ignored.
  if (frame.dimension_loop_line != 0) {
    add_problem(reading, format_text(msg_spectrum_loop_twice, text_of(frame.name).c_str(),
                                     reading.path.c_str(), loop.line, "_nef_spectrum_dimension"));
    return;
  }
  frame.dimension_loop_line = loop.line;
  frame.dimensions_refused = true;  // until the whole loop has been read
  if (loop_unusable(reading, loop, dimension_prefix, {"dimension_id", "axis_code"})) return;
  const int id = column(loop, dimension_prefix, "dimension_id");
  const int code = column(loop, dimension_prefix, "axis_code");
  const int unit = column(loop, dimension_prefix, "axis_unit");
  const std::size_t rows = star_row_count(loop);
  // Dimensions are stored by id minus one, so rows may come in any order. With 3 rows, ids 3, 1, 2
  // are read, but an id of 4 or a repeated id discards the whole loop, leaving list.dimensions
  // empty.
  std::vector<PeakDimension> dimensions(rows);
  std::vector<bool> seen(rows, false);
  for (std::size_t r = 0; r < rows; ++r) {
    const std::string_view id_text = value_at(loop, r, id);
    const std::size_t d = dimension_number(id_text);
    if (d == 0 || d > rows || seen[d - 1]) {
      add_problem(reading, format_text(msg_spectrum_dimension_id, text_of(id_text).c_str(),
                                       reading.path.c_str(), loop.row_lines[r],
                                       text_of(frame.name).c_str(), rows));
      return;
    }
    seen[d - 1] = true;
    PeakDimension& dimension = dimensions[d - 1];
    dimension.axis_code = text_of(value_at(loop, r, code));
    dimension.nucleus = nucleus_from_axis_code(dimension.axis_code);
    if (unit >= 0) dimension.axis_unit = text_of(value_at(loop, r, unit));
    // Every other dimension column is kept under its tag without the prefix, so it can be written
    // back later.
    for (std::size_t c = 0; c < loop.tags.size(); ++c) {
      if (static_cast<int>(c) == id || static_cast<int>(c) == code || static_cast<int>(c) == unit)
        continue;
      const std::string_view tag = loop.tags[c];
      // "." is no value: writing it back is the writer's to do where another dimension has one.
      if (!starts_with(tag, dimension_prefix) || value_at(loop, r, static_cast<int>(c)) == ".")
        continue;
      dimension.other_columns.emplace_back(text_of(tag.substr(dimension_prefix.size())),
                                           text_of(value_at(loop, r, static_cast<int>(c))));
    }
  }
  frame.list.dimensions = std::move(dimensions);
  frame.dimensions_refused = false;
}

// A missing dimension column reads as ".", which gives 0 and skips the row. A missing type or
// indirect column is kept as ".". Dimension numbers are not checked against the dimension loop.
void read_transfers(Reading& reading, const StarItem& loop) {
  const int first = column(loop, transfer_prefix, "dimension_1");
  const int second = column(loop, transfer_prefix, "dimension_2");
  const int type = column(loop, transfer_prefix, "transfer_type");
  const int indirect = column(loop, transfer_prefix, "is_indirect");
  // The transfers are kept to be written back, not used: a row that does not read is passed by.
  for (std::size_t r = 0; r < star_row_count(loop); ++r) {
    const std::size_t d1 = dimension_number(value_at(loop, r, first));
    const std::size_t d2 = dimension_number(value_at(loop, r, second));
    if (d1 == 0 || d2 == 0) continue;
    reading.frame.list.transfers.push_back({static_cast<int>(d1), static_cast<int>(d2),
                                            text_of(value_at(loop, r, type)),
                                            text_of(value_at(loop, r, indirect))});
  }
}

// The columns of the peak loop, found by name.
struct PeakColumns {
  int id = -1, height = -1, volume = -1;
  std::vector<int> position;                        // one per dimension
  std::vector<int> chain, sequence, residue, atom;  // one per dimension, -1 when absent
};

// count is the highest d that has a position_d column. A gap, such as position_1 and position_3
// without position_2, leaves -1 in position[1] for read_peaks to refuse. The id comes from
// peak_id, or from index when peak_id is absent.
PeakColumns peak_columns(const StarItem& loop) {
  PeakColumns cols;
  cols.id = column(loop, peak_prefix, "peak_id");
  if (cols.id < 0) cols.id = column(loop, peak_prefix, "index");
  cols.height = column(loop, peak_prefix, "height");
  cols.volume = column(loop, peak_prefix, "volume");
  std::size_t count = 0;
  for (std::size_t d = 1; d <= max_dimensions; ++d)
    if (column(loop, peak_prefix, "position_" + std::to_string(d)) >= 0) count = d;
  for (std::size_t d = 1; d <= count; ++d) {
    const std::string k = std::to_string(d);
    cols.position.push_back(column(loop, peak_prefix, "position_" + k));
    cols.chain.push_back(column(loop, peak_prefix, "chain_code_" + k));
    cols.sequence.push_back(column(loop, peak_prefix, "sequence_code_" + k));
    cols.residue.push_back(column(loop, peak_prefix, "residue_name_" + k));
    cols.atom.push_back(column(loop, peak_prefix, "atom_name_" + k));
  }
  return cols;
}

// The height or volume of a row: NaN for "." or "?", after a problem when it is not a number.
double intensity(Reading& reading, const StarItem& loop, std::size_t row, int col, const char* what,
                 const std::string& id) {
  const std::string_view text = value_at(loop, row, col);
  if (star_is_null(text)) return no_intensity;
  const double value = nef_number(text);
  if (std::isnan(value))
    add_problem(reading, format_text(msg_peak_intensity, what, id.c_str(), reading.path.c_str(),
                                     loop.row_lines[row], text_of(text).c_str()));
  return value;
}

// Two NaN values count as equal, so two rows that both lack a height still match.
bool same_number(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

void read_peaks(Reading& reading, const StarItem& loop) {
  SpectrumFrame& frame = reading.frame;
  if (frame.peak_loop_line != 0) {
    add_problem(reading, format_text(msg_spectrum_loop_twice, text_of(frame.name).c_str(),
                                     reading.path.c_str(), loop.line, "_nef_peak"));
    return;
  }
  frame.peak_loop_line = loop.line;
  frame.peaks_refused = true;
  // Duplicate tags and a missing position_1 are reported here, and either leaves peaks_refused
  // set.
  if (loop_unusable(reading, loop, peak_prefix, {"position_1"})) return;
  const PeakColumns cols = peak_columns(loop);
  // A gap in the position columns is reported by asking loop_unusable for the missing one, which
  // always fails. The peak loop is then not read.
  for (std::size_t d = 0; d < cols.position.size(); ++d)
    if (cols.position[d] < 0) {
      loop_unusable(reading, loop, peak_prefix, {"position_" + std::to_string(d + 1)});
      return;
    }
  frame.peaks_refused = false;
  frame.peak_dimensions = cols.position.size();
  std::vector<Peak>& peaks = frame.list.peaks;
  for (std::size_t r = 0; r < star_row_count(loop); ++r) {
    const long line = loop.row_lines[r];
    Peak peak;
    // Without an id column, peaks are numbered by row from 1.
    peak.id = cols.id >= 0 ? text_of(value_at(loop, r, cols.id)) : std::to_string(r + 1);
    peak.line = line;
    for (std::size_t d = 0; d < cols.position.size(); ++d) {
      const std::string_view text = value_at(loop, r, cols.position[d]);
      peak.position.push_back(nef_number(text));
      if (std::isnan(peak.position.back()))
        add_problem(reading, format_text(msg_peak_position, d + 1, peak.id.c_str(),
                                         reading.path.c_str(), line, text_of(text).c_str()));
      // One assignment per dimension; an absent chain, sequence, residue or atom column gives ".".
      peak.assigned.push_back(
          {text_of(value_at(loop, r, cols.chain[d])), text_of(value_at(loop, r, cols.sequence[d])),
           text_of(value_at(loop, r, cols.residue[d])), text_of(value_at(loop, r, cols.atom[d]))});
    }
    peak.height = intensity(reading, loop, r, cols.height, "height", peak.id);
    peak.volume = intensity(reading, loop, r, cols.volume, "volume", peak.id);
    // A repeated id does not add a peak. Its assignment becomes another one of the first peak, and
    // the first row's numbers stay. A difference in those numbers is only reported.
    const auto [found, added] = frame.peak_by_id.try_emplace(peak.id, peaks.size());
    if (added) {
      peaks.push_back(std::move(peak));
      continue;
    }
    Peak& first = peaks[found->second];
    bool same = same_number(first.height, peak.height) && same_number(first.volume, peak.volume);
    for (std::size_t d = 0; d < peak.position.size(); ++d)
      same = same && same_number(first.position[d], peak.position[d]);
    if (!same)
      add_problem(reading, format_text(msg_peak_rows_differ, peak.id.c_str(), reading.path.c_str(),
                                       line, first.line));
    first.other_assignments.push_back(std::move(peak.assigned));
  }
}

// Ends the frame being read: a spectrum frame becomes a list after the checks that need all of
// it.
void close_frame(Reading& reading) {
  SpectrumFrame& frame = reading.frame;
  if (!frame.open) return;
  frame.open = false;
  if (!is_spectrum(frame)) return;
  PeakList& list = frame.list;
  const char* name = list.name.c_str();
  const char* path = reading.path.c_str();
  const std::size_t count = list.dimensions.size();
  if (frame.dimensions_refused) {
    // said when the loop was read
  } else if (frame.dimension_loop_line == 0 || count == 0) {
    add_problem(reading, format_text(msg_spectrum_no_dimensions, name, path, list.line));
  } else {
    // num_dimensions is checked only when given; text that is not a whole number from 1 to 15
    // gives 0 and is reported as a mismatch.
    if (!frame.num_dimensions.empty() && dimension_number(frame.num_dimensions) != count)
      add_problem(reading, format_text(msg_spectrum_dimension_count, name, path, list.line,
                                       text_of(frame.num_dimensions).c_str(), count));
    // With 3 dimensions, a peak loop reaching position_4 is reported as an extra column, and one
    // stopping at position_2 as missing position_3. Without a peak loop, both counts are 0 and
    // nothing is said.
    if (frame.peaks_refused) {
      // said when the loop was read
    } else if (frame.peak_dimensions > count)
      add_problem(
          reading,
          format_text(msg_peak_extra_position, name, path, frame.peak_loop_line,
                      ("_nef_peak.position_" + std::to_string(frame.peak_dimensions)).c_str(),
                      count));
    else if (frame.peak_loop_line != 0 && frame.peak_dimensions < count)
      add_problem(
          reading,
          format_text(msg_spectrum_loop_column, "_nef_peak", name, path, frame.peak_loop_line,
                      ("position_" + std::to_string(frame.peak_dimensions + 1)).c_str()));
  }
  list.experiment = experiment_from_name(list.experiment_type);
  reading.spectra.lists.push_back(std::move(list));
}

// Closing first keeps a frame whose end was never seen. The frame is then reset, so nothing
// carries over from the last one.
void open_frame(Reading& reading, const StarItem& item) {
  close_frame(reading);
  reading.frame = SpectrumFrame{};
  reading.frame.open = true;
  reading.frame.name = item.name;
  reading.frame.list.name = text_of(item.name);
  reading.frame.list.file = reading.path;
  reading.frame.list.line = item.line;
}

// sf_category is taken under any category's prefix; a name that is only ".sf_category" is not
// taken. Null spectrum values are stored as empty strings, while num_dimensions stays as written
// for close_frame to check.
void read_pair(SpectrumFrame& frame, const StarItem& item) {
  if (item.name.size() > 12 && item.name.substr(item.name.size() - 12) == ".sf_category")
    frame.category = item.value;
  if (!starts_with(item.name, spectrum_prefix)) return;
  const std::string_view tag = item.name.substr(spectrum_prefix.size());
  const std::string value = star_is_null(item.value) ? "" : text_of(item.value);
  if (tag == "num_dimensions") frame.num_dimensions = item.value;
  if (tag == "experiment_type") frame.list.experiment_type = value;
  if (tag == "chemical_shift_list") frame.list.chemical_shift_list = value;
  if (tag == "experiment_classification") frame.list.experiment_classification = value;
}

}  // namespace

NefSpectra read_nef_spectra(const std::string& path, std::string_view text) {
  NefSpectra spectra;
  Reading reading{path, spectra, {}};
  StarReader reader;
  star_reader_init(reader, text);
  StarItem item;
  int data_blocks = 0;
  while (star_next_item(reader, item)) {
    // Only the first data block is read; the second one ends the reading.
    if (item.kind == StarItemKind::data_block && ++data_blocks > 1) break;
    if (item.kind == StarItemKind::frame_begin) open_frame(reading, item);
    if (item.kind == StarItemKind::frame_end) close_frame(reading);
    // Items outside a frame are passed by. A frame_begin or frame_end item has already done its
    // work above.
    if (!reading.frame.open) continue;
    if (item.kind == StarItemKind::pair) read_pair(reading.frame, item);
    // Pairs are read in every frame, but loops only in spectrum frames. A loop is judged by the
    // category read so far, or by the name while none has been read.
    if (item.kind != StarItemKind::loop || item.tags.empty() || !is_spectrum(reading.frame))
      continue;
    const std::string_view first_tag = item.tags[0];
    if (starts_with(first_tag, dimension_prefix))
      read_dimensions(reading, item);
    else if (starts_with(first_tag, transfer_prefix))
      read_transfers(reading, item);
    else if (starts_with(first_tag, peak_prefix))
      read_peaks(reading, item);
  }
  // Closes a frame still open at the end of the text.
  close_frame(reading);
  return spectra;
}
