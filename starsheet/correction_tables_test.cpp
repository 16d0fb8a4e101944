// The neighbour-correction tables as start-up builds them.
#include "correction_tables.h"

#include <gtest/gtest.h>

#include "coilkit.h"
#include "table_lookup.h"
#include "test_support.h"

namespace {

using CorrectionTables = StartedLibrary;

// The two tables are read line by line in lockstep, so each row index m names the same residue in
// both: i is set to m in both, and rname3 must match across them. Cysteine appears twice, with the
// reduced form at 1 and the oxidized form at 2, and their values differ.
TEST_F(CorrectionTables, HoldTwentyOneRowsWithBothCysteineForms) {
  EXPECT_EQ(nx_ala, 21);
  EXPECT_EQ(nxala_, 21);
  EXPECT_STREQ(x_ala[0].rname3, "ALA");
  EXPECT_STREQ(x_ala[1].rname3, "CYS");
  EXPECT_STREQ(x_ala[1].type, "red.");
  EXPECT_FLOAT_EQ(x_ala[1].Cb, 28.0f);
  EXPECT_STREQ(x_ala[2].rname3, "CYS");
  EXPECT_STREQ(x_ala[2].type, "ox.");
  EXPECT_FLOAT_EQ(x_ala[2].Cb, 41.1f);
  EXPECT_STREQ(xala_[1].type, "red.");
  EXPECT_FLOAT_EQ(xala_[1].N, 126.7f);
  EXPECT_STREQ(xala_[2].type, "ox.");
  EXPECT_FLOAT_EQ(xala_[2].N, 126.1f);
  // A lookup by code finds the reduced form first.
  EXPECT_EQ(get_x_ala_item(3, "CYS"), &x_ala[1]);
  // Both cysteine rows carry the one-letter code "C", because fill_ala_x_row takes rname1 from the
  // property-table entry for "CYS". The lookup still lands on row 1.
  EXPECT_EQ(get_xala__item(1, "C"), &xala_[1]);
  for (int m = 0; m < nx_ala; ++m) {
    EXPECT_EQ(x_ala[m].i, m);
    EXPECT_EQ(xala_[m].i, m);
    EXPECT_STREQ(x_ala[m].rname3, xala_[m].rname3);
  }
  // Tyrosine is the last of the 21 rows. Its "Y" comes from the property table, not from the table
  // text.
  EXPECT_STREQ(x_ala[20].rname3, "TYR");
  EXPECT_STREQ(x_ala[20].rname1, "Y");
}

// decimal_number reads each "-" through atof, so a cell without a value is stored as exactly 0.
// Glycine's beta cells and proline's N and Hn cells are such dashes.
TEST_F(CorrectionTables, DashesReadAsZero) {
  const X_ALA_TAB& gly = x_ala[6];
  EXPECT_STREQ(gly.rname3, "GLY");
  EXPECT_EQ(gly.Hb2, 0);
  EXPECT_EQ(gly.Hb3, 0);
  EXPECT_EQ(gly.Cb, 0);
  EXPECT_FLOAT_EQ(gly.Ha, 3.96f);
  const X_ALA_TAB& pro = x_ala[13];
  EXPECT_STREQ(pro.rname3, "PRO");
  EXPECT_EQ(pro.N, 0);
  EXPECT_EQ(pro.Hn, 0);
  const X_ALA_TAB& trp = x_ala[19];
  EXPECT_FLOAT_EQ(trp.He1, 10.22f);
  EXPECT_FLOAT_EQ(trp.Hh, 7.25f);
  EXPECT_EQ(trp.Hd2, 0);
}

// compute_differences subtracts row 6 from every row, glycine included. Glycine's own eight
// differences therefore come out as exactly 0.
TEST_F(CorrectionTables, AlaXDifferencesAreTakenFromTheGlycineRow) {
  EXPECT_STREQ(xala_[6].rname3, "GLY");
  EXPECT_NEAR(xala_[0].dN, -0.8, 1e-5);    // 123.2 - 124.0
  EXPECT_NEAR(xala_[0].dHn, 0.04, 1e-5);   // 8.34 - 8.30
  EXPECT_NEAR(xala_[0].dHa, -0.02, 1e-5);  // 4.33 - 4.35
  EXPECT_EQ(xala_[0].dCO, 0);              // 178.5 - 178.5
  EXPECT_NEAR(xala_[0].dCa, -0.1, 1e-5);   // 52.6 - 52.7
  EXPECT_NEAR(xala_[19].dCO, 0.5, 1e-5);   // Trp: 179.0 - 178.5
  EXPECT_NEAR(xala_[8].dN, 4.2, 1e-5);     // Ile: 128.2 - 124.0
  for (float d : {xala_[6].dN, xala_[6].dHn, xala_[6].dHa, xala_[6].dHb2, xala_[6].dHb3,
                  xala_[6].dCO, xala_[6].dCa, xala_[6].dCb})
    EXPECT_EQ(d, 0);
  for (int m = 0; m < nxala_; ++m) {  // the averaged side chain: no difference anywhere
    EXPECT_EQ(xala_[m].dHb2, 0);
    EXPECT_EQ(xala_[m].dCb, 0);
  }
}

// A "#" line in either table stores the x-Ala line (strx) in the next of comments[0..3]. Comment
// lines after the fourth are counted but not kept.
TEST_F(CorrectionTables, KeepsTheFourCommentLinesOfXAla) {
  EXPECT_EQ(comments[1],
            "# 1H,13C  ref. internal DSS ; 15N ref. external NH3 at  t=25C pH=5.0      ");
  EXPECT_EQ(comments[3].substr(0, 12), "#res type  N");
  EXPECT_NE(comments[3].find("Hh"), std::string::npos);  // the x-Ala header, not the Ala-x one
}

}  // namespace
