#!/usr/bin/env python3
"""From peak lists to assigned residues on real BMRB entries: spingroup, then spinassign.

For each fold of a k-fold split of the shared NMR-STAR 2.1 entries, shifttally builds the
statistics from the other folds' entries (backbone atom list), and every test entry's peak lists
are simulated by `spinlister -peaks` (with its truth file) for four experiment sets and three
error levels:

- cacb:    HSQC, HNCACB, CBCA(CO)NH;
- caco:    HSQC, HNCA, HN(CO)CA, HNCO, HN(CA)CO;
- hncacb:  HSQC and HNCACB alone;
- all:     the six triple-resonance experiments with the HSQC;

at the levels clean, realistic (spinlister's default error model) and harsh. spingroup groups the
peaks (its defaults), spinassign places the spin systems (its defaults, the fold's statistics).

Grouping: an amide (a residue the simulation gave an amide) is grouped right when its spin
system (the one holding most of its peaks) holds exactly its residue's own and i-1 shifts: H and
N from its HSQC peak or one of an amide within 0.03 ppm 1H and 0.3 ppm 15N of it (the two cannot
be told apart), and the carbons the lists show for it (own and i-1 CA, CB, C), each from peaks of
this amide only, each within 0.3 ppm of the true shift (two carbons of the residue within 0.3
ppm of each other may stand for one another), and no other; and it is no side-chain spin
system, nor a no-strip one unless the lists show no carbon of the amide. End to end: an amide is right when spinassign places its spin system on its
residue; confident placements are counted with their precision.

An entry takes part when, as in docs/assignment.md, at least 80% of its spin systems carry the
set's carbons (CA, CB except for glycine, C where the set has the HNCO), and it has at least 20
spin systems and one for a quarter of its residues.

Also the real project ../shared/nef/ccpn_sec5part3.nef: its peaks carry the user's own spin
systems; they are stripped, spingroup regroups the peaks, and a user spin system counts as
whole when all its peaks land in one of ours and no peak of another user spin system does.

Writes docs/peaks.md and docs/peaks_accuracy.png; its work folder (a temporary folder) is
removed at the end unless --keep-work.

Usage: scripts/evaluate_peaks.py [--entries DIR] [--folds K] [--bin DIR] [--out DIR] [--jobs N]
                                 [--sets cacb,caco,hncacb,all] [--levels clean,realistic,harsh]
                                 [--assign-levels clean,realistic,harsh] [--every K] [--no-assign]
                                 [--keep-work]
"""
import argparse
import collections
import concurrent.futures
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BACKBONE = os.path.join(ROOT, "examples", "atoms_backbone.in")
CCPN = os.path.join(ROOT, "..", "shared", "nef", "ccpn_sec5part3.nef")
SEED = "1"
# Set -> (description, spinlister -experiments, carbons an entry must carry).
SETS = {
    "cacb": ("HSQC, HNCACB, CBCA(CO)NH", "hsqc,hncacb,cbcaconh", ("CA", "CB")),
    "caco": ("HSQC, HNCA, HN(CO)CA, HNCO, HN(CA)CO", "hsqc,hnca,hncoca,hnco,hncaco", ("CA", "C")),
    "hncacb": ("HSQC, HNCACB alone", "hsqc,hncacb", ("CA", "CB")),
    "all": ("HSQC and all six", "hsqc,hnca,hncoca,hncacb,cbcaconh,hnco,hncaco", ("CA", "CB", "C")),
}
LEVELS = ("clean", "realistic", "harsh")
COVERAGE = 0.8
MIN_SPINS = 20
MIN_SPINS_PER_RESIDUE = 0.25
SAME_SHIFT = 0.3  # ppm: two carbons this close are one shift to any later use

