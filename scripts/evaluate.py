#!/usr/bin/env python3
"""Classification accuracy of spintype on real BMRB entries, by k-fold cross-validation.

For each fold, shifttally builds the statistics from the other folds' entries, spinlister lists
the fold's entries' spin systems blind (-unknown, with the truth on the side) keeping the atoms
of the atom set, and spintype classifies them with each method. A spin system is a top-k hit
when its true residue type is among the first k classes of its report line (classes under a
share of 0.01 are not printed and cannot be hits). Writes a Markdown table and one confusion
matrix picture per atom set and method.

Usage: scripts/evaluate.py [--entries DIR] [--folds K] [--bin DIR] [--out DIR]
                           [--modes cfpi,cfpd,cspi,cspd] [--cfpd-atoms cacb,backbone]
"""
import argparse
import collections
import os
import subprocess
import sys
import tempfile
import time

AA3 = "ALA ARG ASP ASN CYS GLU GLN GLY HIS ILE LEU LYS MET PHE PRO SER THR TRP TYR VAL".split()
AA1 = "ARDNCEQGHILKMFPSTWYV"
LETTER = dict(zip(AA3, AA1))
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ATOM_SETS = {
    # The literature's simplest reference: CA and CB alone (CA only for glycine).
    "cacb": ("CA and CB", None),
    "backbone": ("H, HA (HA2, HA3 of glycine), C, CA, CB, N", os.path.join(ROOT, "examples", "atoms_backbone.in")),
    # The regularly observed H, C and N atoms. Adding the rarely observed ones (examples/
    # atoms_bmrb_all.in: hydroxyl and imidazole protons, ring carbons ...) leaves covariances
    # estimated from two or three residues, whose sub-matrices can be exactly singular, and the
    # dependent methods stop there.
    "all": ("backbone and side-chain H, C and N atoms of examples/atoms_all.in",
            os.path.join(ROOT, "examples", "atoms_all.in")),
}


# Spin systems split by what they carry: (name, test on the counts of H, C and N shifts).
SPLITS = [
    ("all spin systems", lambda h, c, n: True),
    ("no carbon shift", lambda h, c, n: c == 0),
    ("at least 2 carbon shifts", lambda h, c, n: c >= 2),
    ("at least 2 protons and 3 carbons", lambda h, c, n: h >= 2 and c >= 3),
]


def atom_file_of(atoms, work):
    """The atom list of an atom set; the CA/CB list is cut from the backbone list."""
    description, path = ATOM_SETS[atoms]
    if path is not None:
        return path
    path = os.path.join(work, "atoms_cacb.in")
    with open(ATOM_SETS["backbone"][1]) as f, open(path, "w") as out:
        out.writelines(line for line in f
                       if line.startswith("#") or line.split()[1:2] in (["CA"], ["CB"]))
    return path


def shift_counts(stream_text):
    """(H, C, N) shift counts of every record of a spinlister stream, in order."""
    counts = []
    for line in stream_text.splitlines():
        if line.startswith("<res "):
            counts.append({"H": 0, "C": 0, "N": 0})
        elif line.startswith("  <cs ") and counts:
            kind = line.split('type="')[1][0]
            counts[-1][kind] = int(line.split('n="')[1].split('"')[0])
    return [(c["H"], c["C"], c["N"]) for c in counts]


def run(cmd, stdin=None, stdout=None):
    result = subprocess.run(cmd, stdin=stdin, stdout=stdout or subprocess.PIPE,
                            stderr=subprocess.PIPE)
    if result.returncode != 0:
        sys.exit("failed: %s\n%s" % (" ".join(cmd), result.stderr.decode(errors="replace")))
    return result


def parse_report(path):
    """Record number -> list of one-letter classes, best first."""
    ranking = {}
    with open(path) as f:
        for line in f:
            head, _, rest = line.partition(":")
            if not head.strip().isdigit():
                continue
            words = rest.split()
            ranking[int(head)] = [w for w in words[0::2]]
    return ranking


def evaluate(args):
    entries = sorted(f for f in os.listdir(args.entries) if f.endswith(".str"))
    folds = [entries[i::args.folds] for i in range(args.folds)]
    # results[(atoms, mode)] = list of (true letter, ranking); seconds[(atoms, mode)]
    results = collections.defaultdict(list)
    seconds = collections.defaultdict(float)
    work = tempfile.mkdtemp(prefix="evaluate-")
    for atoms in ATOM_SETS:
        atom_file = atom_file_of(atoms, work)
        modes = [m for m in args.modes if m != "cfpd" or atoms in args.cfpd_atoms]
        for k, test in enumerate(folds):
            training = [e for e in entries if e not in test]
            stats = os.path.join(work, "stats_%s_%d.txt" % (atoms, k))
            listing = os.path.join(work, "training.txt")
            with open(listing, "w") as f:
                f.write("".join(e + "\n" for e in training))
            with open(listing) as f:
                run([os.path.join(args.bin, "shifttally"), "-verb", "0", "-i", atom_file,
                     "-o", stats, "-bd", args.entries], stdin=f)
            stream = os.path.join(work, "stream.xml")
            truth = []
            counts = []
            with open(stream, "w") as out:
                for entry in test:
                    truth_file = os.path.join(work, "truth.tsv")
                    listed = run([os.path.join(args.bin, "spinlister"), "-af", atom_file,
                                  "-unknown", "-truth", truth_file,
                                  os.path.join(args.entries, entry)])
                    out.write(listed.stdout.decode())
                    counts += shift_counts(listed.stdout.decode())
                    with open(truth_file) as t:
                        truth += [line.split("\t")[2].strip() for line in t
                                  if not line.startswith("#")]
            for mode in modes:
                report = os.path.join(work, "report.txt")
                start = time.time()
                with open(stream) as f, open(report, "w") as r:
                    run([os.path.join(args.bin, "spintype"), "-sf", stats, "-af", atom_file,
                         "-" + mode], stdin=f, stdout=r)
                seconds[(atoms, mode)] += time.time() - start
                ranking = parse_report(report)
                for record, label in enumerate(truth, start=1):
                    results[(atoms, mode)].append(
                        (LETTER[label], ranking.get(record, []), counts[record - 1]))
            print("fold %d/%d, %s atoms: %d spin systems" % (k + 1, args.folds, atoms, len(truth)),
                  file=sys.stderr)
    return entries, results, seconds


