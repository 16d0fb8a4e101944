#!/usr/bin/env python3
"""How closely the peaks of one amide strip agree in a real project's peak lists: the numbers
behind spinlister's strip model (spinlister/README.md, "The error model").

Reads a NEF file whose peaks carry the user's spin systems (by default the CcpNmr project
../shared/nef/ccpn_sec5part3.nef) and prints, for each spectrum:
  (a) within one strip (the peaks of one spectrum whose 1H dimension names one spin system),
      the pooled standard deviation of the peaks' 1H and 15N about the strip's mean, the
      largest distance of a peak from it, and the share of strips whose peaks share one 15N;
  (b) between spectra, each strip's mean 1H and 15N against the same spin system's HSQC peak,
      after removing the spectrum's overall offset (the median difference): the offset, the
      standard deviation of what is left (the jitter of each spectrum and amide of the HSQC and
      the spectrum together), and the same between every pair of triple-resonance spectra;
  (c) the 1H and 15N steps of the spectrum's grid, where its peaks' positions take few distinct
      values, and one carbon (a spin system's CA, CB, CA-1, CB-1) as two spectra show it, their
      offset removed: the sd of the difference, and one spectrum's share of it (over sqrt 2);
  (d) heights within one strip relative to its own CA (its i-1 CA in the CBCA(CO)NH): the
      median and the 10th and 90th percentiles, and the share of strips whose i-1 CA is the
      stronger.
With --simulate LEVEL, measure (d) on spinlister's simulated lists instead (their peaks labelled
from its -truth file), pooled over the 14 entries docs/peaks.md names (or --entries), so the
simulator's heights can be compared with the real project's.
Usage: scripts/measure_strips.py [file.nef]
       scripts/measure_strips.py --simulate realistic [--entries 4836,6051] [--seed 1]
"""
import argparse
import collections
import math
import os
import statistics
import subprocess
import sys
import tempfile

from evaluate_peaks import star_loops, star_tokens

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT = os.path.join(ROOT, "..", "shared", "nef", "ccpn_sec5part3.nef")
# The entries docs/peaks.md names as those spingroup's steps were chosen on, and the experiments
# whose heights measure (d) measures, for the comparison with spinlister's lists (--simulate).
ENTRIES = ("4836", "6051", "16690", "5536", "15381", "4974", "5844", "15000", "15456", "16368",
           "16570", "16806", "17008", "18569")
SIMULATED = "hsqc,hnca,hncacb,cbcaconh"


def spectra(path):
    """frame -> (axis codes, [(height, positions, spin system of the 1H dimension, label of the
    13C dimension or None)])."""
    with open(path) as f:
        tokens = star_tokens(f.read())
    frames = {}
    for frame, tags, rows in star_loops(tokens):
        if not frame or not frame.startswith("nef_nmr_spectrum"):
            continue
        axes, peaks = frames.setdefault(frame, ([], []))
        if "axis_code" in tags:
            axes.extend(r["axis_code"] for r in rows)
        if "peak_id" not in tags:
            continue
        h = axes.index("1H") + 1
        c = axes.index("13C") + 1 if "13C" in axes else None
        for r in rows:
            positions = [float(r["position_%d" % d]) for d in range(1, len(axes) + 1)]
            spin = (r["chain_code_%d" % h], r["sequence_code_%d" % h])
            carbon = None
            if c is not None:
                carbon = (r["chain_code_%d" % c], r["sequence_code_%d" % c], r["atom_name_%d" % c])
            if spin[1] != ".":
                peaks.append((r.get("height", "."), positions, spin, carbon))
    return frames


def pooled_sd(groups):
    """Pooled standard deviation of the values about their group's mean, and the largest
    distance of a value from its group's mean (groups of one say nothing)."""
    squares, freedom, largest = 0.0, 0, 0.0
    for values in groups:
        if len(values) < 2:
            continue
        mean = sum(values) / len(values)
        squares += sum((v - mean) ** 2 for v in values)
        freedom += len(values) - 1
        largest = max(largest, max(abs(v - mean) for v in values))
    return (math.sqrt(squares / freedom) if freedom else float("nan")), largest, freedom


def robust_sd(values):
    """1.4826 times the median absolute deviation from the median: the standard deviation of a
    normal sample, untouched by a few wrongly labelled peaks."""
    middle = statistics.median(values)
    return 1.4826 * statistics.median(abs(v - middle) for v in values)


def grid_step(values):
    """The smallest spacing of the distinct values when they are few (a grid), else None."""
    distinct = sorted(set(round(v, 4) for v in values))
    if len(distinct) > len(values) / 2 or len(distinct) < 3:
        return None
    steps = [b - a for a, b in zip(distinct, distinct[1:]) if b - a > 1e-3]
    return min(steps) if steps else None


