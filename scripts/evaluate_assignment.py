#!/usr/bin/env python3
"""Sequential-assignment accuracy of spinassign on real BMRB entries, by k-fold cross-validation.

For each fold, shifttally builds the statistics from the other folds' entries (backbone atom
list), and spinlister -nef turns every test entry into unassigned spin systems as triple-resonance
experiments would give them (noise 0.2 ppm on 13C and 15N, 0.02 ppm on 1H, seed 1), for three
data sets:

- cacb:   own H, N, CA, CB and the i-1 copies of CA and CB (HNCACB + CBCA(CO)NH);
- drop10: the same with each shift copy (own or i-1) left out with probability 0.1;
- withC:  the same as cacb with C and C-1 added (HNCO + HN(CA)CO).

spinassign places them (one run per entry and data set) and the table is compared with the
simulator's truth. Besides, the CA/CB data sets are placed with statistics by secondary structure
(shifttally -ss, spinassign -ss) and re-referencing (-reref), also on copies of the entries with
+1.5 ppm on every 13C shift (rows named like "cacb -ss" or "cacb 13C +1.5 -ss -reref"). An entry takes part in a data set when, before any copy is dropped, at least
80% of its spin systems carry the data set's carbons (CA, CB except for glycine, and C for
withC), and it has at least 20 spin systems and one for at least a quarter of its residues:
entries whose deposition lacks the carbons, or lists shifts for a few residues only, would
measure the data bank, not the program. Writes docs/assignment.md with the
figures per data set and per protein, a picture of the accuracy per protein and a calibration
plot of the confidence.

--statistics PREFIX places every fold with one fixed statistics file, PREFIX.txt (and
PREFIX.helix, .strand, .coil for -ss), such as the shipped data/statistics/backbone, in place of
the training folds': not a cross-validation when its entries include the test entries (it measures how much
that overlap flatters the file). --training FILE restricts the training folds to the entry files
FILE names (one per line), to compare harvests on the same test entries.

Usage: scripts/evaluate_assignment.py [--entries DIR] [--folds K] [--bin DIR] [--out DIR]
                                      [--jobs N] [--sets cacb,drop10,withC] [--every K]
                                      [--variants "cacb -ss;cacb 13C -reref;..."]
                                      [--statistics PREFIX] [--training FILE]
"""
import argparse
import collections
import concurrent.futures
import os
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BACKBONE = os.path.join(ROOT, "examples", "atoms_backbone.in")
NOISE = "0.2,0.02"
SEED = "1"
# Data set -> (description, own atoms kept from the backbone list, copies dropped).
SETS = {
    "cacb": ("CA/CB own and i-1 (with H and N)", ("H", "N", "CA", "CB"), 0.0),
    "drop10": ("the same, 10% of the shift copies dropped", ("H", "N", "CA", "CB"), 0.1),
    "withC": ("CA/CB and C own and i-1 (with H and N)", ("H", "N", "CA", "CB", "C"), 0.0),
}
# The option rows: a data set, then spinassign's options, "13C" first for the copies of the
# entries with CARBON_MOVE ppm on every 13C shift.
VARIANTS = ("cacb -ss;drop10 -ss;withC -ss;cacb -reref;cacb -ss -reref;cacb 13C;cacb 13C -reref;"
            "cacb 13C -ss -reref")
CARBON_MOVE = 1.5
# Share of an entry's spin systems that must carry the data set's carbons, and the fewest spin
# systems (in number, and per residue of the sequence) an entry must have.
COVERAGE = 0.8
MIN_SPINS = 20
MIN_SPINS_PER_RESIDUE = 0.25
# Confidence bins of the calibration plot.
BINS = [0.0, 0.25, 0.5, 0.75, 0.9, 1.0001]

Result = collections.namedtuple("Result", "entry fold residues spins correct confidence seconds")
# One row of the figures: a data set, spinassign's extra options and whether the 13C shifts are
# moved.
Variant = collections.namedtuple("Variant", "set options moved")


def variant_name(variant):
    words = [variant.set] + (["13C %+g" % CARBON_MOVE] if variant.moved else [])
    return " ".join(words + list(variant.options))


