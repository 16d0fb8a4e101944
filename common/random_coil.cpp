#include "random_coil.h"

#include <cstdlib>
#include <string>

namespace {

// The next blank-separated word of text from pos on (empty at the end); pos moves past it.
std::string_view next_word(std::string_view text, std::size_t& pos) {
  while (pos < text.size() && text[pos] == ' ') ++pos;
  const std::size_t start = pos;
  while (pos < text.size() && text[pos] != ' ') ++pos;
  return text.substr(start, pos - start);
}

}  // namespace

std::optional<double> random_coil_shift(char code, std::string_view atom) {
  for (const SlotText& slot : random_coil_set1) {
    if (slot.code != code) continue;
    const std::string_view text = slot.text;
    std::size_t pos = 0;
    for (std::string_view name = next_word(text, pos); !name.empty(); name = next_word(text, pos)) {
      const std::string value(next_word(text, pos));
      if (name != atom) continue;
      char* end = nullptr;
      const double ppm = std::strtod(value.c_str(), &end);
      if (value.empty() || *end != '\0') return std::nullopt;  // "-": not given
      return ppm;
    }
    return std::nullopt;
  }
  return std::nullopt;
}
