#!/usr/bin/env python3
"""Writes the suite's example data set into examples/ (deterministic: same output every run).

The data are synthetic. For every residue of a random protein sequence, each listed atom gets
a chemical shift drawn from a normal distribution around the atom's published mean shift, with
the published standard deviation (values rounded from the BMRB's statistics of assigned shifts
of diamagnetic proteins). One shared "secondary structure" variable per residue moves the
backbone shifts together (CA, C up and CB, HA, N, H down in helices), so the residues' atoms are
correlated the way real shifts are, and the covariance blocks are not diagonal. Some atoms are
left out at random, the way depositors leave them out, at a rate per atom kind.

Output:
  examples/entries/synNN.str      NMR-STAR 2.1 entries, one protein each
  examples/entries/list.txt       the entry names, for shifttally's standard input
  examples/atoms_all.in           backbone and side-chain H, C and N atoms of the 20 amino acids
  examples/atoms_backbone.in      H, HA, C, CA, CB, N only (HA2/HA3 for glycine)
Usage: scripts/make-examples.py [output-dir]   (default: examples/ beside this script)
"""
import math
import os
import random
import sys

AA3 = ["ALA", "ARG", "ASP", "ASN", "CYS", "GLU", "GLN", "GLY", "HIS", "ILE",
       "LEU", "LYS", "MET", "PHE", "PRO", "SER", "THR", "TRP", "TYR", "VAL"]
AA1 = "ARDNCEQGHILKMFPSTWYV"
# Natural abundance of the amino acids in proteins (percent), for the random sequences.
ABUNDANCE = [8.3, 5.5, 5.5, 4.1, 1.4, 6.7, 3.9, 7.1, 2.3, 5.9,
             9.7, 5.8, 2.4, 3.9, 4.7, 6.6, 5.3, 1.1, 2.9, 6.9]

