// The usage text of starsheet, written when it is run without an entry file.
#pragma once

#include <cstdio>

// Writes the usage text to out, naming the program as it was invoked.
void write_usage(FILE* out, const char* program);
