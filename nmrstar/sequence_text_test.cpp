/*
 * Tests read_sequence_file on whole file texts. One test checks that a FASTA header, a blank line,
 * spaces and lower case are passed over, and that residues are numbered from first with start,
 * middle, end or single linking. The other checks that a bad letter or a file without residues
 * gives one error and keeps no residue.
 */
#include "sequence_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Writes each residue as "chain number name linking" on its own line, so a whole chain compares as
// one string.
std::string residues_text(const SequenceFile& sequence) {
  std::string s;
  for (const NefResidue& r : sequence.residues)
    s.append(r.chain_code)
        .append(" ")
        .append(r.sequence_code)
        .append(" ")
        .append(r.residue_name)
        .append(" ")
        .append(r.linking)
        .append("\n");
  return s;
}

// parse_sequence's own cases are spintype's (spintype/sequence/sequence_file_test.cpp).
TEST(SequenceFile, ReadsOneChainNumberedFromFirst) {
  // With first -1, the letters m, K, g and y become -1 MET, 0 LYS, 1 GLY and 2 TYR.
  const SequenceFile fasta = read_sequence_file("s.fa", ">sp|P1|demo\n\nmK\n g y\n", -1);
  EXPECT_TRUE(fasta.problems.empty());
  EXPECT_EQ(residues_text(fasta), "A -1 MET start\nA 0 LYS middle\nA 1 GLY middle\nA 2 TYR end\n");
  const SequenceFile one = read_sequence_file("s.txt", "W", 5);
  EXPECT_EQ(residues_text(one), "A 5 TRP single\n");
}

TEST(SequenceFile, RefusesALetterThatIsNoResidueAndAFileWithout) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"MKV\nAXG\n", "Error: unknown residue letter 'X' in sequence file 's.txt' line 2.\n"},
      {"MKV*\n", "Error: unknown residue letter '*' in sequence file 's.txt' line 1.\n"},
      {">only a header\n\n", "Error: sequence file 's.txt' holds no residue.\n"},
  };
  for (const auto& c : cases) {
    const SequenceFile sequence = read_sequence_file("s.txt", c.text, 1);
    // ASSERT stops the case before problems[0] is read when the count is off.
    ASSERT_EQ(sequence.problems.size(), 1u) << c.text;
    EXPECT_EQ(sequence.problems[0].message, c.message);
    EXPECT_TRUE(sequence.residues.empty());
  }
}

}  // namespace
