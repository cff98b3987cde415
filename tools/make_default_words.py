#!/usr/bin/env python3
"""Generate Lexitile's default word table, src/data/default_words.txt.

The table holds exactly 9000 distinct nine-letter lower-case words in
ascending order, split into 24 groups by initial letter (a..w, then x/y/z
together) with fixed sizes and fixed first and last words per group.

Candidates come from the Debian word lists in /usr/share/dict:
  wamerican, wbritish                 (american-english, british-english)
  wamerican-large, wbritish-large     (*-english-large)
  wamerican-huge, wbritish-huge       (*-english-huge)
and are ranked with the `hunspell` command (Debian package hunspell) using
the en_US and en_GB dictionaries (hunspell-en-us, hunspell-en-gb).

Ranking: smallest list a word appears in first, then how many of the two
Hunspell dictionaries accept it (both, one, neither).  Each group's quota
is filled best rank first; the rank class that only partly fits is sampled
evenly across the alphabet so the group spans its whole range.

Usage: tools/make_default_words.py [output-file]
"""

import os
import re
import subprocess
import sys

DICT_DIR = "/usr/share/dict"
HUNSPELL_DIR = "/usr/share/hunspell"

# (tier name, [(file, debian package), ...]), commonest lists first.
TIERS = [
    ("plain", [("american-english", "wamerican"),
               ("british-english", "wbritish")]),
    ("large", [("american-english-large", "wamerican-large"),
               ("british-english-large", "wbritish-large")]),
    ("huge", [("american-english-huge", "wamerican-huge"),
              ("british-english-huge", "wbritish-huge")]),
]

HUNSPELL_DICTS = [("en_US", "hunspell-en-us"), ("en_GB", "hunspell-en-gb")]

# (initials, quota, first word, last word); x/y/z are kept as separate
# sub-quotas (8 + 12 + 21) of the last group.
GROUPS = [
    ("a", 611, "abandoner", "azimuthal"),
    ("b", 425, "bacchanal", "byzantine"),
    ("c", 934, "cabaletta", "cytotoxin"),
    ("d", 545, "dachshund", "dystrophy"),
    ("e", 458, "ealdorman", "eyestrain"),
    ("f", 368, "fabricant", "fusulinid"),
    ("g", 295, "gabardine", "gyroscope"),
    ("h", 361, "habergeon", "hysteroid"),
    ("i", 400, "ibuprofen", "ivorybill"),
    ("j", 57, "jaborandi", "juxtapose"),
    ("k", 62, "kabeljous", "kymograph"),
    ("l", 244, "labelable", "lytically"),
    ("m", 559, "macadamia", "myxovirus"),
    ("n", 149, "naggingly", "nystagmus"),
    ("o", 234, "oarswoman", "ozonation"),
    ("p", 836, "pacemaker", "pyroxylin"),
    ("q", 37, "quadratic", "quotidian"),
    ("r", 456, "rabbinate", "ruttishly"),
    ("s", 1030, "sabadilla", "systaltic"),
    ("t", 436, "tabbouleh", "tzaddikim"),
    ("u", 108, "ufologist", "uxoricide"),
    ("v", 173, "vaccinate", "vulturous"),
    ("w", 181, "waggishly", "wyliecoat"),
    ("xyz", 41, "xenograft", "zygospore"),
]
XYZ_SPLIT = {"x": 8, "y": 12, "z": 21}
TOTAL = 9000

WORD_RE = re.compile(r"[a-z]{9}\Z")


def fail(msg):
    sys.exit("make_default_words: error: " + msg)


# Words a host would not want to put in front of players.
UNSUITABLE = {"arseholes", "bitchiest", "shittiest", "bastardly", "bullshits", "dickheads",
              "shitheads", "assholes", "arsehole", "pissheads", "fuckwits", "bollocked"}


def read_candidates():
    """Map each nine-letter lower-case word to the index of its best tier."""
    tier_of = {}
    for tier, (_, files) in enumerate(TIERS):
        for name, package in files:
            path = os.path.join(DICT_DIR, name)
            if not os.path.isfile(path):
                fail(f"{path} is missing; install the Debian package '{package}'")
            with open(path, encoding="utf-8") as f:
                for line in f:
                    w = line.rstrip("\n")
                    # Skip capitalised (proper nouns), possessives, accents.
                    if WORD_RE.match(w):
                        if w not in UNSUITABLE:
                            tier_of.setdefault(w, tier)
    return tier_of


