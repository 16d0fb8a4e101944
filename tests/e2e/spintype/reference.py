#!/usr/bin/env python3
"""Reference classifier used to derive the expected reports of the classification cases.

Written apart from the C++ program, from the description of the model: it reads an atom list,
a statistics file and a spin-system stream (well-formed inputs only) and prints the report of
the requested modes. Python floats are IEEE doubles and math.exp/log/sqrt come from the same C
library, so with the same formulas in the same order the report is the same byte for byte.

Usage: reference.py [--values] [--unmeasured] [--seq FILE] [--ss PREFIX] [--offsets C N]
                    ATOM_LIST STATS_FILE STREAM MODE...
       (modes: cfpi cfpd cspi cspd)
With --values it prints every likelihood (mode, record, class) as a C hexadecimal float instead
of the report, for tests that compare the engines bit for bit. --unmeasured weighs a type
without any shift in a spin system 1 instead of the product of its atoms' missing fractions.
--seq FILE reads the protein's sequence, multiplies each class's likelihood by the count of
its residue plus 0.1, and after each report prints the assignment of the spin systems to
distinct residues with the least total -log(share), found by exhaustive dynamic programming
over the sets of residues used (small sequences only).
--ss PREFIX scores every spin system with a carbon shift under the files PREFIX.helix,
PREFIX.strand and PREFIX.coil: each class's likelihood is the sum over the three of the file's
weight (the class's residues in it, a row's count plus missing, over its residues in all three)
times the likelihood under it. Spin systems without a carbon shift keep STATS_FILE's.
--offsets C N subtracts C from every carbon and N from every nitrogen shift (the offsets a
case's shifts were moved by) and prints the line that -reref prints before the first report.
"""
import itertools
import math
import sys

AA3 = "ALA ARG ASP ASN CYS GLU GLN GLY HIS ILE LEU LYS MET PHE PRO SER THR TRP TYR VAL".split()
AA1 = "ARDNCEQGHILKMFPSTWYV"
TWO_PI = 6.283185307179586
UNMEASURED = False  # --unmeasured
ZERO_SHARE_COST = 2000.0  # a residue whose class has share 0
UNASSIGNED_COST = 1000.0  # a spin system left without a residue


def read_classes(path):
    """Classes in file order: [{'res': code, 'keys': [key...]}]; atom index = position."""
    classes, seen = [], set()
    for line in open(path):
        if line.startswith("#") or line == "\n":
            continue
        t = line.split()
        if len(t) < 3:
            continue
        key = " ".join(t[:3])
        if key in seen:
            continue
        seen.add(key)
        if not classes or classes[-1]["res"] != t[0]:
            classes.append({"res": t[0], "keys": []})
        classes[-1]["keys"].append(key)
    return classes


def read_stats(path, classes):
    by_res = {c["res"]: c for c in classes}
    for c in classes:
        a = len(c["keys"])
        c.update(mean=[0.0] * a, sd=[0.0] * a, miss=[0.0] * a, n={"H": 0, "C": 0, "N": 0},
                 cov=[[0.0] * a for _ in range(a)], rows=[], has_block=False)
    lines = open(path).read().split("\n")
    i = 2
    while i < len(lines) and not lines[i].startswith("<cov "):
        t = lines[i].split()
        i += 1
        if len(t) < 10:
            continue
        c = by_res[t[0]]
        key = " ".join(t[:3])
        selected = key in c["keys"]
        c["rows"].append(selected)
        if selected:
            k = c["keys"].index(key)
            c["mean"][k], c["sd"][k], c["miss"][k] = float(t[6]), float(t[7]), float(t[9]) / 100.0
            c["residues"] = int(t[3]) + int(t[8])
            c["n"][t[2][0]] += 1
    while i < len(lines):
        if lines[i].startswith("<cov "):
            c = by_res[lines[i].split('res="')[1][:3]]
            c["has_block"] = True
            i += 1
            u = 0
            k = 0
            while not lines[i].startswith("</cov>"):
                if c["rows"][k]:
                    vals = [float(v) for j, v in enumerate(lines[i].split()) if c["rows"][j]]
                    c["cov"][u][: len(vals)] = vals
                    u += 1
                k += 1
                i += 1
        i += 1


