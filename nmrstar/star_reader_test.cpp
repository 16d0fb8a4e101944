/*
 * Runs the reader over small texts and compares a compact dump of its items and problems, then
 * reads shared BMRB entries from disk when they are present. Problem lines count from 1. Because a
 * final line feed opens one more line, a problem found at the end of the file is reported on the
 * line after the last text.
 */
#include "star_reader.h"
#include "whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// A compact dump of everything the reader gives, for whole-file comparisons.
std::string dump(std::string_view text, StarRules rules = StarRules::repair) {
  StarReader reader;
  star_reader_init(reader, text, rules);
  StarItem item;
  std::string out;
  while (star_next_item(reader, item)) {
    switch (item.kind) {
      case StarItemKind::data_block:
        out += "data:" + std::string(item.name) + "\n";
        break;
      case StarItemKind::frame_begin:
        out += "save:" + std::string(item.name) + "\n";
        break;
      case StarItemKind::frame_end:
        out += "end-save\n";
        break;
      case StarItemKind::pair:
        out.append(item.name).append("=[").append(item.value).append("]\n");
        break;
      case StarItemKind::loop:
        out += "loop";
        for (auto t : item.tags) out.append(" ").append(t);
        out += ":";
        for (auto v : item.values) out.append(" [").append(v).append("]");
        out += "\n";
        break;
      case StarItemKind::end:
        break;
    }
  }
  for (const StarProblem& p : reader.problems)
    out += (p.fatal ? "FATAL " : "warning ") + std::to_string(p.line) + ": " + p.what + "\n";
  return out;
}

TEST(StarReader, QuotingRulesAndComments) {
  const char* text =
      "data_15000\n"
      "save_entry  # a comment\n"
      "   _Entry.Title\n"
      ";\n"
      "Solution structure of a\n"
      "  zinc finger\n"
      ";\n"
      "   _Entry.Name 'O'Brien's protein'\n"
      "   _Entry.Other \"a 'quoted' word\"\n"
      "   _Entry.Hash value#notacomment\n"
      "save_\n";
  // A "#" comment ends at its line, but a "#" inside a bare word stays part of it. The text block
  // loses the line feed after its opening ";" and the one before its closing ";".
  EXPECT_EQ(dump(text),
            "data:15000\n"
            "save:entry\n"
            "_Entry.Title=[Solution structure of a\n  zinc finger]\n"
            "_Entry.Name=[O'Brien's protein]\n"
            "_Entry.Other=[a 'quoted' word]\n"
            "_Entry.Hash=[value#notacomment]\n"
            "end-save\n");
}

TEST(StarReader, PairsTellHowTheirValueWasWritten) {
  std::string text = "_A.a bare\n_A.b 'single'\n_A.c \"double\"\n_A.d\n;\ntext\n;\n_A.e '.'\n";
  StarReader reader;
  star_reader_init(reader, text);
  StarItem item;
  std::string got;
  while (star_next_item(reader, item))
    got +=
        std::string(item.value) + ":" + (item.value_delimiter ? item.value_delimiter : '-') + " ";
  // A bare word shows "-" because its delimiter is '\0'. The quoted "." reports its quote although
  // its value equals the null marker ".".
  EXPECT_EQ(got, "bare:- single:' double:\" text:; .:' ");
}

TEST(StarReader, LoopsWithQuotedValuesAndMixedCaseKeywords) {
  const char* text = "LOOP_\n  _A.x\n  _A.y\n\n  1 'two words'\n  3 .\n  ;\n";
  // A ";" that does not stand at the start of a line is an ordinary value.
  EXPECT_EQ(dump(text),
            "loop _A.x _A.y: [1] [two words] [3] [.]\n"
            "warning 8: loop without stop_\n"
            "warning 7: last row of a loop has fewer values than tags: row ignored\n");
  // stop_ is matched in any case and ends the loop. The words after it read as a pair even without
  // a final line feed.
  EXPECT_EQ(dump("loop_ _A.x 1 2 sTop_ _B.y 5"), "loop _A.x: [1] [2]\n_B.y=[5]\n");
}