# What docs/peaks.md says of the heights' calibration and of the step it brought, with the
# figures before them (measured with this script, as said).
HEIGHTS_NOTE = (
    "**The heights were calibrated too.** On the real project, within an HNCACB strip the i-1 "
    "CA is the stronger of the two CAs in 10% of the strips and the CB as strong as the CA in "
    "23% (`scripts/measure_strips.py`, part d); spinlister's heights spread less (2.8% and 9%), "
    "so the HNCACB alone, where own and i-1 are told by the heights, was easier in simulation "
    "than on real lists. Its realistic level now draws each kind of peak about the median "
    "measured on the project with the spread measured there (log-normal; harsh 1.6 times "
    "wider; `scripts/measure_strips.py --simulate realistic` gives 10% and 26% on the lists of "
    "the 14 entries named below; spinlister/README.md). The figures with the heights of "
    "before (same entries and seed): realistic HSQC, HNCACB, CBCA(CO)NH grouping 0.961, on the "
    "right residue 0.947, confident 98.9% right; HNCACB alone 0.903 and 0.810 (96.9%); all six "
    "0.936 and 0.980. With the calibrated heights and the spingroup of before: HNCACB alone "
    "grouping 0.834, on the right residue 0.690, confident 94.0% right (this script, its "
    "`--sets hncacb`, with the spingroup of before). That drop brought one step to spingroup "
    "(strips read together, below): 0.840, 0.706 and 94.2% with it.")
STRIPS_NOTE = (
    "After the heights were calibrated, one step was added for the lists where only one "
    "spectrum of a pair is given (the HNCACB alone): strips read together, a CA and CB pair two "
    "strips share being the own pair of one and the i-1 pair of the other, the cheapest "
    "reading of each chain of linked strips kept. Its two constants were chosen on the "
    "grouping of the HNCACB alone at the realistic level on one entry in four of each fold "
    "(`--sets hncacb --levels realistic --every 4 --no-assign`: 50 entries, among them 5536, "
    "15381, 15456 and 16570 of the 14 above; 1,877 amides scored), where grouping right went "
    "from 0.860 to 0.871; checked at the clean (0.990 both) and harsh levels (0.578 and "
    "0.579). It acts on no other set; on all the entries, the HNCACB alone: grouping 0.834 to "
    "0.840, on the right residue 0.690 to 0.706, confident 0.555 to 0.600 of the amides at "
    "94.0% and 94.2% right; clean 0.976 and harsh 0.563 to 0.565.")

Result = collections.namedtuple(
    "Result", "entry fold residues amides grouped placed confident confident_right seconds")


def run(cmd):
    return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE)


def star_tokens(text):
    """The values of a STAR file, quotes removed (enough for the files spinlister and spingroup
    write and for CcpNmr's)."""
    out = []
    for line in text.splitlines():
        stripped = line.strip()
        if not stripped or stripped.startswith("#"):
            continue
        out.extend(shlex.split(line, posix=True))
    return out


def star_loops(tokens):
    """(save frame name or None, tags, rows as dicts) of every loop of a STAR file's values."""
    frame, i = None, 0
    while i < len(tokens):
        t = tokens[i]
        if t.startswith("save_") and t != "save_":
            frame = t[5:]
        elif t == "save_":
            frame = None
        elif t == "loop_":
            tags = []
            i += 1
            while i < len(tokens) and tokens[i].startswith("_"):
                tags.append(tokens[i].split(".", 1)[1])
                i += 1
            rows = []
            while i < len(tokens) and tokens[i] != "stop_":
                rows.append(dict(zip(tags, tokens[i:i + len(tags)])))
                i += len(tags)
            yield frame, tags, rows
        i += 1


def nef_spectra(path):
    """frame -> (axis codes, {peak_id: [(chain, code, atom) per dimension]})."""
    with open(path) as f:
        toks = star_tokens(f.read())
    frames = {}
    for frame, tags, rows in star_loops(toks):
        if not frame or not frame.startswith("nef_nmr_spectrum"):
            continue
        axes, peaks = frames.setdefault(frame, ([], {}))
        if "axis_code" in tags:
            axes.extend(r["axis_code"] for r in rows)
        if "peak_id" in tags:
            dims = sum(1 for t in tags if t.startswith("position_") and
                       not t.startswith("position_uncertainty"))
            for r in rows:
                peaks.setdefault(r["peak_id"], [
                    (r.get("chain_code_%d" % d, "."), r.get("sequence_code_%d" % d, "."),
                     r.get("atom_name_%d" % d, ".")) for d in range(1, dims + 1)])
    return frames