def read_stream(path, classes):
    index = {c["res"]: n for n, c in enumerate(classes)}
    spins, spin = [], None
    lines = open(path).read().split("\n")
    i = 0
    while i < len(lines):
        line = lines[i]
        if line.startswith("<res "):
            name = line[line.index("type") + 6:][:3]
            # a residue code without class: the record is left out
            spin = None if name in AA3 and name not in index else {
                "cls": index.get(name, -1), "H": [], "C": [], "N": []}
        elif spin is not None and line.startswith("  <cs "):
            letter = line[line.index("type") + 6]
            k = int(line[line.index("n=") + 3:].split('"')[0])
            i += 1
            spin[letter] = [float(v) for v in lines[i].split()[:k]]
        elif spin is not None and line.startswith("</res>"):
            spins.append(spin)
            spin = None
        i += 1
    return spins


def gauss(x, mean, sd):
    if not (sd > 0.0):
        return 0.0
    z = (x - mean) / sd
    return math.exp(-0.5 * z * z) / (sd * math.sqrt(TWO_PI))


def blocks(c):
    nh, nc, nn = c["n"]["H"], c["n"]["C"], c["n"]["N"]
    return {"H": (0, nh), "C": (nh, nc), "N": (nh + nc, nn)}


def observed(s, t):
    """Whether the atoms of type t that hold no shift of s weigh their missing fractions: types
    with shifts always; types without, unless --unmeasured says they were not measured."""
    return bool(s[t]) or not UNMEASURED


def missing(c, a, observed):
    """Missing fraction of class atom a, or 1 in a type that was not measured."""
    return c["miss"][a] if observed else 1.0


def weight(c, off, n, held, observed=True):
    w = 1.0
    for j in range(n):
        w *= (1.0 - c["miss"][off + j]) if j in held else missing(c, off + j, observed)
    return w


def log_det_and_inverse(a):
    """LU with the index-vector pivot rule (threshold read once), then inverse by substitution."""
    n = len(a)
    lu = [row[:] for row in a]
    idx = list(range(n))
    sign = 1.0
    for i in range(n):
        t = abs(lu[idx[i]][i])
        for j in range(i + 1, n):
            if abs(lu[idx[j]][i]) > t:
                idx[i], idx[j] = idx[j], idx[i]
                sign = -sign
        q = lu[idx[i]]
        p = q[i]
        assert p != 0.0
        for j in range(i + 1, n):
            r = lu[idx[j]]
            r[i] = r[i] / p
            for k in range(i + 1, n):
                r[k] = r[k] - r[i] * q[k]
    s, total = sign, 0.0
    for i in range(n):
        u = lu[idx[i]][i]
        if u < 0:
            s = -s
            total += math.log(-u)
        else:
            total += math.log(u)
    inv = [[0.0] * n for _ in range(n)]
    for k in range(n):
        col = [0.0] * n
        col[k] = 1.0
        for i in range(n):
            acc = col[i]
            for j in range(i):
                acc -= lu[idx[i]][j] * col[j]
            col[i] = acc
        for i in range(n - 1, -1, -1):
            acc = col[i]
            for j in range(i + 1, n):
                acc -= lu[idx[i]][j] * col[j]
            col[i] = acc / lu[idx[i]][i]
        for i in range(n):
            inv[i][idx[k]] = col[i]
    return s * total, inv


def mahalanobis(x, m, a):
    """GSL: first = x - m; dgemv (temp accumulated from 0.0, per row); ddot from 0.0."""
    n = len(x)
    if n == 0:
        return 0.0
    diff = [x[i] - m[i] for i in range(n)]
    y = []
    for i in range(n):
        temp = 0.0
        for j in range(n):
            temp += diff[j] * a[i][j]
        y.append(0.0 + 1.0 * temp)
    r = 0.0
    for i in range(n):
        r += y[i] * diff[i]
    return r


def mvn_term(q, h, c):
    if q < 0:
        return math.exp(-0.5 * abs(q) - c - (-h))
    return math.exp(-0.5 * abs(q) - c - h)


def sub_matrix(c, atoms):
    """Rows stand for class atoms; element (p, q) from the class row of the later row's atom."""
    d = len(atoms)
    sub = [[0.0] * d for _ in range(d)]
    for p in range(d):
        for q in range(p + 1):
            sub[p][q] = sub[q][p] = c["cov"][atoms[p]][atoms[q]]
    return sub


