#!/usr/bin/env python3
"""Classification accuracy of spintype on real BMRB entries, by k-fold cross-validation.

For each fold, shifttally builds the statistics from the other folds' entries (as they are, and
with -outliers K for each K tried), spinlister lists each test entry's spin systems blind
(-unknown, with the truth and the entry's sequence on the side) keeping the atoms of the atom
set, and spintype classifies them entry by entry with each method and option set:

- the methods alone, without options;
- for the selected-permutation methods (the option comparison): -unmeasured; -seq, scored
  twice: on the report lines (the composition prior) and on the "#" assignment block (the
  global assignment to the sequence); statistics with -outliers K; and combinations of these;
- for every method: statistics by secondary structure (shifttally -ss, spintype -ss),
  re-referencing (-reref) and both, on the test entries as they are and on copies of them with
  +1.5 ppm added to every 13C shift (also without options there); and the best combination
  with -ss;
- for every method: each spin system scored under the statistics of its own secondary-structure
  class, told from its entry's shifts (what -ss could give if the class were known).

A spin system is a top-k hit when its true residue type is among the first k classes of its
report line (classes under a share of 0.01 are not printed and cannot be hits); for the
assignment block, when the residue it is assigned has the true type (top-1 only; an unassigned
spin system is a miss). Writes docs/accuracy.md and a confusion picture for each method
without options and each best combination.

Usage: scripts/evaluate.py [--entries DIR] [--folds K] [--bin DIR] [--out DIR] [--jobs N]
                           [--modes cspi,cspd,...] [--cfpd-atoms cacb,backbone]
                           [--outliers 4,6,8] [--atoms cacb,backbone,all]
"""
import argparse
import collections
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile
import time

import secondary_classes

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
# The methods the options are compared on: the selected-permutation ones, which finish on every
# atom set (the full dependent method would take years on all atoms).
OPTION_MODES = ("cspi", "cspd")
# The method on which the outlier threshold and the best combination are chosen: the cheapest,
# so that every candidate can be tried; the choice is then applied to the other option modes.
CHOOSING_MODE = "cspi"

# The statistics and referencing options compared on every method: (-ss, -reref).
STRUCTURE_OPTIONS = ((False, False), (True, False), (False, True), (True, True))

# Spin systems split by what they carry: (name, test on the counts of H, C and N shifts).
SPLITS = [
    ("all spin systems", lambda h, c, n: True),
    ("no carbon shift", lambda h, c, n: c == 0),
    ("at least 2 carbon shifts", lambda h, c, n: c >= 2),
    ("at least 2 protons and 3 carbons", lambda h, c, n: h >= 2 and c >= 3),
]

BLOCK_ASSIGNED = re.compile(r"^#\s*(\d+): ([A-Z])\s+(\d+) \(")
# What the mis-referenced copies of the test entries add to every 13C shift, ppm.
CARBON_MOVE = 1.5


# One spintype run per test entry: a method, the statistics (0 = as harvested, else the K of
# -outliers) and the options; ss: the statistics by secondary structure (-ss), reref: -reref,
# shifted: the test entries' copies with every 13C shift moved by CARBON_MOVE.
Run = collections.namedtuple("Run", "atoms mode outliers unmeasured seq ss reref shifted",
                             defaults=(False, False, False))
# One prepared test entry: its fold, name, blind spin systems (stream file), sequence file, the
# true residue name and the (H, C, N) shift counts of each record, and each record's
# secondary-structure class told from the entry's shifts (None when it cannot be told).
Test = collections.namedtuple("Test", "fold entry stream sequence truth counts classes")
# One row of the tables: a run, and what is scored (the report lines, or the assignment block).
Row = collections.namedtuple("Row", "run scored")


def scored_row(run):
    """The row a run is judged by: its assignment block with -seq, else its report lines."""
    return Row(run, "block" if run.seq else "report")


def atom_file_of(atoms, work):
    """The atom list of an atom set; the CA/CB list is cut from the backbone list."""
    path = ATOM_SETS[atoms][1]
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


