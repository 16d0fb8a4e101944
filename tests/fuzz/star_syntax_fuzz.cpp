// Fuzzes the STAR syntax reader: every item of any text, and the test of whether a text is a
// STAR file at all.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "star_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz_text(data, size);
  is_star_text(text);
  StarReader reader;
  star_reader_init(reader, text);
  StarItem item;
  std::size_t values = 0;
  while (star_next_item(reader, item)) {
    values += item.values.size();
    if (item.kind == StarItemKind::loop) values += star_row_count(item);
  }
  return values == static_cast<std::size_t>(-1) ? 1 : 0;
}
