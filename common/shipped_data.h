// The data the suite ships with its programs, so that a user with nothing but a NEF file can
// run them: statistics harvested from BMRB entries (data/statistics/, with their secondary
// structure class files) and the atom lists (examples/). A program given no file of its own
// looks for them beside itself as installed (<bindir>/../share/<project>/...), then in the
// source tree it was built from; when neither holds them, the error names every path tried.
#pragma once

#include <string>
#include <vector>

// Said when no place holds a shipped file: the option that would name one instead, the file,
// and the paths tried.
inline constexpr char msg_shipped_missing[] =
    "Error: no %s given, and the shipped %s is in none of the places looked in:\n%s"
    "Name one with %s %s, or reinstall the suite.\n";

struct ShippedFile {
  const char* installed;  // path under share/<project>/ of an install tree
  const char* source;     // the same file's path under the source tree
  const char* probe;      // appended to a candidate to test it ("" for a file; ".helix" for
                          // the prefix of the three class files of shifttally -ss)
  const char* what;       // what it is, for messages ("backbone statistics")
};

inline constexpr ShippedFile shipped_backbone_statistics{
    "statistics/backbone.txt", "data/statistics/backbone.txt", "", "backbone statistics"};
inline constexpr ShippedFile shipped_backbone_classes{"statistics/backbone",
                                                      "data/statistics/backbone", ".helix",
                                                      "backbone statistics by secondary structure"};
inline constexpr ShippedFile shipped_backbone_atoms{
    "atoms_backbone.in", "examples/atoms_backbone.in", "", "backbone atom list"};

// The places file is looked for, in order: beside the running program as installed, then in
// the source tree. Paths that cannot be known (no /proc/self/exe) are left out.
std::vector<std::string> shipped_candidates(const ShippedFile& file);

struct ShippedLookup {
  std::string path;   // the first candidate whose probe is a readable regular file; empty if none
  std::string error;  // msg_shipped_missing filled in, when path is empty
};

// Finds file for a run that was not given option (placeholder names the value, "file" or
// "prefix"); the error, when it is nowhere, tells the user how to name one.
ShippedLookup find_shipped_file(const ShippedFile& file, const char* option,
                                const char* placeholder);
