"""The secondary-structure class (helix, strand, coil) of each residue of a BMRB entry, told from
its deposited CA and CB shifts the way shifttally -ss labels its training residues: the secondary
shift (CA - CA_rc) - (CB - CB_rc) (CA alone without CB or for glycine, -(CB - CB_rc) without
CA, none for cysteine), averaged over the residue and its sequence neighbours, helix above
+1.0 ppm, strand below -1.0, coil between.

Used by the evaluation to score each test spin system under the statistics of its own class:
what the three files could give if the class of every spin system were known, the ceiling of
the mixture spintype -ss computes. The shifts come from starsheet's table of the entry; the
random-coil values are the first set of the residue library (common/random_coil_data.cpp), the
ones shifttally uses.
"""
import os
import re
import subprocess

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CUT = 1.0  # ppm, helix above +CUT, strand below -CUT


def random_coil_ca_cb():
    """One-letter code -> (CA, CB or None) random-coil shifts in ppm, from the library's data."""
    with open(os.path.join(ROOT, "common", "random_coil_data.cpp")) as f:
        first_set = f.read().split("random_coil_set1")[1].split("};")[0]
    values = {}
    for letter, body in re.findall(r"\{'(\w)',((?:\s*\"[^\"]*\")+)\}", first_set):
        words = "".join(re.findall(r"\"([^\"]*)\"", body)).split()
        shifts = dict(zip(words[0::2], words[1::2]))
        cb = shifts.get("CB", "-")
        values[letter] = (float(shifts["CA"]), None if cb == "-" else float(cb))
    return values


def secondary_shifts(table, coil):
    """Residue number -> secondary shift (ppm, None without CA and CB) of every residue of a
    starsheet table (its text)."""
    rows = [line.split("\t") for line in table.splitlines() if not line.startswith("#")]
    if not rows:
        return {}
    column = {name: i for i, name in enumerate(rows[0])}

    def value(row, name):
        try:
            return float(row[column[name]])
        except (KeyError, IndexError, ValueError):
            return None

    shifts = {}
    for row in rows[1:]:
        match = re.match(r"([A-Z])(-?\d+)$", row[0].strip())
        if not match or match.group(1) not in coil:
            continue
        letter, number = match.group(1), int(match.group(2))
        ca_rc, cb_rc = coil[letter]
        shifts[number] = None
        if letter == "C":  # reduced and oxidised cysteine have other random-coil shifts
            continue
        ca = value(row, "CA")
        cb = None if letter == "G" or cb_rc is None else value(row, "CB")
        if ca is not None and cb is not None:
            shifts[number] = (ca - ca_rc) - (cb - cb_rc)
        elif ca is not None:
            shifts[number] = ca - ca_rc
        elif cb is not None:
            shifts[number] = -(cb - cb_rc)
    return shifts


def entry_classes(starsheet, entry, work, coil):
    """Residue number -> "helix", "strand" or "coil" for the residues of an entry whose class
    can be told (starsheet is run in work, where it keeps its diagnostic files)."""
    table = subprocess.run([starsheet, os.path.abspath(entry)], cwd=work, stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL).stdout.decode(errors="replace")
    shifts = secondary_shifts(table, coil)
    classes = {}
    for number in shifts:
        window = [shifts[n] for n in (number - 1, number, number + 1)
                  if shifts.get(n) is not None]
        if not window:
            continue
        mean = sum(window) / len(window)
        classes[number] = "helix" if mean > CUT else "strand" if mean < -CUT else "coil"
    return classes