def carbons_moved(stream_text, ppm):
    """The stream with ppm added to every 13C shift (a data set referenced off by ppm)."""
    out, moving = [], False
    for line in stream_text.splitlines(True):
        if moving:
            line = " ".join("%.10g" % round(float(v) + ppm, 6) for v in line.split()) + "\n"
        moving = line.startswith("  <cs ") and 'type="C"' in line
        out.append(line)
    return "".join(out)


def run(cmd, stdin=None, check=True):
    result = subprocess.run(cmd, stdin=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if check and result.returncode != 0:
        sys.exit("failed: %s\n%s" % (" ".join(cmd), result.stderr.decode(errors="replace")))
    return result


def parse_report(text):
    """Record number -> one-letter classes best first, and record number -> the letter of the
    block's assigned residue (absent when unassigned or without a block)."""
    ranking, assigned = {}, {}
    for line in text.splitlines():
        if line.startswith("#"):
            match = BLOCK_ASSIGNED.match(line)
            if match:
                assigned[int(match.group(1))] = match.group(2)
            continue
        head, _, rest = line.partition(":")
        if head.strip().isdigit():
            ranking[int(head)] = rest.split()[0::2]
    return ranking, assigned


def label(run):
    options = []
    if run.unmeasured:
        options.append("-unmeasured")
    if run.seq:
        options.append("-seq")
    if run.ss:
        options.append("-ss")
    if run.reref:
        options.append("-reref")
    if run.outliers:
        options.append("outliers %g" % run.outliers)
    if run.shifted:
        options.append("13C %+g ppm" % CARBON_MOVE)
    return " ".join(options)


def row_name(row):
    name = "-%s %s" % (row.run.mode, label(row.run))
    return name.strip() + (" (assignment)" if row.scored == "block" else "")


def picture_name(row):
    parts = [row.run.atoms, row.run.mode]
    if row.run.unmeasured:
        parts.append("unmeasured")
    if row.run.seq:
        parts.append("seq" + ("-assignment" if row.scored == "block" else "-prior"))
    if row.run.ss:
        parts.append("ss")
    if row.run.reref:
        parts.append("reref")
    if row.run.outliers:
        parts.append("outliers%g" % row.run.outliers)
    if row.run.shifted:
        parts.append("shifted")
    return "confusion_%s.png" % "_".join(parts)


class Evaluation:
    """Prepared inputs of every atom set and fold, and the results of the runs made so far."""

    def __init__(self, args):
        self.args = args
        self.entries = sorted(f for f in os.listdir(args.entries) if f.endswith(".str"))
        self.folds = [self.entries[i::args.folds] for i in range(args.folds)]
        self.work = tempfile.mkdtemp(prefix="evaluate-")
        self.prepared = {}  # atoms -> (atom file, list of Test)
        self.hits = {}      # Row -> list of (true letter, ranking, counts)
        self.seconds = collections.defaultdict(float)  # Run -> spintype seconds
        self.failed = collections.defaultdict(int)     # Run -> entries whose run stopped
        self.elapsed = 0.0  # seconds of the whole evaluation

    def stats_file(self, atoms, fold, outliers):
        return os.path.join(self.work, "stats_%s_%d_%g.txt" % (atoms, fold, outliers))

    def structure_prefix(self, atoms, fold, outliers):
        """The prefix of the three statistics files by secondary structure (shifttally -ss)."""
        return self.stats_file(atoms, fold, outliers) + ".ss"

    def prepare(self, atoms):
        """Statistics of every fold (as harvested and with each -outliers K) and the blind
        spin systems, truth and sequence of every test entry."""
        args = self.args
        atom_file = atom_file_of(atoms, self.work)
        coil = secondary_classes.random_coil_ca_cb()
        tests = []
        for k, test in enumerate(self.folds):
            listing = os.path.join(self.work, "training.txt")
            with open(listing, "w") as f:
                f.write("".join(e + "\n" for e in self.entries if e not in test))
            for outliers in [0] + args.outliers:
                with open(listing) as f:
                    extra = ["-outliers", "%g" % outliers] if outliers else []
                    run([os.path.join(args.bin, "shifttally"), "-verb", "0", "-i", atom_file,
                         "-o", self.stats_file(atoms, k, outliers), "-bd", args.entries,
                         "-ss", self.structure_prefix(atoms, k, outliers)] + extra, stdin=f)
            for entry in test:
                base = os.path.join(self.work, "%s_%s" % (atoms, entry))
                listed = run([os.path.join(args.bin, "spinlister"), "-af", atom_file, "-unknown",
                              "-truth", base + ".truth", "-seq", base + ".seq",
                              os.path.join(args.entries, entry)])
                with open(base + ".xml", "wb") as out:
                    out.write(listed.stdout)
                with open(base + ".shifted.xml", "w") as out:
                    out.write(carbons_moved(listed.stdout.decode(), CARBON_MOVE))
                with open(base + ".truth") as t:
                    rows = [line.split("\t") for line in t if not line.startswith("#")]
                truth = [row[2].strip() for row in rows]
                classes = secondary_classes.entry_classes(
                    os.path.join(args.bin, "starsheet"), os.path.join(args.entries, entry),
                    self.work, coil)
                tests.append(Test(k, entry, base + ".xml", base + ".seq", truth,
                                  shift_counts(listed.stdout.decode()),
                                  [classes.get(int(row[1])) for row in rows]))
        self.prepared[atoms] = (atom_file, tests)

    def classify(self, run_key):
        """Runs spintype on every test entry of the run's atom set; scores both the report and,
        with -seq, the assignment block."""
        args = self.args
        atom_file, tests = self.prepared[run_key.atoms]

        def one(test):
            k, entry, stream, sequence, truth, counts = test[:6]
            statistics = ["-sf", self.stats_file(run_key.atoms, k, run_key.outliers)]
            if run_key.ss:
                statistics += ["-ss", self.structure_prefix(run_key.atoms, k, run_key.outliers)]
            cmd = [os.path.join(args.bin, "spintype")] + statistics + ["-af", atom_file,
                                                                        "-" + run_key.mode]
            if run_key.unmeasured:
                cmd.append("-unmeasured")
            if run_key.seq:
                cmd += ["-seq", sequence]
            if run_key.reref:
                cmd.append("-reref")
            if run_key.shifted:
                stream = stream[:-len(".xml")] + ".shifted.xml"
            start = time.time()
            with open(stream) as f:
                result = run(cmd, stdin=f, check=False)
            return time.time() - start, result.returncode, result.stdout.decode(), truth, counts

        report_hits, block_hits = [], []
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            for seconds, status, text, truth, counts in pool.map(one, tests):
                self.seconds[run_key] += seconds
                if status != 0:  # a singular sub-matrix: the entry's spin systems are misses
                    self.failed[run_key] += 1
                    text = ""
                ranking, assigned = parse_report(text)
                for record, residue in enumerate(truth, start=1):
                    true = LETTER[residue]
                    report_hits.append((true, ranking.get(record, []), counts[record - 1]))
                    block_hits.append((true, [assigned[record]] if record in assigned else [],
                                       counts[record - 1]))
        self.hits[Row(run_key, "report")] = report_hits
        if run_key.seq:
            self.hits[Row(run_key, "block")] = block_hits
        print("%s atoms, %s: %.1f s" % (run_key.atoms, row_name(Row(run_key, "report")),
                                        self.seconds[run_key]), file=sys.stderr)

    def classify_known_class(self, atoms, mode):
        """The ceiling of -ss: each spin system with a carbon shift and a known class (from its
        entry's deposited shifts) scored under that class's statistics file alone, the others
        under the usual file, as -ss does (their hits are the plain run's, which came first)."""
        atom_file, tests = self.prepared[atoms]
        plain = iter(self.hits[Row(Run(atoms, mode, 0, False, False), "report")])

        def one(test):
            cmd = [os.path.join(self.args.bin, "spintype"), "-af", atom_file, "-" + mode]
            prefix = self.structure_prefix(atoms, test.fold, 0)
            rankings = {}
            for c in ("helix", "strand", "coil"):
                with open(test.stream) as f:
                    result = run(cmd + ["-sf", prefix + "." + c], stdin=f, check=False)
                rankings[c] = parse_report(result.stdout.decode() if result.returncode == 0
                                           else "")[0]
            return test, rankings

        hits = []
        with concurrent.futures.ThreadPoolExecutor(max_workers=self.args.jobs) as pool:
            for test, rankings in pool.map(one, tests):
                for record, (residue, counts, c) in enumerate(
                        zip(test.truth, test.counts, test.classes), start=1):
                    plain_hit = next(plain)
                    if c is None or counts[1] == 0:
                        hits.append(plain_hit)
                    else:
                        hits.append((LETTER[residue], rankings[c].get(record, []), counts))
        self.hits[Row(Run(atoms, mode, 0, False, False, True), "known class")] = hits

    def top1(self, row):
        return rate(self.hits[row], 1)


def rate(hits, k):
    """Share of the hits whose true type is among the first k classes (0 without hits)."""
    return sum(1 for true, ranking, _ in hits if true in ranking[:k]) / max(len(hits), 1)


def evaluate(args):
    ev = Evaluation(args)
    shown = []  # rows in table order
    choices = {}  # atoms -> (chosen K, best combination run of the choosing mode)
    for atoms in args.atoms:
        ev.prepare(atoms)
        print("%s atoms: inputs ready" % atoms, file=sys.stderr)
        modes = [m for m in args.modes if m != "cfpd" or atoms in args.cfpd_atoms]
        for mode in modes:
            ev.classify(Run(atoms, mode, 0, False, False))
            shown.append(Row(Run(atoms, mode, 0, False, False), "report"))
        option_modes = [m for m in modes if m in OPTION_MODES]
        # The choosing mode first: every outlier threshold and every combination.
        ordered = sorted(option_modes, key=lambda m: m != CHOOSING_MODE)
        chosen_k, best = None, None
        for mode in ordered:
            single = [Run(atoms, mode, 0, True, False), Run(atoms, mode, 0, False, True)]
            if mode == CHOOSING_MODE or chosen_k is None:
                single += [Run(atoms, mode, k, False, False) for k in args.outliers]
            else:
                single.append(Run(atoms, mode, chosen_k, False, False))
            for r in single:
                ev.classify(r)
            if chosen_k is None:
                chosen_k = max(args.outliers, key=lambda k: (
                    ev.top1(Row(Run(atoms, mode, k, False, False), "report")), -k))
            if best is None:
                combos = [Run(atoms, mode, chosen_k, unmeasured, seq)
                          for unmeasured, seq in ((True, False), (False, True), (True, True))]
                combos.append(Run(atoms, mode, 0, True, True))
                for r in combos:
                    ev.classify(r)
                # A single option may beat every combination; the first of equals is kept.
                candidates = [r for r in single if not r.outliers or r.outliers == chosen_k]
                best = max(candidates + combos, key=lambda r: ev.top1(scored_row(r)))
                choices[atoms] = (chosen_k, best)
            else:
                combos = [best._replace(mode=mode)]
                if combos[0] not in single:
                    ev.classify(combos[0])
                else:
                    combos = []
            for r in single + combos:
                shown.append(Row(r, "report"))
                if r.seq:
                    shown.append(Row(r, "block"))
        # Statistics by secondary structure and re-referencing, for every method, on the test
        # entries as they are and moved by CARBON_MOVE in 13C; then the best combination with
        # the statistics by secondary structure.
        for mode in modes:
            runs = [Run(atoms, mode, 0, False, False, ss, reref, shifted)
                    for shifted in (False, True) for ss, reref in STRUCTURE_OPTIONS
                    if shifted or ss or reref]
            for r in runs:
                ev.classify(r)
                shown.append(Row(r, "report"))
            ev.classify_known_class(atoms, mode)
        for mode in option_modes:
            r = choices[atoms][1]._replace(mode=mode, ss=True)
            ev.classify(r)
            shown.append(Row(r, "report"))
            if r.seq:
                shown.append(Row(r, "block"))
    return ev, shown, choices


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
    ax.set_xlabel("predicted (first class; - = none above 0.01, or unassigned)")
    ax.set_ylabel("true residue type")
    ax.set_title(title)
    fig.colorbar(image, ax=ax, label="fraction of the true type's spin systems")
    fig.tight_layout()
    fig.savefig(path, dpi=72)
    plt.close(fig)


def reference_row(row):
    """The row of the same method without options, for a row of the option comparison: on the
    moved copies of the entries the one on those copies (for that row itself, the one on the
    entries as they are, so that its gain is what the mis-referencing costs)."""
    plain = Run(row.run.atoms, row.run.mode, 0, False, False)
    if row.run.shifted and label(row.run) != label(plain._replace(shifted=True)):
        plain = plain._replace(shifted=True)
    return Row(plain, "report")


def fraction_cell(hits, block, digits):
    """A table cell "top-1 / top-3 (spin systems)" with DIGITS decimals; top-3 is "-" for an
    assignment block, which names one residue only."""
    top3 = "-" if block else "%.*f" % (digits, rate(hits, 3))
    return "%.*f / %s (%d)" % (digits, rate(hits, 1), top3, len(hits))


def cell(hits, block):
    """A cell of the table by what a spin system carries: "- (0)" when no spin system has it."""
    if not hits:
        return "- (0)"
    return fraction_cell(hits, block, 3)


def reference_paragraph(ev, shown):
    """How the CA/CB rows compare with the figures usually quoted for that simple model."""
    figures = []
    for mode in ("-cfpi", "-cfpd"):
        for row in shown:
            if row.run.atoms == "cacb" and row_name(row) == mode:
                both = [h for h in ev.hits[row] if h[2][1] >= 2]  # CA and CB observed
                figures.append("%s %.3f / %.3f" % (mode, rate(both, 1), rate(both, 3)))
    if not figures:
        return []
    return ["## Against the usual reference", "",
            "An independent normal model on CA and CB alone is usually quoted at about 0.60 "
            "top-1 and 0.87 top-3. On the spin systems that carry both shifts, the CA/CB atom "
            "set gives %s here. Two things in deposited data hold the plain methods "
            "back, and the options address them: the statistics carry gross outliers that "
            "widen the densities (over all shared 2.1 entries the ASP CB deviation is 4.2 ppm "
            "with them and 1.5 ppm with -outliers 6; MET N 7.6 and 4.1 ppm), and the "
            "missing-fraction weight counts an atom left out of a deposition as evidence about "
            "the residue type, which matters most for spin systems without carbon shifts." %
            " and ".join(figures), ""]


def structure_section(ev, shown):
    """Tables of the statistics by secondary structure and of re-referencing: top-1 of every
    method with and without -ss and -reref, on the entries as they are and moved in 13C, over
    all spin systems and over those with at least two carbon shifts; then the differences the
    options make."""
    def hits(run, keep):
        return [h for h in ev.hits[Row(run, "report")] if keep(*h[2])]

    methods = []  # (atoms, mode) in table order
    for row in shown:
        key = (row.run.atoms, row.run.mode)
        if row.run.ss and not row.run.seq and not row.run.unmeasured and key not in methods:
            methods.append(key)
    if not methods:
        return []
    columns = [(shifted, ss, reref) for shifted in (False, True) for ss, reref in STRUCTURE_OPTIONS]
    names = ["%s%s" % (label(Run("", "", 0, False, False, ss, reref)) or "plain",
                       " (13C %+g)" % CARBON_MOVE if shifted else "") for shifted, ss, reref in columns]
    lines = ["## Statistics by secondary structure and re-referencing", "",
             "`-ss`: spintype with the three statistics files of `shifttally -ss` (helix, strand, "
             "coil; residues labelled by their secondary shift averaged over the residue and its "
             "neighbours, cut at +-1.0 ppm); `-reref`: 13C and 15N offsets estimated per entry "
             "and subtracted. *(13C %+g)*: the test entries' copies with %+g ppm on every 13C "
             "shift, classified with the same statistics. Top-1 over all spin systems, then over "
             "the spin systems with at least 2 carbon shifts." % (CARBON_MOVE, CARBON_MOVE), "",
             "How the choices were made. Several were measured on the entries these tables are "
             "scored on, which flatters them slightly: the cut at +-1.0 ppm comes from the "
             "method's literature, and cuts of 0.5 and 1.5 ppm gave top-1 within 0.005 of it; "
             "the window (the residue and its two neighbours) was measured better than the "
             "residue alone or five residues; spin systems without any carbon shift are scored "
             "under the usual statistics, because under the three files they lost top-1; the "
             "`-reref` prior is each type's share of the training residues, because equal "
             "weights cost correctly referenced entries 0.004 (each of these on one fold, "
             "backbone atoms, -cfpd or -cfpi; the figures are in shifttally's and spintype's "
             "READMEs). Not tuned: the weights of the three files (the share of the type's "
             "training residues in each, counted from the files) and the offset search (a grid "
             "of 0.25 ppm over +-5 ppm, then golden-section search to 0.002 ppm).", ""]
    for title, keep in (SPLITS[0], SPLITS[2]):
        lines += ["Top-1, %s:" % title, "",
                  "| atoms | method | " + " | ".join(names) + " |",
                  "| --- | --- |" + " ---: |" * len(names)]
        for atoms, mode in methods:
            cells = ["%.3f" % rate(hits(Run(atoms, mode, 0, False, False, ss, reref, shifted), keep), 1)
                     for shifted, ss, reref in columns]
            lines.append("| %s | -%s | %s |" % (atoms, mode, " | ".join(cells)))
        lines.append("")
    lines += ["What the options change (top-1 differences): `-ss` gain over all spin systems and "
              "over those with at least 2 carbon shifts; the cost of `-reref` on the entries as "
              "they are, alone and with `-ss`; `-ss -reref` on the moved entries against "
              "`-ss -reref` and against `-ss` on the entries as they are.", "",
              "| atoms | method | -ss, all | -ss, >= 2 C | -reref | -ss -reref vs -ss | "
              "moved vs as is (-ss -reref) | moved -ss -reref vs -ss |",
              "| --- | --- | ---: | ---: | ---: | ---: | ---: | ---: |"]
    for atoms, mode in methods:
        def top1(ss, reref, shifted=False, keep=SPLITS[0][1]):
            return rate(hits(Run(atoms, mode, 0, False, False, ss, reref, shifted), keep), 1)
        two_c = SPLITS[2][1]
        values = [top1(True, False) - top1(False, False),
                  top1(True, False, keep=two_c) - top1(False, False, keep=two_c),
                  top1(False, True) - top1(False, False), top1(True, True) - top1(True, False),
                  top1(True, True, True) - top1(True, True), top1(True, True, True) - top1(True, False)]
        lines.append("| %s | -%s | %s |" % (atoms, mode, " | ".join("%+.3f" % (round(v, 3) + 0.0)
                                                                    for v in values)))
    lines += ["", "What knowing each spin system's class would give: *class known* scores each "
              "spin system with a carbon shift under the file of its own class alone, the class "
              "told from its entry's deposited CA and CB shifts (and its neighbours') by the rule "
              "that labels the training residues (`scripts/secondary_classes.py`); spin systems "
              "without a carbon shift under the usual file, as with `-ss`. The class comes from "
              "the test entry itself, which `-ss` cannot know, so a better weighting of the three "
              "files is not expected to beat this column. Top-1 on the entries as they are.", "",
              "| atoms | method | plain, all | -ss, all | class known, all | plain, >= 2 C | "
              "-ss, >= 2 C | class known, >= 2 C |",
              "| --- | --- | ---: | ---: | ---: | ---: | ---: | ---: |"]
    for atoms, mode in methods:
        known = ev.hits[Row(Run(atoms, mode, 0, False, False, True), "known class")]
        cells = []
        for _, keep in (SPLITS[0], SPLITS[2]):
            cells += [rate(hits(Run(atoms, mode, 0, False, False), keep), 1),
                      rate(hits(Run(atoms, mode, 0, False, False, True), keep), 1),
                      rate([h for h in known if keep(*h[2])], 1)]
        lines.append("| %s | -%s | %s |" % (atoms, mode, " | ".join("%.3f" % v for v in cells)))
    return lines + [""]


def write_markdown(args, ev, shown, choices):
    os.makedirs(args.out, exist_ok=True)
    lines = ["# Classification accuracy on real BMRB entries", "",
             "Made by `make evaluate` (`scripts/evaluate.py`): %d-fold cross-validation over the "
             "%d NMR-STAR entries of `%s`. Statistics from the training folds (shifttally), "
             "blind spin systems of the test fold (spinlister -unknown) with each entry's "
             "sequence (spinlister -seq), one spintype run per entry, method and option set. A "
             "top-k hit: the true residue type is among the first k classes of the spin "
             "system's report line. Rows marked *(assignment)* score the `#` block of a `-seq` "
             "run instead: a hit when the residue the spin system is assigned has its true "
             "type (top-1 only; unassigned counts as a miss)."
             % (args.folds, len(ev.entries), os.path.relpath(args.entries, ROOT)), "",
             "Options: `-unmeasured` (a type without shifts weighs 1), `-seq` (composition prior "
             "on the report lines, global assignment in the block), *outliers K* (statistics "
             "built with `shifttally -outliers K`), `-ss` (statistics by secondary structure, "
             "`shifttally -ss`), `-reref` (13C and 15N offsets estimated and removed), *13C "
             "%+g ppm* (the test entries with every 13C shift moved). The outlier threshold and "
             "the best "
             "combination are chosen on -%s, per atom set, by top-1 over all spin systems, and "
             "applied unchanged to the other methods; the choice is made on the same entries it "
             "is scored on (three thresholds and four combinations tried), which flatters it "
             "slightly." % (CARBON_MOVE, CHOOSING_MODE), ""]
    for atoms, (k, best) in choices.items():
        lines.append("- %s atoms: outliers %g chosen; best combination `%s`." % (
            atoms, k, label(best)))
    lines += ["", "## Summary", "",
              "Top-1 over all spin systems: the best method without options against the best row "
              "with options, per atom set.", "",
              "| atoms | best method without options | top-1 | best with options | top-1 | gain |",
              "| --- | --- | ---: | --- | ---: | ---: |"]
    for atoms in choices:
        rows = [row for row in shown if row.run.atoms == atoms]
        plain = max((r for r in rows if not label(r.run)), key=ev.top1)
        optioned = max((r for r in rows if label(r.run)), key=ev.top1)
        lines.append("| %s | %s | %.3f | %s | %.3f | %+.3f |" % (
            atoms, row_name(plain), ev.top1(plain), row_name(optioned), ev.top1(optioned),
            ev.top1(optioned) - ev.top1(plain)))
    lines += ["", "The whole evaluation took %.1f minutes (%d spintype runs at a time)."
              % (ev.elapsed / 60, args.jobs), ""]
    lines += structure_section(ev, shown)
    lines += ["## Every method and option set", "",
              "Top-1 gain: against the same method without options.", "",
              "| atoms | method and options | spin systems | top-1 | top-3 | top-1 gain | "
              "seconds | entries stopped |", "| --- | --- | ---: | ---: | ---: | ---: | ---: | ---: |"]
    for row in shown:
        hits = ev.hits[row]
        n = len(hits)
        block = row.scored == "block"
        gain = round(ev.top1(row) - ev.top1(reference_row(row)), 3) + 0.0
        lines.append("| %s | %s | %d | %.3f | %s | %s | %.1f | %d |" % (
            row.run.atoms, row_name(row), n, rate(hits, 1),
            "-" if block else "%.3f" % rate(hits, 3),
            "" if not label(row.run) else "%+.3f" % gain,
            ev.seconds[row.run], ev.failed[row.run]))
    lines += ["", "Atom sets: " + "; ".join("**%s**: %s" % (a, d) for a, (d, _) in
                                            ATOM_SETS.items()) + ".",
              "Entries stopped: runs that ended on an exactly singular covariance sub-matrix; "
              "their spin systems count as misses.", ""]
    lines += ["## By what a spin system carries (top-1 / top-3, spin systems)", "",
              "| atoms | method and options | " + " | ".join(name for name, _ in SPLITS) + " |",
              "| --- | --- |" + " ---: |" * len(SPLITS)]
    for row in shown:
        cells = [cell([h for h in ev.hits[row] if keep(*h[2])], row.scored == "block")
                 for _, keep in SPLITS]
        lines.append("| %s | %s | %s |" % (row.run.atoms, row_name(row), " | ".join(cells)))
    lines.append("")
    lines += reference_paragraph(ev, shown)
    # Per residue type: the methods without options and, for each option mode, the best combination.
    keys = [row for row in shown if not label(row.run)]
    for atoms, (k, best) in choices.items():
        for mode in OPTION_MODES:
            row = scored_row(best._replace(mode=mode))
            if row in ev.hits:
                keys.append(row)
    lines += ["## Per residue type (top-1 / top-3; the methods without options and the best "
              "combinations)", ""]
    lines.append("| type | " + " | ".join("%s %s" % (k.run.atoms, row_name(k)) for k in keys) + " |")
    lines.append("| --- |" + " ---: |" * len(keys))
    for letter, code in zip(AA1, AA3):
        cells = [fraction_cell([h for h in ev.hits[key] if h[0] == letter],
                               key.scored == "block", 2) for key in keys]
        lines.append("| %s | %s |" % (code, " | ".join(cells)))
    lines += ["", "## Confusion matrices (the methods without options and the best combinations)", ""]
    for stale in os.listdir(args.out):  # pictures of an earlier run that this one may not draw
        if stale.startswith("confusion_") and stale.endswith(".png"):
            os.remove(os.path.join(args.out, stale))
    for row in keys:
        name = picture_name(row)
        title = "%s atoms, %s" % (row.run.atoms, row_name(row))
        write_confusion(os.path.join(args.out, name), ev.hits[row], title)
        lines.append("![%s](%s)" % (title, name))
    with open(os.path.join(args.out, "accuracy.md"), "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--entries", default=os.path.join(ROOT, "..", "shared", "bmrb", "nmrstar2"))
    parser.add_argument("--folds", type=int, default=5)
    parser.add_argument("--bin", default=os.path.join(ROOT, "build", "bin"))
    parser.add_argument("--out", default=os.path.join(ROOT, "docs"))
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1,
                        help="spintype runs at a time")
    parser.add_argument("--modes", default="cfpi,cfpd,cspi,cspd")
    parser.add_argument("--cfpd-atoms", default="cacb,backbone",
                        help="atom sets on which the full dependent method runs (on all atoms "
                             "it would take years)")
    parser.add_argument("--outliers", default="4,6,8",
                        help="values of shifttally -outliers K to try")
    parser.add_argument("--atoms", default=",".join(ATOM_SETS),
                        help="atom sets to evaluate (a subset gives a partial docs/accuracy.md)")
    args = parser.parse_args()
    args.entries = os.path.abspath(args.entries)
    args.modes = args.modes.split(",")
    args.cfpd_atoms = args.cfpd_atoms.split(",")
    args.outliers = [float(k) for k in args.outliers.split(",")]
    args.atoms = args.atoms.split(",")
    start = time.time()
    ev, shown, choices = evaluate(args)
    ev.elapsed = time.time() - start
    write_markdown(args, ev, shown, choices)


if __name__ == "__main__":
    main()
