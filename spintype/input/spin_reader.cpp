#include "input/spin_reader.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "atom_classes.h"
#include "diagnostics.h"
#include "guarded.h"
#include "input_error.h"
#include "messages.h"

namespace {

// Whole lines of an in-memory copy of the stream, with their line numbers.
struct StreamLines {
  std::string_view text;
  std::size_t pos = 0;
  long line_number = 0;  // number of the last line returned, from 1
};

// The next line with its line feed (if any), or false at the end of the text.
bool next_line(StreamLines& lines, std::string& line) {
  if (lines.pos >= lines.text.size()) return false;
  std::size_t end = lines.text.find('\n', lines.pos);
  end = end == std::string_view::npos ? lines.text.size() : end + 1;
  line.assign(lines.text.substr(lines.pos, end - lines.pos));
  lines.pos = end;
  ++lines.line_number;
  return true;
}

// Length of a line without its line feed.
std::size_t content_length(const std::string& line) {
  return !line.empty() && line.back() == '\n' ? line.size() - 1 : line.size();
}

// True when the line begins with prefix after any indentation (blanks and tabs): a tag is a
// tag however the writer indented it.
bool starts_with(const std::string& line, const char* prefix) {
  const std::size_t start = line.find_first_not_of(" \t");
  return start != std::string::npos && line.compare(start, std::strlen(prefix), prefix) == 0;
}

// Where one record is read: its number among the records kept, for messages.
struct RecordPlace {
  StreamLines* lines;
  int record;  // from 1
};

// Ends the run when the record's line just read is longer than a line may be.
void check_line_length(const RecordPlace& place, const std::string& line) {
  if (content_length(line) > static_cast<std::size_t>(stream_line_max))
    throw_input_error(msg_record_long_line, place.record, place.lines->line_number,
                      stream_line_max);
}

// The next line of a record; the end of the input or an overlong line ends the run.
void record_line(RecordPlace& place, std::string& line) {
  if (!next_line(*place.lines, line)) throw_input_error("%s", msg_stdin_eof);
  check_line_length(place, line);
}

// Position of the value behind type=" (the first "type" of the line and the 2 characters
// '="'), or npos when the line has no "type" or ends before the value.
std::size_t type_value_position(const std::string& line) {
  const std::size_t at = line.find("type");
  if (at == std::string::npos || at + 6 >= line.size()) return std::string::npos;
  return at + 6;
}

// The residue name of an opening line: three characters behind type=", cut at the line's end.
std::string record_residue(const RecordPlace& place, const std::string& line) {
  const std::size_t at = type_value_position(line);
  if (at == std::string::npos)
    throw_input_error(msg_record_no_type, place.record, place.lines->line_number);
  return line.substr(at, 3);
}

// Type letter and count of a shift-list line, '  <cs type="H" n="2">'.
void shift_list_header(const RecordPlace& place, const std::string& line, char& letter,
                       int& count) {
  const long line_number = place.lines->line_number;
  const std::size_t at = type_value_position(line);
  if (at == std::string::npos) throw_input_error(msg_list_no_type, place.record, line_number);
  letter = line[at];
  std::size_t n_at = line.find("n=");
  if (n_at == std::string::npos || n_at + 3 >= line.size())
    throw_input_error(msg_list_bad_count, place.record, line_number, stream_max_shifts);
  const char* digits = line.c_str() + n_at + 3;
  char* end = nullptr;
  long value = std::strtol(digits, &end, 10);
  if (end == digits || value < 0 || value > stream_max_shifts)
    throw_input_error(msg_list_bad_count, place.record, line_number, stream_max_shifts);
  count = static_cast<int>(value);
}

// Converts the blank-separated numbers of a value line into values: exactly count of them, as
// the list announced (a value beyond them would be lost without a word).
void shift_values(const RecordPlace& place, const std::string& line, int count, double* values) {
  std::string text = line;
  char* save = nullptr;
  int found = 0;
  for (char* token = strtok_r(text.data(), " \t\r\n", &save); token != nullptr;
       token = strtok_r(nullptr, " \t\r\n", &save)) {
    char* end = nullptr;
    double value = std::strtod(token, &end);
    if (end == token || *end != '\0' || !std::isfinite(value))
      throw_input_error(msg_list_bad_value, place.record, place.lines->line_number, token);
    if (found < count) values[found] = value;
    ++found;
  }
  if (found != count)
    throw_input_error(msg_list_value_count, place.record, place.lines->line_number, count, found);
}

// The shift list of one type in a spin system, with the name its checks report it under.
struct ShiftListSlot {
  double** values;              // the view's pointer to the list's shifts, ppm
  std::vector<double>* arrays;  // the storage it points into
  int* count;                   // number of shifts
  const char* expr;             // name in allocation messages
};

// The slot of type letter H, C or N in s (storage a); any other letter ends the run.
ShiftListSlot shift_list_slot(SpinSystem& s, SpinArrays& a, char letter) {
  if (letter == 'H') return {&s.H_val, &a.H_val, &s.H_num, "vdata->H_val"};
  if (letter == 'C') return {&s.C_val, &a.C_val, &s.C_num, "vdata->C_val"};
  if (letter == 'N') return {&s.N_val, &a.N_val, &s.N_num, "vdata->N_val"};
  throw_input_error(msg_unknown_shift_type, letter);
}

}  // namespace