def top(hits, k):
    return sum(1 for true, ranking, _ in hits if true in ranking[:k])


def write_confusion(path, hits, title):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    labels = list(AA1) + ["-"]
    counts = [[0] * len(labels) for _ in AA1]
    for true, ranking, _ in hits:
        predicted = ranking[0] if ranking else "-"
        counts[AA1.index(true)][labels.index(predicted)] += 1
    fractions = [[c / max(1, sum(row)) for c in row] for row in counts]
    fig, ax = plt.subplots(figsize=(7.5, 6.5))
    image = ax.imshow(fractions, cmap="Blues", vmin=0, vmax=1)
    ax.set_xticks(range(len(labels)), labels)
    ax.set_yticks(range(len(AA1)), list(AA1))
    ax.set_xlabel("predicted (first class; - = no class above 0.01)")
    ax.set_ylabel("true residue type")
    ax.set_title(title)
    fig.colorbar(image, ax=ax, label="fraction of the true type's spin systems")
    fig.tight_layout()
    fig.savefig(path, dpi=90)
    plt.close(fig)


def write_markdown(args, entries, results, seconds):
    os.makedirs(args.out, exist_ok=True)
    lines = ["# Classification accuracy on real BMRB entries", "",
             "Made by `make evaluate` (`scripts/evaluate.py`): %d-fold cross-validation over the "
             "%d NMR-STAR entries of `%s`. Statistics from the training folds (shifttally), "
             "blind spin systems of the test fold (spinlister -unknown), one spintype run per "
             "method. A top-k hit: the true residue type is among the first k classes of the "
             "spin system's report line." % (args.folds, len(entries),
                                              os.path.relpath(args.entries, ROOT)), "",
             "| atoms | method | spin systems | top-1 | top-3 | seconds |",
             "| --- | --- | ---: | ---: | ---: | ---: |"]
    for (atoms, mode), hits in results.items():
        n = len(hits)
        lines.append("| %s | -%s | %d | %.3f | %.3f | %.1f |" % (
            atoms, mode, n, top(hits, 1) / max(n, 1), top(hits, 3) / max(n, 1),
            seconds[(atoms, mode)]))
    lines += ["", "Atom sets: " + "; ".join("**%s**: %s" % (a, d) for a, (d, _) in
                                            ATOM_SETS.items()) + ".", ""]
    lines += ["## By what a spin system carries (top-1 / top-3, spin systems)", "",
              "| atoms | method | " + " | ".join(name for name, _ in SPLITS) + " |",
              "| --- | --- |" + " ---: |" * len(SPLITS)]
    for (atoms, mode), hits in results.items():
        cells = []
        for _, keep in SPLITS:
            part = [h for h in hits if keep(*h[2])]
            n = len(part)
            cells.append("%.3f / %.3f (%d)" % (top(part, 1) / max(n, 1), top(part, 3) / max(n, 1), n))
        lines.append("| %s | -%s | %s |" % (atoms, mode, " | ".join(cells)))
    lines.append("")
    lines += ["## Per residue type (top-1 / top-3)", ""]
    keys = list(results)
    lines.append("| type | " + " | ".join("%s -%s" % k for k in keys) + " |")
    lines.append("| --- |" + " ---: |" * len(keys))
    for letter, code in zip(AA1, AA3):
        cells = []
        for key in keys:
            hits = [h for h in results[key] if h[0] == letter]
            n = len(hits)
            cells.append("%.2f / %.2f (%d)" % (top(hits, 1) / max(n, 1), top(hits, 3) / max(n, 1), n))
        lines.append("| %s | %s |" % (code, " | ".join(cells)))
    lines += ["", "## Confusion matrices", ""]
    for atoms, mode in keys:
        name = "confusion_%s_%s.png" % (atoms, mode)
        write_confusion(os.path.join(args.out, name), results[(atoms, mode)],
                        "%s atoms, -%s" % (atoms, mode))
        lines.append("![%s atoms, -%s](%s)" % (atoms, mode, name))
    with open(os.path.join(args.out, "accuracy.md"), "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--entries", default=os.path.join(ROOT, "..", "shared", "bmrb", "nmrstar2"))
    parser.add_argument("--folds", type=int, default=5)
    parser.add_argument("--bin", default=os.path.join(ROOT, "build", "bin"))
    parser.add_argument("--out", default=os.path.join(ROOT, "docs"))
    parser.add_argument("--modes", default="cfpi,cfpd,cspi,cspd")
    parser.add_argument("--cfpd-atoms", default="cacb,backbone",
                        help="atom sets on which the full dependent method runs (on all atoms "
                             "it would take years)")
    args = parser.parse_args()
    args.entries = os.path.abspath(args.entries)
    args.modes = args.modes.split(",")
    args.cfpd_atoms = args.cfpd_atoms.split(",")
    entries, results, seconds = evaluate(args)
    write_markdown(args, entries, results, seconds)


if __name__ == "__main__":
    main()