def read_truth(path):
    """peaks: (list, peak_id) -> (origin, [(chain, code, residue, atom) per dimension]);
    amides: (chain, code) -> (hsqc peak id or None, true H, true N)."""
    peaks, amides = {}, {}
    with open(path) as f:
        for line in f:
            if line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "peak":
                peaks[(fields[1], fields[2])] = (fields[3], [tuple(d.split()) for d in fields[4:]])
            elif fields[0] == "amide":
                amides[(fields[1], fields[2])] = (None if fields[6] == "." else fields[6],
                                                  float(fields[4]), float(fields[5]))
    return peaks, amides


def true_shifts(entry, work):
    """(chain, code, atom) -> shift of the entry's residues, from spinlister -nef without noise,
    and (chain, code, atom + '-1') for the copies of the residue before each spin system."""
    atoms = os.path.join(work, "atoms_cacbc.in")
    if not os.path.exists(atoms):
        with open(BACKBONE) as f, open(atoms, "w") as out:
            out.writelines(l for l in f if l.startswith("#") or l.split()[1:2] in
                           [["H"], ["N"], ["CA"], ["CB"], ["C"]])
    base = os.path.join(work, os.path.basename(entry)[:-4] + "_shifts")
    if run([os.path.join(ARGS.bin, "spinlister"), "-nef", base + ".nef", "-af", atoms, "-truth",
            base + ".truth", entry]).returncode != 0:
        return None, 0, 0
    residue_of = {}
    with open(base + ".truth") as f:
        for line in f:
            if not line.startswith("#"):
                spin, chain, code, _ = line.rstrip("\n").split("\t")
                residue_of[spin] = (chain, code)
    shifts, own_atoms = {}, collections.defaultdict(set)
    with open(base + ".nef") as f:
        for line in f:
            fields = line.split()
            if len(fields) == 8 and fields[0] == "@-":
                prev = fields[1].endswith("-1")
                spin = fields[1][:-2] if prev else fields[1]
                chain, code = residue_of[spin]
                shifts[(chain, code, fields[3] + ("-1" if prev else ""))] = float(fields[4])
                if not prev:
                    own_atoms[spin].add(fields[3])
    return shifts, residue_of, own_atoms


def label_of(amide, dimension_atom):
    """The carbon label ('CA', 'CB-1', ...) of a truth carbon dimension seen at amide."""
    chain, code, _, atom = dimension_atom
    return atom if (chain, code) == amide else atom + "-1"


def score_grouping(truth_peaks, amides, shifts, ours, table):
    """Per amide with a peak: (spin system or None, grouped right)."""
    flags = {}
    for line in table.splitlines()[1:]:
        fields = line.split("\t")
        flags[fields[0]] = fields[10]
    # Our labels: (list, peak_id) -> (spin, carbon label or None).
    placed, content = {}, collections.defaultdict(list)
    for frame, (axes, peaks) in ours.items():
        name = frame[len("nef_nmr_spectrum_"):]
        h = axes.index("1H")
        c = axes.index("13C") if "13C" in axes else None
        for pid, dims in peaks.items():
            spin = dims[h][1]
            if spin == ".":
                continue
            label = None
            if c is not None and dims[c][2] != ".":
                label = dims[c][2] + ("-1" if dims[c][1].endswith("-1") else "")
            placed[(name, pid)] = (spin, label)
            if label:
                content[spin].append(((name, pid), label))
    # Truth: each backbone peak's amide and carbon label.
    amide_peaks = collections.defaultdict(list)
    for key, (origin, dims) in truth_peaks.items():
        if origin != "backbone":
            continue
        amide = (dims[0][0], dims[0][1])
        label = label_of(amide, dims[1]) if len(dims) == 3 else None
        amide_peaks[amide].append((key, label))
    # Each spin system's HSQC peak, as the amide it belongs to.
    hsqc_amide = {}
    for key, (spin, _) in placed.items():
        if key[0] == "hsqc" and truth_peaks.get(key, ("",))[0] == "backbone":
            dims = truth_peaks[key][1]
            hsqc_amide[spin] = (dims[0][0], dims[0][1])
    results = {}
    for amide, (hsqc, true_h, true_n) in amides.items():
        peaks = amide_peaks.get(amide, [])
        if not peaks:
            continue
        # The amide's spin system: the one holding most of its peaks (its HSQC peak on a tie).
        votes = collections.Counter(placed[k][0] for k, _ in peaks if k in placed)
        spin = None
        if votes:
            most = max(votes.values())
            tied = sorted(s for s, v in votes.items() if v == most)
            own = placed.get(("hsqc", hsqc), (None,))[0] if hsqc is not None else None
            spin = own if own in tied else tied[0]
        wanted = {label for _, label in peaks if label}
        flag = flags.get(spin, ".")
        # An amide whose lists show no carbon is right alone, set aside as no-strip or not.
        usable = ("side-chain" not in flag and ("no-strip" not in flag or not wanted))
        if spin is None or not usable:
            results[amide] = (spin, False)
            continue
        truth_of = dict(peaks)
        got = collections.defaultdict(list)
        for key, label in content[spin]:
            got[label].append(key)
        right = set(got) == wanted
        # Its H and N: from its HSQC peak, this amide's or one indistinguishable from it (within
        # the tolerances of spingroup's defaults).
        other = hsqc_amide.get(spin)
        if other is not None and other != amide:
            _, other_h, other_n = amides[other]
            right = right and abs(other_h - true_h) <= 0.03 and abs(other_n - true_n) <= 0.3
        for label, keys in got.items():
            for key in keys:
                true_label = truth_of.get(key)
                if true_label is None:
                    right = False  # an artefact, or a peak of another amide
                    continue
                a = shifts.get((amide[0], amide[1], true_label))
                b = shifts.get((amide[0], amide[1], label))
                if true_label != label and (a is None or b is None or abs(a - b) > SAME_SHIFT):
                    right = False
        results[amide] = (spin, right)
    return results


