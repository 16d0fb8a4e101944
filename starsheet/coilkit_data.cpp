// The residue library's built-in text, exactly as start-up parses it: the residue property
// lines, the atom name lists and both random-coil shift sets of the twenty amino acids, and
// the two neighbour-correction tables. Data only; the parsers live beside it.
#include "coilkit_data.h"

// Columns: code, one-letter code, side-chain pKa, type, charged atom, free-residue area,
// heavy atoms, scale value. "*" stands for a value that is not given.
const char* const property_lines[property_line_count] = {
    "#Nam 1   pKR   Type RQatom Afree Natom AAval",
    "ALA  A   *     H0   ****   120.71  5   0.52  ",
    "ARG  R  12.48  P+   _CZ_   247.53 11   0.61  ",
    "ASN  N   *     P0   ****   167.53  8   0.79  ",
    "ASP  D   3.86  P-   _CG_   151.52  8   0.77  ",
    "CYS  C  10.78  P0   ****   139.68  8   1.12  ",
    "GLN  Q   *     P0   ****   181.93  9   0.86  ",
    "GLU  E   4.25  P-   _CD_   171.02  9   0.76  ",
    "GLY  G   *     P0   ****    79.11  4   0.56  ",
    "HIS  H   6.00  P+   _NE2   202.82 10   0.94  ",
    "ILE  I   *     H0   ****   182.62  8   0.65  ",
    "LEU  L   *     H0   ****   199.81  8   0.58  ",
    "LYS  K  10.53  P+   _NZ_   225.26  9   0.81  ",
    "MET  M   *     H0   ****   197.40  8   1.25  ",
    "PHE  F   *     H0   ****   219.36 11   0.86  ",
    "PRO  P   *     H0   ****   125.02  7   0.60  ",
    "SER  S   *     P0   ****   134.86  7   0.64  ",
    "THR  T   *     P0   ****   135.84  7   0.55  ",
    "TRP  W   *     H0   ****   241.16 14   1.82  ",
    "TYR  Y  10.07  P0   ****   216.11 12   0.98  ",
    "VAL  V   *     H0   ****   182.90  7   0.54  ",
    "NTR  +   6.50  P+   _N__     *     *   *   ",
    "CTR  -   3.00  P-   _C__     *     *   *   ",
    "HOH  0   *     P0   ****   100.00  1   *   ",
    "ACE  1   *     *    ****     *     3   *   ",
    "N-M  2   *     *    ****     *     *   *   ",
    "PMS  X   *     *    ****     *     *   *   ",
};

// One entry per amino acid, ordered by one-letter code (A C D E F G H I K L M N P Q R S T V W Y),
// each with a space-separated list of atom names. Within a list come hydrogens first, then
// carbons, then nitrogens. A methyl is one name, as in ALA's HB or LEU's HD1 and HD2. Proline has
// no H. Glycine has HA2 and HA3 in place of HA. No oxygen or sulfur names appear, so ALA lists 7
// names.
const SlotText atom_name_lists[amino_acid_count] = {
    {'A', "H HA HB C CA CB N"},                                                // ALA
    {'C', "H HA HB2 HB3 HG C CA CB N"},                                        // CYS
    {'D', "H HA HB2 HB3 C CA CB CG N"},                                        // ASP
    {'E', "H HA HB2 HB3 HG2 HG3 C CA CB CG CD N"},                             // GLU
    {'F', "H HA HB2 HB3 HD1 HD2 HE1 HE2 HZ C CA CB CG CD1 CD2 CE1 CE2 CZ N"},  // PHE
    {'G', "H HA2 HA3 C CA N"},                                                 // GLY
    {'H', "H HA HB2 HB3 HD1 HD2 HE1 HE2 C CA CB CG CD2 CE1 N ND1 NE2"},        // HIS
    {'I', "H HA HB HG12 HG13 HG2 HD1 C CA CB CG1 CG2 CD1 N"},                  // ILE
    {'K', "H HA HB2 HB3 HG2 HG3 HD2 HD3 HE2 HE3 HZ C CA CB CG CD CE N NZ"},    // LYS
    {'L', "H HA HB2 HB3 HG HD1 HD2 C CA CB CG CD1 CD2 N"},                     // LEU
    {'M', "H HA HB2 HB3 HG2 HG3 HE C CA CB CG CE N"},                          // MET
    {'N', "H HA HB2 HB3 HD21 HD22 C CA CB CG N ND2"},                          // ASN
    {'P', "HA HB2 HB3 HG2 HG3 HD2 HD3 C CA CB CG CD N"},                       // PRO
    {'Q', "H HA HB2 HB3 HG2 HG3 HE21 HE22 C CA CB CG CD N NE2"},               // GLN
    {'R',
     "H HA HB2 HB3 HG2 HG3 HD2 HD3 HE HH11 HH12 HH21 HH22 C CA CB CG CD CZ N NE NH1 NH2"},   // ARG
    {'S', "H HA HB2 HB3 HG C CA CB N"},                                                      // SER
    {'T', "H HA HB HG2 HG1 C CA CB CG2 N"},                                                  // THR
    {'V', "H HA HB HG1 HG2 C CA CB CG1 CG2 N"},                                              // VAL
    {'W', "H HA HB2 HB3 HD1 HE1 HE3 HZ2 HZ3 HH2 C CA CB CG CD1 CD2 CE2 CE3 CZ2 CZ3 N NE1"},  // TRP
    {'Y', "H HA HB2 HB3 HD1 HD2 HE1 HE2 HH C CA CB CG CD1 CD2 CE1 CE2 CZ N"},                // TYR
};

