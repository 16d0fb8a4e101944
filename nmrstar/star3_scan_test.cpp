// The scanner against the STAR reader: on every text the reader has nothing to say about, the
// scanner must give exactly the reader's shift lists (lines included); on every text the
// reader complains about, it must give up. Hand-made texts for each token and each complaint,
// texts mutated byte by byte, and the shared BMRB entries (skipped when absent).
#include "star3_scan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string dump(const std::vector<Star3ShiftList>& lists) {
  std::string out;
  for (const Star3ShiftList& list : lists) {
    out.append("list ").append(list.list_id).append(" @").append(std::to_string(list.line));
    out += "\n";
    for (const Star3ShiftRow& r : list.rows) {
      for (std::string_view f : {r.id, r.entity_assembly, r.comp_index, r.comp_id, r.atom_id,
                                 r.atom_type, r.value, r.ambiguity})
        out.append(f).append("|");
      out.append("@").append(std::to_string(r.line)).append("\n");
    }
  }
  return out;
}

// What the STAR reader gives: the lists, and whether it found nothing to report.
std::string by_reader(std::string_view text, bool& clean) {
  StarReader reader;
  star_reader_init(reader, text);
  const std::string lists = dump(read_nmrstar3_shift_lists(reader));
  clean = reader.problems.empty();
  return lists;
}

// Checks the scanner against the reader on text; returns whether the reader found it clean.
bool agrees(std::string_view text, const std::string& name) {
  bool clean = false;
  const std::string expected = by_reader(text, clean);
  std::vector<Star3ShiftList> lists;
  const bool scanned = scan_nmrstar3_shift_lists(text, lists);
  EXPECT_EQ(scanned, clean) << name;
  if (scanned && clean) {
    EXPECT_EQ(dump(lists), expected) << name;
  }
  return clean;
}

const std::string head =
    "data_900\n\nsave_entry_information\n   _Entry.Sf_category entry_information\n"
    "   _Entry.Title\n;\nA title; with 'quotes' and # no comment\n;\n"
    "   _Entry.Name 'O'Brien's \"protein\"'   # a comment\n"
    "   _Entry.Code $entity_1\nsave_\n\n";

// An assigned shift list of one residue, its rows framed by what comes before and after.
std::string shift_list(const std::string& rows, const std::string& end = "   stop_\nsave_\n") {
  return "save_shifts_1\n   _Assigned_chem_shift_list.Sf_category shifts\n   loop_\n"
         "      _Atom_chem_shift.ID\n      _Atom_chem_shift.Comp_index_ID\n"
         "      _Atom_chem_shift.Comp_ID\n      _Atom_chem_shift.Atom_ID\n"
         "      _Atom_chem_shift.Atom_type\n      _Atom_chem_shift.Val\n"
         "      _Atom_chem_shift.Assigned_chem_shift_list_ID\n\n" +
         rows + end;
}

const std::string rows =
    "      1 5 ALA HA  H  4.35 7\n      2 5 ALA HB1 H 1.39 7\n      3 5 ALA HB2 H 1.39 7\n"
    "      4 5 ALA 'C A' C 52.5 7\n      5 5 ALA CB  C\n;\n19.1\n;\n 7\n";

TEST(Star3Scan, ReadsCleanTextsAsTheReaderDoes) {
  const std::string other_loop =
      "   loop_\n      _Other.A\n      _Other.B\n      1 ab__cd\n      '2 x' \"3 y\"\n"
      "      data 1234_67\n   stop_\n";
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"two lists and another loop",
       head + shift_list(rows) + "save_x\n" + other_loop + "save_\n" + shift_list(rows)},
      {"no line feed at the end", head + shift_list(rows, "   stop_\nsave_")},
      {"carriage returns", "data_1\r\n" + shift_list("1 5 ALA HA H 4.35 7\r\n")},
      {"a loop without rows", head + shift_list("")},
      {"a loop without tags or rows", head + "loop_\nstop_\n"},
      {"a text block closed right before a token", head + "_A.b\n;\ntext\n;_C.d e\n"},
      {"global_ and an empty text", "global_\n"},
      {"an empty text", ""},
      {"a comment to the end", head + "# the end"},
  };
  for (const Case& c : cases) EXPECT_TRUE(agrees(c.text, c.name)) << c.name;
  std::vector<Star3ShiftList> lists;
  ASSERT_TRUE(scan_nmrstar3_shift_lists(cases[0].text, lists));
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0].rows.size(), 4u);  // the methyl group is one row
  EXPECT_EQ(lists[0].rows[2].atom_id, "C A");
  EXPECT_EQ(lists[0].rows[3].value, "19.1");
  EXPECT_EQ(lists[0].list_id, "7");
}

