#include "name_services.h"

#include <cctype>
#include <cstring>

#include "coilkit.h"
#include "messages.h"

namespace {

constexpr std::size_t case_buffer = 512;    // strlower, strupper: 511 characters
constexpr std::size_t rname_buffer = 8;     // get_rname1i, get_rname3i: 7 characters
constexpr std::size_t rname3_kept = 4;      // get_rname3i keeps 4 characters, compares 3
constexpr std::size_t abbrev_buffer = 128;  // get_abbrev_aname: 127 letters
constexpr std::size_t aname_buffer = 32;    // get_abbr_aname_i: 31 characters

// Copies at most size - 1 characters of s into buffer, converted by `upper` or lower case.
const char* convert_case(char* buffer, std::size_t size, const char* s, bool upper) {
  std::size_t k = 0;
  for (; k + 1 < size && s[k]; ++k) {
    unsigned char c = static_cast<unsigned char>(s[k]);
    buffer[k] = static_cast<char>(upper ? std::toupper(c) : std::tolower(c));
  }
  buffer[k] = '\0';
  return buffer;
}

// Copies at most size - 1 characters of s into buffer.
void keep(char* buffer, std::size_t size, const char* s) {
  std::size_t n = strnlen(s, size - 1);
  std::memcpy(buffer, s, n);
  buffer[n] = '\0';
}

// The twenty codes in the order they are compared, with their residue index.
struct CodeIndex {
  const char* code;
  int index;
};
constexpr CodeIndex residue_codes[] = {
    {"ALA", 0},  {"ARG", 17}, {"ASN", 13}, {"ASP", 3},  {"CYS", 2},  {"GLN", 16}, {"GLU", 4},
    {"GLY", 6},  {"HIS", 7},  {"ILE", 8},  {"LEU", 11}, {"LYS", 10}, {"MET", 12}, {"PHE", 5},
    {"PRO", 15}, {"SER", 18}, {"THR", 19}, {"TRP", 22}, {"TYR", 24}, {"VAL", 21}};

// Atom name prefixes in the order they are tried, with their class code: side-chain protons
// and carbons by their Greek position first, so that "C" and "H" alone catch only the
// backbone carbonyl and amide proton (and anything unusual that begins with them).
struct PrefixCode {
  const char* prefix;
  int code;
};
constexpr PrefixCode atom_classes[] = {{"HA", 3},  {"HB", 4},  {"HG", 5},  {"HD", 6},  {"HE", 7},
                                       {"HZ", 8},  {"HH", 9},  {"CA", 11}, {"CB", 12}, {"CG", 13},
                                       {"CD", 14}, {"CE", 15}, {"CZ", 16}, {"CO", 10}, {"C", 10},
                                       {"N", 1},   {"H", 2}};

}  // namespace

bool begins_with(const char* s, const char* prefix) {
  return std::strncmp(s, prefix, std::strlen(prefix)) == 0;
}

const char* strlower(const char* s) {
  static char buffer[case_buffer];
  return convert_case(buffer, case_buffer, s, false);
}

const char* strupper(const char* s) {
  static char buffer[case_buffer];
  return convert_case(buffer, case_buffer, s, true);
}

FILE* Fopen(const char* name, const char* mode) {
  FILE* fp = std::fopen(name, mode);
  if (!fp) errout_printf(msg::no_file, name, mode);
  return fp;
}

int get_rname1i(const char* rname1) {
  static char rname[rname_buffer];
  keep(rname, rname_buffer, strupper(rname1));
  return rname[0] - 'A';
}

int get_rname3i(const char* rname3) {
  static char rname[rname_buffer];
  keep(rname, rname3_kept + 1, strupper(rname3));
  for (const CodeIndex& c : residue_codes)
    if (std::strncmp(rname, c.code, 3) == 0) return c.index;
  errout_printf(msg::unknown_rname3, rname3);
  return 0;
}

const char* get_better_aname(const char* name) {
  static constexpr const char* prefixes[][2] = {{"HN", "H"}, {"CO", "C"}};
  for (const auto& p : prefixes)
    if (begins_with(name, p[0])) return p[1];
  return name;
}

const char* get_abbrev_aname(const char* name) {
  static char abbrname[abbrev_buffer];
  std::size_t k = 0;
  while (k + 1 < abbrev_buffer && std::isalpha(static_cast<unsigned char>(name[k]))) {
    abbrname[k] = name[k];
    ++k;
  }
  abbrname[k] = '\0';
  return abbrname;
}

int get_abbr_aname_i(const char* name, const char* /*rname1*/) {
  static char aname[aname_buffer];
  keep(aname, aname_buffer, strupper(name));
  for (const PrefixCode& p : atom_classes)
    if (begins_with(aname, p.prefix)) return p.code;
  return 0;
}