// Residue x followed by alanine; the header's "Hb1" and "Hb2" fill the fields Hb2 and Hb3.
const char* const x_ala_lines[correction_line_count] = {
    "# random coil shifts of GGXAGG peptides: Wishart et al., J. Biomol. NMR 5 (1995) 67-81",
    "# 1H,13C  ref. internal DSS ; 15N ref. external NH3 at  t=25C pH=5.0      ",
    "# corrected for GGx_A : 'x'  amino acid when followed by Ala              ",
    "#res type  N      Hn    Ha   Hb1  Hb2   CO     Ca    Cb    Hg12 Hg13 Hg2  Hd1  Hd2   He1  He2 "
    " Hz1  Hz2  Hh  ",
    "Ala  ----  123.8  8.24  4.32 1.39 -     177.8  52.5  19.1  -    -    -    -    -     -    -   "
    " -    -    -   ",
    "Cys  red.  118.8  8.32  4.55 2.93 2.93  174.6  58.2  28.0  -    -    -    -    -     -    -   "
    " -    -    -   ",
    "Cys  ox.   118.6  8.43  4.71 3.25 2.99  174.6  55.4  41.1  -    -    -    -    -     -    -   "
    " -    -    -   ",
    "Asp  ----  120.4  8.34  4.64 2.72 2.65  176.3  54.2  41.1  -    -    -    -    -     -    -   "
    " -    -    -   ",
    "Glu  ----  120.2  8.42  4.35 2.06 1.96  176.6  56.6  29.9  2.31 2.31 -    -    -     -    -   "
    " -    -    -   ",
    "Phe  ----  120.3  8.30  4.62 3.14 3.04  175.8  57.7  39.6  -    -    -    7.28 7.28  7.38 "
    "7.38 7.32 -    -   ",
    "Gly  ----  108.8  8.33  3.96 -    -     174.9  45.1   -    -    -    -    -    -     -    -   "
    " -    -    -   ",
    "His  ----  118.2  8.42  4.73 3.29 3.16  174.1  55.0  29.0  -    -    -    -    7.29  8.58 -   "
    " -    -    -   ",
    "Ile  ----  119.9  8.00  4.17 1.87 -     176.4  61.1  38.8  1.45 1.16 0.91 0.86 -     -    -   "
    " -    -    -   ",
    "Lys  ----  120.4  8.29  4.32 1.84 1.75  176.6  56.2  33.1  1.44 1.44 -    1.68 1.68  2.99 "
    "2.99 7.81 -    -   ",
    "Leu  ----  121.8  8.16  4.34 1.62 1.62  177.6  55.1  42.4  1.59 -    -    0.92 0.87  -    -   "
    " -    -    -   ",
    "Met  ----  119.6  8.28  4.48 2.11 2.01  176.3  55.4  32.9  2.60 2.54 -    -    -     2.10 -   "
    " -    -    -   ",
    "Asn  ----  118.7  8.40  4.74 2.83 2.75  175.2  53.1  38.9  -    -    -    7.59 6.91  -    -   "
    " -    -    -   ",
    "Pro  ----  -      -     4.42 2.29 1.94  177.3  63.3  32.1  2.02 2.02 -    3.63 3.63  -    -   "
    " -    -    -   ",
    "Gln  ----  119.8  8.32  4.34 2.12 1.99  176.0  55.7  29.4  2.36 2.36 -    -    -     7.52 "
    "6.85 -    -    -   ",
    "Arg  ----  120.5  8.23  4.34 1.86 1.76  176.3  56.0  30.9  1.63 1.63 -    3.20 3.20  8.07 -   "
    " -    -    -   ",
    "Ser  ----  115.7  8.31  4.47 3.89 3.87  174.6  58.3  63.8  -    -    -    -    -     -    -   "
    " -    -    -   ",
    "Thr  ----  113.6  8.15  4.35 4.24 -     174.7  61.8  69.8  -    -    1.21 -    -     -    -   "
    " -    -    -   ",
    "Val  ----  119.2  8.03  4.12 2.08 -     176.3  62.2  32.9  0.94 0.93 -    -    -     -    -   "
    " -    -    -   ",
    "Trp  ----  121.3  8.25  4.66 3.29 3.27  176.1  57.5  29.6  -    -    -    7.27 -    10.22 "
    "7.63 7.50 7.18 7.25",
    "Tyr  ----  120.3  8.12  4.55 3.03 2.98  175.9  57.9  38.8  -    -    -    7.14 7.14  6.84 "
    "6.84 -    -    -   ",
};

