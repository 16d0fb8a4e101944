#include "fuzz_support.h"

#include <unistd.h>

#include <cstdlib>

FILE* fuzz_file(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return std::tmpfile();
  return fmemopen(const_cast<std::uint8_t*>(data), size, "r");
}

std::string fuzz_temp_file(const std::string& text) {
  char path[] = "/tmp/fuzz_input_XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) std::abort();
  if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::abort();
  close(fd);
  return path;
}

void release_classes(ClassifierData& data) {
  for (int c = 0; data.sdata != nullptr && c < data.class_count; ++c) {
    ResidueStats& r = data.sdata[c];
    std::free(r.mean);
    std::free(r.std_dev);
    std::free(r.miss);
    if (r.cov != nullptr) std::free(r.cov[0]);
    std::free(r.cov);
    std::free(r.atom_type);
  }
  std::free(data.sdata);
  if (data.cs_keys != nullptr) std::free(data.cs_keys[0]);
  std::free(data.cs_keys);
  std::free(data.res_num);
  std::free(data.cs_num);
  data = ClassifierData{};
}

void release_spin_systems(ClassifierData& data, std::string_view text) {
  // The reader gives every line that opens a record a zero-filled slot: the same lines here.
  std::size_t records = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(at, end - at);
    const std::size_t start = line.find_first_not_of(" \t");
    if (start != std::string_view::npos && line.substr(start, 5) == "<res ") ++records;
    at = end + 1;
  }
  for (std::size_t s = 0; data.vdata != nullptr && s < records; ++s) {
    SpinSystem& spin = data.vdata[s];
    std::free(spin.H_val);
    std::free(spin.C_val);
    std::free(spin.N_val);
    std::free(spin.proba);
  }
  std::free(data.vdata);
  data.vdata = nullptr;
  data.spin_count = 0;
}
