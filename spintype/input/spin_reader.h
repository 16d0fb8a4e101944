// The spin systems on standard input: one record per spin system ("<res ... type=\"ALA\">" to
// "</res>") with its shift lists ("  <cs type=\"H\" n=\"2\">" and a line of values). Standard
// input is read once into memory and both passes (count, then read) run over that copy, so a
// pipe works as well as a redirected file.
#pragma once

#include <string_view>

#include "classifier_data.h"

// A line of a record holds at most this many characters besides its line feed: the stream
// has always been read 1023 characters at a time, and a longer line is refused rather than cut.
inline constexpr int stream_line_max = 1023;
// Shifts one list may announce: a line of 1023 characters holds at most 512 values.
inline constexpr int stream_max_shifts = 512;

// Reads standard input to its end and fills data.vdata and data.spin_count. Requires
// read_cs_to_analyse and read_stats to have run. Throws InputError (input_error.h) when
// standard input cannot be read, and on a record that breaks the syntax, ends early or holds
// more or fewer values than a list announces; warns about and skips a record whose residue
// has no class. Tags are recognised whatever their indentation.
void read_input_values(ClassifierData& data);

// The same over text, the whole stream.
void read_input_values(ClassifierData& data, std::string_view text);
