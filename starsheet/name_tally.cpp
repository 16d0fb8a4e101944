/*
 * Turns an entry's shift rows into the table's columns. tally_names counts atom names by their
 * first four characters and sorts them most frequent first, count_residues gives the residue
 * count, and choose_columns keeps the leading names above a quarter of that count. write_tally
 * reports the tally on errout.
 */
#include "name_tally.h"

#include <algorithm>
#include <unordered_map>

#include "coilkit.h"
#include "messages.h"

namespace {

// Atom names are tallied over this many characters (long enough for HD21, HE22, HH12).
constexpr std::size_t tally_name_length = 4;

}  // namespace

std::vector<NAME_NUM_ITEM> tally_names(const std::vector<BMRB_ITEM>& rows) {
  std::vector<NAME_NUM_ITEM> tally;
  std::unordered_map<std::string, std::size_t> position;  // name -> its entry in tally
  for (const BMRB_ITEM& row : rows) {
    std::string name = std::string(row.aname).substr(0, tally_name_length);
    // A repeated name finds its slot and bumps i, while a new name is appended with i at 0, so i
    // ends as occurrences minus one.
    auto [at, first] = position.try_emplace(name, tally.size());
    if (!first) {
      ++tally[at->second].i;
      continue;
    }
    NAME_NUM_ITEM item{};
    copy_text(item.name, name);
    tally.push_back(item);
  }
  std::stable_sort(tally.begin(), tally.end(),
                   [](const NAME_NUM_ITEM& a, const NAME_NUM_ITEM& b) { return a.i > b.i; });
  return tally;
}

int count_residues(const std::vector<BMRB_ITEM>& rows) {
  int nress = 0;
  for (std::size_t j = 0; j < rows.size(); ++j) {
    int next = j + 1 < rows.size() ? rows[j + 1].n : 0;
    if (rows[j].n != next) ++nress;
  }
  return nress;
}

void write_tally(const std::vector<NAME_NUM_ITEM>& tally) {
  for (const NAME_NUM_ITEM& t : tally) errout_printf(msg::tally_line, t.name, t.i + 1);
}

std::vector<std::string> choose_columns(const std::vector<NAME_NUM_ITEM>& tally, int nress) {
  std::vector<std::string> columns;
  for (const NAME_NUM_ITEM& t : tally) {
    // The tally is sorted largest first, so the first name below nress / 4 ends the column list.
    if (t.i < nress / 4) break;
    columns.emplace_back(t.name);
  }
  return columns;
}
