/*
 * Checks star_value's choice among bare, single-quoted, double-quoted and text-block output
 * against fixed expectations. It then reads quoted values back through the STAR tokenizer to show
 * they survive a round trip. Finally, it compares nef_text of a document with no spectra against
 * the whole expected file.
 */
#include "nef_writer.h"

#include <gtest/gtest.h>

#include "nef_entry.h"

namespace {

TEST(NefWriter, ValuesAreQuotedWhereStarNeedsIt) {
  struct Case {
    const char* value;
    const char* written;
  };
  // "a#b" and "it's" stay bare because # and ' count only as first characters and neither value
  // has white space. "a' b\" c" has a closing quote of both kinds, so only a text block holds it.
  const Case cases[] = {
      {"ALA", "ALA"},
      {"@12-1", "@12-1"},
      {".", "."},
      {"55.123", "55.123"},
      {"", "''"},
      {"two words", "'two words'"},
      {"_tag", "'_tag'"},
      {"#13", "'#13'"},
      {"$frame", "'$frame'"},
      {";x", "';x'"},
      {"[1]", "'[1]'"},
      {"save_x", "'save_x'"},
      {"LOOP_", "'LOOP_'"},
      {"stop_", "'stop_'"},
      {"data_1", "'data_1'"},
      {"global_", "'global_'"},
      {"a#b", "a#b"},
      {"it's", "it's"},
      {"'q", "\"'q\""},
      {"\"q", "'\"q'"},
      {"O'Brien's x", "\"O'Brien's x\""},
      {"it's \"x\" y", "'it's \"x\" y'"},
      {"a' b\" c", "\n;a' b\" c\n;"},
      {"two\nlines", "\n;two\nlines\n;"},
  };
  for (const Case& c : cases) EXPECT_EQ(star_value(c.value), c.written) << c.value;
}

TEST(NefWriter, QuotedValuesReadBackAsWritten) {
  const char* values[] = {"",         "two words",  "#13",   "'q", "O'Brien's x", "it's \"x\" y",
                          "a' b\" c", "two\nlines", "save_x"};
  for (const char* value : values) {
    // Each value is written as the value of one tag in a minimal data block. The first item read
    // is skipped, and the second must give back the original value exactly.
    const std::string text = "data_x\n_tag " + star_value(value) + "\n";
    StarReader reader;
    star_reader_init(reader, text);
    StarItem item;
    ASSERT_TRUE(star_next_item(reader, item));
    ASSERT_TRUE(star_next_item(reader, item)) << value;
    EXPECT_EQ(item.value, value);
  }
}

TEST(NefWriter, WritesACompleteFileInAlignedColumns) {
  // The fields are, in order: data_name, program_name, program_version, uuid, shift_list_name,
  // sequence, shifts, and an empty peak_lists. The text therefore ends with the shift list's
  // save_.
  NefDocument document{"nef_test",
                       "spinlister",
                       "1.0",
                       "spinlister-test-1",
                       "simulated",
                       {{"A", "1", "MET", "start"}, {"A", "2", "ALA", "end"}},
                       {{"@-", "@1", ".", "HB%", "1.39", ".", "H", "1"},
                        {"@-", "@1", ".", "CA", "52.5", ".", "C", "13"},
                        {"@-", "@1-1", ".", "CA", "55.25", ".", "C", "13"}},
                       {}};
  // The shift rows show the padding: "@1" and "@1-1" share a column 4 wide, and "1.39" is padded
  // to match "55.25". Each row's final value has no trailing spaces.
  EXPECT_EQ(nef_text(document),
            "data_nef_test\n"
            "\n"
            "save_nef_nmr_meta_data\n"
            "   _nef_nmr_meta_data.sf_category     nef_nmr_meta_data\n"
            "   _nef_nmr_meta_data.sf_framecode    nef_nmr_meta_data\n"
            "   _nef_nmr_meta_data.format_name     nmr_exchange_format\n"
            "   _nef_nmr_meta_data.format_version  1.1\n"
            "   _nef_nmr_meta_data.program_name    spinlister\n"
            "   _nef_nmr_meta_data.program_version 1.0\n"
            "   _nef_nmr_meta_data.creation_date   .\n"
            "   _nef_nmr_meta_data.uuid            spinlister-test-1\n"
            "save_\n"
            "\n"
            "save_nef_molecular_system\n"
            "   _nef_molecular_system.sf_category  nef_molecular_system\n"
            "   _nef_molecular_system.sf_framecode nef_molecular_system\n"
            "\n"
            "   loop_\n"
            "      _nef_sequence.index\n"
            "      _nef_sequence.chain_code\n"
            "      _nef_sequence.sequence_code\n"
            "      _nef_sequence.residue_name\n"
            "      _nef_sequence.linking\n"
            "\n"
            "      1 A 1 MET start\n"
            "      2 A 2 ALA end\n"
            "   stop_\n"
            "save_\n"
            "\n"
            "save_nef_chemical_shift_list_simulated\n"
            "   _nef_chemical_shift_list.sf_category  nef_chemical_shift_list\n"
            "   _nef_chemical_shift_list.sf_framecode nef_chemical_shift_list_simulated\n"
            "\n"
            "   loop_\n"
            "      _nef_chemical_shift.chain_code\n"
            "      _nef_chemical_shift.sequence_code\n"
            "      _nef_chemical_shift.residue_name\n"
            "      _nef_chemical_shift.atom_name\n"
            "      _nef_chemical_shift.value\n"
            "      _nef_chemical_shift.value_uncertainty\n"
            "      _nef_chemical_shift.element\n"
            "      _nef_chemical_shift.isotope_number\n"
            "\n"
            "      @- @1   . HB% 1.39  . H 1\n"
            "      @- @1   . CA  52.5  . C 13\n"
            "      @- @1-1 . CA  55.25 . C 13\n"
            "   stop_\n"
            "save_\n");
}

}  // namespace
