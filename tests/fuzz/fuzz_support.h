// What the fuzz harnesses share: the fuzzer's bytes as an open file or a text, input files
// written once at start-up, and the atom list and statistics file of the classifier's readers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// The bytes as a text (NUL bytes and all).
inline std::string_view fuzz_text(const std::uint8_t* data, std::size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

// The bytes as a file open for reading (an empty temporary file for no bytes); the caller
// closes it. Null when it cannot be made.
FILE* fuzz_file(const std::uint8_t* data, std::size_t size);

// Writes text to a new temporary file and returns its path (for readers that take a name).
std::string fuzz_temp_file(const std::string& text);

// The atom list and statistics file the harnesses of the classifier's readers use: ALA, GLY
// and LEU with H, C and N atoms, every atom with a row and each residue with its block.
inline constexpr char fuzz_atom_list[] =
    "ALA H H\nALA HA H\nALA HB H\nALA C C\nALA CA C\nALA CB C\nALA N N\n"
    "GLY H H\nGLY HA2 H\nGLY HA3 H\nGLY CA C\nGLY N N\n"
    "LEU HA H\nLEU HD1 H\nLEU CA C\nLEU N N\n";

inline constexpr char fuzz_statistics[] =
    "Amino   Atom    Atom     Number     Minimum     Maximum    Average    Standard    Missing   "
    "Percentage\n"
    "Acid    Name    Type    of Shifts    Shift       Shift      Shift     Deviation   Shifts     "
    "Missing\n\n"
    "ALA     H        H        90        6.0000     10.0000     8.2000     0.6000       10       "
    "10.0000\n"
    "ALA     HA       H        95        3.0000      5.5000     4.2500     0.4000       5         "
    "5.0000\n"
    "ALA     HB       H        95        0.5000      2.0000     1.3500     0.2500       5         "
    "5.0000\n"
    "ALA     C        C        60      172.0000    182.0000   177.7000     2.0000       40       "
    "40.0000\n"
    "ALA     CA       C        99       48.0000     57.0000    53.1000     1.9000       1         "
    "1.0000\n"
    "ALA     CB       C        97       14.0000     24.0000    19.0000     1.8000       3         "
    "3.0000\n"
    "ALA     N        N        90      115.0000    131.0000   123.2000     3.5000       10       "
    "10.0000\n"
    "GLY     H        H        90        5.0000     11.0000     8.3000     0.7000       10       "
    "10.0000\n"
    "GLY     HA2      H        90        2.5000      5.0000     3.9700     0.3600       10       "
    "10.0000\n"
    "GLY     HA3      H        85        2.5000      5.0000     3.9000     0.3700       15       "
    "15.0000\n"
    "GLY     CA       C        99       40.0000     50.0000    45.3000     1.3000       1         "
    "1.0000\n"
    "GLY     N        N        90      100.0000    120.0000   109.6000     3.7000       10       "
    "10.0000\n"
    "LEU     HA       H        95        3.0000      5.5000     4.3000     0.4700       5         "
    "5.0000\n"
    "LEU     HD1      H        90        0.0000      1.5000     0.7500     0.2800       10       "
    "10.0000\n"
    "LEU     CA       C        99       50.0000     60.0000    55.6000     2.1000       1         "
    "1.0000\n"
    "LEU     N        N        90      110.0000    132.0000   121.8000     3.9000       10       "
    "10.0000\n"
    "<cov res=\"ALA\" num=\"100\" dim=\"7\">\n"
    "  0.36 0.01 0.00 0.05 0.02 0.01 0.40\n  0.01 0.16 0.02 0.03 0.20 0.01 0.05\n"
    "  0.00 0.02 0.0625 0.01 0.02 0.10 0.01\n  0.05 0.03 0.01 4.00 0.50 0.20 0.30\n"
    "  0.02 0.20 0.02 0.50 3.61 0.40 0.10\n  0.01 0.01 0.10 0.20 0.40 3.24 0.20\n"
    "  0.40 0.05 0.01 0.30 0.10 0.20 12.25\n</cov>\n"
    "<cov res=\"GLY\" num=\"100\" dim=\"5\">\n"
    "  0.49 0.02 0.02 0.05 0.50\n  0.02 0.1296 0.08 0.05 0.02\n  0.02 0.08 0.1369 0.04 0.02\n"
    "  0.05 0.05 0.04 1.69 0.30\n  0.50 0.02 0.02 0.30 13.69\n</cov>\n"
    "<cov res=\"LEU\" num=\"100\" dim=\"4\">\n"
    "  0.2209 0.02 0.10 0.05\n  0.02 0.0784 0.05 0.01\n  0.10 0.05 4.41 0.30\n"
    "  0.05 0.01 0.30 15.21\n</cov>\n";