// Alanine preceded by residue x; its side-chain values Hb2, Hb3 and Cb are averaged.
const char* const ala_x_lines[correction_line_count] = {
    "# random coil shifts of GGXAGG peptides: Wishart et al., J. Biomol. NMR 5 (1995) 67-81",
    "# 1H,13C  ref. internal DSS ; 15N ref. external NH3 at  t=25C pH=5.0     ",
    "# corrected for GGxA_ : 'Ala'  when preceded by  x amino acid  (Hb1  Hb2  Cb - average) ",
    "#res type  N      Hn    Ha    Hb2  Hb3   CO     Ca    Cb   ",
    "Ala  ----  123.2  8.34  4.33  1.39 1.39  178.5  52.6  19.1 ",
    "Cys  red.  126.7  8.51  4.35  1.39 1.39  178.3  52.8  19.1 ",
    "Cys  ox.   126.1  8.50  4.35  1.39 1.39  178.2  52.9  19.1 ",
    "Asp  ----  124.8  8.38  4.33  1.39 1.39  178.5  52.9  19.1 ",
    "Glu  ----  125.2  8.44  4.34  1.39 1.39  178.5  52.7  19.1 ",
    "Phe  ----  126.4  8.38  4.31  1.39 1.39  178.0  52.5  19.1 ",
    "Gly  ----  124.0  8.30  4.35  1.39 1.39  178.5  52.7  19.1 ",
    "His  ----  125.8  8.47  4.37  1.39 1.39  178.2  52.7  19.1 ",
    "Ile  ----  128.2  8.47  4.34  1.39 1.39  178.3  52.7  19.1 ",
    "Lys  ----  125.6  8.42  4.34  1.39 1.39  178.3  52.6  19.1 ",
    "Leu  ----  125.0  8.36  4.32  1.39 1.39  178.4  52.7  19.1 ",
    "Met  ----  125.1  8.40  4.34  1.39 1.39  178.3  52.7  19.1 ",
    "Asn  ----  124.7  8.38  4.34  1.39 1.39  178.3  52.8  19.1 ",
    "Pro  ----  124.4  8.50  4.33  1.39 1.39  178.6  52.7  19.1 ",
    "Gln  ----  125.3  8.44  4.34  1.39 1.39  178.4  52.7  19.1 ",
    "Arg  ----  125.4  8.44  4.35  1.39 1.39  178.3  52.6  19.1 ",
    "Ser  ----  125.9  8.42  4.37  1.39 1.39  178.3  52.7  19.1 ",
    "Thr  ----  126.4  8.43  4.36  1.39 1.39  178.3  52.7  19.1 ",
    "Val  ----  127.9  8.48  4.34  1.39 1.39  178.4  52.7  19.1 ",
    "Trp  ----  126.8  8.26  4.23  1.39 1.39  179.0  52.3  19.1 ",
    "Tyr  ----  126.8  8.35  4.31  1.39 1.39  177.9  52.4  19.1 ",
};