def parse_variant(text):
    words = text.split()
    moved = len(words) > 1 and words[1] == "13C"
    return Variant(words[0], tuple(words[2 if moved else 1:]), moved)


def carbons_moved(nef_path, out_path, ppm):
    """Copies the NEF file with ppm added to every 13C shift of its shift list (element C)."""
    with open(nef_path) as f, open(out_path, "w") as out:
        for line in f:
            fields = line.split()
            if len(fields) == 8 and fields[6] == "C" and fields[0].startswith("@"):
                fields[4] = "%.3f" % (float(fields[4]) + ppm)
                line = "      " + " ".join(fields) + "\n"
            out.write(line)


def run(cmd, stdin=None):
    return subprocess.run(cmd, stdin=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE)


def atom_list(work, name, atoms):
    """The backbone atom list cut to atoms, written into work."""
    path = os.path.join(work, "atoms_%s.in" % name)
    with open(BACKBONE) as f, open(path, "w") as out:
        out.writelines(line for line in f if line.startswith("#") or line.split()[1:2] in
                       [[a] for a in atoms])
    return path


def read_truth(path):
    truth = {}
    with open(path) as f:
        for line in f:
            if line.startswith("#"):
                continue
            name, chain, code, residue = line.rstrip("\n").split("\t")
            truth[name] = (chain, code, residue)
    return truth


def coverage(nef_path, truth, carbons):
    """Share of the spin systems whose own rows carry every carbon of carbons (CB not asked of
    glycine)."""
    atoms = collections.defaultdict(set)
    with open(nef_path) as f:
        for line in f:
            fields = line.split()
            if len(fields) >= 5 and fields[0] == "@-" and not fields[1].endswith("-1"):
                atoms[fields[1]].add(fields[3])
    if not truth:
        return 0.0
    ok = sum(1 for name, (_, _, residue) in truth.items()
             if all(a in atoms[name] for a in carbons if not (a == "CB" and residue == "GLY")))
    return ok / len(truth)


def sequence_length(nef_path):
    with open(nef_path) as f:
        text = f.read()
    start = text.find("_nef_sequence.")
    end = text.find("stop_", start)
    return sum(1 for line in text[start:end].splitlines()
               if line.strip() and not line.strip().startswith(("_", "loop_")))


