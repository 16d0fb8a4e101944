// The progress line a long search keeps on a terminal: which of the independent searches runs
// and how far it is, rewritten in place on standard error. Without a terminal nothing is shown,
// so that logs and tests see the same bytes whatever the speed.
#pragma once

#include <cstdio>

struct Progress {
  std::FILE* stream = nullptr;  // where to show it; nullptr shows nothing
  int run = 0;                  // current search, from 1
  int runs = 0;                 // number of searches
  int shown = -1;               // percentage last written
};

// Shows that the current search is done to share (0..1) when the whole percentage changed.
void show_progress(Progress* progress, double share);

// Clears the line once the searches are over.
void end_progress(Progress* progress);
