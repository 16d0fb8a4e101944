/*
 * Renders a Grouping's spin systems as the tab-separated table declared in the header, one line
 * per spin in grouping order. spin_name and flags_text format the name and flags columns.
 * shift_text writes a NaN shift as ".", so every row keeps its eleven columns.
 */
#include "output/spin_table.h"

#include <cmath>

#include "format_text.h"

namespace {

// Column order of the carbons: own CA, CB, C, then i-1 CA, CB, C.
constexpr CarbonLabel column_labels[] = {CarbonLabel::ca,      CarbonLabel::cb,
                                         CarbonLabel::c,       CarbonLabel::ca_prev,
                                         CarbonLabel::cb_prev, CarbonLabel::c_prev};

std::string shift_text(double ppm) { return std::isnan(ppm) ? "." : format_text("%.3f", ppm); }

}  // namespace

// Names are one-based: index 0 gives "@1".
std::string spin_name(int index) { return format_text("@%d", index + 1); }

std::string flags_text(unsigned flags) {
  static const struct {
    SpinFlag flag;
    const char* name;
  } names[] = {{flag_overlap, "overlap"},
               {flag_no_hsqc, "no-hsqc"},
               {flag_side_chain, "side-chain"},
               {flag_no_strip, "no-strip"}};
  std::string text;
  // Flags are written in this table's fixed order and joined by commas. Bits that are not in the
  // table add nothing, so a value holding only such bits prints ".".
  for (const auto& named : names)
    if (flags & named.flag) {
      if (!text.empty()) text += ',';
      text += named.name;
    }
  return text.empty() ? "." : text;
}

std::string spin_table(const Grouping& grouping) {
  std::string table = spin_table_header;
  for (std::size_t s = 0; s < grouping.spins.size(); ++s) {
    const SpinGroup& spin = grouping.spins[s];
    table += spin_name(static_cast<int>(s)) + '\t' + shift_text(spin.h) + '\t' + shift_text(spin.n);
    for (CarbonLabel label : column_labels)
      table += '\t' + shift_text(spin.carbon[static_cast<int>(label)]);
    table += format_text("\t%d\t", spin.peaks) + flags_text(spin.flags) + '\n';
  }
  return table;
}