# Mean shift and standard deviation (ppm) per atom, NMR-STAR 2.1 names (a methyl group is one
# pseudo-atom: ALA HB, LEU HD1, ...). Listed H atoms first, then C, then N, as spintype needs.
STATS = {
    "ALA": "H 8.19 0.60 HA 4.26 0.44 HB 1.35 0.26 C 177.74 2.13 CA 53.13 1.98 CB 19.01 1.83 "
           "N 123.24 3.54",
    "ARG": "H 8.24 0.61 HA 4.29 0.46 HB2 1.79 0.27 HB3 1.76 0.28 HG2 1.57 0.27 HG3 1.55 0.28 "
           "HD2 3.12 0.23 HD3 3.10 0.25 C 176.42 2.01 CA 56.79 2.31 CB 30.69 1.83 CG 27.22 1.20 "
           "CD 43.16 0.88 N 120.79 3.66",
    "ASP": "H 8.31 0.57 HA 4.59 0.32 HB2 2.72 0.26 HB3 2.66 0.27 C 176.39 1.75 CA 54.69 2.04 "
           "CB 40.89 1.63 N 120.65 3.87",
    "ASN": "H 8.34 0.63 HA 4.66 0.36 HB2 2.80 0.31 HB3 2.75 0.33 HD21 7.34 0.48 HD22 7.13 0.46 "
           "C 175.26 1.80 CA 53.54 1.87 CB 38.69 1.69 N 118.92 3.98 ND2 112.75 2.28",
    "CYS": "H 8.38 0.67 HA 4.66 0.55 HB2 2.96 0.43 HB3 2.89 0.45 C 174.92 2.07 CA 58.02 3.37 "
           "CB 33.00 6.40 N 120.07 4.60",
    "GLU": "H 8.33 0.59 HA 4.24 0.41 HB2 2.03 0.20 HB3 2.00 0.21 HG2 2.27 0.21 HG3 2.25 0.22 "
           "C 176.88 1.91 CA 57.36 2.07 CB 30.00 1.73 CG 36.10 1.23 N 120.66 3.45",
    "GLN": "H 8.22 0.58 HA 4.27 0.44 HB2 2.05 0.25 HB3 2.02 0.26 HG2 2.32 0.26 HG3 2.30 0.27 "
           "HE21 7.21 0.46 HE22 7.03 0.45 C 176.34 1.97 CA 56.60 2.12 CB 29.17 1.83 "
           "CG 33.77 1.09 N 119.88 3.51 NE2 111.86 1.71",
    "GLY": "H 8.33 0.64 HA2 3.97 0.37 HA3 3.90 0.37 C 173.90 1.87 CA 45.36 1.31 N 109.66 3.73",
    "HIS": "H 8.25 0.68 HA 4.62 0.45 HB2 3.10 0.36 HB3 3.04 0.38 HD2 7.00 0.44 HE1 7.96 0.47 "
           "C 175.26 1.98 CA 56.52 2.33 CB 30.22 2.11 N 119.67 3.97",
    "ILE": "H 8.27 0.68 HA 4.17 0.56 HB 1.78 0.29 HG12 1.27 0.40 HG13 1.04 0.41 HG2 0.77 0.27 "
           "HD1 0.68 0.29 C 175.88 1.94 CA 61.63 2.70 CB 38.59 2.03 CG1 27.71 1.73 "
           "CG2 17.52 1.37 CD1 13.41 1.67 N 121.47 4.28",
    "LEU": "H 8.22 0.64 HA 4.30 0.47 HB2 1.61 0.34 HB3 1.52 0.36 HG 1.51 0.33 HD1 0.75 0.28 "
           "HD2 0.73 0.29 C 176.99 1.98 CA 55.65 2.14 CB 42.28 1.87 CG 26.79 1.13 "
           "CD1 24.67 1.64 CD2 24.08 1.73 N 121.87 3.90",
    "LYS": "H 8.18 0.60 HA 4.26 0.44 HB2 1.78 0.25 HB3 1.74 0.27 HG2 1.37 0.26 HG3 1.35 0.28 "
           "HD2 1.61 0.21 HD3 1.60 0.22 HE2 2.92 0.19 HE3 2.91 0.20 C 176.62 1.97 CA 56.95 2.20 "
           "CB 32.79 1.76 CG 24.89 1.12 CD 28.96 1.09 CE 41.89 0.81 N 121.06 3.79",
    "MET": "H 8.26 0.59 HA 4.41 0.48 HB2 2.02 0.35 HB3 1.99 0.35 HG2 2.39 0.36 HG3 2.36 0.37 "
           "HE 1.80 0.43 C 176.18 2.09 CA 56.13 2.24 CB 32.97 2.23 CG 32.02 1.26 CE 17.12 1.59 "
           "N 120.08 3.55",
    "PHE": "H 8.36 0.72 HA 4.62 0.57 HB2 3.00 0.37 HB3 2.94 0.39 HD1 7.06 0.30 HE1 7.08 0.31 "
           "HZ 7.00 0.41 C 175.43 1.97 CA 58.11 2.57 CB 39.97 2.12 N 120.43 4.13",
    "PRO": "HA 4.39 0.33 HB2 2.07 0.35 HB3 1.98 0.36 HG2 1.93 0.31 HG3 1.90 0.32 HD2 3.65 0.34 "
           "HD3 3.61 0.37 C 176.73 1.56 CA 63.34 1.51 CB 31.85 1.22 CG 27.18 1.07 CD 50.32 0.97 "
           "N 133.90 4.80",
    "SER": "H 8.28 0.58 HA 4.48 0.40 HB2 3.87 0.25 HB3 3.84 0.27 C 174.62 1.74 CA 58.73 2.07 "
           "CB 63.78 1.51 N 116.27 3.54",
    "THR": "H 8.24 0.62 HA 4.46 0.48 HB 4.17 0.33 HG2 1.14 0.23 C 174.56 1.73 CA 62.23 2.62 "
           "CB 69.72 1.70 CG2 21.55 1.11 N 115.39 4.74",
    "TRP": "H 8.28 0.77 HA 4.68 0.53 HB2 3.19 0.35 HB3 3.12 0.36 HD1 7.13 0.34 HE1 10.08 0.65 "
           "HE3 7.32 0.40 HZ2 7.28 0.29 HZ3 6.85 0.35 HH2 6.97 0.33 C 176.16 1.97 CA 57.72 2.52 "
           "CB 30.06 2.03 N 121.64 4.18 NE1 129.30 2.10",
    "TYR": "H 8.30 0.73 HA 4.62 0.56 HB2 2.90 0.37 HB3 2.84 0.39 HD1 6.93 0.30 HE1 6.70 0.23 "
           "C 175.44 1.95 CA 58.16 2.56 CB 39.31 2.19 N 120.55 4.12",
    "VAL": "H 8.29 0.67 HA 4.18 0.58 HB 1.98 0.32 HG1 0.83 0.27 HG2 0.80 0.29 C 175.66 1.94 "
           "CA 62.53 2.86 CB 32.73 1.79 CG1 21.50 1.35 CG2 21.29 1.52 N 121.10 4.52",
}
BACKBONE = {"H", "HA", "HA2", "HA3", "C", "CA", "CB", "N"}
# How strongly each backbone atom follows the residue's secondary-structure variable.
STRUCTURE_LOADING = {"CA": 0.6, "C": 0.5, "CB": -0.5, "HA": -0.5, "N": -0.3, "H": -0.3}
# Chance that a depositor left the atom's shift out.
def missing_rate(atom):
    if atom in ("H", "N", "CA"): return 0.05
    if atom in ("HA", "HA2", "HA3", "C", "CB"): return 0.12
    if atom[0] == "H": return 0.25
    if atom[0] == "C": return 0.40
    return 0.60