void read_input_values(ClassifierData& data) {
  std::vector<char> copy;
  std::size_t size = 0;
  for (;;) {
    if (copy.size() - size < 65536)
      GUARDED_RESIZE(copy, copy.size() + 65536 + copy.size() / 2, "stdin");
    std::size_t got = std::fread(copy.data() + size, 1, copy.size() - size, stdin);
    size += got;
    if (got == 0) break;
  }
  // A directory or a failing device on standard input reads as nothing: not an empty stream.
  if (std::ferror(stdin)) throw_input_error(msg_stdin_unreadable, std::strerror(errno));
  read_input_values(data, std::string_view(copy.data(), size));
}

void read_input_values(ClassifierData& data, std::string_view text) {
  StreamLines lines{text};
  std::string line;
  int records = 0;
  while (next_line(lines, line))
    if (starts_with(line, "<res ")) ++records;
  GUARDED_RESIZE(data.vdata, records, "data->vdata");
  data.spin_arrays.resize(data.vdata.size());

  lines = StreamLines{text};
  int s = 0;
  while (next_line(lines, line)) {
    if (!starts_with(line, "<res ")) continue;
    SpinSystem* vdata = &data.vdata[s];
    SpinArrays& arrays = data.spin_arrays[s];
    RecordPlace place{&lines, s + 1};
    check_line_length(place, line);
    GUARDED_RESIZE(arrays.proba, data.class_count, "vdata->proba");
    vdata->proba = arrays.proba.data();
    std::string residue = record_residue(place, line);
    const int* value = registry_find(class_registry(), residue);
    if (value == nullptr) {
      vdata->res_class = -1;
    } else if (*value < 0) {
      // The rest of the record is passed over: none of its lines begins with "<res ". Its slot
      // goes to the next record.
      warn(msg_no_statistics, residue.c_str(), s + 1);
      continue;
    } else {
      vdata->res_class = *value;
    }
    record_line(place, line);
    while (!starts_with(line, "</res>")) {
      if (starts_with(line, "<cs ")) {
        char letter = 0;
        int count = 0;
        shift_list_header(place, line, letter, count);
        const ShiftListSlot slot = shift_list_slot(*vdata, arrays, letter);
        // A second list of one type replaces the first.
        *slot.count = count;
        GUARDED_RESIZE(*slot.arrays, count, slot.expr);
        double* values = *slot.values = slot.arrays->data();
        record_line(place, line);
        shift_values(place, line, count, values);
      }
      record_line(place, line);
    }
    // The loop above ends only at "</res>" (every fault ends the run), so the counts are final;
    // a record without shift lists keeps 0.
    vdata->tot_num = vdata->H_num + vdata->C_num + vdata->N_num;
    ++s;
  }
  data.spin_count = s;
  // The slots of records passed over at the end are not spin systems.
  data.vdata.resize(static_cast<std::size_t>(s));
  data.spin_arrays.resize(static_cast<std::size_t>(s));
}
