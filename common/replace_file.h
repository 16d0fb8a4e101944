// Writing an output file held whole in memory so that a failed run never damages the file that
// was there before: the text goes through output_file.h (a temporary file beside the target,
// renamed over it only after every byte was written and the file closed without error).
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Writes text to path through a temporary file in the same folder. Returns true when path now
// holds text; false (errno telling why) when it could not be written, path left as it was and
// the temporary file removed. A new file gets the permissions fopen would give it, an existing
// one keeps its own; a device (/dev/null) is written in place, a symbolic link followed.
bool replace_file(const std::string& path, std::string_view text);

struct FileText {
  std::string path;  // the file to write
  std::string text;  // its whole content
};

// Writes every file's text to a temporary file beside it, and puts them in place only after
// all were written whole, so that one that fails leaves every earlier file as it was. Returns
// -1 when every path now holds its text, else the index of the first that could not be
// written (errno telling why); a rename that fails after others succeeded leaves those in place.
int replace_files(const std::vector<FileText>& files);