def parse_stats():
    table = {}
    for res, text in STATS.items():
        words = text.split()
        table[res] = [(words[i], float(words[i + 1]), float(words[i + 2]))
                      for i in range(0, len(words), 3)]
    return table

def write_atom_lists(out_dir, table):
    for name, keep in (("atoms_all.in", lambda a: True), ("atoms_backbone.in", lambda a: a in BACKBONE)):
        with open(os.path.join(out_dir, name), "w") as f:
            f.write("# Amino   Atom    Atom\n# Acid    Name    Type\n")
            for res in AA3:
                for atom, _, _ in table[res]:
                    if keep(atom):
                        f.write("%-8s%-9s%s\n" % (res, atom, atom[0]))

def write_entry(path, number, sequence, rows):
    name = "SYN%02d" % number
    with open(path, "w") as f:
        f.write("data_%d\n\n" % (90000 + number))
        f.write("save_entry_information\n   _Saveframe_category      entry_information\n\n")
        f.write("   _Entry_title\n;\nSynthetic chemical shifts of protein %s (example data of "
                "the suite, not a real entry)\n;\n" % name)
        f.write("   _BMRB_accession_number   %d\n   _NMR_STAR_version        2.1.1\n\n"
                % (90000 + number))
        f.write("   loop_\n      _Data_type\n      _Data_type_count\n\n")
        for t, label in (("H", "1H"), ("C", "13C"), ("N", "15N")):
            f.write('      "%s chemical shifts" %d \n' % (label, sum(1 for r in rows if r[3] == t)))
        f.write("\n   stop_\n\nsave_\n\n")
        f.write("save_%s\n   _Saveframe_category   monomeric_polymer\n\n" % name.lower())
        f.write("   _Mol_type             polymer\n   _Mol_polymer_class    protein\n")
        f.write("   _Name_common          'synthetic protein %s'\n" % name)
        f.write("   _Residue_count        %d\n   _Mol_residue_sequence\n;\n" % len(sequence))
        seq1 = "".join(AA1[AA3.index(r)] for r in sequence)
        for i in range(0, len(seq1), 20):
            f.write(seq1[i:i + 20] + "\n")
        f.write(";\n\n   loop_\n      _Residue_seq_code\n      _Residue_label\n\n")
        for i, res in enumerate(sequence):
            f.write("%s%4d %s" % ("      " if i % 5 == 0 else "  ", i + 1, res))
            if i % 5 == 4 or i == len(sequence) - 1:
                f.write(" \n")
        f.write("\n   stop_\n\nsave_\n\n")
        f.write("save_assigned_chemical_shifts_one\n")
        f.write("   _Saveframe_category               assigned_chemical_shifts\n\n")
        f.write("   _Mol_system_component_name       'synthetic protein %s'\n\n" % name)
        f.write("   loop_\n")
        for tag in ("_Atom_shift_assign_ID", "_Residue_seq_code", "_Residue_label", "_Atom_name",
                    "_Atom_type", "_Chem_shift_value", "_Chem_shift_value_error",
                    "_Chem_shift_ambiguity_code"):
            f.write("      %s\n" % tag)
        f.write("\n")
        for i, (seq, res, atom, atype, value) in enumerate(rows):
            error = 0.02 if atype == "H" else 0.2
            amb = 2 if atom[-1] in "23" and atom[:-1] + ("3" if atom[-1] == "2" else "2") in \
                [r[2] for r in rows if r[0] == seq] else 1
            f.write("%9d %4d %-4s %-5s %s %8.3f %4.2f %d \n"
                    % (i + 1, seq, res, atom, atype, value, error, amb))
        f.write("\n   stop_\n\nsave_\n\n")

def make_rows(rng, sequence, table):
    rows = []
    for seq, res in enumerate(sequence, start=1):
        structure = rng.gauss(0.0, 1.0)
        for atom, mean, sd in table[res]:
            if rng.random() < missing_rate(atom):
                continue
            load = STRUCTURE_LOADING.get(atom, 0.0)
            z = load * structure + math.sqrt(1.0 - load * load) * rng.gauss(0.0, 1.0)
            rows.append((seq, res, atom, atom[0], mean + sd * z))
    return rows

def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "examples")
    entries_dir = os.path.join(out_dir, "entries")
    os.makedirs(entries_dir, exist_ok=True)
    table = parse_stats()
    write_atom_lists(out_dir, table)
    rng = random.Random(20261214)
    names = []
    for number in range(1, 13):
        length = rng.randint(50, 150)
        sequence = rng.choices(AA3, weights=ABUNDANCE, k=length)
        name = "syn%02d.str" % number
        write_entry(os.path.join(entries_dir, name), number, sequence,
                    make_rows(rng, sequence, table))
        names.append(name)
    with open(os.path.join(entries_dir, "list.txt"), "w") as f:
        f.write("".join(n + "\n" for n in names))

if __name__ == "__main__":
    main()
