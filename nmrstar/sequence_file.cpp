/*
 * Reads a sequence of one-letter codes line by line. FASTA header lines and whitespace are
 * skipped, each letter is upper-cased, and each one adds a chain A residue numbered on from first.
 * A single "*" may close the sequence. Afterwards the first and last residues get start and end
 * linking, or single when there is one residue. Every failure clears the residues and returns
 * exactly one error problem.
 */
#include "sequence_file.h"

#include <cctype>

#include "format_text.h"
#include "peak_messages.h"
#include "residue_codes.h"

SequenceFile read_sequence_file(const std::string& path, std::string_view text, long first) {
  SequenceFile sequence;
  // Clearing residues means a caller never gets a partial sequence with an error. The problem is
  // an error with list index -1, since no peak list is involved.
  const auto fail = [&](std::string message) {
    sequence.residues.clear();
    sequence.problems.push_back({true, -1, std::move(message)});
    return sequence;
  };
  long line = 0;
  bool ended = false;  // a "*" closed the sequence
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view row = text.substr(pos, end - pos);
    // On a last line without a newline, end is text.size(), so pos becomes size + 1 and the loop
    // stops.
    pos = end + 1;
    ++line;
    if (!row.empty() && row[0] == '>') {
      // A header before any residue is just passed by; once residues exist, a header means a
      // second chain and fails.
      if (!sequence.residues.empty()) return fail(format_text(msg_sequence_second, path.c_str(), line));
      continue;
    }
    for (char c : row) {
      if (std::isspace(static_cast<unsigned char>(c))) continue;
      const int index = aa1_index(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
      // The first "*" only marks the end. After it, any other non-blank character, a second "*"
      // included, fails, because ended is set.
      if (c == '*' && !ended) {
        ended = true;
        continue;
      }
      if (index < 0 || ended) return fail(format_text(msg_sequence_letter, c, path.c_str(), line));
      // Numbers follow the residue count: with first = -1, residues are -1, 0, 1, 2.
      const long number = first + static_cast<long>(sequence.residues.size());
      sequence.residues.push_back({"A", std::to_string(number), AA3[index], "middle"});
    }
  }
  if (sequence.residues.empty()) return fail(format_text(msg_sequence_empty, path.c_str()));
  if (sequence.residues.size() == 1) {
    sequence.residues[0].linking = "single";
  } else {
    sequence.residues.front().linking = "start";
    sequence.residues.back().linking = "end";
  }
  return sequence;
}
