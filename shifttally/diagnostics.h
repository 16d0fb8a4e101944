// shifttally's own messages (errors, warnings, information) pass through the verbosity level
// chosen with -verb: a message of level L is written only when the run's level is at least L.
// Level-0 messages are written whatever the level. The guarded checks of common/guarded.h do
// not pass through here: resource failures are reported at every level.
#pragma once

#include <cstdio>

inline constexpr int level_always = 0;    // written at every verbosity, 0 included
inline constexpr int level_errors = 1;    // errors
inline constexpr int level_warnings = 2;  // warnings
inline constexpr int level_info = 3;      // information beyond the warnings

// Writes the printf-style message on stream when verbosity >= level, then flushes the stream
// so that warnings on standard error and output on standard output keep their order.
void tally_say(int verbosity, int level, FILE* stream, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// Writes the message on standard error when verbosity >= level and ends the program with
// status 1 (whether or not the message was written).
[[noreturn]] void tally_fail(int verbosity, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Tells the messages that a progress line of width characters stands unfinished on stream
// (progress.h), or that none does (null, 0): each message then blanks it first, so that it
// starts on a clean line. The one piece of state kept here, as the terminal is the process's.
void tally_progress_line(FILE* stream, int width);
