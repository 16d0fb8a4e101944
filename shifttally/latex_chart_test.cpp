/*
 * Tests print_latex_cor_coefs on a small TallyData built by hand for one amino acid, comparing the
 * chart it writes either whole or piece by piece. chart_of moves into the temporary directory,
 * since the chart is always written to shifttally.tex in the current directory; it then commits
 * the file, reads it back and returns to the former directory.
 */
#include "latex_chart.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "test_support.h"

namespace {

// A TallyData holding only what the chart reads: the descriptions of one amino acid (at AA3
// position c, seen once) and its correlation matrix.
TallyData chart_data(int c, const std::vector<std::string>& atoms, const std::vector<float>& cor) {
  TallyData data;
  const int dim = static_cast<int>(atoms.size());
  data.desc_count = dim;
  for (const std::string& atom : atoms) {
    data.atom_desc.push_back(std::string(AA3[c]) + " " + atom + " H");
    data.cs_res.push_back(c);
  }
  // Only position c has a nonzero count, so the chart holds this amino acid alone.
  data.res_count.assign(aa_count, 0);
  data.res_count[c] = 1;
  data.cdata.resize(aa_count);
  CovarianceBlock& block = data.cdata[c];
  block.dim = dim;
  block.cor_coef_block = cor;
  // Each row pointer points into cor_coef_block at r * dim, so cor is read row by row.
  for (int r = 0; r < dim; ++r) block.cor_coef.push_back(block.cor_coef_block.data() + r * dim);
  return data;
}

// Writes the chart in the temporary directory and returns it.
std::string chart_of(const TallyData& data) {
  char cwd[4096];
  EXPECT_NE(getcwd(cwd, sizeof cwd), nullptr);
  EXPECT_EQ(chdir(temp_dir().c_str()), 0);
  OutputFile out;
  print_latex_cor_coefs(data, out);
  EXPECT_TRUE(output_commit(out));
  std::string chart = read_file("shifttally.tex");
  // The former directory is restored so that later tests run where they started.
  EXPECT_EQ(chdir(cwd), 0);
  return chart;
}

TEST(LatexChart, TwoAtoms) {
  // For dim 2 the picture reaches 2 x 0.35 = 0.70 by 4 x 0.35 = 1.40. The one cell (r 0, c 1,
  // value 0.5) is coloured 1 - 0.5 = 0.50 and framed at (c-1, dim-1-r)(c, dim-r) = (0,1)(1,2). CB
  // labels column 1 at (0.5, 2.5), HA labels row 0 at (-0.5, 1.5), and the name sits at dim / 2 =
  // 1.00.
  EXPECT_EQ(chart_of(chart_data(0, {"HA", "CB"}, {1.0f, 0.5f, 0.5f, 1.0f})),
            "\\begin{pspicture}(-0.70,-0.70)(0.70,1.40)\n"
            "\\psset{xunit=0.35}\n"
            "\\psset{yunit=0.35}\n"
            "\\psset{fillstyle=solid,linecolor=white}\n"
            "\\newrgbcolor{AAAA}{0.50 0.50 1}\n"
            "\\psframe[fillcolor=AAAA](0,1)(1,2)\n"
            "\\rput(0.500000,2.500000){\\tiny CB}\n"
            "\\rput[r](-0.500000,1.500000){\\tiny HA}\n"
            "\\rput(1.00,-1){ALA}\n"
            "\\end{pspicture}\n");
}

TEST(LatexChart, ColoursAndStaggeredLabels) {
  // Row 0 holds -1, +1 and 0 against the three later atoms.
  const std::vector<float> cor{1,  -1, 1, 0,  //
                               -1, 1,  0, 0,  //
                               1,  0,  1, 0,  //
                               0,  0,  0, 1};
  const std::string chart = chart_of(chart_data(7, {"HA2", "HA3", "CA", "N"}, cor));
  // With dim 4, row 0's cells lie between y 3 and 4: -1 gives 1 + v = 0 for green and blue, +1
  // gives 1 - v = 0 for red and green, and 0 gives white.
  EXPECT_NE(chart.find("\\newrgbcolor{AAAA}{1 0.00 0.00}\n\\psframe[fillcolor=AAAA](0,3)(1,4)\n"
                       "\\newrgbcolor{AAAA}{0.00 0.00 1}\n\\psframe[fillcolor=AAAA](1,3)(2,4)\n"
                       "\\newrgbcolor{AAAA}{1.00 1.00 1}\n\\psframe[fillcolor=AAAA](2,3)(3,4)\n"),
            std::string::npos)
      << chart;
  // Columns 1 and 3 are labelled at dim + 0.5, column 2 at dim + 1.5.
  EXPECT_NE(chart.find("\\rput(0.500000,4.500000){\\tiny HA3}"), std::string::npos) << chart;
  EXPECT_NE(chart.find("\\rput(1.500000,5.500000){\\tiny CA}"), std::string::npos) << chart;
  EXPECT_NE(chart.find("\\rput(2.500000,4.500000){\\tiny N}"), std::string::npos) << chart;
  // The row label written at r = 3 names the atom before it, CA, at y = 4.5 - 3 = 1.5.
  EXPECT_NE(chart.find("\\rput[r](-0.500000,1.500000){\\tiny CA}"), std::string::npos) << chart;
  EXPECT_NE(chart.find("\\rput(2.00,-1){GLY}\n\\end{pspicture}\n"), std::string::npos) << chart;
}

TEST(LatexChart, SingleAtomHasNoLabelAndNoSquare) {
  // With one atom no label or cell is written: the picture is 0.35 by 3 x 0.35 = 1.05 and holds
  // only the style and the name.
  EXPECT_EQ(chart_of(chart_data(19, {"HA"}, {0.0f})),
            "\\begin{pspicture}(-0.70,-0.70)(0.35,1.05)\n"
            "\\psset{xunit=0.35}\n"
            "\\psset{yunit=0.35}\n"
            "\\psset{fillstyle=solid,linecolor=white}\n"
            "\\rput(0.50,-1){VAL}\n"
            "\\end{pspicture}\n");
}

}  // namespace
