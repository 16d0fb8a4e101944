#include "atom_classes.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "atom_list.h"
#include "class_messages.h"
#include "guarded.h"
#include "input_error.h"
#include "residue_codes.h"

NameRegistry& class_registry() {
  static NameRegistry registry;
  return registry;
}

namespace {

// Rank of an atom type letter within a class: the engines take a class's H atoms first, then
// its C atoms, then its N atoms. The atom list refuses other letters.
int type_rank(char letter) { return letter == 'H' ? 0 : letter == 'C' ? 1 : 2; }

// Numbers the atoms of every class H first, then C, then N, each type in atom list order,
// whatever order the list gives them in (a list already in that order keeps its numbers):
// sets cs_num and the keys' registry values. key_type holds each key's type letter.
void order_atoms_by_type(ClassifierData& data, const std::vector<char>& key_type) {
  std::vector<std::array<int, 3>> next(static_cast<std::size_t>(data.class_count), {0, 0, 0});
  for (int j = 0; j < data.key_count; ++j)
    ++next[static_cast<std::size_t>(data.res_num[j])][type_rank(key_type[j])];
  for (std::array<int, 3>& n : next) n = {0, n[0], n[0] + n[1]};  // first index of each type
  for (int j = 0; j < data.key_count; ++j) {
    int& index = next[static_cast<std::size_t>(data.res_num[j])][type_rank(key_type[j])];
    data.cs_num[j] = index++;
    *registry_find(class_registry(), data.cs_keys[j]) = data.cs_num[j];
  }
}

}  // namespace

void read_cs_to_analyse(FILE* fp, const ClassFiles& files, ClassifierData& data) {
  const char* unit = files.unit;
  const char* fname = files.atoms_fname;
  AtomListRead list = read_atom_list(fp, spintype_atom_list_rules, fname);
  if (!list.error.empty()) throw_input_error("%s", list.error.c_str());
  const int n = static_cast<int>(list.entries.size());

  GUARDED_RESIZE_IN(unit, data.cs_keys, n, "(data->cs_keys)");
  GUARDED_RESIZE_IN(unit, data.cs_key_slots, static_cast<std::size_t>(n) * key_slot_size,
                    "(data->cs_keys)[0]");
  for (int i = 0; i < n; ++i) data.cs_keys[i] = data.cs_key_slots.data() + i * key_slot_size;
  GUARDED_RESIZE_IN(unit, data.res_num, n, "data->res_num");
  GUARDED_RESIZE_IN(unit, data.cs_num, n, "data->cs_num");

  NameRegistry& registry = class_registry();
  registry_create(registry, 4 * static_cast<std::size_t>(n) + 20);
  if (!registry_enter_aa3(registry, Aa3Value::no_class_yet)) throw_input_error("%s", msg_hash_aa3);

  int k = 0;
  int current_class = -1;
  int atom_index = 0;
  std::vector<char> key_type;  // type letter of each key kept
  data.class_residue.clear();
  for (const AtomListEntry& entry : list.entries) {
    // Tokens are at most 15 characters each, so the key always fits its slot.
    std::snprintf(data.cs_keys[k], key_slot_size, "%s", spintype_atom_key(entry).c_str());
    if (registry_find(registry, data.cs_keys[k]) != nullptr) continue;  // repeated key
    int* residue = registry_find(registry, entry.residue);
    if (residue == nullptr)
      throw_input_error(msg_spintype_unknown_residue, entry.residue.c_str(), fname);
    if (*residue == current_class) {
      ++atom_index;
    } else {
      // A residue met again after another residue's lines would get a second class whose
      // atom indices do not match the statistics rows, which all go to the last class.
      if (*residue >= 0)
        throw_input_error(msg_split_residue, entry.residue.c_str(), fname, entry.line);
      ++current_class;
      atom_index = 0;
      *residue = current_class;
      data.class_residue.push_back(aa3_index(entry.residue.c_str()));
    }
    data.res_num[k] = current_class;
    data.cs_num[k] = atom_index;
    if (registry_enter(registry, data.cs_keys[k], atom_index) == nullptr)
      throw_input_error("%s", msg_hash_input_types);
    key_type.push_back(entry.type[0]);
    ++k;
  }
  if (k != n) std::fprintf(stderr, msg_spintype_entry_count, k, n, fname);

  data.key_count = k;
  data.class_count = current_class + 1;
  order_atoms_by_type(data, key_type);
  GUARDED_RESIZE_IN(unit, data.sdata, data.class_count, "data->sdata");
  data.class_arrays.resize(data.sdata.size());
  for (int j = 0; j < k; ++j) ++data.sdata[data.res_num[j]].atom_num;
}

void read_cs_to_analyse(const ClassFiles& files, ClassifierData& data) {
  FILE* fp = GUARDED_OPEN_IN(files.unit, files.atoms_fname, "r");
  // A refused list still closes the file before the error goes up to the program.
  std::optional<InputError> error;
  try {
    read_cs_to_analyse(fp, files, data);
  } catch (InputError& refused) {
    error = std::move(refused);
  }
  GUARDED_CLOSE_IN(files.unit, fp, "fp");
  if (error) throw *error;
}
