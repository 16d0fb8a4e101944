#include "shipped_data.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "format_text.h"

// Set by CMake: the data folder of an install tree relative to its program folder
// ("../share/nmr_assign_suite"), and the source tree this was built from.
#ifndef SHIPPED_DATA_FROM_BINDIR
#error "SHIPPED_DATA_FROM_BINDIR must be defined by the build"
#endif
#ifndef SHIPPED_SOURCE_DIR
#error "SHIPPED_SOURCE_DIR must be defined by the build"
#endif

namespace {

// The folder of the running program, through its link in /proc (the path it was started by
// may be relative to a folder it left, or be a name found on PATH); empty when unknown.
std::filesystem::path program_folder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

bool readable_file(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) && access(path.c_str(), R_OK) == 0;
}

}  // namespace

std::vector<std::string> shipped_candidates(const ShippedFile& file) {
  std::vector<std::string> candidates;
  const std::filesystem::path folder = program_folder();
  if (!folder.empty())
    candidates.push_back(
        (folder / SHIPPED_DATA_FROM_BINDIR / file.installed).lexically_normal().string());
  candidates.push_back(
      (std::filesystem::path(SHIPPED_SOURCE_DIR) / file.source).lexically_normal().string());
  return candidates;
}

ShippedLookup find_shipped_file(const ShippedFile& file, const char* option,
                                const char* placeholder) {
  ShippedLookup lookup;
  std::string tried;
  for (const std::string& candidate : shipped_candidates(file)) {
    if (readable_file(candidate + file.probe)) {
      lookup.path = candidate;
      return lookup;
    }
    tried += "  " + candidate + file.probe + "\n";
  }
  lookup.error =
      format_text(msg_shipped_missing, option, file.what, tried.c_str(), option, placeholder);
  return lookup;
}
