/*
 * Test helpers that keep their files in a per-process temporary directory. They build a TallyData
 * from atom-list text and harvest entries written there. They also render a harvest as text for
 * comparison.
 */
#include "test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "atoms.h"
#include "harvest.h"

namespace {

// One directory per test process (CTest runs the tests of this binary in parallel), removed
// when the process that made it ends; the children of death tests leave it alone.
struct ProcessTempDir {
  pid_t owner = getpid();
  // Putting the pid in the path keeps test processes running in parallel apart.
  std::string path = testing::TempDir() + "shifttally_" + std::to_string(owner);
  ProcessTempDir() { std::filesystem::create_directories(path); }
  ~ProcessTempDir() {
    std::error_code ignored;
    // Only the creating process removes the directory; removal errors are ignored.
    if (getpid() == owner) std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace

std::string temp_dir() {
  // The directory is created on the first call and removed when the static is destroyed at process
  // exit.
  static const ProcessTempDir dir;
  return dir.path;
}

std::string write_temp_file(const std::string& name, const std::string& text) {
  const std::string path = temp_dir() + "/shifttally_" + name;
  // The temporary stream closes at the end of the statement, so the file is complete before its
  // path is returned.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TallyParams params_with_atoms(const std::string& atom_list, int gan) {
  TallyParams params;
  init_parameters(params);
  params.gan = gan;
  params.in_fname = write_temp_file("cs.in", atom_list);
  return params;
}

TallyData data_for(const TallyParams& params) {
  TallyData data;
  get_atoms_to_analyse(params, data);
  init_htbl_AA3(data, params);
  init_htbl(data, params);
  return data;
}

void harvest_text(TallyData& data, const TallyParams& params, const std::string& entry, int times) {
  write_temp_file("entry.str", entry);
  std::string list;
  // The entry list names the file relative to BMRB_dir, which is set to temp_dir below; times
  // copies harvest the same entry repeatedly.
  for (int i = 0; i < times; ++i) list += "shifttally_entry.str\n";
  // fmemopen lets get_data read the in-memory list as a FILE*.
  FILE* fp = fmemopen(list.data(), list.size(), "r");
  TallyParams in_temp = params;
  in_temp.BMRB_dir = temp_dir();
  get_data(data, in_temp, fp);
  std::fclose(fp);
}

std::string loop(const std::string& rows) {
  return "loop_\n_Atom_shift_assign_ID\n_Residue_seq_code\n_Residue_label\n_Atom_name\n"
         "_Atom_type\n_Chem_shift_value\n_Chem_shift_ambiguity_code\n" +
         rows + "stop_\n";
}

std::string harvest_to_string(const TallyData& data) {
  std::string s;
  for (int d = 0; d < data.desc_count; ++d) {
    char sum[32];
    // %g prints the float sum compactly; a sum of 4.35f prints as "4.35".
    std::snprintf(sum, sizeof sum, "%g", static_cast<double>(data.cs_mean[d]));
    s += data.atom_desc[d] + " n=" + std::to_string(data.cs_count[d]) + " sum=" + sum + " [";
    for (const InstanceShift& v : data.cs_val[d]) {
      char value[32];
      std::snprintf(value, sizeof value, "%g", static_cast<double>(v.value));
      s += std::to_string(v.instance) + ":" + value + " ";
    }
    s += "]\n";
  }
  return s;
}
