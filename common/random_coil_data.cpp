// The random-coil chemical shifts of the twenty amino acids, as text: the residue library of
// starsheet builds its random-coil tables from these strings, and shifttally reads the CA and
// CB values of the first set to tell secondary structure from shifts. Data only.
#include "random_coil.h"

// Random-coil shifts (ppm) at 25 C and pH 5.0; 1H and 13C referenced to internal DSS, 15N
// to external NH3.
const SlotText random_coil_set1[amino_acid_count] = {
    {'A', "H 8.24 HA 4.32 HB 1.39 C 177.8 CA 52.5 CB 19.1 N 123.8 "},
    {'C', "H 8.32 HA 4.55 HB2 2.93 HB3 2.93 HG - C 174.6 CA 58.2 CB 28.0 N 118.8 "},
    {'D', "H 8.34 HA 4.64 HB2 2.72 HB3 2.65 C 176.3 CA 54.2 CB 41.1 CG 180.0 N 120.4 "},
    {'E',
     "H 8.42 HA 4.35 HB2 2.06 HB3 1.96 HG2 2.31 HG3 2.31 C 176.6 CA 56.6 CB 29.9 CG 35.6 CD 183.4 "
     "N 120.2 "},
    {'F',
     "H 8.30 HA 4.62 HB2 3.14 HB3 3.04 HD1 7.28 HD2 7.28 HE1 7.38 HE2 7.38 HZ 7.32 C 175.8 CA 57.7 "
     "CB 39.6 CG 138.9 CD1 131.9 CD2 131.9 CE1 131.5 CE2 131.5 CZ 129.9 N 120.3 "},
    {'G', "H 8.33 HA2 3.96 HA3 3.96 C 174.9 CA 45.1 N 108.8 "},
    {'H',
     "H 8.42 HA 4.73 HB2 3.29 HB3 3.16 HD1 - HD2 7.29 HE1 8.58 HE2 - C 174.1 CA 55.0 CB 29.0 CG "
     "131.1 CD2 120.1 CE1 136.2 N 118.2 ND1 - NE2 - "},
    {'I',
     "H 8.00 HA 4.17 HB 1.87 HG12 1.45 HG13 1.16 HG2 0.91 HD1 0.86 C 176.4 CA 61.1 CB 38.8 CG1 "
     "27.2 CG2 17.4 CD1 12.9 N 119.9 "},
    {'K',
     "H 8.29 HA 4.32 HB2 1.84 HB3 1.75 HG2 1.44 HG3 1.44 HD2 1.68 HD3 1.68 HE2 2.99 HE3 2.99 HZ "
     "7.81 C 176.6 CA 56.2 CB 33.1 CG 24.7 CD 29.0 CE 41.9 N 120.4 NZ 125.9 "},
    {'L',
     "H 8.16 HA 4.34 HB2 1.62 HB3 1.62 HG 1.59 HD1 0.92 HD2 0.87 C 177.6 CA 55.1 CB 42.4 CG 26.9 "
     "CD1 24.9 CD2 23.9 N 121.8 "},
    {'M',
     "H 8.28 HA 4.48 HB2 2.11 HB3 2.01 HG2 2.60 HG3 2.54 HE 2.10 C 176.3 CA 55.4 CB 32.9 CG 32.0 "
     "CE 16.9 N 119.6 "},
    {'N',
     "H 8.40 HA 4.74 HB2 2.83 HB3 2.75 HD21 7.59 HD22 6.91 C 175.2 CA 53.1 CB 38.9 CG 177.2 N "
     "118.7 ND2 112.7 "},
    {'P',
     "  HA 4.42 HB2 2.29 HB3 1.94 HG2 2.02 HG3 2.02 HD2 3.63 HD3 3.63 C 177.3 CA 63.3 CB 32.1 CG "
     "27.2 CD 49.8 N -"},
    {'Q',
     "H 8.32 HA 4.34 HB2 2.12 HB3 1.99 HG2 2.36 HG3 2.36 HE21 7.52 HE22 6.85 C 176.0 CA 55.7 CB "
     "29.4 CG 33.7 CD 180.5 N 119.8 NE2 112.1 "},
    {'R',
     "H 8.23 HA 4.34 HB2 1.86 HB3 1.76 HG2 1.63 HG3 1.63 HD2 3.20 HD3 3.20 HE 8.07 HH11 - HH12 - "
     "HH21 - HH22 - C 176.3 CA 56.0 CB 30.9 CG 27.1 CD 43.3 CZ 159.5 N 120.5 NE - NH1 - NH2 - "},
    {'S', "H 8.31 HA 4.47 HB2 3.89 HB3 3.87 HG - C 174.6 CA 58.3 CB 63.8 N 115.7 "},
    {'T', "H 8.15 HA 4.35 HB 4.24 HG2 1.21 HG1 - C 174.7 CA 61.8 CB 69.8 CG2 21.5 N 113.6 "},
    {'V',
     "H 8.03 HA 4.12 HB 2.08 HG1 0.94 HG2 0.93 C 176.3 CA 62.2 CB 32.9 CG1 21.1 CG2 20.3 N 119.2 "},
    {'W',
     "H 8.25 HA 4.66 HB2 3.29 HB3 3.27 HD1 7.27 HE1 10.22 HE3 7.65 HZ2 7.50 HZ3 7.18 HH2 7.25 C "
     "176.1 CA 57.5 CB 29.6 CG 111.2 CD1 127.4 CD2 129.5 CE2 138.7 CE3 122.2 CZ2 114.7 CZ3 124.8 N "
     "121.3 NE1 - "},
    {'Y',
     "H 8.12 HA 4.55 HB2 3.03 HB3 2.98 HD1 7.14 HD2 7.14 HE1 6.84 HE2 6.84 HH - C 175.9 CA 57.9 CB "
     "38.8 CG 130.6 CD1 133.3 CD2 133.3 CE1 118.2 CE2 118.2 CZ 157.3 N 120.3 "},
};

