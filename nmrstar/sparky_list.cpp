#include "sparky_list.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "format_text.h"
#include "nef_entry.h"
#include "peak_messages.h"
#include "residue_codes.h"

namespace {

// The usual range of each nucleus in the spectra that are read (ppm): amide and side-chain NH
// protons; amide and side-chain 15N down to Arg NE (about 85); 13C of CA and CB (Ala CB near
// 19, Thr CB near 70) and of carbonyls. The gaps between them are what tells the columns apart.
struct Range {
  double low, high;  // ppm
};
constexpr Range proton_range = {-1, 16};
constexpr Range nitrogen_range = {80, 140};
constexpr Range aliphatic_carbon_range = {5, 80};
constexpr Range carbonyl_range = {150, 200};

bool in_range(double ppm, Range range) { return ppm >= range.low && ppm <= range.high; }

bool in_nucleus_range(double ppm, Nucleus nucleus) {
  switch (nucleus) {
    case Nucleus::h:
      return in_range(ppm, proton_range);
    case Nucleus::n:
      return in_range(ppm, nitrogen_range);
    case Nucleus::c:
      return in_range(ppm, aliphatic_carbon_range) || in_range(ppm, carbonyl_range);
    case Nucleus::unknown:
      break;
  }
  return false;
}

std::vector<Nucleus> experiment_nuclei(Experiment experiment) {
  if (experiment_dimensions(experiment) == 2) return {Nucleus::h, Nucleus::n};
  return {Nucleus::h, Nucleus::n, Nucleus::c};
}

std::string text_of(std::string_view s) { return std::string(s); }

// "w1", "w2", ...: Sparky's name of dimension d (from 1).
std::string w_column(std::size_t d) {
  std::string name = "w";
  name += std::to_string(d);
  return name;
}

std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> found;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    const std::size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i > start) found.push_back(line.substr(start, i - start));
  }
  return found;
}

// The header's columns: "Data Height" and "lw1 (hz)" are one column each.
std::vector<std::string> header_columns(std::string_view line) {
  std::vector<std::string> columns;
  const std::vector<std::string_view> w = words(line);
  for (std::size_t i = 0; i < w.size(); ++i) {
    std::string column = text_of(w[i]);
    if ((w[i] == "Data" || w[i] == "Fit") && i + 1 < w.size() && w[i + 1] == "Height")
      column += " Height", ++i;
    else if (i + 1 < w.size() && w[i + 1].size() > 1 && w[i + 1].front() == '(')
      column.append(" ").append(w[i + 1]), ++i;
    columns.push_back(column);
  }
  return columns;
}

// The w columns' count when the header is "[Assignment] w1 w2 ...", else 0.
std::size_t position_columns(const std::vector<std::string>& columns, bool& has_assignment) {
  has_assignment = !columns.empty() && columns[0] == "Assignment";
  std::size_t count = 0;
  for (std::size_t i = has_assignment ? 1 : 0; i < columns.size(); ++i) {
    if (columns[i] != w_column(count + 1)) break;
    ++count;
  }
  return count >= 2 ? count : 0;
}

// One dimension's part of a label, split into group and atom: "Y3N" is group Y3, atom N;
// "H" has no group; "N45ND2" is group N45, atom ND2. A group is letters then digits, and the
// atom starts with a letter after them.
struct LabelPart {
  bool assigned = false;
  std::string group;  // empty when the part names only the atom
  std::string atom;
};

LabelPart label_part(std::string_view part) {
  LabelPart parsed;
  if (part.empty() || part == "?") return parsed;
  parsed.assigned = true;
  std::size_t i = 0;
  while (i < part.size() && std::isalpha(static_cast<unsigned char>(part[i]))) ++i;
  std::size_t j = i;
  while (j < part.size() && std::isdigit(static_cast<unsigned char>(part[j]))) ++j;
  if (i > 0 && j > i && j < part.size() && std::isalpha(static_cast<unsigned char>(part[j]))) {
    parsed.group = text_of(part.substr(0, j));
    parsed.atom = text_of(part.substr(j));
  } else {
    parsed.atom = text_of(part);
  }
  return parsed;
}

// The residue name and number of a group ("Y3" -> TYR, 3; "Tyr3" -> TYR, 3), or false.
bool group_residue(const std::string& group, std::string& residue, std::string& number) {
  std::size_t letters = 0;
  while (letters < group.size() && std::isalpha(static_cast<unsigned char>(group[letters])))
    ++letters;
  number = group.substr(letters);
  std::string code = group.substr(0, letters);
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (code.size() == 1 && aa1_index(code[0]) >= 0) {
    residue = AA3[aa1_index(code[0])];
    return true;
  }
  if (aa3_index(code.c_str()) >= 0) {
    residue = code;
    return true;
  }
  return false;
}

// Sparky's names for the backbone amide proton and carbonyl, as NEF names them.
std::string nef_atom(const std::string& atom) {
  if (atom == "HN") return "H";
  if (atom == "CO") return "C";
  return atom;
}

