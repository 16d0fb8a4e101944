// Text and name services of the residue library: case conversion, a checked open, the
// residue index of a one- or three-letter code, and the simplification and classification of
// atom names. Texts returned live in a buffer owned by the operation and are overwritten by
// its next call; arguments longer than that buffer are cut to fit (sizes below).
#pragma once

#include <cstdio>

// The residue index of an amino acid is its one-letter code minus 'A' (alanine 0 .. tyrosine
// 24): its slot in rtab25 and rtab25n.

// Lower-case (upper-case) copy of s, ASCII letters only; at most 511 characters are kept.
// strlower and strupper have separate buffers.
const char* strlower(const char* s);
const char* strupper(const char* s);

// Opens name with mode; on failure writes "(error) no file" with both to errout and returns
// null. Nothing goes to the terminal.
FILE* Fopen(const char* name, const char* mode);

// True when s begins with prefix (case counts).
bool begins_with(const char* s, const char* prefix);

// First character of the upper-cased code minus 'A', unchecked ("w" gives 22, "" gives -65).
// Keeps at most 7 characters of the argument.
int get_rname1i(const char* rname1);

// Index of the three-letter code (case ignored, characters after the third ignored). An
// unknown code writes "#!! unknown 3rname" with the argument to errout and gives 0 (alanine).
int get_rname3i(const char* rname3);

// "H" for names beginning "HN", "C" for names beginning "CO", otherwise name itself.
const char* get_better_aname(const char* name);

// The leading letters of name ("HB2" gives "HB", "1HB" gives ""); at most 127 are kept.
const char* get_abbrev_aname(const char* name);

// Atom class code 0..16 by the first matching prefix of the upper-cased name (HA 3, HB 4, HG 5,
// HD 6, HE 7, HZ 8, HH 9, CA 11, CB 12, CG 13, CD 14, CE 15, CZ 16, CO 10, C 10, N 1, H 2, else
// 0). At most 31 characters of name are kept; rname1 is not used.
int get_abbr_aname_i(const char* name, const char* rname1);