def heights(frames):
    """Measure (d): for each spectrum, the heights of a strip's carbons relative to its own CA (its CA-1
    in the CBCA(CO)NH), pooled over the strips of every file in frames."""
    print("# (d) heights relative to the strip's own CA (CBCA(CO)NH: its CA-1)")
    print("spectrum\tpeak\tstrips\tmedian\tp10\tp90\tshare_at_least_1")
    for frame in sorted(f for f in frames if "hsqc" not in f.lower()):
        strips = collections.defaultdict(dict)
        for height, _, spin, label in frames[frame][1]:
            if label and label[1] != "." and height not in (".", "0"):
                name = label[2] + ("-1" if label[1].endswith("-1") else "")
                strips[spin].setdefault(name, float(height))
        own = sum(1 for s in strips.values() if "CA" in s)
        base = "CA" if 2 * own >= sum(1 for s in strips.values() if "CA-1" in s) else "CA-1"
        for name in ("CB", "CA-1", "CB-1", "C-1"):
            if name == base:
                continue
            ratios = sorted(s[name] / s[base] for s in strips.values()
                            if name in s and base in s and s[base] != 0)
            if len(ratios) < 5:
                continue
            print("%s\t%s/%s\t%d\t%+.2f\t%+.2f\t%+.2f\t%.2f" % (
                frame, name, base, len(ratios), statistics.median(ratios),
                ratios[len(ratios) // 10], ratios[9 * len(ratios) // 10],
                sum(1 for r in ratios if abs(r) >= 1) / len(ratios)))


def simulated(path, truth, frames, prefix):
    """Adds to frames the backbone peaks of a list simulated by spinlister -peaks, labelled from
    its -truth file as a user labels them (spin system of the amide, @n-1 for the residue
    before); each strip is named after prefix (the entry) and its amide."""
    kinds = {}
    with open(truth) as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "peak" and fields[3] == "backbone":
                kinds[(fields[1], fields[2])] = [d.split() for d in fields[4:]]
    with open(path) as f:
        tokens = star_tokens(f.read())
    for frame, tags, rows in star_loops(tokens):
        if not frame or not frame.startswith("nef_nmr_spectrum") or "peak_id" not in tags:
            continue
        experiment = frame[len("nef_nmr_spectrum_"):]
        peaks = frames.setdefault(frame, ([], []))[1]
        for r in rows:
            atoms = kinds.get((experiment, r["peak_id"]))
            if not atoms or len(atoms) < 3:
                continue
            (chain, code, _, _), (_, carbon_code, _, carbon) = atoms[0], atoms[1]
            own = carbon_code == code
            label = (chain, "@" + code + ("" if own else "-1"), carbon)
            peaks.append((r["height"], [], (prefix, chain, code), label))


def simulate(args):
    """Measure (d) on spinlister's simulated lists of the entries at a level, pooled."""
    spinlister = os.path.join(args.bin, "spinlister")
    frames = {}
    with tempfile.TemporaryDirectory(prefix="measure-strips-") as work:
        for entry in args.entries.split(","):
            base = os.path.join(work, entry)
            done = subprocess.run(
                [spinlister, "-peaks", base + ".nef", "-experiments", SIMULATED, "-errors",
                 args.simulate, "-seed", args.seed, "-truth", base + ".truth",
                 os.path.join(args.bmrb, "bmr%s.str" % entry)],
                stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            if done.returncode != 0:
                sys.exit("measure_strips.py: spinlister failed on %s:\n%s" % (
                    entry, done.stderr.decode(errors="replace")))
            simulated(base + ".nef", base + ".truth", frames, entry)
    print("# spinlister -errors %s -seed %s, entries %s" % (args.simulate, args.seed, args.entries))
    heights(frames)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("file", nargs="?", default=DEFAULT)
    parser.add_argument("--simulate", metavar="LEVEL",
                        help="measure (d) on spinlister's lists of --entries at this error level "
                        "instead of a file")
    parser.add_argument("--entries", default=",".join(ENTRIES))
    parser.add_argument("--seed", default="1")
    parser.add_argument("--bin", default=os.path.join(ROOT, "build", "bin"))
    parser.add_argument("--bmrb", default=os.path.join(ROOT, "..", "shared", "bmrb", "nmrstar2"))
    args = parser.parse_args()
    if args.simulate:
        simulate(args)
        return
    path = args.file
    if not os.path.exists(path):
        sys.exit("measure_strips.py: no file '%s'" % path)
    frames = spectra(path)
    centres = {}  # frame -> spin system -> (mean H, mean N)
    print("# (a) within one strip, for each spectrum (pooled sd about the strip's mean, ppm)")
    print("spectrum\tpeaks\tstrips>1\tsd_H\tmax_dH\tsd_N\tmax_dN\tstrips_one_N\tH_grid\tN_grid")
    for frame, (axes, peaks) in sorted(frames.items()):
        h, n = axes.index("1H"), axes.index("15N")
        strips = collections.defaultdict(list)
        for _, positions, spin, _ in peaks:
            strips[spin].append((positions[h], positions[n]))
        centres[frame] = {s: (sum(p[0] for p in v) / len(v), sum(p[1] for p in v) / len(v))
                          for s, v in strips.items()}
        sd_h, max_h, _ = pooled_sd([[p[0] for p in v] for v in strips.values()])
        sd_n, max_n, _ = pooled_sd([[p[1] for p in v] for v in strips.values()])
        multi = [v for v in strips.values() if len(v) > 1]
        one_n = sum(1 for v in multi if max(p[1] for p in v) - min(p[1] for p in v) < 1e-6)
        steps = [grid_step([p[k] for v in strips.values() for p in v]) for k in (0, 1)]
        print("%s\t%d\t%d\t%.4f\t%.4f\t%.4f\t%.4f\t%d/%d\t%s" % (
            frame, len(peaks), len(multi), sd_h, max_h, sd_n, max_n, one_n, len(multi),
            "\t".join("%.4f" % step if step else "-" for step in steps)))

    hsqc = next((f for f in frames if "hsqc" in f.lower()), None)
    print()
    print("# (b) strip centres against the HSQC peak, the spectrum's offset (median) removed")
    print("spectrum\tstrips\toffset_H\toffset_N\tsd_H\tsd_N\trobust_sd_H\trobust_sd_N")
    triples = sorted(f for f in frames if f != hsqc)
    for frame in triples:
        common = [s for s in centres[frame] if hsqc and s in centres[hsqc]]
        if len(common) < 5:
            continue
        dh = [centres[frame][s][0] - centres[hsqc][s][0] for s in common]
        dn = [centres[frame][s][1] - centres[hsqc][s][1] for s in common]
        oh, on = statistics.median(dh), statistics.median(dn)
        print("%s\t%d\t%+.4f\t%+.4f\t%.4f\t%.4f\t%.4f\t%.4f" % (
            frame, len(common), oh, on, statistics.pstdev(x - oh for x in dh),
            statistics.pstdev(x - on for x in dn), robust_sd(dh), robust_sd(dn)))

    print()
    print("# (b) between two triple-resonance spectra, offsets removed: the sd of the difference;")
    print("#     one spectrum's per-amide jitter is that divided by sqrt(2)")
    print("pair\tstrips\tsd_H\tsd_N\trobust_sd_H\trobust_sd_N")
    pooled_h, pooled_n = [], []
    for k, a in enumerate(triples):
        for b in triples[k + 1:]:
            common = [s for s in centres[a] if s in centres[b]]
            if len(common) < 5:
                continue
            dh = [centres[a][s][0] - centres[b][s][0] for s in common]
            dn = [centres[a][s][1] - centres[b][s][1] for s in common]
            oh, on = statistics.median(dh), statistics.median(dn)
            pooled_h += [x - oh for x in dh]
            pooled_n += [x - on for x in dn]
            print("%s/%s\t%d\t%.4f\t%.4f\t%.4f\t%.4f" % (
                a, b, len(common), statistics.pstdev(x - oh for x in dh),
                statistics.pstdev(x - on for x in dn), robust_sd(dh), robust_sd(dn)))
    if pooled_h:
        print("all pairs\t%d\t%.4f\t%.4f\t%.4f\t%.4f" % (
            len(pooled_h), statistics.pstdev(pooled_h), statistics.pstdev(pooled_n),
            robust_sd(pooled_h), robust_sd(pooled_n)))
        print("one spectrum's per-amide jitter (robust sd / sqrt 2): 1H %.4f, 15N %.4f ppm" % (
            robust_sd(pooled_h) / math.sqrt(2), robust_sd(pooled_n) / math.sqrt(2)))

    print()
    print("# (c) one carbon in two spectra, offsets removed (ppm)")
    print("pair\tcarbons\toffset\tsd\trobust_sd")
    carbons = {}
    for frame in triples:
        axes, peaks = frames[frame]
        c = axes.index("13C")
        carbons[frame] = {}
        for _, positions, _, label in peaks:
            if label and label[1] != ".":
                carbons[frame].setdefault(label, positions[c])
    pooled = []
    for k, a in enumerate(triples):
        for b in triples[k + 1:]:
            common = [x for x in carbons[a] if x in carbons[b]]
            if len(common) < 5:
                continue
            d = [carbons[a][x] - carbons[b][x] for x in common]
            o = statistics.median(d)
            pooled += [x - o for x in d]
            print("%s/%s\t%d\t%+.4f\t%.4f\t%.4f" % (
                a, b, len(common), o, statistics.pstdev(x - o for x in d), robust_sd(d)))
    if pooled:
        print("one spectrum's carbon jitter (robust sd / sqrt 2): %.4f ppm (sd / sqrt 2: %.4f)" % (
            robust_sd(pooled) / math.sqrt(2), statistics.pstdev(pooled) / math.sqrt(2)))

    print()
    heights(frames)

if __name__ == "__main__":
    main()
