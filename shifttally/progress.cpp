#include "progress.h"

#include "diagnostics.h"
#include "messages.h"

namespace {

using Clock = std::chrono::steady_clock;

// Updates are at least this far apart: often enough to watch, rarely enough to cost nothing.
constexpr auto update_interval = std::chrono::milliseconds(250);

// Rewrites the line from its start; messages written meanwhile blank it first, so that they
// start on a clean line.
void write_line(HarvestProgress& progress, Clock::time_point now) {
  char text[128];
  progress_text(progress, std::chrono::duration<double>(now - progress.start).count(), text,
                sizeof text);
  const int width = std::fprintf(progress.stream, "\r%s", text) - 1;
  std::fflush(progress.stream);
  tally_progress_line(progress.stream, width);
  progress.shown = now;
}

}  // namespace

void progress_start(HarvestProgress& progress, long listed, FILE* stream, bool terminal) {
  progress = HarvestProgress{};
  if (!terminal) return;
  progress.stream = stream;
  progress.listed = listed;
  progress.start = Clock::now();
  write_line(progress, progress.start);
}

void progress_entry_done(HarvestProgress& progress, double bytes) {
  if (progress.stream == nullptr) return;
  ++progress.read;
  progress.bytes += bytes;
  const Clock::time_point now = Clock::now();
  if (now - progress.shown >= update_interval) write_line(progress, now);
}

void progress_finish(HarvestProgress& progress) {
  if (progress.stream == nullptr) return;
  write_line(progress, Clock::now());
  std::fputs("\n", progress.stream);
  std::fflush(progress.stream);
  tally_progress_line(nullptr, 0);
}

void progress_text(const HarvestProgress& progress, double seconds, char* text, int size) {
  // The count is as wide as the total, so the line keeps its length as it grows.
  int digits = 1;
  for (long n = progress.listed; n >= 10; n /= 10) ++digits;
  const double rate = seconds > 0.0 ? progress.bytes / 1e6 / seconds : 0.0;
  std::snprintf(text, static_cast<std::size_t>(size), msg_progress, digits, progress.read,
                progress.listed, rate);
}
