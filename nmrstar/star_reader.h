// A reader of STAR files, the syntax of NMR-STAR entries (2.1 and 3.x): data blocks, save
// frames, tag-value pairs and loops. Values follow STAR's quoting rules: 'single' or "double"
// quotes (a quote ends only where it is followed by white space, so O'Brien's stays whole),
// semicolon text blocks (";" at the start of a line up to the next line that starts with ";"),
// and "#" comments. The reader works on the whole file in memory and hands out views into it.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Something the reader found wrong with the file. A fatal problem (an unterminated quote or
// text block) ends the reading; the others (a loop without stop_, a short last row) are
// repaired as described in the text and the reading goes on.
struct StarProblem {
  bool fatal;        // the reader stopped here
  long line;         // line of the file, from 1
  std::string what;  // "unterminated quoted value", "loop without stop_", ...
};

// How the reader treats a damaged file. The NMR-STAR harvests repair what they can and go on
// (their readings of damaged entries are fixed); a NEF file is a user's own data, for which a
// repaired reading would be a silently wrong one, so its readers refuse the damage instead.
enum class StarRules {
  repair,  // a short last row is dropped, a loop or frame cut by the end of the file ends there
  refuse,  // fatal as well: a NUL byte; a loop whose values are not a whole number of rows
           // (where the rows are laid out one to a line, the problem names the line of the row
           // after which they stop starting lines); a file that ends inside a loop (no stop_)
           // or a save frame (no save_)
};

struct StarReader {
  std::string_view text;                // the whole file
  StarRules rules = StarRules::repair;  // what a damaged file gives
  std::string_view frame;               // the save frame being read, empty outside one
  long frame_line = 0;                  // its first line
  std::size_t pos = 0;                  // next character to read
  long line = 1;                        // line of text[pos]
  std::vector<StarProblem> problems;    // in file order
  bool failed = false;                  // a fatal problem was met; no further items
  // One token of look-ahead.
  bool has_pending = false;
  int pending_kind = 0;
  std::string_view pending_text;
  long pending_line = 0;
  char pending_delimiter = '\0';
  std::size_t pending_begin = 0;
};

enum class StarItemKind {
  end,          // end of the file (or of what could be read)
  data_block,   // data_<name>
  frame_begin,  // save_<name>
  frame_end,    // save_
  pair,         // _tag value
  loop          // loop_ _tag ... values ... stop_
};

struct StarItem {
  StarItemKind kind = StarItemKind::end;
  std::string_view name;                 // block or frame name, or the tag of a pair
  std::string_view value;                // the value of a pair, delimiters removed
  char value_delimiter = '\0';           // how it was written: ';' as a text block, '\'' or
                                         // '"' in quotes, '\0' as a bare word
  std::vector<std::string_view> tags;    // the tags of a loop, in order
  std::vector<std::string_view> values;  // the values of a loop, row after row
  std::vector<long> row_lines;           // line on which each row of a loop starts
  long line = 0;                         // line on which the item starts
};

// Starts reading text (which must outlive the reader and its items) under rules. With
// StarRules::refuse a NUL byte anywhere in text is a fatal problem at once.
void star_reader_init(StarReader& reader, std::string_view text,
                      StarRules rules = StarRules::repair);

// Reads the next item into item (its vectors are reused). Returns false at the end of the file
// or after a fatal problem (see reader.problems).
bool star_next_item(StarReader& reader, StarItem& item);

// Number of rows of a loop item.
inline std::size_t star_row_count(const StarItem& loop) {
  return loop.tags.empty() ? 0 : loop.values.size() / loop.tags.size();
}

// Column of tag in a loop item (exact match), or -1.
int star_column(const StarItem& loop, std::string_view tag);

// True when value stands for "no value" in NMR-STAR: "." (not applicable) or "?" (unknown).
inline bool star_is_null(std::string_view value) { return value == "." || value == "?"; }

// True when text looks like a STAR file (an NMR-STAR or NEF entry, or an excerpt of one): its
// first word, after blank lines and "#" comment lines, opens a data block, a save frame or a
// loop, or is a tag (data_, save_, loop_, global_, or a word starting with "_"). Looks only at
// that word, so a damaged entry still passes; an empty file, a README or binary data does not.
bool is_star_text(std::string_view text);
