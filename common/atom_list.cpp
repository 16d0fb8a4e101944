#include "atom_list.h"

#include <cctype>

#include "line_reader.h"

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

AtomListRead read_atom_list(FILE* fp, const AtomListRules& rules, const char* fname) {
  AtomListRead result;
  LineReader reader;
  line_reader_init(reader, fp, rules.line_buffer);
  while (const char* piece = read_piece(reader)) {
    if (piece[0] == '#') continue;
    std::vector<std::string> tokens = split_tokens(piece, 3);
    if (tokens.size() < 3) continue;
    for (const std::string& token : tokens) {
      if (token.size() > rules.token_max) {
        result.entries.clear();
        result.error = format_text(msg_atom_token_too_long, token.c_str(), reader.line_number,
                                   fname, rules.token_max);
        return result;
      }
    }
    result.entries.push_back({tokens[0], tokens[1], tokens[2], reader.line_number});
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
