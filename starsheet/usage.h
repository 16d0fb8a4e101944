// The usage text of starsheet, written to standard output when it is run without an entry
// file; the texts themselves are in messages.h.
#pragma once

#include <cstdio>

// Writes the usage text to out, naming the program as it was invoked.
void write_usage(FILE* out, const char* program);