def hunspell_rejects(words, dic, package):
    base = os.path.join(HUNSPELL_DIR, dic)
    if not os.path.isfile(base + ".dic") or not os.path.isfile(base + ".aff"):
        fail(f"{base}.dic/.aff missing; install the Debian package '{package}'")
    try:
        res = subprocess.run(["hunspell", "-d", base, "-l"],
                             input="\n".join(words) + "\n",
                             capture_output=True, text=True, check=True)
    except FileNotFoundError:
        fail("the 'hunspell' command is missing; install the Debian package 'hunspell'")
    except subprocess.CalledProcessError as e:
        fail(f"hunspell -d {base} failed: {e.stderr.strip()}")
    return set(res.stdout.split())


def spread(items, k):
    """k items evenly spaced through the sorted list `items` (deterministic)."""
    n = len(items)
    assert 0 <= k <= n
    return [items[(2 * i + 1) * n // (2 * k)] for i in range(k)]


def select(cands, quota, fixed, rank):
    """Choose `quota` words: the fixed ones plus the best-ranked candidates."""
    chosen = list(fixed)
    need = quota - len(chosen)
    pool = sorted(w for w in cands if w not in fixed)
    if len(pool) < need:
        fail(f"only {len(pool)} candidates for {need} free slots near {fixed}")
    for key in sorted({rank(w) for w in pool}):
        if need == 0:
            break
        cls = [w for w in pool if rank(w) == key]
        take = cls if len(cls) <= need else spread(cls, need)
        chosen += take
        need -= len(take)
    return chosen


def check(words):
    assert len(words) == TOTAL, f"{len(words)} words, expected {TOTAL}"
    for w in words:
        assert WORD_RE.match(w), f"bad word {w!r}"
    assert all(a < b for a, b in zip(words, words[1:])), "not strictly ascending"
    pos = 0
    for initials, quota, first, last in GROUPS:
        grp = [w for w in words if w[0] in initials]
        assert len(grp) == quota, f"group {initials}: {len(grp)} != {quota}"
        assert words[pos:pos + quota] == grp, f"group {initials} not contiguous"
        assert grp[0] == first and grp[-1] == last, \
            f"group {initials}: bounds {grp[0]}..{grp[-1]}, expected {first}..{last}"
        pos += quota
    for c, n in XYZ_SPLIT.items():
        got = sum(1 for w in words if w[0] == c)
        assert got == n, f"{got} words start with {c}, expected {n}"


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else \
        os.path.join(root, "src", "data", "default_words.txt")

    tier_of = read_candidates()
    allw = sorted(set(tier_of) | {w for g in GROUPS for w in g[2:]})
    rejected = [hunspell_rejects(allw, d, p) for d, p in HUNSPELL_DICTS]
    accepts = {w: sum(w not in r for r in rejected) for w in allw}
    # Lower sorts first: commoner list, then more dictionaries accepting.
    # A word neither dictionary knows comes last whatever list it is in: hosts would see
    # players' answers rejected for a word the game itself chose.
    rank = lambda w: (accepts[w] == 0, tier_of.get(w, len(TIERS)), -accepts[w])

    table = []
    report = []
    for initials, quota, first, last in GROUPS:
        if initials == "xyz":
            parts = []
            for c, n in XYZ_SPLIT.items():
                fixed = [w for w in (first, last) if w[0] == c]
                cands = [w for w in tier_of if w[0] == c and first < w < last]
                parts += select(cands, n, fixed, rank)
            chosen = parts
        else:
            cands = [w for w in tier_of if w[0] == initials and first < w < last]
            chosen = select(cands, quota, [first, last], rank)
        chosen.sort()
        table += chosen
        per_tier = [sum(1 for w in chosen if tier_of.get(w) == t)
                    for t in range(len(TIERS))]
        both = sum(1 for w in chosen if accepts[w] == len(HUNSPELL_DICTS))
        report.append((initials, quota, per_tier, both))

    check(table)

    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with open(out, "w", encoding="ascii", newline="\n") as f:
        f.write("".join(w + "\n" for w in table))

    names = [t[0] for t in TIERS]
    print(f"{'group':<6}{'words':>6}" + "".join(f"{n:>7}" for n in names)
          + f"{'both':>7}")
    for initials, quota, per_tier, both in report:
        print(f"{initials:<6}{quota:>6}" + "".join(f"{n:>7}" for n in per_tier)
              + f"{both:>7}")
    tot = [sum(r[2][t] for r in report) for t in range(len(TIERS))]
    print(f"{'total':<6}{len(table):>6}" + "".join(f"{n:>7}" for n in tot)
          + f"{sum(r[3] for r in report):>7}")
    print(f"wrote {len(table)} words to {out}")


if __name__ == "__main__":
    main()