Nucleus atom_nucleus(const std::string& atom) {
  switch (atom.empty() ? '\0' : atom[0]) {
    case 'H':
      return Nucleus::h;
    case 'C':
      return Nucleus::c;
    case 'N':
      return Nucleus::n;
    default:
      return Nucleus::unknown;
  }
}

struct Reading {
  const std::string& path;
  SparkyList& sparky;
  std::vector<Nucleus> label_nucleus;  // per dimension, from the labels
  std::vector<long> label_line;        // where each was first told
};

void add(Reading& reading, bool error, std::string message) {
  reading.sparky.problems.push_back({error, 0, std::move(message)});
}

// The label's assignment, one per dimension; false after an error.
bool read_label(Reading& reading, std::string_view label, long line, std::vector<PeakAtom>& atoms) {
  const std::size_t dims = atoms.size();
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= label.size(); ++i)
    if (i == label.size() || label[i] == '-') {
      parts.push_back(label.substr(start, i - start));
      start = i + 1;
    }
  if (parts.size() != dims) {
    add(reading, true,
        format_text(msg_sparky_label_parts, text_of(label).c_str(), reading.path.c_str(), line,
                    parts.size(), dims));
    return false;
  }
  std::string group;
  for (std::size_t d = 0; d < dims; ++d) {
    const LabelPart part = label_part(parts[d]);
    if (!part.assigned) continue;
    if (!part.group.empty()) group = part.group;
    const Nucleus nucleus = atom_nucleus(part.atom);
    if (nucleus != Nucleus::unknown) {
      if (reading.label_nucleus[d] == Nucleus::unknown) {
        reading.label_nucleus[d] = nucleus;
        reading.label_line[d] = line;
      } else if (reading.label_nucleus[d] != nucleus) {
        add(reading, true,
            format_text(msg_sparky_label_nuclei, reading.path.c_str(), d + 1, reading.label_line[d],
                        line));
        return false;
      }
    }
    std::string residue, number;
    if (group.empty() || !group_residue(group, residue, number)) {
      const std::string named = group.empty() ? text_of(parts[d]) : group;
      add(reading, false,
          format_text(msg_sparky_label_group, text_of(label).c_str(), reading.path.c_str(), line,
                      named.c_str()));
      continue;
    }
    atoms[d] = {"A", number, residue, nef_atom(part.atom)};
  }
  return true;
}

// A number of the row, or NaN after an error naming what it is.
double row_number(Reading& reading, std::string_view text, const char* what, long line) {
  const double value = nef_number(text);
  if (std::isnan(value))
    add(reading, true,
        format_text(msg_sparky_number, what, reading.path.c_str(), line, text_of(text).c_str()));
  return value;
}

bool is_number(std::string_view text) { return !std::isnan(nef_number(text)); }

// Reads the values after the positions, column by column as the header names them.
bool read_other_columns(Reading& reading, const std::vector<std::string>& columns,
                        std::size_t first, const std::vector<std::string_view>& values,
                        std::size_t at, long line, Peak& peak) {
  for (std::size_t c = first; c < columns.size(); ++c) {
    if (columns[c] == "Note") return true;  // the rest of the line, whatever it holds
    if (at >= values.size()) {
      add(reading, true, format_text(msg_sparky_short_row, reading.path.c_str(), line));
      return false;
    }
    if (columns[c] == "Data Height") {
      peak.height = row_number(reading, values[at++], "height", line);
    } else if (columns[c] == "Volume") {
      peak.volume = row_number(reading, values[at++], "volume", line);
      // Sparky follows the volume with how it was found ("ga", "box", "el", "sum").
      if (at < values.size() && !is_number(values[at])) ++at;
    } else {
      ++at;
    }
  }
  return true;
}

std::string order_text(const std::vector<Nucleus>& nuclei) {
  std::string text;
  for (std::size_t d = 0; d < nuclei.size(); ++d) {
    if (d > 0) text += d + 1 == nuclei.size() ? " and " : ", ";
    text.append(w_column(d + 1)).append(" ").append(nucleus_isotope_code(nuclei[d]));
  }
  return text;
}

