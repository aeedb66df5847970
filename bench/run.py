#!/usr/bin/env python3
"""Times the programs against gcc's preprocessor, m4 and themselves, and measures their memory.

    bench/run.py FOLDER_OF_THE_PROGRAMS SCRATCH_FOLDER

The two commands of a pair take turns, so that whatever else the machine is doing slows both, and
the figure is the median of their ratios. Run it pinned to one core, as `make bench` does with
taskset, so that no run is moved between cores halfway.
"""

import os
import statistics
import subprocess
import sys
import time
from pathlib import Path

import documents

ROUNDS = 11
SECTIONS = 4000
MACRO_LINES = 40000
LARGE_TABLES = "-ym10239 -yn10239 -yb1000000 -ytt8000000 -yr65536"


def write_documents():
    files = {
        "code.c": "".join(documents.code("c", SECTIONS)),
        "small.duv": documents.document("c", 10),
        "macros.duv": documents.macro_document(MACRO_LINES),
        "macros.m4": documents.macro_m4(MACRO_LINES),
    }
    for language in documents.LANGUAGES:
        files[f"{language}.duv"] = documents.document(language, SECTIONS)
        files[f"{language}-quarter.duv"] = documents.document(language, SECTIONS // 4)
        for names in ("sorted", "one"):
            files[f"{language}-{names}.duv"] = documents.document(language, SECTIONS, names)
    for name, text in files.items():
        Path(name).write_text(text)


def gen(document):
    # The Ratfor document needs more labels than there are above the usual first one.
    return f"mavogen {document} {LARGE_TABLES} -:100"


def doc(document):
    return f"mavodoc {document} {LARGE_TABLES}"


PREPROCESSOR = "gcc -E -P code.c -o code.i"

# What is measured, the work, what it is measured against, and the largest ratio that will do.
PAIRS = [
    ("mavogen, 2 MB of C / gcc -E -P", gen("c"), PREPROCESSOR, 1.0),
    ("mavodoc, 2 MB of C / gcc -E -P", doc("c"), PREPROCESSOR, 4.0),
    ("mavogen, nested macros / m4", gen("macros"), "m4 macros.m4", 1.0),
    ("mavogen, C / a quarter of it", gen("c"), gen("c-quarter"), 5.0),
    ("mavogen, Fortran / a quarter of it", gen("fortran"), gen("fortran-quarter"), 5.0),
    ("mavogen, Ratfor / a quarter of it", gen("ratfor"), gen("ratfor-quarter"), 5.0),
    ("mavodoc, C / a quarter of it", doc("c"), doc("c-quarter"), 5.0),
    ("mavodoc, Fortran / a quarter of it", doc("fortran"), doc("fortran-quarter"), 5.0),
    ("mavodoc, Ratfor / a quarter of it", doc("ratfor"), doc("ratfor-quarter"), 5.0),
    ("mavogen, C, sorted names / shuffled", gen("c-sorted"), gen("c"), 2.0),
    ("mavogen, Fortran, sorted names / shuffled", gen("fortran-sorted"), gen("fortran"), 2.0),
    ("mavogen, Ratfor, sorted names / shuffled", gen("ratfor-sorted"), gen("ratfor"), 2.0),
    ("mavodoc, C, sorted names / shuffled", doc("c-sorted"), doc("c"), 2.0),
    ("mavogen, C, one module / shuffled", gen("c-one"), gen("c"), 2.0),
    ("mavogen, Fortran, one module / shuffled", gen("fortran-one"), gen("fortran"), 2.0),
    ("mavogen, Ratfor, one module / shuffled", gen("ratfor-one"), gen("ratfor"), 2.0),
    ("mavodoc, C, one module / shuffled", doc("c-one"), doc("c"), 2.0),
]

# What is measured, the work, and the most megabytes that will do.
PEAKS = [
    ("mavogen, a small document", "mavogen small", 12),
    ("mavodoc, a small document", "mavodoc small", 12),
    ("mavogen, 2 MB of C", gen("c"), 40),
    ("mavodoc, 2 MB of C", doc("c"), 40),
]


def seconds(command):
    with open("console", "w") as console:
        start = time.perf_counter()
        status = subprocess.run(command.split(), stdout=console).returncode
        elapsed = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{command}: failed; see {Path('console').resolve()}")
    return elapsed


def megabytes(command):
    seconds(f"time -f %M -o peak {command}")
    return int(Path("peak").read_text()) / 1024


def report(title, figure, limit, note=""):
    print(f"{title:42}{figure:6.2f}{limit:9.1f}  {note}{'' if figure <= limit else '  TOO HIGH'}")


def main(programs, scratch):
    os.environ["PATH"] = f"{Path(programs).resolve()}{os.pathsep}{os.environ['PATH']}"
    Path(scratch).mkdir(parents=True, exist_ok=True)
    os.chdir(scratch)
    os.environ["HOME"] = os.getcwd()  # Keeps the user's own options out.
    write_documents()

    print(f"{'Time':42}{'ratio':>6}{'at most':>9}")
    for title, work, against, limit in PAIRS:
        rounds = [(seconds(work), seconds(against)) for _ in range(ROUNDS)]
        ours, theirs = (1000 * statistics.median(times) for times in zip(*rounds))
        ratio = statistics.median(a / b for a, b in rounds)
        report(title, ratio, limit, f"({ours:.0f} ms / {theirs:.0f} ms)")

    print(f"\n{'Peak memory':42}{'MB':>6}{'at most':>9}")
    for title, work, limit in PEAKS:
        report(title, megabytes(work), limit)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