TEST(StarReader, ProblemsAreReportedWithTheirLine) {
  EXPECT_EQ(dump("_A.x 'open\n_A.y 2\n"), "FATAL 1: unterminated quoted value\n");
  // An unterminated text block is reported at the line of its opening ";".
  EXPECT_EQ(dump("_A.x\n;\nnever closed\n"), "FATAL 2: unterminated text block\n");
  // A loop cut short by a fatal problem is reported once, not also as short or unclosed.
  EXPECT_EQ(dump("loop_\n_A.x\n_A.y\n1 2\n3 'open\n"), "FATAL 5: unterminated quoted value\n");
  // save_ ends the unclosed loop with a warning on its own line and still gives end-save, although
  // no frame was opened.
  EXPECT_EQ(dump("loop_\n_A.x\n1\n2\nsave_\n"),
            "loop _A.x: [1] [2]\nend-save\nwarning 5: loop without stop_\n");
  // The loop item is still given, with no tags and no values.
  EXPECT_EQ(dump("loop_\n1 2\nstop_\n"),
            "loop:\nwarning 1: loop without tags: its values are ignored\n");
  // The stray values give one warning, at the line of the first, and the tag after them still
  // pairs.
  EXPECT_EQ(dump("1 2 3\n_A.x 4\n"), "_A.x=[4]\nwarning 1: value without a tag\n");
  // Three tags followed by three values yield no pair; each run gives one warning, at its first
  // line.
  EXPECT_EQ(dump("_A.x\n_A.y\n_A.z\n1 2 3\n"),
            "warning 1: tag without a value\nwarning 4: value without a tag\n");
}

// What a NEF reader refuses (StarRules::refuse) and the repairs the NMR-STAR harvests keep.
TEST(StarReader, DamageIsRefusedUnderTheRefuseRules) {
  const struct {
    const char* name;
    std::string text;
    std::string repaired;  // the dump under StarRules::repair
    std::string refused;   // under StarRules::refuse
  } cases[] = {
      {"a row one value short, rows one to a line",
       "save_x\nloop_\n_A.x\n_A.y\n1 2\n3 4\n5\n7 8\nstop_\nsave_\n",
       "save:x\nloop _A.x _A.y: [1] [2] [3] [4] [5] [7]\nend-save\n"
       "warning 8: last row of a loop has fewer values than tags: row ignored\n",
       "save:x\nFATAL 7: the loop of line 2 holds 7 values for its 2 tags, not a whole number of "
       "rows: a value is missing or extra on this row (the next starts inside a line)\n"},
      {"a row one value long, rows not laid out by line", "loop_ _A.x _A.y 1 2 3 4 5\nstop_\n",
       "loop _A.x _A.y: [1] [2] [3] [4]\n"
       "warning 1: last row of a loop has fewer values than tags: row ignored\n",
       "FATAL 1: the loop of line 1 holds 5 values for its 2 tags, not a whole number of rows: a "
       "value is missing or extra\n"},
      {"two rows on one line are no damage", "loop_\n_A.x\n_A.y\n1 2\n3 4\n5 6 7 8\nstop_\n",
       "loop _A.x _A.y: [1] [2] [3] [4] [5] [6] [7] [8]\n",
       "loop _A.x _A.y: [1] [2] [3] [4] [5] [6] [7] [8]\n"},
      {"a file cut inside a loop", "save_x\nloop_\n_A.x\n_A.y\n1 2\n3 4\n",
       "save:x\nloop _A.x _A.y: [1] [2] [3] [4]\nwarning 7: loop without stop_\n",
       "save:x\nFATAL 7: the file ends inside the loop of line 2 (no stop_): it is cut short\n"},
      {"a file cut inside a save frame", "data_d\nsave_x\n_A.x 1\n", "data:d\nsave:x\n_A.x=[1]\n",
       "data:d\nsave:x\n_A.x=[1]\nFATAL 4: the file ends inside the save frame save_x of line 2 "
       "(no save_): it is cut short\n"},
      {"a loop without stop_ before save_ is repaired either way",
       "save_x\nloop_\n_A.x\n1\nsave_\n",
       "save:x\nloop _A.x: [1]\nend-save\nwarning 5: loop without stop_\n",
       "save:x\nloop _A.x: [1]\nend-save\nwarning 5: loop without stop_\n"},
      {"a NUL byte", std::string("_A.x 1\n_A.y 2\n_A.z a\0b\n", 22),
       std::string("_A.x=[1]\n_A.y=[2]\n_A.z=[a\0b]\n", 29),
       "FATAL 3: a NUL byte (a damaged file)\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dump(c.text), c.repaired) << c.name;
    EXPECT_EQ(dump(c.text, StarRules::refuse), c.refused) << c.name;
  }
}

TEST(StarReader, LoopRowsKnowTheirLines) {
  StarReader reader;
  std::string text = "loop_\n_A.x\n_A.y\n1 2\n3\n4\nstop_\n";
  star_reader_init(reader, text);
  StarItem item;
  ASSERT_TRUE(star_next_item(reader, item));
  EXPECT_EQ(star_row_count(item), 2u);
  EXPECT_EQ(item.row_lines, (std::vector<long>{4, 5}));
  EXPECT_EQ(star_column(item, "_A.y"), 1);
  EXPECT_EQ(star_column(item, "_A.z"), -1);
}

// Only bounds and the file count are checked, so the items of these files may change freely, but
// reading any of them must end.
TEST(StarReader, EveryEdgeCaseFileIsReadWithoutCrashing) {
  const std::filesystem::path dir = std::filesystem::path(SHARED_BMRB_DIR) / "edge";
  if (!std::filesystem::exists(dir)) GTEST_SKIP() << "shared BMRB entries absent: " << dir;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::string text;
    ASSERT_TRUE(read_whole_file(entry.path().c_str(), text)) << entry.path();
    StarReader reader;
    star_reader_init(reader, text);
    StarItem item;
    std::size_t items = 0;
    while (star_next_item(reader, item)) ++items;
    // pos must stay within the text even when reading stops on a fatal problem.
    EXPECT_LE(reader.pos, text.size()) << entry.path();
    ++files;
  }
  EXPECT_EQ(files, 28);
}