class Evaluation:
    def __init__(self, args):
        self.args = args
        entries = sorted(f for f in os.listdir(args.entries) if f.endswith(".str"))
        self.folds = [entries[i::args.folds] for i in range(args.folds)]
        self.entries = entries
        self.work = tempfile.mkdtemp(prefix="evaluate-assignment-")
        self.training = None  # entry files the training folds may use; None for all
        if args.training:
            with open(args.training) as f:
                self.training = {line.strip() for line in f if line.strip()}
        self.variants = [Variant(name, (), False) for name in args.sets] + [
            v for v in args.variants if v.set in args.sets]
        self.results = {v: [] for v in self.variants}
        self.skipped = {name: [] for name in args.sets}
        self.lines = {name: [] for name in args.sets}  # (confidence, correct) per spin system

    def statistics(self, k, test):
        """The statistics file and the prefix of its class files (-ss)."""
        if self.args.statistics:
            return self.args.statistics + ".txt", self.args.statistics
        path = os.path.join(self.work, "stats_%d.txt" % k)
        listing = "".join(e + "\n" for e in self.entries
                          if e not in test and (self.training is None or e in self.training))
        result = subprocess.run([os.path.join(self.args.bin, "shifttally"), "-verb", "0", "-i",
                                 BACKBONE, "-o", path, "-bd", self.args.entries, "-ss", path],
                                input=listing.encode(), stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE)
        if result.returncode != 0:
            sys.exit("shifttally failed:\n" + result.stderr.decode(errors="replace"))
        return path, path

    def one(self, name, k, entry, statistics, atoms_file):
        """Simulates, places and scores one entry of one data set; None when it takes no part."""
        _, own, drop = SETS[name]
        stats, classes = statistics
        base = os.path.join(self.work, "%s_%s" % (name, entry[:-4]))
        whole = base + "_whole" if drop > 0 else base  # the same spin systems, nothing dropped
        for path, fraction in sorted({(whole, 0.0), (base, drop)}):
            listed = run([os.path.join(self.args.bin, "spinlister"), "-nef", path + ".nef",
                          "-noise", NOISE, "-drop", "%g" % fraction, "-seed", SEED, "-af",
                          atoms_file, "-truth", path + ".truth",
                          os.path.join(self.args.entries, entry)])
            if listed.returncode != 0:
                return None
        truth = read_truth(whole + ".truth")
        carbons = [a for a in own if a.startswith("C")]
        residues = sequence_length(whole + ".nef")
        if (coverage(whole + ".nef", truth, carbons) < self.args.coverage or
                len(truth) < MIN_SPINS or
                len(truth) < MIN_SPINS_PER_RESIDUE * residues):
            return None
        truth = read_truth(base + ".truth")
        results = {}
        for variant in self.variants:
            if variant.set != name:
                continue
            nef = base + ".nef"
            if variant.moved:
                nef = base + "_moved.nef"
                if not os.path.exists(nef):
                    carbons_moved(base + ".nef", nef, CARBON_MOVE)
            options = [o for option in variant.options
                       for o in (["-ss", classes] if option == "-ss" else [option])]
            start = time.time()
            placed = run([os.path.join(self.args.bin, "spinassign"), "-sf", stats, "-af", BACKBONE]
                         + options + [nef])
            seconds = time.time() - start
            if placed.returncode != 0:
                sys.exit("spinassign failed on %s:\n%s" % (nef, placed.stderr.decode(errors="replace")))
            correct, confidence = [], []
            for line in placed.stdout.decode().splitlines()[1:]:
                spin, chain, code, residue, conf, status, _ = line.split("\t")
                correct.append((chain, code, residue) == truth.get(spin))
                confidence.append((float(conf), status))
            results[variant] = Result(entry[:-4], k, residues, len(correct), correct, confidence,
                                      seconds)
        return results

    def evaluate(self):
        args = self.args
        for k, test in enumerate(self.folds):
            tests = test[::args.every]
            if not tests:
                continue
            stats = self.statistics(k, test)
            jobs = []
            with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
                for name in args.sets:
                    atoms_file = atom_list(self.work, name, SETS[name][1])
                    for entry in tests:
                        jobs.append((name, entry, pool.submit(self.one, name, k, entry, stats,
                                                              atoms_file)))
                for name, entry, job in jobs:
                    results = job.result()
                    if results is None:
                        self.skipped[name].append(entry[:-4])
                        continue
                    for variant, result in results.items():
                        self.results[variant].append(result)
            print("fold %d done" % (k + 1), file=sys.stderr)


def totals(results):
    spins = sum(r.spins for r in results)
    correct = sum(sum(r.correct) for r in results)
    confident = [c for r in results for c, (_, s) in zip(r.correct, r.confidence)
                 if s == "confident"]
    return spins, correct, confident


def plain_results(ev):
    """Data set name -> results, for the runs without extra options."""
    return {v.set: r for v, r in ev.results.items() if v == Variant(v.set, (), False)}


def write_pictures(ev, out):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    fig, ax = plt.subplots(figsize=(8, 4.5))
    markers = {"cacb": "o", "drop10": "x", "withC": "s"}
    for name, results in plain_results(ev).items():
        ax.scatter([r.residues for r in results], [sum(r.correct) / r.spins for r in results],
                   marker=markers.get(name, "o"), label=name, alpha=0.7)
    ax.set_xlabel("residues in the sequence")
    ax.set_ylabel("spin systems on the right residue")
    ax.set_ylim(0, 1.02)
    ax.legend(loc="lower left")
    ax.set_title("Accuracy per protein")
    fig.tight_layout()
    fig.savefig(os.path.join(out, "assignment_accuracy.png"), dpi=100)
    plt.close(fig)
    fig, ax = plt.subplots(figsize=(6, 5))
    ax.plot([0, 1], [0, 1], color="grey", linestyle=":")
    for name, results in plain_results(ev).items():
        pairs = [(c, ok) for r in results for ok, (c, _) in zip(r.correct, r.confidence)]
        xs, ys = [], []
        for low, high in zip(BINS, BINS[1:]):
            inside = [ok for c, ok in pairs if low <= c < high]
            if inside:
                xs.append(sum(c for c, _ in pairs if low <= c < high) / len(inside))
                ys.append(sum(inside) / len(inside))
        ax.plot(xs, ys, marker=markers.get(name, "o"), label=name)
    ax.set_xlabel("confidence (mean within its bin)")
    ax.set_ylabel("share on the right residue")
    ax.set_title("Calibration of the confidence")
    ax.legend(loc="upper left")
    fig.tight_layout()
    fig.savefig(os.path.join(out, "assignment_calibration.png"), dpi=100)
    plt.close(fig)