def full_indep(s, c):
    b = blocks(c)
    total = 0.0
    per_type = []
    for t in "HCN":
        off, n = b[t]
        opts = []
        for comb in itertools.combinations(range(n), len(s[t])):
            w = weight(c, off, n, set(comb), observed(s, t))
            dens = []
            for perm in itertools.permutations(range(len(s[t]))):
                prod = 1.0
                for i, x in enumerate(s[t]):
                    a = off + comb[perm[i]]
                    prod *= gauss(x, c["mean"][a], c["sd"][a])
                dens.append(prod)
            opts.append((w, dens))
        per_type.append(opts)
    for wh, dh in per_type[0]:
        for wc, dc in per_type[1]:
            for wn, dn in per_type[2]:
                for ph in dh:
                    for pc in dc:
                        for pn in dn:
                            total += wh * wc * wn * (ph * pc * pn)
    return total


def full_dep(s, c):
    if not c["has_block"] and sum(c["n"].values()) > 0:
        return 0.0
    b = blocks(c)
    d = len(s["H"]) + len(s["C"]) + len(s["N"])
    cst = 0.5 * d * math.log(TWO_PI)
    total = 0.0
    choices = {t: list(itertools.combinations(range(b[t][1]), len(s[t]))) for t in "HCN"}
    for ch in choices["H"]:
        for cc in choices["C"]:
            for cn in choices["N"]:
                chosen = {"H": ch, "C": cc, "N": cn}
                atoms = [b[t][0] + j for t in "HCN" for j in chosen[t]]
                w = [weight(c, b[t][0], b[t][1], set(chosen[t]), observed(s, t)) for t in "HCN"]
                sub = sub_matrix(c, atoms)
                ld, inv = log_det_and_inverse(sub)
                h = 0.5 * ld
                means = [c["mean"][a] for a in atoms]
                for ph in itertools.permutations(range(len(s["H"]))):
                    for pc in itertools.permutations(range(len(s["C"]))):
                        for pn in itertools.permutations(range(len(s["N"]))):
                            vals = ([s["H"][k] for k in ph] + [s["C"][k] for k in pc]
                                    + [s["N"][k] for k in pn])
                            q = mahalanobis(vals, means, inv)
                            total += w[0] * w[1] * w[2] * mvn_term(q, h, cst)
    return total


def candidates(s, c, t):
    """Candidate lists after pruning, or None when the type admits no assignment."""
    off, n = blocks(c)[t]
    if s[t] and n == 0:
        return None
    rows = []
    for x in s[t]:
        row = [j for j in range(n) if gauss(x, c["mean"][off + j], c["sd"][off + j]) > 1e-6]
        if not row:
            return None
        rows.append(row)
    changed = True
    while changed:
        changed = False
        for i in range(len(rows)):
            if len(rows[i]) != 1:
                continue
            a = rows[i][0]
            for j in range(len(rows)):
                if j != i and a in rows[j]:
                    if len(rows[j]) == 1:
                        return None
                    rows[j].remove(a)
                    changed = True
    return rows


def assignments(rows):
    """One-to-one choices in lexicographic order of candidate positions; [()] when no shift."""
    out = []
    for choice in itertools.product(*rows):
        if len(set(choice)) == len(choice):
            out.append(choice)
    return out


def select(s, c, dependent):
    if dependent and not c["has_block"] and sum(c["n"].values()) > 0:
        return 0.0
    b = blocks(c)
    lists = {}
    for t in "HCN":
        rows = candidates(s, c, t)
        if rows is None:
            return 0.0
        lists[t] = assignments(rows)
        if not lists[t]:
            return 0.0
    d = len(s["H"]) + len(s["C"]) + len(s["N"])
    cst = 0.5 * d * math.log(TWO_PI)
    total = 0.0
    for ah in lists["H"]:
        for ac in lists["C"]:
            for an in lists["N"]:
                chosen = {"H": ah, "C": ac, "N": an}
                if not dependent:
                    f = []
                    for t in "HCN":
                        off, n = b[t]
                        holder = {atom: i for i, atom in enumerate(chosen[t])}
                        prod = 1.0
                        for j in range(n):
                            a = off + j
                            if j in holder:
                                prod *= (1.0 - c["miss"][a]) * gauss(s[t][holder[j]], c["mean"][a], c["sd"][a])
                            else:
                                prod *= missing(c, a, observed(s, t))
                        f.append(prod)
                    total += f[0] * f[1] * f[2]
                else:
                    w = [weight(c, b[t][0], b[t][1], set(chosen[t]), observed(s, t)) for t in "HCN"]
                    atoms = [b[t][0] + j for t in "HCN" for j in chosen[t]]
                    vals = s["H"] + s["C"] + s["N"]
                    ld, inv = log_det_and_inverse(sub_matrix(c, atoms))
                    q = mahalanobis(vals, [c["mean"][a] for a in atoms], inv)
                    total += w[0] * w[1] * w[2] * mvn_term(q, 0.5 * ld, cst)
    return total


