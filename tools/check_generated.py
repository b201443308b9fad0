#!/usr/bin/env python3
"""Checks that the committed generators still give the committed generated files: each generator
writes into a temporary folder and its output is compared byte for byte with the file in the tree.

Usage: tools/check_generated.py [project root]
"""
import subprocess
import sys
import tempfile
from pathlib import Path

# Generator, its input (None: none), the committed file it writes.
GENERATED = [
    ("tools/gen_vsop87d_table.py", "tools/data/vsop87d_earth.csv", "astro/vsop87d_earth_table.cpp"),
    ("tools/gen_elp_tables.py", "tools/data/moon_elp60.csv", "astro/elp_tables.cpp"),
    ("tools/gen_example_fet.py", None, "data/Exemple.fet"),
]


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)
    stale = []
    with tempfile.TemporaryDirectory() as folder:
        for generator, source, committed in GENERATED:
            output = Path(folder) / Path(committed).name
            inputs = [str(root / source)] if source else []
            subprocess.run([sys.executable, str(root / generator), *inputs, str(output)], check=True)
            if output.read_bytes() != (root / committed).read_bytes():
                stale.append(f"{committed} differs from what {generator} writes")
    for line in stale:
        print(line)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