def write_markdown(ev, out, elapsed):
    args = ev.args
    lines = ["# Sequential assignment on real BMRB entries", "",
             "Made by `make evaluate` (`scripts/evaluate_assignment.py`): %d-fold "
             "cross-validation over the %d NMR-STAR 2.1 entries of `%s`. Statistics from the "
             "training folds (shifttally, backbone atom list); the test entries' spin systems "
             "simulated by `spinlister -nef -noise %s -seed %s` with the data set's atoms; one "
             "`spinassign` run per entry and data set with its defaults for a statistics file of "
             "one's own (no `-ss`; with the shipped statistics `-ss` is on, the `-ss` rows). A "
             "spin system is right "
             "when the table puts it on its true residue; unassigned counts as wrong. An entry "
             "takes part when, before any copy is dropped, at least %d%% of its spin systems "
             "carry the data set's carbons (CA, CB except for glycine, C for withC), and it has "
             "at least %d spin systems and one for at least a quarter of its residues."
             % (args.folds, len(ev.entries), os.path.relpath(args.entries, ROOT), NOISE, SEED,
                args.coverage * 100, MIN_SPINS), ""]
    if args.statistics:
        lines += ["**Not cross-validated:** every fold placed with the fixed statistics `%s.txt` "
                  "and its class files (`--statistics`), whose entries may include the test "
                  "entries." %
                  args.statistics, ""]
    if args.training:
        lines += ["Training folds restricted to the entries of `%s` (`--training`)." %
                  args.training, ""]
    if args.every > 1:
        lines += ["Only every %d-th entry of each fold was run (`--every %d`)." %
                  (args.every, args.every), ""]
    lines += ["## Figures", "",
              "| data set | entries | spin systems | on the right residue | worst protein | "
              "confident share | confident right | seconds (sum) |",
              "| --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: |"]
    for variant, results in ev.results.items():
        spins, correct, confident = totals(results)
        worst = min((sum(r.correct) / r.spins for r in results), default=0.0)
        lines.append("| %s | %d | %d | %.3f | %.2f | %.3f | %.4f | %.1f |" % (
            variant_name(variant), len(results), spins, correct / max(1, spins), worst,
            len(confident) / max(1, spins), sum(confident) / max(1, len(confident)),
            sum(r.seconds for r in results)))
    plain = plain_results(ev)
    lines += ["", "Data sets: " + "; ".join("**%s**: %s" % (n, SETS[n][0]) for n in plain)
              + ". Entries left out (carbons or spin systems lacking): " +
              ", ".join("%s %d" % (n, len(s)) for n, s in ev.skipped.items()) + ".", "",
              "The whole evaluation took %.1f minutes (%d spinassign runs at a time)." %
              (elapsed / 60, args.jobs), "",
              "Options: `-ss` places with the three statistics files of `shifttally -ss` "
              "(helix, strand, coil) besides the usual one, for the own and i-1 terms; `-reref` "
              "estimates one 13C and one 15N offset per entry and subtracts them first; *13C "
              "%+g*: the entries' simulated spin systems with %+g ppm on every 13C shift (own "
              "and copies), placed with the same statistics. The same entries take part in "
              "every row of a data set." % (CARBON_MOVE, CARBON_MOVE), "",
              "## How the choices were made", "",
              "The energy's terms, the search's moves and schedule and the number and length of "
              "the runs were tuned on every other entry that takes part (a fixed half), then "
              "measured here on all of them. The confident threshold (0.80) was chosen on that "
              "half as the smallest keeping confident placements right at least 98.5% of the "
              "time in all three data sets: it is chosen on data it is scored on, which flatters "
              "the confident precision slightly. The neighbour corrections of the means (the "
              "type before moves N and H; a following proline moves N, CA, CB and C) were "
              "measured on all shared entries, test folds included (45 numbers). Details: "
              "[spinassign/README.md](../spinassign/README.md). Nothing of `-ss` and `-reref` "
              "was tuned on these entries: the classes, their cut and window, the weights and "
              "the offset search are those of shifttally and spintype "
              "([accuracy.md](accuracy.md) says how those were chosen); which shifts are scored "
              "under the mixture (rows with a carbon shift) follows spintype.", "",
              "![accuracy per protein](assignment_accuracy.png)", "",
              "![calibration](assignment_calibration.png)", "",
              "## Per protein", "",
              "Share of spin systems on the right residue, and seconds of the spinassign run.", "",
              "| entry | residues | " + " | ".join("%s spins | %s right | %s s" % (n, n, n)
                                                  for n in plain) + " |",
              "| --- | ---: |" + " ---: | ---: | ---: |" * len(plain)]
    by_entry = collections.defaultdict(dict)
    for name, results in plain.items():
        for r in results:
            by_entry[r.entry][name] = r
    for entry in sorted(by_entry, key=lambda e: int(e[3:]) if e[3:].isdigit() else e):
        row = by_entry[entry]
        any_result = next(iter(row.values()))
        cells = []
        for name in plain:
            r = row.get(name)
            cells += ["-", "-", "-"] if r is None else [
                "%d" % r.spins, "%.3f" % (sum(r.correct) / r.spins), "%.1f" % r.seconds]
        lines.append("| %s | %d | %s |" % (entry, any_result.residues, " | ".join(cells)))
    with open(os.path.join(out, "assignment.md"), "w") as f:
        f.write("\n".join(lines) + "\n")
    write_pictures(ev, out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--entries", default=os.path.join(ROOT, "..", "shared", "bmrb", "nmrstar2"))
    parser.add_argument("--folds", type=int, default=5)
    parser.add_argument("--bin", default=os.path.join(ROOT, "build", "bin"))
    parser.add_argument("--out", default=os.path.join(ROOT, "docs"))
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1,
                        help="spinassign runs at a time")
    parser.add_argument("--sets", default=",".join(SETS))
    parser.add_argument("--coverage", type=float, default=COVERAGE,
                        help="share of an entry's spin systems that must carry the data set's "
                        "carbons for the entry to take part (0: every entry with enough spin "
                        "systems)")
    parser.add_argument("--every", type=int, default=1,
                        help="run only every K-th entry of each fold (quick looks)")
    parser.add_argument("--variants", default=VARIANTS,
                        help="option rows, separated by ';': a data set, '13C' for the entries "
                        "moved in 13C, then spinassign options (-ss, -reref); '' for none")
    parser.add_argument("--statistics", default="",
                        help="prefix of one statistics file, PREFIX.txt, and its -ss class files "
                        "for every fold instead of the training folds' (not a cross-validation)")
    parser.add_argument("--training", default="",
                        help="file naming the entry files the training folds may use")
    args = parser.parse_args()
    if args.statistics:
        args.statistics = os.path.abspath(args.statistics)
    args.entries = os.path.abspath(args.entries)
    args.sets = args.sets.split(",")
    args.variants = [parse_variant(v) for v in args.variants.split(";") if v.strip()]
    start = time.time()
    ev = Evaluation(args)
    ev.evaluate()
    os.makedirs(args.out, exist_ok=True)
    write_markdown(ev, args.out, time.time() - start)
    for variant, results in ev.results.items():
        spins, correct, confident = totals(results)
        print("%s: %.4f of %d spin systems; confident %.3f at %.4f" % (
            variant_name(variant), correct / max(1, spins), spins, len(confident) / max(1, spins),
            sum(confident) / max(1, len(confident))))


if __name__ == "__main__":
    main()