def carbons_covered(entry_shifts_own, carbons, residue_names):
    if not entry_shifts_own:
        return 0.0
    ok = 0
    for spin, atoms in entry_shifts_own.items():
        ok += all(a in atoms for a in carbons if not (a == "CB" and residue_names[spin] == "GLY"))
    return ok / len(entry_shifts_own)


class Evaluation:
    def __init__(self, args):
        self.args = args
        entries = sorted(f for f in os.listdir(args.entries) if f.endswith(".str"))
        self.entries = entries
        self.folds = [entries[i::args.folds] for i in range(args.folds)]
        self.work = tempfile.mkdtemp(prefix="evaluate-peaks-")
        self.results = {(s, l): [] for s in args.sets for l in args.levels}
        self.skipped = collections.Counter()

    def statistics(self, k, test):
        path = os.path.join(self.work, "stats_%d.txt" % k)
        listing = "".join(e + "\n" for e in self.entries if e not in test)
        done = subprocess.run([os.path.join(self.args.bin, "shifttally"), "-verb", "0", "-i",
                               BACKBONE, "-o", path, "-bd", self.args.entries],
                              input=listing.encode(), stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE)
        if done.returncode != 0:
            sys.exit("shifttally failed:\n" + done.stderr.decode(errors="replace"))
        return path

    def one(self, k, entry, stats):
        """Every set and level of one entry: {(set, level): Result}, entries that take no part
        left out."""
        path = os.path.join(self.args.entries, entry)
        work = os.path.join(self.work, entry[:-4])
        os.makedirs(work, exist_ok=True)
        shifts, residue_of, own_atoms = true_shifts(path, work)
        if shifts is None:
            return {}, list(self.args.sets)
        names = {}
        with open(os.path.join(work, entry[:-4] + "_shifts.truth")) as f:
            for line in f:
                if not line.startswith("#"):
                    spin, _, _, name = line.rstrip("\n").split("\t")
                    names[spin] = name
        residues = sequence_length(os.path.join(work, entry[:-4] + "_shifts.nef"))
        out, skipped = {}, []
        for name in self.args.sets:
            _, experiments, carbons = SETS[name]
            if (carbons_covered(own_atoms, carbons, names) < COVERAGE or
                    len(own_atoms) < MIN_SPINS or len(own_atoms) < MIN_SPINS_PER_RESIDUE * residues):
                skipped.append(name)
                continue
            runs = {level: self.one_run(k, entry, path, work, name, experiments, level, stats,
                                        shifts, residues) for level in self.args.levels}
            if any(result is None for result in runs.values()):
                skipped.append(name)
                continue
            for level, result in runs.items():
                out[(name, level)] = result
        return out, skipped

    def one_run(self, k, entry, path, work, name, experiments, level, stats, shifts, residues):
        base = os.path.join(work, "%s_%s" % (name, level))
        bin_ = self.args.bin
        done = run([os.path.join(bin_, "spinlister"), "-peaks", base + "_peaks.nef", "-experiments",
                    experiments, "-errors", level, "-seed", SEED, "-truth", base + ".truth", path])
        if done.returncode != 0:
            return None  # no residue with both an H and an N shift: no amide to simulate
        start = time.time()
        grouped = run([os.path.join(bin_, "spingroup"), "-o", base + "_spins.nef",
                       base + "_peaks.nef"])
        seconds = time.time() - start
        if grouped.returncode != 0:
            sys.exit("spingroup failed on %s:\n%s" % (base, grouped.stderr.decode()))
        truth_peaks, amides = read_truth(base + ".truth")
        scores = score_grouping(truth_peaks, amides, shifts, nef_spectra(base + "_spins.nef"),
                                grouped.stdout.decode())
        placed = confident = confident_right = 0
        if level in self.args.assign_levels:
            assigned = run([os.path.join(bin_, "spinassign"), "-sf", stats, "-af", BACKBONE,
                            base + "_spins.nef"])
            if assigned.returncode != 0:
                sys.exit("spinassign failed on %s:\n%s" % (base, assigned.stderr.decode()))
            where = {}
            for line in assigned.stdout.decode().splitlines()[1:]:
                spin, chain, code, _, _, status, _ = line.split("\t")
                where[spin] = ((chain, code), status)
            for amide, (spin, _) in scores.items():
                residue, status = where.get(spin, ((None, None), "none"))
                ok = residue == amide
                placed += ok
                if status == "confident":
                    confident += 1
                    confident_right += ok
        return Result(entry[:-4], k, residues, len(scores), sum(r for _, r in scores.values()),
                      placed, confident, confident_right, seconds)

    def evaluate(self):
        args = self.args
        for k, test in enumerate(self.folds):
            tests = test[::args.every]
            if not tests:
                continue
            stats = self.statistics(k, test) if args.assign_levels else None
            with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
                jobs = [pool.submit(self.one, k, e, stats) for e in tests]
                for job in jobs:
                    results, skipped = job.result()
                    for key, result in results.items():
                        self.results[key].append(result)
                    for name in skipped:
                        self.skipped[name] += 1
            print("fold %d done" % (k + 1), file=sys.stderr)


