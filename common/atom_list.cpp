#include "atom_list.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "input_error.h"
#include "residue_codes.h"
#include "whole_file.h"

namespace {

// Splits text at white space into at most max_tokens tokens.
std::vector<std::string> split_tokens(const char* text, std::size_t max_tokens) {
  std::vector<std::string> tokens;
  const char* p = text;
  while (tokens.size() < max_tokens) {
    while (*p != '\0' && std::isspace(static_cast<unsigned char>(*p))) ++p;
    if (*p == '\0') break;
    const char* start = p;
    while (*p != '\0' && !std::isspace(static_cast<unsigned char>(*p))) ++p;
    tokens.emplace_back(start, p);
  }
  return tokens;
}

}  // namespace

namespace {

// The first reason the entry of line (without its line feed; number line_number) cannot be
// taken, or an empty text.
std::string entry_error(std::string_view line, const std::vector<std::string>& tokens,
                        long line_number, const AtomListRules& rules, const char* fname) {
  // The programs have always read a line in one buffer; a longer one was cut into pieces that
  // each counted as a line, which could turn its tail into an entry of its own.
  if (line.size() > rules.line_buffer - 1)
    return format_text(msg_atom_line_too_long, line_number, fname, rules.line_buffer - 1);
  for (const std::string& token : tokens)
    if (token.size() > rules.token_max)
      return format_text(msg_atom_token_too_long, token.c_str(), line_number, fname,
                         rules.token_max);
  // A line whose first word is no residue code (the column header "Amino Atom Atom") is
  // refused by the program as an unknown residue, which tells more.
  const char type = tokens[2][0];
  if (aa3_index(tokens[0].c_str()) >= 0 && type != 'H' && type != 'C' && type != 'N')
    return format_text(msg_atom_unknown_type, tokens[2].c_str(), line_number, fname);
  return {};
}

}  // namespace

AtomListRead read_atom_list(FILE* fp, const AtomListRules& rules, const char* fname) {
  AtomListRead result;
  std::string text;
  if (!read_whole_stream(fp, text)) {
    result.error = format_text(msg_file_unreadable, fname, std::strerror(errno));
    return result;
  }
  long line_number = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + at, end - at);
    at = end + 1;
    ++line_number;
    if (line.find('\0') != std::string_view::npos) {
      result.entries.clear();
      result.error = format_text(msg_atom_nul_byte, line_number, fname);
      return result;
    }
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> tokens = split_tokens(std::string(line).c_str(), 3);
    if (tokens.size() < 3) continue;
    result.error = entry_error(line, tokens, line_number, rules, fname);
    if (!result.error.empty()) {
      result.entries.clear();
      return result;
    }
    result.entries.push_back({tokens[0], tokens[1], tokens[2], line_number});
  }
  if (result.entries.empty()) result.error = format_text(msg_no_atom_types, fname);
  return result;
}

std::string spintype_atom_key(const std::string& residue, const std::string& atom,
                              const std::string& type) {
  return residue + " " + atom + " " + type;
}

std::string spintype_atom_key(const AtomListEntry& entry) {
  return spintype_atom_key(entry.residue, entry.atom, entry.type);
}

std::string shifttally_atom_key(const std::string& residue, const std::string& atom,
                                const std::string& type, bool group_names) {
  std::string key = residue;
  key += ' ';
  key += group_names ? atom.substr(0, 2) : atom;
  key += ' ';
  if (!type.empty()) key += type[0];
  return key;
}
