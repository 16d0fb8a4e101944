/*
 * Writes the rule, title and usage lines naming program, then every fixed usage line.
 */
#include "usage.h"

#include "messages.h"

void write_usage(FILE* out, const char* program) {
  std::fputs(msg::usage_rule, out);
  std::fprintf(out, msg::usage_title, program);
  std::fprintf(out, msg::usage_usage, program);
  for (const char* line : msg::usage_lines) std::fputs(line, out);
}
