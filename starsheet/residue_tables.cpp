#include "residue_tables.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "coilkit.h"
#include "coilkit_data.h"
#include "field_scan.h"
#include "messages.h"
#include "name_services.h"

namespace {

// A property row has these fields: code, one-letter code, pKR, Type, RQatom, Afree, Natom,
// AAval. Up to 11 are read, so that a row with extra fields is noticed.
constexpr int property_fields = 8;
constexpr int property_fields_read = 11;

// The value of a token that begins with a digit, else 0 (the table's "*").
float table_number(const std::string& token) {
  if (!std::isdigit(static_cast<unsigned char>(token[0]))) return 0;
  return static_cast<float>(std::atof(token.c_str()));
}

// The integer of a token that begins with a digit, else 0.
int table_count(const std::string& token) {
  return std::isdigit(static_cast<unsigned char>(token[0])) ? std::atoi(token.c_str()) : 0;
}

// Fills one rtab slot from the fields of its line; fields the line lacks read as empty.
void fill_property_row(RESLIB_TAB& row, std::vector<std::string> f) {
  f.resize(property_fields_read);
  copy_text(row.rname3, strupper(f[0].c_str()));
  copy_text(row.rname1, strupper(f[1].c_str()));
  row.pKR = table_number(f[2]);
  copy_text(row.Type, f[3]);
  copy_text(row.RQatom, f[4]);
  row.Afree = table_number(f[5]);
  row.Natoms = table_count(f[6]);
  row.aaval = table_number(f[7]);
}

// Slot of a one-letter code in rtab25 and rtab25n.
int slot_of(char code) { return code - 'A'; }

}  // namespace

void build_property_table() {
  int r = 1;  // slot 0 stays empty
  for (const char* line : property_lines) {
    if (line[0] == '#') continue;
    std::vector<std::string> fields = scan_fields(line, property_fields_read);
    if (fields.size() < 2) continue;
    fill_property_row(rtab[r], fields);
    if (static_cast<int>(fields.size()) != property_fields)
      errout_printf(msg::property_mismatch, static_cast<int>(fields.size()), property_fields, line);
    ++r;
  }
  nrtab = r;
}

void build_random_coil_sets() {
  for (const SlotText& list : atom_name_lists)
    copy_text(rtab25[slot_of(list.code)].anames, list.text);
  for (const auto& slot : rtab25)
    if (slot.anames[0]) errout_printf("%s\n", strlower(slot.anames));

  for (const SlotText& set : random_coil_set1) copy_text(rtab25[slot_of(set.code)].acs, set.text);
  for (const auto& slot : rtab25)
    if (slot.acs[0]) errout_printf("%s\n", strlower(slot.acs));
  errout_printf("%s", msg::random_coil_set);

  for (const SlotText& set : random_coil_set2) copy_text(rtab25n[slot_of(set.code)].acs, set.text);
}
