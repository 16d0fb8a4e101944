/*
 * Writes the progress line to the Progress stream and later clears it, redrawing only when the
 * whole percentage changes.
 */
#include "search/progress.h"

#include "messages.h"

void show_progress(Progress* progress, double share) {
  if (progress == nullptr || progress->stream == nullptr) return;
  const int percent = static_cast<int>(share * 100.0);
  // The share is truncated, so 0.457 shows 45, and further calls within 45% write nothing.
  if (percent == progress->shown) return;
  progress->shown = percent;
  std::fprintf(progress->stream, msg_progress, progress->run, progress->runs, percent);
  std::fflush(progress->stream);
}

void end_progress(Progress* progress) {
  if (progress == nullptr || progress->stream == nullptr) return;
  std::fprintf(progress->stream, msg_progress_end, "");
  std::fflush(progress->stream);
}
