// Every NMR-STAR 2.1 entry of the shared BMRB collection, converted: each shift row the entry
// holds must appear exactly once in the table (in its column or in "Others"), and every line
// must have as many fields as the header. The rows are found here with a reader of the test's
// own (loop tags, then whitespace-separated values), independent of the converter's scan.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "coilkit.h"
#include "converter.h"
#include "test_support.h"

namespace {

struct Shift {
  int n;              // residue number
  std::string label;  // residue label
  std::string atom;   // atom name
  std::string value;  // shift as the table writes it
};

std::vector<std::string> split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, sep)) parts.push_back(part);
  if (!text.empty() && text.back() == sep) parts.push_back("");
  return parts;
}

bool is_integer(const std::string& t) {
  std::size_t k = (t[0] == '-' || t[0] == '+') ? 1 : 0;
  return k < t.size() && t.find_first_not_of("0123456789", k) == std::string::npos;
}

std::string table_value(float v) {
  char text[64];
  std::snprintf(text, sizeof text, v > 13.0 ? "%.2f" : "%.3f", v);
  return text;
}

// The rows of every loop whose last tag is _Chem_shift_ambiguity_code that have an integer
// ambiguity code ("." codes are not kept); the author's residue number column is dropped.
std::vector<Shift> shift_rows(const std::string& path) {
  std::ifstream in(path);
  std::vector<Shift> shifts;
  std::vector<std::string> tags;
  bool in_tags = false, in_shift_body = false;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string t; words >> t;) w.push_back(t);
    if (w.empty()) continue;
    if (w[0] == "loop_") {
      tags.clear();
      in_tags = true;
      in_shift_body = false;
      continue;
    }
    if (in_tags && w[0][0] == '_') {
      tags.push_back(w[0]);
      continue;
    }
    if (in_tags) {
      in_tags = false;
      in_shift_body = !tags.empty() && tags.back() == "_Chem_shift_ambiguity_code";
    }
    if (w[0] == "stop_") in_shift_body = false;
    if (!in_shift_body) continue;
    bool author = std::find(tags.begin(), tags.end(), "_Residue_author_seq_code") != tags.end();
    if (author && w.size() == 9) w.erase(w.begin() + 1);
    if (w.size() != 8 || !is_integer(w[0]) || !is_integer(w[1]) || !is_integer(w[7])) continue;
    shifts.push_back({std::stoi(w[1]), w[2], w[3].substr(0, 5), table_value(std::stof(w[5]))});
  }
  return shifts;
}

char one_letter(const std::string& label) {
  static const std::map<std::string, char> codes = {
      {"ALA", 'A'}, {"ARG", 'R'}, {"ASN", 'N'}, {"ASP", 'D'}, {"CYS", 'C'},
      {"GLN", 'Q'}, {"GLU", 'E'}, {"GLY", 'G'}, {"HIS", 'H'}, {"ILE", 'I'},
      {"LEU", 'L'}, {"LYS", 'K'}, {"MET", 'M'}, {"PHE", 'F'}, {"PRO", 'P'},
      {"SER", 'S'}, {"THR", 'T'}, {"TRP", 'W'}, {"TYR", 'Y'}, {"VAL", 'V'}};
  std::string upper;
  for (char c : label.substr(0, 3)) upper += static_cast<char>(std::toupper(c));
  auto found = codes.find(upper);
  return found == codes.end() ? 'A' : found->second;
}

bool begins_ha(const std::string& s) { return s.compare(0, 2, "HA") == 0; }

// Takes the residue's shift that the table shows as `value` under `name` (a column name or,
// for "Others", the atom name itself); false when there is none left.
bool take(std::vector<Shift>& residue, const std::string& name, const std::string& value,
          bool column) {
  for (auto it = residue.begin(); it != residue.end(); ++it) {
    bool name_fits = it->atom == name || (column && begins_ha(it->atom) && begins_ha(name));
    if (name_fits && it->value == value) {
      residue.erase(it);
      return true;
    }
  }
  return false;
}

