// Whole-file input: the readers that parse an entry or a small side file in memory take its
// bytes in one piece from here, from a path or from a stream already open.
#pragma once

#include <cstdio>
#include <string>

// Reads the whole file at path into text. Returns false when it cannot be opened or read
// (a directory, for example).
bool read_whole_file(const char* path, std::string& text);

// Appends every remaining byte of the open stream fp to text. Returns false (errno telling
// why) when it could not be read to its end (a directory opens but cannot be read).
bool read_whole_stream(FILE* fp, std::string& text);