// Tells the nuclei of the columns (labels first, value ranges for the rest); false after an
// error. Only for lists whose column count fits the experiment.
bool tell_nuclei(Reading& reading, Experiment experiment) {
  PeakList& list = reading.sparky.list;
  const std::vector<Nucleus>& labelled = reading.label_nucleus;
  const std::size_t told = static_cast<std::size_t>(std::count_if(
      labelled.begin(), labelled.end(), [](Nucleus n) { return n != Nucleus::unknown; }));
  std::vector<Nucleus> nuclei = labelled;
  // Labels that name every nucleus once settle the order; otherwise the ranges fill in, with
  // the labels' nuclei fixed (labels that repeat a nucleus are left to check_peak_list).
  if (told < nuclei.size()) nuclei = nuclei_from_ranges(list.peaks, experiment, labelled);
  if (std::find(nuclei.begin(), nuclei.end(), Nucleus::unknown) != nuclei.end()) {
    add(reading, true,
        format_text(msg_sparky_order_unknown, reading.path.c_str(), list.experiment_type.c_str(),
                    nuclei_text(experiment_nuclei(experiment)).c_str()));
    return false;
  }
  for (std::size_t d = 0; d < nuclei.size(); ++d) {
    list.dimensions[d].nucleus = nuclei[d];
    list.dimensions[d].axis_code = nucleus_isotope_code(nuclei[d]);
  }
  const char* source = told == nuclei.size() ? "the labels"
                       : told == 0           ? "the value ranges"
                                             : "the labels and the value ranges";
  reading.sparky.order_note =
      format_text(msg_sparky_order, reading.path.c_str(), order_text(nuclei).c_str(), source);
  return true;
}

std::string file_name(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::vector<Nucleus> nuclei_from_ranges(const std::vector<Peak>& peaks, Experiment experiment,
                                        const std::vector<Nucleus>& fixed) {
  const std::size_t dims = fixed.size();
  std::vector<Nucleus> unknown(dims, Nucleus::unknown);
  std::vector<Nucleus> order = experiment_nuclei(experiment);
  if (peaks.empty() || order.size() != dims) return unknown;
  std::sort(order.begin(), order.end());
  std::vector<Nucleus> best;
  long best_score = -1;
  bool tie = false;
  do {
    bool fits = true;
    for (std::size_t d = 0; d < dims; ++d)
      fits = fits && (fixed[d] == Nucleus::unknown || fixed[d] == order[d]);
    if (!fits) continue;
    long score = 0;
    bool half = true;
    for (std::size_t d = 0; d < dims; ++d) {
      long in = 0;
      for (const Peak& peak : peaks) in += in_nucleus_range(peak.position[d], order[d]);
      score += in;
      half = half && 2 * in >= static_cast<long>(peaks.size());
    }
    if (!half) continue;
    if (score == best_score) tie = true;
    if (score > best_score) best = order, best_score = score, tie = false;
  } while (std::next_permutation(order.begin(), order.end()));
  return best_score < 0 || tie ? unknown : best;
}

SparkyList read_sparky_list(const std::string& path, std::string_view text, Experiment experiment) {
  SparkyList sparky;
  PeakList& list = sparky.list;
  list.name = file_name(path);
  list.file = path;
  list.experiment = experiment;
  list.experiment_type = experiment_short_name(experiment);
  Reading reading{path, sparky, {}, {}};
  std::vector<std::string> columns;
  bool has_assignment = false;
  std::size_t dims = 0;
  long line = 0;
  bool failed = false;
  for (std::size_t pos = 0; pos < text.size() && !failed;) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view row = text.substr(pos, end - pos);
    pos = end + 1;
    ++line;
    const std::vector<std::string_view> values = words(row);
    if (values.empty()) continue;
    if (dims == 0) {
      columns = header_columns(row);
      dims = position_columns(columns, has_assignment);
      if (dims == 0) break;
      list.line = line;
      list.dimensions.resize(dims);
      reading.label_nucleus.assign(dims, Nucleus::unknown);
      reading.label_line.assign(dims, 0);
      continue;
    }
    const std::size_t first = has_assignment ? 1 : 0;
    if (values.size() < first + dims) {
      add(reading, true, format_text(msg_sparky_short_row, path.c_str(), line));
      failed = true;
      break;
    }
    Peak peak;
    peak.id = std::to_string(list.peaks.size() + 1);
    peak.line = line;
    peak.assigned.resize(dims);
    if (has_assignment && !read_label(reading, values[0], line, peak.assigned)) failed = true;
    for (std::size_t d = 0; d < dims; ++d) {
      const std::string what = w_column(d + 1).append(" position");
      peak.position.push_back(row_number(reading, values[first + d], what.c_str(), line));
    }
    if (!read_other_columns(reading, columns, first + dims, values, first + dims, line, peak))
      failed = true;
    list.peaks.push_back(std::move(peak));
  }
  if (dims == 0) {
    add(reading, true, format_text(msg_sparky_no_header, path.c_str()));
    return sparky;
  }
  const bool errors = std::any_of(sparky.problems.begin(), sparky.problems.end(),
                                  [](const PeakProblem& p) { return p.error; });
  if (errors) return sparky;
  if (list.peaks.empty()) {
    add(reading, true, format_text(msg_sparky_no_peaks, path.c_str(), list.line));
    return sparky;
  }
  if (dims == static_cast<std::size_t>(experiment_dimensions(experiment)) &&
      !tell_nuclei(reading, experiment))
    return sparky;
  for (PeakProblem& problem : check_peak_list(list, 0))
    sparky.problems.push_back(std::move(problem));
  return sparky;
}