// Checks one converted entry against its rows; returns the number of residue lines.
std::size_t check_table(const std::string& entry, const std::string& table,
                        const std::vector<Shift>& shifts) {
  std::vector<std::string> lines = split(table, '\n');
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  std::size_t header = 0;
  while (header < lines.size() && lines[header].compare(0, 7, "ResNum\t") != 0) ++header;
  EXPECT_LT(header, lines.size()) << entry;
  if (header >= lines.size()) return 0;
  std::vector<std::string> columns = split(lines[header], '\t');
  std::size_t s = 0, residues = 0;
  for (std::size_t l = header + 1; l < lines.size(); ++l, ++residues) {
    std::vector<std::string> fields = split(lines[l], '\t');
    EXPECT_EQ(fields.size(), columns.size()) << entry << ": " << lines[l];
    if (fields.size() != columns.size() || s >= shifts.size()) return residues;
    std::vector<Shift> residue;
    int n = shifts[s].n;
    while (s < shifts.size() && shifts[s].n == n) residue.push_back(shifts[s++]);
    EXPECT_EQ(fields[0][0], one_letter(residue[0].label)) << entry << ": " << lines[l];
    EXPECT_EQ(std::stoi(fields[0].substr(1)), n) << entry << ": " << lines[l];
    for (const std::string& pair : split(fields.back(), ';')) {
      if (pair.empty()) continue;
      std::size_t colon = pair.rfind(':');
      EXPECT_TRUE(take(residue, pair.substr(0, colon), pair.substr(colon + 1), false))
          << entry << ": " << pair << " in " << lines[l];
    }
    for (std::size_t c = 1; c + 1 < fields.size(); ++c) {
      if (fields[c] == "-") continue;
      for (const std::string& value : split(fields[c], ','))
        EXPECT_TRUE(take(residue, columns[c], value, true))
            << entry << ": " << columns[c] << " " << value << " in " << lines[l];
    }
    EXPECT_TRUE(residue.empty()) << entry << ": " << residue.size() << " shifts missing from "
                                 << lines[l];
  }
  EXPECT_EQ(s, shifts.size()) << entry << ": rows left after the last residue line";
  return residues;
}

TEST(BmrbEntries, EveryShiftRowAppearsExactlyOnce) {
  std::filesystem::path dir = std::filesystem::path(SHARED_BMRB_DIR) / "nmrstar2";
  if (!std::filesystem::is_directory(dir))
    GTEST_SKIP() << "the shared BMRB entries are absent: " << dir;
  std::vector<std::filesystem::path> entries;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().extension() == ".str") entries.push_back(e.path());
  std::sort(entries.begin(), entries.end());
  ASSERT_FALSE(entries.empty());

  ScratchDir scratch;
  ASSERT_EQ(init_coilkit(), 0);
  std::map<std::string, std::size_t> residue_lines;
  for (const auto& path : entries) {
    FILE* in = std::fopen(path.c_str(), "r");
    ASSERT_NE(in, nullptr) << path;
    MemoryStream out;
    EXPECT_EQ(convert_entry(in, "entry.str", out.fp), Conversion::done) << path;
    std::fclose(in);
    std::string name = path.stem().string();
    residue_lines[name] = check_table(name, out.text(), shift_rows(path.string()));
  }
  close_coilkit();
  // The author-column entries with "." in that column are read (protein and DNA strands).
  EXPECT_GT(residue_lines["bmr4141"], 70u);
  EXPECT_GT(residue_lines["bmr4974"], 50u);
  EXPECT_GT(residue_lines["bmr5844"], 50u);
  EXPECT_GT(residue_lines["bmr16368"], 50u);  // a numbered author column
  EXPECT_EQ(residue_lines["bmr15000"], 0u);   // every ambiguity code is "."
}

}  // namespace