def dqsort_dec(values, index, left, right):
    while left < right:
        mid = (left + right) // 2
        index[left], index[mid] = index[mid], index[left]
        last = left
        for i in range(left + 1, right + 1):
            if values[index[i]] > values[index[left]]:
                last += 1
                index[last], index[i] = index[i], index[last]
        index[left], index[last] = index[last], index[left]
        dqsort_dec(values, index, left, last - 1)
        left = last + 1


def report(spins, probas):
    out = []
    for n, (s, p) in enumerate(zip(spins, probas)):
        index = list(range(len(p)))
        dqsort_dec(p, index, 0, len(p) - 1)
        if s["cls"] == -1:
            total = 0.0
            for v in p:
                total += v
            div = total if total != 0.0 else 1.0
            line = "%3d: " % (n + 1)
            for k in index:
                share = p[k] / div
                if share >= 0.01:
                    line += "%c (%.2f) " % (AA1[k], share)
        else:
            line = "# Is class %d\n# Classe" % (s["cls"] + 1) + "".join("%3d" % (k + 1) for k in index)
        out.append(line + "\n")
    return "".join(out)


def read_sequence(path):
    """Residue letters: '>' lines left out, blanks dropped, upper case."""
    residues = ""
    for line in open(path):
        if not line.startswith(">"):
            residues += "".join(line.split()).upper()
    assert all(r in AA1 for r in residues), residues
    return residues


def share(p, k):
    total = 0.0
    for v in p:
        total += v
    return p[k] / (total if total != 0.0 else 1.0)


def cost(s, p, letter):
    k = AA1.index(letter)
    if k >= len(p):
        return ZERO_SHARE_COST
    if s["cls"] != -1:
        return 0.0 if s["cls"] == k else ZERO_SHARE_COST
    v = share(p, k)
    return -math.log(v) if v > 0.0 and math.isfinite(v) else ZERO_SHARE_COST


def best_assignment(spins, probas, residues):
    """Position (from 0, or -1) of every spin system in a cheapest assignment, by dynamic
    programming over the spin systems in order and the set of residues already taken. The
    optimum must be unique up to exchanging residues of one type, or the case is unfit."""
    n = len(residues)
    costs = [[cost(s, p, r) for r in residues] for s, p in zip(spins, probas)]

    def pattern(chosen):
        return [residues[j] if j >= 0 else "-" for j in chosen]

    best = {0: (0.0, [], False)}  # residues taken -> (total, positions so far, tied)
    for row in costs:
        following = {}
        for mask, (total, chosen, tied) in best.items():
            options = [(UNASSIGNED_COST, -1)] + [(row[j], j) for j in range(n) if not mask >> j & 1]
            for c, j in options:
                key = mask | (1 << j) if j >= 0 else mask
                candidate = (total + c, chosen + [j], tied)
                if key not in following or candidate[0] < following[key][0] - 1e-9:
                    following[key] = candidate
                elif abs(candidate[0] - following[key][0]) <= 1e-9 and \
                        pattern(candidate[1]) != pattern(following[key][1]):
                    following[key] = following[key][:2] + (True,)
        best = following
    total, chosen, tied = min(best.values(), key=lambda v: v[0])
    assert not tied, "tie between assignments"
    for other_total, other, _ in best.values():
        assert abs(other_total - total) > 1e-9 or pattern(other) == pattern(chosen), \
            "tie between assignments"
    # Within a type the positions go to the spin systems in stream order.
    for letter in set(residues):
        rows = [i for i, j in enumerate(chosen) if j >= 0 and residues[j] == letter]
        places = sorted(chosen[i] for i in rows)
        for i, j in zip(rows, places):
            chosen[i] = j
    return chosen


