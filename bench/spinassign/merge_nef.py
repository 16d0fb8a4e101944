#!/usr/bin/env python3
"""Joins NEF files written by spinlister -nef into one: each file's molecular system becomes a
chain of its own (A, B, C, ...), its spin systems are renumbered after the previous files'.
For benchmarks of long proteins only. Usage: merge_nef.py OUT IN..."""
import sys


def rows_of(text, tag):
    """The data rows of the loop whose first tag starts with tag."""
    start = text.index(tag)
    body = text[start:text.index("stop_", start)]
    return [line.split() for line in body.splitlines()
            if line.strip() and not line.strip().startswith(("_", "loop_"))]


def main():
    out, inputs = sys.argv[1], sys.argv[2:]
    sequence, shifts, offset = [], [], 0
    for k, path in enumerate(inputs):
        text = open(path).read()
        chain = chr(ord("A") + k)
        for row in rows_of(text, "_nef_sequence."):
            sequence.append("%d %s %s %s %s" % (len(sequence) + 1, chain, row[2], row[3], row[4]))
        most = 0
        for row in rows_of(text, "_nef_chemical_shift."):
            own = row[1][1:].split("-")[0]
            most = max(most, int(own))
            code = "@%d%s" % (int(own) + offset, "-1" if row[1].endswith("-1") else "")
            shifts.append(" ".join([row[0], code] + row[2:]))
        offset += most
    with open(out, "w") as f:
        f.write("data_nef_joined\n\nsave_nef_molecular_system\n"
                "   _nef_molecular_system.sf_category nef_molecular_system\n   loop_\n"
                "      _nef_sequence.index\n      _nef_sequence.chain_code\n"
                "      _nef_sequence.sequence_code\n      _nef_sequence.residue_name\n"
                "      _nef_sequence.linking\n")
        f.write("".join("      %s\n" % row for row in sequence))
        f.write("   stop_\nsave_\n\nsave_nef_chemical_shift_list_joined\n"
                "   _nef_chemical_shift_list.sf_category nef_chemical_shift_list\n   loop_\n")
        for tag in ("chain_code", "sequence_code", "residue_name", "atom_name", "value",
                    "value_uncertainty", "element", "isotope_number"):
            f.write("      _nef_chemical_shift.%s\n" % tag)
        f.write("".join("      %s\n" % row for row in shifts))
        f.write("   stop_\nsave_\n")


if __name__ == "__main__":
    main()
