#include "shift_table.h"

#include <cstring>
#include <unordered_map>

#include "coilkit.h"
#include "messages.h"
#include "name_services.h"

namespace {

// Finds columns by name in constant time: a map of exact names and the first "HA" column.
struct ColumnIndex {
  std::unordered_map<std::string, int> exact;  // column name -> first column of that name
  int first_ha = -1;                           // first column whose name begins "HA"
};

bool begins_ha(const char* name) { return std::strncmp(name, "HA", 2) == 0; }

ColumnIndex index_columns(const std::vector<std::string>& columns) {
  ColumnIndex index;
  for (int k = 0; k < static_cast<int>(columns.size()); ++k) {
    index.exact.try_emplace(columns[k], k);
    if (index.first_ha < 0 && begins_ha(columns[k].c_str())) index.first_ha = k;
  }
  return index;
}

// Alpha protons share a column: glycine's HA2 and HA3 join the HA column (or whichever
// HA-type column comes first), so that every residue shows its alpha shifts in one place.
int lookup_column(const ColumnIndex& index, const char* aname) {
  // A column named aname itself begins "HA" too, so it never comes before first_ha.
  if (begins_ha(aname)) return index.first_ha;
  auto found = index.exact.find(aname);
  return found == index.exact.end() ? -1 : found->second;
}

void write_header(FILE* out, const std::vector<std::string>& columns) {
  std::fprintf(out, msg::header_first, delimiter);
  for (const std::string& c : columns) std::fprintf(out, msg::field, c.c_str(), delimiter);
  std::fputs(msg::header_last, out);
}

std::string residue_label(int residue_index, int n) {
  char label[32];  // one letter and an int: at most 12 characters
  std::snprintf(label, sizeof label, msg::residue_label, rtab25[residue_index].rname1, n);
  return label;
}

void write_residue(FILE* out, const std::string& label, const std::vector<std::string>& texts,
                   const std::string& others) {
  std::fprintf(out, msg::field, label.c_str(), delimiter);
  for (const std::string& t : texts) {
    if (t.empty())
      std::fprintf(out, msg::empty_field, delimiter);
    else
      std::fprintf(out, msg::field, t.c_str(), delimiter);
  }
  std::fprintf(out, msg::others_last, others.c_str());
}

}  // namespace

std::string format_shift(float cs) {
  char text[64];  // "%.2f" of the largest float needs 42 characters
  std::snprintf(text, sizeof text, cs > 13.0 ? msg::shift_large : msg::shift_small, cs);
  return text;
}

int find_column(const std::vector<std::string>& columns, const char* aname) {
  return lookup_column(index_columns(columns), aname);
}

void write_table(FILE* out, const std::vector<BMRB_ITEM>& rows,
                 const std::vector<std::string>& columns) {
  write_header(out, columns);
  ColumnIndex index = index_columns(columns);
  std::vector<std::string> texts(columns.size());
  std::string others;
  for (std::size_t j = 0; j < rows.size(); ++j) {
    const BMRB_ITEM& row = rows[j];
    int residue_index = get_rname3i(row.rname3);
    errout_printf(msg::row_line, row.i, row.n, row.rname3, row.aname, residue_index, row.atype,
                  row.cs, row.amb_code);
    std::string shift = format_shift(row.cs);
    int k = lookup_column(index, row.aname);
    if (k >= 0) {
      if (!texts[k].empty()) texts[k] += ',';
      texts[k] += shift;
    } else {
      others.append(row.aname).append(":").append(shift).append(";");
    }
    if (j + 1 == rows.size() || rows[j + 1].n != row.n) {
      write_residue(out, residue_label(residue_index, row.n), texts, others);
      for (std::string& t : texts) t.clear();
      others.clear();
    }
  }
}
