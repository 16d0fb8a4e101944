/*
 * Reads a file or open stream in 64 KiB pieces appended to text; read_whole_file clears text
 * first.
 */
#include "whole_file.h"

bool read_whole_file(const char* path, std::string& text) {
  FILE* fp = std::fopen(path, "rb");
  if (fp == nullptr) return false;
  text.clear();
  const bool ok = read_whole_stream(fp, text);
  std::fclose(fp);
  return ok;
}

bool read_whole_stream(FILE* fp, std::string& text) {
  char buffer[1 << 16];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, fp)) > 0) text.append(buffer, n);
  return !std::ferror(fp);
}
