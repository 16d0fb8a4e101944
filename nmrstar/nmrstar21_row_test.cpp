#include "nmrstar21_row.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The row as "seq label atom type shift", or "-" when the text is no shift row.
std::string row_to_string(const std::string& text, RowLayout layout) {
  ShiftRow row{};
  if (!parse_shift_row(text.c_str(), layout, row)) return "-";
  char shift[64];
  std::snprintf(shift, sizeof shift, "%g", static_cast<double>(row.shift));
  std::string s = std::to_string(row.assign_id) + " " + std::to_string(row.seq_code) + " " +
                  std::string(row.label) + " " + std::string(row.atom) + " " +
                  std::string(row.type) + " " + shift;
  // The shift's characters are kept only where they differ from the value printed.
  if (row.value != shift) s += " (" + std::string(row.value) + ")";
  return s;
}

struct Case {
  const char* name;
  std::string text;
  std::string plain;   // read in a loop whose header has no author column
  std::string author;  // read in a loop whose second tag is _Residue_author_seq_code
};

TEST(ShiftRow, BothLayoutsAndWhatIsNoRow) {
  const Case cases[] = {
      {"short layout", "12 5 ALA HA H 4.35 0.02 1\n", "12 5 ALA HA H 4.35", "-"},
      {"shift written with trailing zeros", "12 5 ALA HA H 4.350 0.02 1\n",
       "12 5 ALA HA H 4.35 (4.350)", "-"},
      {"author number as second column", "12 7 5 ALA HA H 4.35 0.02 1\n", "12 5 ALA HA H 4.35",
       "12 5 ALA HA H 4.35"},
      {"unknown author number", "1 .  1 ALA HA   H   4.22 0.02 1 \n", "-", "1 1 ALA HA H 4.22"},
      {"author column holding a word", "1 x 1 ALA HA H 4.22\n", "-", "1 1 ALA HA H 4.22"},
      {"shift not a number", "3 5 ALA HA H . . 1\n", "-", "-"},
      {"author row whose shift is not a number", "3 7 5 ALA HA H .\n", "-", "-"},
      {"missing shift", "3 5 ALA HA H\n", "-", "-"},
      {"tabs and CRLF", "\t7\t2\tGLY\tHA2\tH\t3.97\t.\t2\r\n", "7 2 GLY HA2 H 3.97", "-"},
      {"CRLF right after the shift", "7 2 GLY HA2 H 3.97\r\n", "7 2 GLY HA2 H 3.97", "-"},
      {"text after a NUL is not seen", std::string("7 2 GLY HA2 H\0 3.97\n", 21), "-", "-"},
      {"trailing letters after the shift", "7 2 GLY CA C 45.1ppm\n", "7 2 GLY CA C 45.1", "-"},
      {"author layout keeps the shift's characters", "7 9 2 GLY CA C 45.10\n",
       "7 2 GLY CA C 45.1 (45.10)", "7 2 GLY CA C 45.1 (45.10)"},
      {"negative shift", "8 3 CYS H H -1.25\n", "8 3 CYS H H -1.25", "-"},
      {"explicit plus sign and exponent", "8 3 CYS H H +1.5e1\n", "8 3 CYS H H 15 (+1.5e1)", "-"},
      {"hexadecimal float", "8 3 CYS H H 0x1p3\n", "8 3 CYS H H 8 (0x1p3)", "-"},
      {"infinity", "8 3 CYS H H inf\n", "8 3 CYS H H inf", "-"},
      {"decimal overflow becomes infinity", "8 3 CYS H H 1" + std::string(60, '0') + "\n",
       "8 3 CYS H H inf (1" + std::string(60, '0') + ")", "-"},
      {"signed residue number", "8 -3 CYS H H 1\n", "8 -3 CYS H H 1", "-"},
      // Past the long range the value saturates, then narrows to int; within it, it wraps.
      {"integer beyond the long range", "99999999999999999999999 3 CYS H H 1\n", "-1 3 CYS H H 1",
       "-"},
      {"integer beyond the int range", "99999999999 3 CYS H H 1\n", "1215752191 3 CYS H H 1", "-"},
      {"long tokens are kept whole",
       "1 2 " + std::string(40, 'L') + " " + std::string(30, 'A') + " Hxyzxyzxyzxyz 4\n",
       "1 2 " + std::string(40, 'L') + " " + std::string(30, 'A') + " Hxyzxyzxyzxyz 4", "-"},
      {"blank line", "   \n", "-", "-"},
      {"empty text", "", "-", "-"},
      {"tag line", "_Chem_shift_value\n", "-", "-"},
      {"stop_", "stop_\n", "-", "-"},
      // Under the author layout ".5" is just what the skipped column holds.
      {"decimal assignment number", "1.5 2 ALA HA H 4\n", "-", "1 2 ALA HA H 4"},
      {"the author layout's shift", "1 . 2 ALA HA H 4.0\n", "-", "1 2 ALA HA H 4 (4.0)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(row_to_string(c.text, RowLayout::plain), c.plain) << c.name;
    EXPECT_EQ(row_to_string(c.text, RowLayout::author_second), c.author) << c.name;
  }
}

TEST(ShiftRow, ShiftsAreRoundedToSinglePrecisionLikeStrtof) {
  // 4.35 is not representable: the nearest float is 4.349999904632568359375.
  ShiftRow row{};
  ASSERT_TRUE(parse_shift_row("1 1 ALA HA H 4.35", RowLayout::plain, row));
  EXPECT_EQ(row.shift, 4.349999904632568359375f);
  // A value half-way between two floats (1 + 2^-24) rounds to even, 1.0.
  ASSERT_TRUE(parse_shift_row("1 1 ALA HA H 1.000000059604644775390625", RowLayout::plain, row));
  EXPECT_EQ(row.shift, 1.0f);
  ASSERT_TRUE(parse_shift_row("1 1 ALA HA H nan", RowLayout::plain, row));
  EXPECT_TRUE(std::isnan(row.shift));
}

TEST(ShiftRow, EveryShortDecimalConvertsExactlyAsStrtof) {
  // Shifts of up to seven digits are converted without strtof; the value must be strtof's to
  // the last bit, whatever the number of digits on each side of the point.
  std::uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
  for (int i = 0; i < 200000; ++i) {
    const int digits = 1 + static_cast<int>(next() % 7);
    std::string number = (next() % 4 == 0) ? "-" : "";
    const int point = static_cast<int>(next() % (digits + 1));
    for (int k = 0; k < digits; ++k) {
      if (k == point) number += '.';
      number += static_cast<char>('0' + (next() >> 8) % 10);
    }
    ShiftRow row{};
    ASSERT_TRUE(parse_shift_row(("1 1 ALA HA H " + number).c_str(), RowLayout::plain, row));
    const float expected = std::strtof(number.c_str(), nullptr);
    ASSERT_EQ(std::memcmp(&row.shift, &expected, sizeof(float)), 0) << number;
  }
}

TEST(ShiftRow, SingleValuesConvertAsInARow) {
  struct Case {
    const char* text;
    const char* as_int;    // "%d" result, "-" when it fails
    const char* as_float;  // "%f" result with the characters it read, "-" when it fails
    const char* as_word;   // "%s" result, "-" when it fails
  };
  const Case cases[] = {
      {"12", "12", "12 12", "12"},
      {"12abc", "12", "12 12", "12abc"},
      {"-3", "-3", "-3 -3", "-3"},
      {"4.350", "4", "4.35 4.350", "4.350"},
      {" 4.35 ppm", "4", "4.35 4.35", "4.35"},  // a quoted value may hold blanks
      {".", "-", "-", "."},
      {"?", "-", "-", "?"},
      {"", "-", "-", "-"},
      {"  ", "-", "-", "-"},
      {"1e400", "1", "inf 1e400", "1e400"},
      {"H A", "-", "-", "H"},
  };
  for (const Case& c : cases) {
    int i = 0;
    float f = 0;
    std::string_view read, word;
    EXPECT_EQ(convert_int(c.text, i) ? std::to_string(i) : "-", c.as_int) << c.text;
    char shown[64] = "-";
    if (convert_float(c.text, f, read))
      std::snprintf(shown, sizeof shown, "%g %.*s", static_cast<double>(f),
                    static_cast<int>(read.size()), read.data());
    EXPECT_STREQ(shown, c.as_float) << c.text;
    EXPECT_EQ(convert_word(c.text, word) ? std::string(word) : "-", c.as_word) << c.text;
  }
  // A value longer than any number still converts (and its view points into the value).
  const std::string long_value = "  " + std::string(100, '1') + "x";
  float f = 0;
  std::string_view read;
  ASSERT_TRUE(convert_float(long_value, f, read));
  EXPECT_EQ(read.data(), long_value.data() + 2);
  EXPECT_EQ(read.size(), 100u);
}

TEST(ShiftRow, FirstToken) {
  EXPECT_EQ(first_token("   _Chem_shift_ambiguity_code\n"), "_Chem_shift_ambiguity_code");
  EXPECT_EQ(first_token("stop_\r\n"), "stop_");
  EXPECT_EQ(first_token("\t loop_ _x"), "loop_");
  EXPECT_EQ(first_token(" \n"), "");
  EXPECT_EQ(first_token(""), "");
}

}  // namespace
