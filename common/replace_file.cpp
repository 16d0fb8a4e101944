/*
 * Opens and fills a temporary for every file before renaming any of them, so a failed write stops
 * the run before a single target changes.
 */
#include "replace_file.h"

#include <cerrno>
#include <cstdio>
#include <vector>

#include "output_file.h"

int replace_files(const std::vector<FileText>& files) {
  std::vector<OutputFile> outs(files.size());
  // Saves errno first, since discarding the open outputs may overwrite it.
  const auto give_up = [&](std::size_t failed) {
    const int reason = errno;
    for (OutputFile& out : outs)
      if (out.fp != nullptr) output_discard(out);
    errno = reason;
    return static_cast<int>(failed);
  };
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string& text = files[i].text;
    if (!output_open(outs[i], files[i].path)) return give_up(i);
    if (std::fwrite(text.data(), 1, text.size(), outs[i].fp) != text.size() ||
        !output_flush(outs[i]))
      return give_up(i);
  }
  for (std::size_t i = 0; i < files.size(); ++i)
    if (!output_commit(outs[i])) return give_up(i);
  return -1;
}

bool replace_file(const std::string& path, std::string_view text) {
  // A single file fails at index 0, so any result below zero means success.
  return replace_files({{path, std::string(text)}}) < 0;
}
