/*
 * Tests sequence reading at two levels. parse_sequence is checked on in-memory texts, for the
 * accepted forms and for each refused character with its line. read_sequence is checked on
 * temporary files: errors handed up as InputError, an unopenable file ending the run with code 1,
 * and the warning for a file without residue. refusal returns the message of the InputError one
 * read throws.
 */
#include "sequence/sequence_file.h"

#include <gtest/gtest.h>

#include <string>

#include "input_error.h"
#include "testing/test_support.h"

namespace {

TEST(SequenceFile, AcceptedForms) {
  struct Case {
    const char* name;
    const char* text;
    const char* residues;
  } cases[] = {
      {"spinlister, one line per molecule", "MKVL\nGSHM\n", "MKVLGSHM"},
      {"plain string without line feed", "ACDEFGHIKLMNPQRSTVWY", "ACDEFGHIKLMNPQRSTVWY"},
      {"FASTA with headers, wrapped lines, CRLF, blanks and tabs",
       ">sp|P1|ONE first\r\nmk vl\r\n\tgs\n>second > header\nWY\n", "MKVLGSWY"},
      {"lower case", "mkvl", "MKVL"},
      {"header only", ">nothing here\n", ""},
      {"empty file", "", ""},
  };
  for (const Case& c : cases) {
    std::string residues;
    // An empty message means the text was accepted, and residues receives only the letters, in
    // upper case.
    EXPECT_EQ(parse_sequence(c.text, "f.seq", residues), "") << c.name;
    EXPECT_EQ(residues, c.residues) << c.name;
  }
}

TEST(SequenceFile, RefusedCharactersNamedWithTheirLine) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"MKX\n", "Error: unknown residue letter 'X' in sequence file 'f.seq' line 1.\n"},
      {"MK\nAB\n", "Error: unknown residue letter 'B' in sequence file 'f.seq' line 2.\n"},
      {">h\nMK\nz", "Error: unknown residue letter 'z' in sequence file 'f.seq' line 3.\n"},
      {"MK1", "Error: unknown residue letter '1' in sequence file 'f.seq' line 1.\n"},
      {"MKV*\n", "Error: unknown residue letter '*' in sequence file 'f.seq' line 1.\n"},
      {"MK>V\n", "Error: unknown residue letter '>' in sequence file 'f.seq' line 1.\n"},
      {"M\x01K", "Error: unknown residue letter '\\x01' in sequence file 'f.seq' line 1.\n"},
      {"M\xc3\xa9", "Error: unknown residue letter '\\xC3' in sequence file 'f.seq' line 1.\n"},
  };
  for (const Case& c : cases) {
    std::string residues;
    EXPECT_EQ(parse_sequence(c.text, "f.seq", residues), c.message) << c.text;
  }
  std::string residues;  // a NUL byte is no end of the text
  // A std::string built with length 3 keeps the embedded NUL, which a C string would stop at.
  EXPECT_EQ(parse_sequence(std::string("M\0K", 3), "f.seq", residues),
            "Error: unknown residue letter '\\x00' in sequence file 'f.seq' line 1.\n");
}

// The message of the InputError that reading fname throws, or an empty text.
std::string refusal(const char* fname) {
  std::string residues;
  try {
    read_sequence(fname, residues);
  } catch (const InputError& refused) {
    return refused.message;
  }
  // An empty text means the read went through, since every refusal message starts with "Error:".
  return {};
}

TEST(SequenceFile, FileErrorsAreHandedUp) {
  const std::string bad = write_temp_file("bad.seq", ">h\nMKVL\nMKXL\n");
  EXPECT_EQ(refusal(bad.c_str()),
            "Error: unknown residue letter 'X' in sequence file '" + bad + "' line 3.\n");
  // The root directory opens, but its stream cannot be read, so the unreadable-file message is
  // thrown.
  EXPECT_EQ(refusal("/"), "Error: unable to read sequence file '/'.\n");
}

TEST(SequenceFileDeathTest, UnopenableFileEndsTheRun) {
  std::string residues;
  // The guarded open prints the program name, its line and function, then the file name, and exits
  // with code 1.
  EXPECT_EXIT(read_sequence("/nonexistent/none.seq", residues), testing::ExitedWithCode(1),
              "^spintype: at line [0-9]+ in read_sequence\nUnable to open file "
              "'/nonexistent/none.seq'\n$");
}

TEST(SequenceFile, ReadsAFileAndWarnsWhenItHoldsNoResidue) {
  std::string residues;
  read_sequence(write_temp_file("good.seq", "MKVL\nGS\n").c_str(), residues);
  EXPECT_EQ(residues, "MKVLGS");
  const std::string empty = write_temp_file("empty.seq", ">header only\n");
  // residues is cleared so the check below sees only what this file yields.
  residues.clear();
  testing::internal::CaptureStderr();
  read_sequence(empty.c_str(), residues);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Warning: sequence file '" + empty +
                "' holds no residue: every class is weighted alike and no spin system is "
                "assigned.\n");
  EXPECT_EQ(residues, "");
}

}  // namespace