def sequence_length(nef_path):
    with open(nef_path) as f:
        text = f.read()
    start = text.find("_nef_sequence.")
    end = text.find("stop_", start)
    return sum(1 for line in text[start:end].splitlines()
               if line.strip() and not line.strip().startswith(("_", "loop_")))


def stripped_copy(path, out_path):
    """path with every assignment column of its peak loops made '.'."""
    lines, tags, in_peaks = [], [], False
    with open(path) as f:
        for line in f:
            stripped = line.strip()
            if stripped.startswith("_nef_peak."):
                tags.append(stripped.split(".", 1)[1])
                in_peaks = True
            elif in_peaks and stripped == "stop_":
                in_peaks, tags = False, []
            elif in_peaks and stripped and not stripped.startswith("_"):
                values = shlex.split(line, posix=True)
                if len(values) == len(tags):
                    for i, tag in enumerate(tags):
                        if tag.split("_")[0] in ("chain", "sequence", "residue", "atom"):
                            values[i] = "."
                    line = "      " + " ".join(values) + "\n"
            lines.append(line)
    with open(out_path, "w") as f:
        f.writelines(lines)


def real_project(args, work):
    """The user's spin systems of the CcpNmr project regrouped: (user spin systems, whole), or
    None when the file is absent."""
    if not os.path.exists(CCPN):
        return None
    stripped = os.path.join(work, "ccpn_stripped.nef")
    stripped_copy(CCPN, stripped)
    out = os.path.join(work, "ccpn_spins.nef")
    done = run([os.path.join(args.bin, "spingroup"), "-o", out, stripped])
    if done.returncode != 0:
        sys.exit("spingroup failed on the real project:\n" + done.stderr.decode())
    user, ours = nef_spectra(CCPN), nef_spectra(out)
    owner, first, broken = {}, {}, set()
    for frame, (axes, peaks) in user.items():
        h = axes.index("1H")
        for pid, dims in peaks.items():
            chain, code, _ = dims[h]
            if code == ".":
                continue
            key = chain + ":" + (code[:-2] if code.endswith("-1") else code)
            spin = ours[frame][1][pid][ours[frame][0].index("1H")][1]
            first.setdefault(key, spin)
            if first[key] != spin or spin == ".":
                broken.add(key)
            if spin in owner and owner[spin] != key:
                broken.update({key, owner[spin]})
            owner[spin] = key
    return len(first), len(first) - len(broken)


