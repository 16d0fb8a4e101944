#include "latex_chart.h"

#include "atoms.h"
#include "covariance.h"
#include "guarded.h"
#include "messages.h"

namespace {

// One square of the strict upper triangle: row r at the top, column c from the left.
void write_cell(FILE* fp, float v, int r, int c, int dim) {
  // Colour channels in single precision, as the coefficient itself.
  if (v >= 0)
    std::fprintf(fp, latex_colour_positive, static_cast<double>(1 - v), static_cast<double>(1 - v));
  else
    std::fprintf(fp, latex_colour_negative, static_cast<double>(1 + v), static_cast<double>(1 + v));
  std::fprintf(fp, latex_frame, c - 1, dim - 1 - r, c, dim - r);
}

}  // namespace

void print_latex_cor_coefs(const TallyData& data, OutputFile& out) {
  GUARDED_OUTPUT_OPEN(out, latex_fname);
  FILE* fp = out.fp;
  for (int i = 0; i < aa_count; ++i) {
    if (data.res_count[i] == 0) continue;
    const int first = residue_descriptions(data, i).first;
    const CovarianceBlock& block = data.cdata[i];
    const int dim = block.dim;
    std::fprintf(fp, latex_begin, -0.7, -0.7, dim * latex_unit, (dim + 2) * latex_unit);
    std::fprintf(fp, latex_xunit, latex_unit);
    std::fprintf(fp, latex_yunit, latex_unit);
    std::fputs(latex_style, fp);
    int toggle = 0;  // staggers the column labels over two heights
    for (int r = 0; r < dim; ++r) {
      if (r > 0) {
        std::fprintf(fp, latex_column_label, r - 0.5, dim + 0.5 + toggle,
                     split_description(data.atom_desc[first + r]).atom.c_str());
        std::fprintf(fp, latex_row_label, -0.5, dim + 0.5 - r,
                     split_description(data.atom_desc[first + r - 1]).atom.c_str());
        toggle = 1 - toggle;
      }
      for (int c = r + 1; c < dim; ++c) write_cell(fp, block.cor_coef[r][c], r, c, dim);
    }
    std::fprintf(fp, latex_name, dim * 0.5, AA3[i]);
    std::fputs(latex_end, fp);
  }
}
