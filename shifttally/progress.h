// The harvest's progress on standard error, for a person watching a long run at a terminal: one
// line rewritten in place, at most four times a second, with the entries read of the entries
// listed and the rate in MB/s of entry text. Nothing at all is written when standard error is
// not a terminal, so files and pipes get exactly what they always did. Messages written while
// the line stands first blank it (diagnostics.h); the next update brings it back.
#pragma once

#include <chrono>
#include <cstdio>

struct HarvestProgress {
  FILE* stream = nullptr;  // where the line is kept; null: no line (not a terminal)
  long listed = 0;         // entries named on the list
  long read = 0;           // entries taken so far, opened or not
  double bytes = 0.0;      // bytes of the entries read so far
  std::chrono::steady_clock::time_point start;  // when the harvest began
  std::chrono::steady_clock::time_point shown;  // when the line was last written
};

// Starts the line for a list of listed entries on stream, when stream is a terminal (or
// always, for tests); otherwise the record stays inert.
void progress_start(HarvestProgress& progress, long listed, FILE* stream, bool terminal);

// Counts one more entry taken, of bytes bytes, and rewrites the line when it is due.
void progress_entry_done(HarvestProgress& progress, double bytes);

// Writes the line a last time and ends it, so the totals stay on the screen.
void progress_finish(HarvestProgress& progress);

// The text of the line after seconds of harvesting (no carriage return, no line feed).
void progress_text(const HarvestProgress& progress, double seconds, char* text, int size);
