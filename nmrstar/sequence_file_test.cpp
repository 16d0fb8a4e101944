/*
 * Tests read_sequence_file on two good inputs and four faulty ones. The good ones are a FASTA file
 * with a header, a blank line, mixed case, inner blanks and a closing "*", and a single bare
 * letter. Each faulty input must give exactly one problem, with the exact message, and no
 * residues.
 */
#include "sequence_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Flattens residues to "chain number name linking" lines so a whole sequence compares as one
// string.
std::string residues_text(const SequenceFile& sequence) {
  std::string s;
  for (const NefResidue& r : sequence.residues)
    s.append(r.chain_code).append(" ").append(r.sequence_code).append(" ").append(r.residue_name)
        .append(" ").append(r.linking).append("\n");
  return s;
}

TEST(SequenceFile, ReadsFastaOrBareLettersNumberedFromFirst) {
  // "mK" and " g y*" give MET, LYS, GLY, TYR, numbered from -1 through 0 and 1 to 2.
  const SequenceFile fasta = read_sequence_file("s.fa", ">sp|P1|demo\n\nmK\n g y*\n", -1);
  EXPECT_TRUE(fasta.problems.empty());
  EXPECT_EQ(residues_text(fasta),
            "A -1 MET start\nA 0 LYS middle\nA 1 GLY middle\nA 2 TYR end\n");
  const SequenceFile one = read_sequence_file("s.txt", "W", 5);
  // One residue gets the linking single, not start or end.
  EXPECT_EQ(residues_text(one), "A 5 TRP single\n");
}

TEST(SequenceFile, RefusesWhatIsNotOneSequenceOfAminoAcids) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"MKV\nAXG\n", "Error: 'X' in 's.txt' line 2 is not the one-letter code of an amino acid.\n"},
      {"1 MKV\n", "Error: '1' in 's.txt' line 1 is not the one-letter code of an amino acid.\n"},
      {">a\nMKV\n>b\nGG\n", "Error: 's.txt' line 3 starts a second sequence; give one chain.\n"},
      {">only a header\n\n", "Error: 's.txt' holds no sequence.\n"},
  };
  // First is 1 here; the messages do not depend on it.
  for (const auto& c : cases) {
    const SequenceFile sequence = read_sequence_file("s.txt", c.text, 1);
    ASSERT_EQ(sequence.problems.size(), 1u) << c.text;
    EXPECT_EQ(sequence.problems[0].message, c.message);
    EXPECT_TRUE(sequence.residues.empty());
  }
}

}  // namespace
