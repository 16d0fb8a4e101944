#include "ambiguity.h"

#include <cstring>
#include <initializer_list>

#include "coilkit.h"
#include "messages.h"
#include "name_services.h"

namespace {

// True when the residue's first three characters are one of codes.
bool residue_is(const char* rname3, std::initializer_list<const char*> codes) {
  for (const char* code : codes)
    if (std::strncmp(rname3, code, 3) == 0) return true;
  return false;
}

// A prochiral or otherwise paired proton: ambiguous (2) unless its flag says the shift was
// assigned to this atom alone.
int paired(int flag) { return flag == 0 ? 2 : 1; }

}  // namespace

int get_ambiguity_code(const RES_LINE_ITEM& r, int ir) {
  if (ir < 0 || ir >= res_line_slots) return 9;
  const char* name = r.aname[ir];
  const char* res = r.rname3;
  int flag = r.d[ir];
  errout_printf(msg::ambiguity_trace, res, name, flag);

  // Heavy atoms and the amide proton have one shift each.
  if (std::strcmp(name, "H") == 0 || begins_with(name, "N") || begins_with(name, "C")) return 1;
  if (begins_with(name, "HA")) return residue_is(res, {"GLY"}) && flag == 0 ? 2 : 1;
  // Below, the residues listed have a single proton (or one methyl) at that position.
  if (begins_with(name, "HB"))
    return residue_is(res, {"ALA", "ILE", "THR", "VAL"}) ? 1 : paired(flag);
  if (begins_with(name, "HG"))
    return residue_is(res, {"CYS", "LEU", "THR", "SER"}) ? 1 : paired(flag);
  if (begins_with(name, "HD")) return residue_is(res, {"ILE", "TRP"}) ? 1 : paired(flag);
  if (begins_with(name, "HE")) {
    if (residue_is(res, {"ARG", "MET"})) return 1;
    if (residue_is(res, {"TYR"})) return 3;  // HE1/HE2 of the tyrosine ring flip together
    return paired(flag);
  }
  if (begins_with(name, "HZ") || begins_with(name, "HH")) return paired(flag);
  return 9;
}