TEST(Star3Scan, GivesUpWhereTheReaderComplains) {
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"unterminated quote", head + shift_list("1 5 ALA 'HA H 4.35 7\n")},
      {"unterminated quote at the end", head + "_A.b 'x"},
      {"unterminated text block", head + "_A.b\n;\nno end\n"},
      {"loop without stop_", head + shift_list(rows, "save_\n")},
      {"loop ended by another loop", head + shift_list(rows, "loop_\n_B.c 1\nstop_\n")},
      {"short last row", head + shift_list(rows + "  8 5 ALA\n")},
      {"tag without a value", head + "_A.b\n_C.d 1\n"},
      {"tag at the end", head + "_A.b"},
      {"stop_ outside a loop", head + "stop_\n"},
      {"value without a tag", head + "value\n"},
      {"loop without tags", head + "loop_\n1 2\nstop_\n"},
      {"reserved word as a loop value", head + shift_list("1 5 ALA HA H data_1 7\n")},
      {"reserved word as a pair value", head + "_A.b save_x\n"},
  };
  for (const Case& c : cases) EXPECT_FALSE(agrees(c.text, c.name)) << c.name;
}

TEST(Star3Scan, AgreesOnTokensAcrossEveryWindowBoundary) {
  // The same entry shifted by 0 to 80 bytes, so that every token and every kind of value
  // meets the edges of the 64-byte windows and their lookahead somewhere.
  for (int shift = 0; shift <= 80; ++shift) {
    const std::string text = std::string(static_cast<std::size_t>(shift), ' ') + head +
                             shift_list(rows + "  8 5 ALA HA2 H 1.234567890123456789012345 7\n");
    EXPECT_TRUE(agrees(text, "shift " + std::to_string(shift)));
  }
}

TEST(Star3Scan, AgreesOnMutatedTexts) {
  // Bytes replaced, inserted or removed at random, with the characters that matter to STAR
  // among the candidates: most mutants are still clean, many are not.
  const std::string base = head + shift_list(rows) +
                           "save_y\n   loop_\n      _B.c\n      x\n"
                           "   stop_\nsave_\n";
  const std::string alphabet = " \n\t'\";#_.ab1$loop_stop_save_data_global_";
  std::mt19937 rng(16);
  int clean = 0;
  for (int k = 0; k < 3000; ++k) {
    std::string text = base;
    for (int edits = 1 + k % 3; edits > 0; --edits) {
      const std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(rng);
      const char ch =
          alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(rng)];
      switch (rng() % 3) {
        case 0:
          text[at] = ch;
          break;
        case 1:
          text.insert(at, 1, ch);
          break;
        default:
          text.erase(at, 1);
          break;
      }
    }
    clean += agrees(text, "mutant " + std::to_string(k));
  }
  EXPECT_GT(clean, 500);
  EXPECT_LT(clean, 2900);
}

TEST(Star3Scan, AgreesOnTheSharedEntries) {
  const fs::path bmrb = SHARED_BMRB_DIR;
  if (!fs::is_directory(bmrb / "nmrstar3")) GTEST_SKIP() << "shared BMRB entries absent";
  int files = 0, clean = 0;
  for (const char* folder : {"nmrstar3", "edge"})
    for (const auto& entry : fs::directory_iterator(bmrb / folder)) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      clean += agrees(text.str(), entry.path().string());
      ++files;
    }
  EXPECT_GT(files, 70);
  EXPECT_GT(clean, 45);  // every 3.x entry, and some of the edge files
}

}  // namespace