def totals(results):
    amides = sum(r.amides for r in results)
    return (amides, sum(r.grouped for r in results) / max(1, amides),
            sum(r.placed for r in results) / max(1, amides),
            sum(r.confident for r in results) / max(1, amides),
            sum(r.confident_right for r in results) / max(1, sum(r.confident for r in results)))


def write_picture(ev, out):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    fig, axes = plt.subplots(1, 2, figsize=(11, 4.5), sharey=True)
    markers = {"cacb": "o", "caco": "s", "hncacb": "x", "all": "^"}
    for name in ev.args.sets:
        results = ev.results.get((name, "realistic"), [])
        xs = [r.residues for r in results]
        axes[0].scatter(xs, [r.grouped / r.amides for r in results], marker=markers[name],
                        label=name, alpha=0.7)
        if "realistic" in ev.args.assign_levels:
            axes[1].scatter(xs, [r.placed / r.amides for r in results], marker=markers[name],
                            label=name, alpha=0.7)
    axes[0].set_title("Grouping right (realistic errors)")
    axes[1].set_title("End to end: on the right residue")
    for ax in axes:
        ax.set_xlabel("residues in the sequence")
        ax.set_ylim(0, 1.02)
        ax.legend(loc="lower left")
    axes[0].set_ylabel("share of the amides")
    fig.tight_layout()
    fig.savefig(os.path.join(out, "peaks_accuracy.png"), dpi=100)
    plt.close(fig)