TEST(StarReader, EntryOnOneLineReadsLikeTheSameEntryWithLineBreaks) {
  const std::filesystem::path edge = std::filesystem::path(SHARED_BMRB_DIR) / "edge";
  if (!std::filesystem::exists(edge)) GTEST_SKIP() << "shared BMRB entries absent: " << edge;
  // The single-line copy of 15000 cannot hold text blocks and has fewer columns, so compare
  // residue, atom and value of every shift row.
  auto shift_values = [](const std::filesystem::path& path) {
    std::string text;
    read_whole_file(path.c_str(), text);
    StarReader reader;
    star_reader_init(reader, text);
    StarItem item;
    std::vector<std::string> values;
    while (star_next_item(reader, item))
      if (item.kind == StarItemKind::loop && star_column(item, "_Atom_chem_shift.Val") >= 0) {
        const int cols[] = {star_column(item, "_Atom_chem_shift.Comp_index_ID"),
                            star_column(item, "_Atom_chem_shift.Atom_ID"),
                            star_column(item, "_Atom_chem_shift.Val")};
        for (std::size_t row = 0; row < star_row_count(item); ++row)
          for (int c : cols) values.emplace_back(item.values[row * item.tags.size() + c]);
      }
    return values;
  };
  auto one_line = shift_values(edge / "pynmrstar_nonewlines_bmr15000.str");
  auto normal = shift_values(std::filesystem::path(SHARED_BMRB_DIR) / "nmrstar3/bmr15000_3.str");
  // Without this floor, two readings that both found no shift loop would compare equal.
  EXPECT_GT(normal.size(), 1000u);
  EXPECT_EQ(one_line, normal);
}

TEST(StarReader, StarTextIsToldByItsFirstWord) {
  struct Case {
    const char* name;
    std::string text;
    bool star;
  } cases[] = {
      {"an entry", "data_4974\n", true},
      {"comments and blank lines first", "\n# comment\n  \t\n   data_1\n", true},
      {"keywords in any case", "DATA_x\n", true},
      {"a save frame excerpt", "save_assigned_chem_shift_list_1\n", true},
      {"a loop excerpt", "loop_\n_Atom_chem_shift.ID\n", true},
      {"a tag first", "_Atom_chem_shift.ID 1\n", true},
      {"global block", "global_\n", true},
      {"empty", "", false},
      {"only blanks and comments", " \n# data_1\n", false},
      {"a README", "This folder holds data_1.\n", false},
      {"binary data", std::string("\177ELF\0\0data_1\n", 12), false},
      {"a word that only starts like a keyword", "database\n", false},
  };
  // "database" is a value because its fifth character is not "_". In the binary case the first
  // word is the header bytes, so the later data_1 is never reached. "# data_1" is skipped as a
  // comment line.
  for (const Case& c : cases) EXPECT_EQ(is_star_text(c.text), c.star) << c.name;
}

}  // namespace