// The same shifts with revised CA and CB values (glycine and histidine unchanged).
const SlotText random_coil_set2[amino_acid_count] = {
    {'A', "H 8.24 HA 4.32 HB 1.39 C 177.8 CA 52.3 CB 19.0 N 123.8 "},
    {'C', "H 8.32 HA 4.55 HB2 2.93 HB3 2.93 HG - C 174.6 CA 56.9 CB 28.9 N 118.8 "},
    {'D', "H 8.34 HA 4.64 HB2 2.72 HB3 2.65 C 176.3 CA 54.0 CB 40.8 CG 180.0 N 120.4 "},
    {'E',
     "H 8.42 HA 4.35 HB2 2.06 HB3 1.96 HG2 2.31 HG3 2.31 C 176.6 CA 56.4 CB 29.7 CG 35.6 CD 183.4 "
     "N 120.2 "},
    {'F',
     "H 8.30 HA 4.62 HB2 3.14 HB3 3.04 HD1 7.28 HD2 7.28 HE1 7.38 HE2 7.38 HZ 7.32 C 175.8 CA 58.0 "
     "CB 39.0 CG 138.9 CD1 131.9 CD2 131.9 CE1 131.5 CE2 131.5 CZ 129.9 N 120.3 "},
    {'G', "H 8.33 HA2 3.96 HA3 3.96 C 174.9 CA 45.1 N 108.8 "},
    {'H',
     "H 8.42 HA 4.73 HB2 3.29 HB3 3.16 HD1 - HD2 7.29 HE1 8.58 HE2 - C 174.1 CA 55.0 CB 29.0 CG "
     "131.1 CD2 120.1 CE1 136.2 N 118.2 ND1 - NE2 - "},
    {'I',
     "H 8.00 HA 4.17 HB 1.87 HG12 1.45 HG13 1.16 HG2 0.91 HD1 0.86 C 176.4 CA 61.3 CB 38.0 CG1 "
     "27.2 CG2 17.4 CD1 12.9 N 119.9 "},
    {'K',
     "H 8.29 HA 4.32 HB2 1.84 HB3 1.75 HG2 1.44 HG3 1.44 HD2 1.68 HD3 1.68 HE2 2.99 HE3 2.99 HZ "
     "7.81 C 176.6 CA 56.5 CB 32.5 CG 24.7 CD 29.0 CE 41.9 N 120.4 NZ 125.9 "},
    {'L',
     "H 8.16 HA 4.34 HB2 1.62 HB3 1.62 HG 1.59 HD1 0.92 HD2 0.87 C 177.6 CA 55.1 CB 42.3 CG 26.9 "
     "CD1 24.9 CD2 23.9 N 121.8 "},
    {'M',
     "H 8.28 HA 4.48 HB2 2.11 HB3 2.01 HG2 2.60 HG3 2.54 HE 2.10 C 176.3 CA 55.3 CB 32.6 CG 32.0 "
     "CE 16.9 N 119.6 "},
    {'N',
     "H 8.40 HA 4.74 HB2 2.83 HB3 2.75 HD21 7.59 HD22 6.91 C 175.2 CA 52.8 CB 37.9 CG 177.2 N "
     "118.7 ND2 112.7 "},
    {'P',
     "  HA 4.42 HB2 2.29 HB3 1.94 HG2 2.02 HG3 2.02 HD2 3.63 HD3 3.63 C 177.3 CA 63.1 CB 31.7 CG "
     "27.2 CD 49.8 N -"},
    {'Q',
     "H 8.32 HA 4.34 HB2 2.12 HB3 1.99 HG2 2.36 HG3 2.36 HE21 7.52 HE22 6.85 C 176.0 CA 56.1 CB "
     "28.4 CG 33.7 CD 180.5 N 119.8 NE2 112.1 "},
    {'R',
     "H 8.23 HA 4.34 HB2 1.86 HB3 1.76 HG2 1.63 HG3 1.63 HD2 3.20 HD3 3.20 HE 8.07 HH11 - HH12 - "
     "HH21 - HH22 - C 176.3 CA 56.1 CB 30.3 CG 27.1 CD 43.3 CZ 159.5 N 120.5 NE - NH1 - NH2 - "},
    {'S', "H 8.31 HA 4.47 HB2 3.89 HB3 3.87 HG - C 174.6 CA 58.2 CB 63.2 N 115.7 "},
    {'T', "H 8.15 HA 4.35 HB 4.24 HG2 1.21 HG1 - C 174.7 CA 62.1 CB 69.2 CG2 21.5 N 113.6 "},
    {'V',
     "H 8.03 HA 4.12 HB 2.08 HG1 0.94 HG2 0.93 C 176.3 CA 62.3 CB 32.1 CG1 21.1 CG2 20.3 N 119.2 "},
    {'W',
     "H 8.25 HA 4.66 HB2 3.29 HB3 3.27 HD1 7.27 HE1 10.22 HE3 7.65 HZ2 7.50 HZ3 7.18 HH2 7.25 C "
     "176.1 CA 57.7 CB 30.3 CG 111.2 CD1 127.4 CD2 129.5 CE2 138.7 CE3 122.2 CZ2 114.7 CZ3 124.8 N "
     "121.3 NE1 - "},
    {'Y',
     "H 8.12 HA 4.55 HB2 3.03 HB3 2.98 HD1 7.14 HD2 7.14 HE1 6.84 HE2 6.84 HH - C 175.9 CA 58.1 CB "
     "38.8 CG 130.6 CD1 133.3 CD2 133.3 CE1 118.2 CE2 118.2 CZ 157.3 N 120.3 "},
};