def write_markdown(ev, out, elapsed, project):
    args = ev.args
    lines = ["# From peak lists to assigned residues", "",
             "Made by `make evaluate` (`scripts/evaluate_peaks.py`): %d-fold cross-validation over "
             "the %d NMR-STAR 2.1 entries of `%s`. Each test entry's peak lists are simulated by "
             "`spinlister -peaks -experiments SET -errors LEVEL -seed %s` (its error model: "
             "spinlister/README.md), grouped by `spingroup` with its defaults and placed by "
             "`spinassign` with its defaults and the statistics of the training folds (shifttally, "
             "backbone atom list)." % (args.folds, len(ev.entries),
                                      os.path.relpath(args.entries, ROOT), SEED), "",
             "**Grouping right**: the amide's spin system (the one holding most of its peaks, "
             "its HSQC peak on a tie) holds exactly its residue's own and i-1 shifts: H and N "
             "from its HSQC peak or from that of an amide within 0.03 ppm 1H and 0.3 ppm 15N of "
             "it (overlapping amides that cannot be told apart), every carbon the lists show "
             "for it (CA, CB, C and CA-1, CB-1, C-1), each from this amide's "
             "peaks only and within %.1f ppm of the true shift (two carbons of the residue "
             "closer than that may stand for one another), no other, and the spin system is "
             "not set aside (side-chain; no-strip, unless the lists show no carbon of the "
             "amide). **End to end**: spinassign places the amide's "
             "spin system on its residue; *confident* is spinassign's status, with its "
             "precision. Every amide the simulation gave a peak counts (an amide whose peaks "
             "were all lost does not)." % SAME_SHIFT, "",
             "An entry takes part in a set when at least %d%% of its residues carry the set's "
             "carbons in the deposition (CA, CB but for glycine, C with the HNCO), and it has at "
             "least %d of them and one for a quarter of its residues (as in "
             "[assignment.md](assignment.md)); entries left out: %s." % (
                 COVERAGE * 100, MIN_SPINS,
                 ", ".join("%s %d" % (n, ev.skipped[n]) for n in args.sets)), "",
             "**The simulator was calibrated on real strips.** Within one spectrum the peaks of "
             "one amide's strip share their 1H almost and their 15N exactly: on the real CcpNmr "
             "project below, 0.003-0.004 ppm 1H (sd about the strip's mean) and no 15N spread "
             "at all, while the strip as a whole sits 0.004 ppm 1H and 0.07 ppm 15N (sd) from the "
             "amide's HSQC peak (`scripts/measure_strips.py`, spinlister/README.md). spinlister "
             "now simulates that: one 1H and 15N per strip and spectrum, each peak 0.003 ppm 1H "
             "about it. Before, every peak had its own scatter (0.008 ppm 1H, 0.07 ppm 15N), "
             "which no real list shows and which made grouping harder than real data; the "
             "figures of that simulator (same entries and seed, the spingroup of then): "
             "realistic HSQC, HNCACB, CBCA(CO)NH grouping 0.922, on the right residue 0.912; "
             "HNCACB alone 0.856 and 0.751; all six 0.905 and 0.958. The change is a calibration "
             "on real data, not a choice made on these scores; spingroup's response to it (the "
             "strip's peaks for each spectrum, below) was chosen on scores, as said below.", "",
             HEIGHTS_NOTE, ""]
    if args.every > 1:
        lines += ["Only one entry in %d of each fold was run (`--every %d`)." %
                  (args.every, args.every), ""]
    if set(args.assign_levels) != set(args.levels):
        lines += ["spinassign placed the spin systems of the levels %s only (`--assign-levels`); "
                  "the others were grouped only." % ", ".join(args.assign_levels or ["none"]), ""]
    lines += ["## Figures", "",
              "| set | errors | entries | amides | grouping right | worst protein | on the right "
              "residue | confident share | confident right | spingroup seconds (sum) |",
              "| --- | --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: |"]
    for name in args.sets:
        for level in args.levels:
            results = ev.results[(name, level)]
            amides, grouped, placed, confident, precision = totals(results)
            worst = min((r.grouped / r.amides for r in results), default=0.0)
            end = ("-", "-", "-") if level not in args.assign_levels else (
                "%.3f" % placed, "%.3f" % confident, "%.4f" % precision)
            lines.append("| %s | %s | %d | %d | %.3f | %.2f | %s | %s | %s | %.1f |" % (
                name, level, len(results), amides, grouped, worst, end[0], end[1], end[2],
                sum(r.seconds for r in results)))
    lines += ["", "Sets: " + "; ".join("**%s**: %s" % (n, SETS[n][0]) for n in args.sets) + ".",
              "", "The whole evaluation took %.1f minutes (%d entries at a time)." %
              (elapsed / 60, args.jobs), ""]
    if project is not None:
        total, whole = project
        lines += ["## The real project", "",
                  "`../shared/nef/ccpn_sec5part3.nef` (a CcpNmr project: HSQC, HNCA, HN(CO)CA, "
                  "HNCACB and CBCA(CO)NH lists whose peaks carry the user's own spin systems) with "
                  "every assignment column of its peaks stripped, regrouped by `spingroup`: "
                  "**%d of %d** user spin systems (%.3f) come back whole (all their peaks in one "
                  "of ours, with no peak of another user spin system)." % (whole, total,
                                                                          whole / total), ""]
    lines += ["## How the choices were made", "",
              "The constants of spingroup's strip model (the chance that each experiment shows "
              "each carbon, the typical heights, the noise cost) come from what real lists show "
              "(`../shared/research/peak-lists.md`; the real project's HNCACB strips for the "
              "heights). Its steps (the clustering moves, the agreement of copies, a CB given its "
              "CA, the second placement from the strips' centres, the paired moves of the "
              "overlap descent, the widening of the tolerances) were chosen by looking at the "
              "grouping of 14 of the entries scored here (4836, 6051, 16690, 5536, 15381, 4974, "
              "5844, 15000, 15456, 16368, 16570, 16806, 17008, 18569) and of 6524, most with "
              "spinlister's realistic level and the HSQC, HNCACB and CBCA(CO)NH (the tolerance "
              "widening also at the harsh level), and at the real project above: those figures "
              "are not blind, and a step was kept when it helped there. The definition of a "
              "right grouping was also settled while looking (an amide's spin system by most of "
              "its peaks, overlapping amides' HSQC peaks interchangeable, an amide without "
              "carbon peaks right alone). With the calibrated simulator, three steps were added "
              "on the same 14 entries (realistic level; HSQC, HNCACB and CBCA(CO)NH, the HNCACB "
              "alone) and the real project, and kept because they helped there: a strip's "
              "position cost taken for each spectrum (its peaks about their own mean, tightly, then "
              "that mean about the amide), the chains of one spectrum's peaks that lie apart "
              "from the rest of a strip offered as roots of their own, and a root of its own "
              "only with a CA or a carbonyl. Two steps that relabelled own and i-1 carbons "
              "across strips for the HNCACB alone (turning chains of strips linked by their CA "
              "and CB, and placing a CB beside the CA it is seen with elsewhere) were tried "
              "there and dropped: they changed 4 and -1 of 1,485 amides. " + STRIPS_NOTE +
              " Details: [spingroup/README.md](../spingroup/README.md).", "",
              "![accuracy per protein](peaks_accuracy.png)", "",
              "## Per protein (realistic errors)", "",
              "Grouping right / on the right residue, per set.", "",
              "| entry | residues | " + " | ".join(args.sets) + " |",
              "| --- | ---: |" + " ---: |" * len(args.sets)]
    by_entry = collections.defaultdict(dict)
    for name in args.sets:
        for r in ev.results.get((name, "realistic"), []):
            by_entry[r.entry][name] = r
    for entry in sorted(by_entry, key=lambda e: int(e[3:]) if e[3:].isdigit() else e):
        row = by_entry[entry]
        cells = []
        for name in args.sets:
            r = row.get(name)
            cells.append("-" if r is None else "%.2f / %s" % (
                r.grouped / r.amides,
                "%.2f" % (r.placed / r.amides) if "realistic" in args.assign_levels else "-"))
        lines.append("| %s | %d | %s |" % (entry, next(iter(row.values())).residues,
                                            " | ".join(cells)))
    with open(os.path.join(out, "peaks.md"), "w") as f:
        f.write("\n".join(lines) + "\n")
    write_picture(ev, out)


