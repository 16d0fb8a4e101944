// The one place where spintype ends a run on bad input: readers and kernels format one of the
// texts of messages.h and hand it here. Resource failures (allocation, open) go through the
// guarded checks of common/guarded.h instead.
#pragma once

// Writes the printf-style message on standard error and exits with status 1.
[[noreturn]] void fail(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Writes the printf-style message on standard error; the run goes on.
void warn(const char* format, ...) __attribute__((format(printf, 1, 2)));