def assignment_block(spins, probas, residues):
    chosen = best_assignment(spins, probas, residues)
    out = "# Sequence assignment (spin system: residue, its position in the sequence, share)\n"
    for n, (s, p, j) in enumerate(zip(spins, probas, chosen)):
        if s["cls"] != -1:
            continue
        if j < 0:
            out += "# %3d: unassigned\n" % (n + 1)
        else:
            k = AA1.index(residues[j])
            out += "# %3d: %c %4d (%.2f)\n" % (n + 1, residues[j], j + 1, share(p, k))
    return out


def likelihoods(spins, classes, engine):
    """The likelihood of every spin system under every class, 0 by the skip rule."""
    probas = []
    for s in spins:
        row = []
        for c in classes:
            if any(len(s[t]) > c["n"][t] for t in "HCN"):
                row.append(0.0)
            else:
                row.append(engine(s, c))
        probas.append(row)
    return probas


def structure_weights(sets):
    """Per set, per class: the class's residues in the set over its residues in all three."""
    weights = [[0.0] * len(sets[0]) for _ in sets]
    for k in range(len(sets[0])):
        total = float(sum(classes[k].get("residues", 0) for classes in sets))
        for j, classes in enumerate(sets):
            weights[j][k] = classes[k].get("residues", 0) / total if total > 0 else 0.0
    return weights


def main():
    global UNMEASURED
    values = "--values" in sys.argv
    UNMEASURED = "--unmeasured" in sys.argv
    prefix = None
    if "--ss" in sys.argv:
        at = sys.argv.index("--ss")
        prefix = sys.argv[at + 1]
        del sys.argv[at:at + 2]
    residues = None
    if "--seq" in sys.argv:
        at = sys.argv.index("--seq")
        residues = read_sequence(sys.argv[at + 1])
        del sys.argv[at:at + 2]
    offsets = None
    if "--offsets" in sys.argv:
        at = sys.argv.index("--offsets")
        offsets = (float(sys.argv[at + 1]), float(sys.argv[at + 2]))
        del sys.argv[at:at + 3]
    sys.argv = [a for a in sys.argv if a not in ("--values", "--unmeasured")]
    atoms, stats, stream = sys.argv[1:4]
    classes = read_classes(atoms)
    read_stats(stats, classes)
    sets = []
    for name in ([prefix + "." + k for k in ("helix", "strand", "coil")] if prefix else []):
        sets.append(read_classes(atoms))
        read_stats(name, sets[-1])
    spins = read_stream(stream, classes)
    if offsets is not None:
        for s in spins:
            s["C"] = [x - offsets[0] for x in s["C"]]
            s["N"] = [x - offsets[1] for x in s["N"]]
        counted = sum(1 for s in spins if s["C"] or s["N"])
        sys.stdout.write("# referencing offsets: C %+.2f ppm, N %+.2f ppm, from %d spin systems\n"
                         % (offsets[0], offsets[1], counted))
    engines = {"cfpi": lambda s, c: full_indep(s, c), "cfpd": full_dep,
               "cspi": lambda s, c: select(s, c, False), "cspd": lambda s, c: select(s, c, True)}
    for mode in ("cfpi", "cfpd", "cspi", "cspd"):
        if mode not in sys.argv[4:]:
            continue
        probas = likelihoods(spins, classes, engines[mode])
        if sets:
            weights = structure_weights(sets)
            for n, s in enumerate(spins):
                if not s["C"]:
                    continue  # nothing tells its structure: the usual statistics
                probas[n] = [0.0] * len(classes)
                for j, set_classes in enumerate(sets):  # helix, strand, coil, in this order
                    under = likelihoods([s], set_classes, engines[mode])[0]
                    for k, value in enumerate(under):
                        probas[n][k] += weights[j][k] * value
        if residues is not None:
            for row in probas:
                for k in range(len(row)):
                    row[k] *= residues.count(AA1[k]) + 0.1
        if values:
            for n, row in enumerate(probas):
                print("%s %d %s" % (mode, n + 1, " ".join(v.hex() for v in row)))
        else:
            sys.stdout.write(report(spins, probas))
        if residues is not None and not values:
            sys.stdout.write(assignment_block(spins, probas, residues))


if __name__ == "__main__":
    main()