ARGS = None


def main():
    global ARGS
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--entries", default=os.path.join(ROOT, "..", "shared", "bmrb", "nmrstar2"))
    parser.add_argument("--folds", type=int, default=5)
    parser.add_argument("--bin", default=os.path.join(ROOT, "build", "bin"))
    parser.add_argument("--out", default=os.path.join(ROOT, "docs"))
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--sets", default=",".join(SETS))
    parser.add_argument("--levels", default=",".join(LEVELS))
    parser.add_argument("--every", type=int, default=1,
                        help="run only every K-th entry of each fold (quick looks)")
    parser.add_argument("--no-assign", action="store_true",
                        help="grouping only, without spinassign (quick looks)")
    parser.add_argument("--assign-levels", default=",".join(LEVELS),
                        help="error levels whose spin systems spinassign places (the others are "
                        "grouped only)")
    parser.add_argument("--keep-work", action="store_true",
                        help="keep the work folder (simulated lists, spin systems, placements) "
                        "and print its name")
    args = parser.parse_args()
    args.entries = os.path.abspath(args.entries)
    args.sets = args.sets.split(",")
    args.levels = args.levels.split(",")
    args.assign_levels = [] if args.no_assign else args.assign_levels.split(",")
    ARGS = args
    start = time.time()
    ev = Evaluation(args)
    ev.evaluate()
    project = real_project(args, ev.work)
    os.makedirs(args.out, exist_ok=True)
    write_markdown(ev, args.out, time.time() - start, project)
    for name in args.sets:
        for level in args.levels:
            amides, grouped, placed, confident, precision = totals(ev.results[(name, level)])
            print("%s %s: %d amides, grouping %.4f, end to end %.4f, confident %.3f at %.4f" % (
                name, level, amides, grouped, placed, confident, precision))
    if project:
        print("real project: %d of %d user spin systems whole" % (project[1], project[0]))
    if args.keep_work:
        print("work folder: %s" % ev.work)
    else:
        shutil.rmtree(ev.work, ignore_errors=True)


if __name__ == "__main__":
    main()
