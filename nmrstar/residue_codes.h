// The 20 standard amino acids by three-letter code (AA3) and one-letter code (AA1), in the
// suite's fixed order: alphabetical, except that ASP precedes ASN and GLU precedes GLN.
// Position i of AA3 is the class labelled AA1[i] in spintype's report and the covariance block
// order of the statistics file.
#pragma once

inline constexpr int aa_count = 20;  // the standard amino acids

inline constexpr const char* AA3[aa_count] = {"ALA", "ARG", "ASP", "ASN", "CYS", "GLU", "GLN",
                                              "GLY", "HIS", "ILE", "LEU", "LYS", "MET", "PHE",
                                              "PRO", "SER", "THR", "TRP", "TYR", "VAL"};

inline constexpr const char AA1[] = "ARDNCEQGHILKMFPSTWYV";

// Position of code in AA3 (exact, case-sensitive match of the whole text), or -1.
int aa3_index(const char* code);

// Position of letter in AA1 (case-sensitive), or -1 for '\0' and any other letter.
int aa1_index(char letter);
