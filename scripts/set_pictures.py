#!/usr/bin/env python3
"""Names the pictures of scripts/make_pictures.py in the timeline sources.

For every picture in make_pictures.PICTURES, the record of that name in
data/source/<period>.kvs gets the picture's file name in its image column
(the optional last column). Nothing else on the line changes; a record that
cannot be found is an error. Then rebuild the .kv3 files:

    python3 scripts/set_pictures.py
    for p in Ancient Classic Medieval Modern; do
        python3 scripts/make_timeline.py data/source/$p.kvs data/$p.kv3; done
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_pictures import PICTURES  # noqa: E402

COLUMNS = {"people": 12, "events": 13}   # columns before the image column


def set_image(lines, table, name, image, where):
    section = None
    for i, line in enumerate(lines):
        body = line.rstrip("\r\n")
        if body.startswith("["):
            section = body.strip()[1:-1]
            continue
        if section != table or body.lstrip().startswith("#") or "|" not in body:
            continue
        cols = body.split("|")
        if cols[0].strip() != name:
            continue
        end = line[len(body):]
        base = COLUMNS[table]
        if len(cols) == base:
            body = body.rstrip() + " | " + image
        elif len(cols) == base + 1:
            body = "|".join(cols[:-1]) + "| " + image
        else:
            raise SystemExit(f"{where}: {name!r} has {len(cols)} columns")
        lines[i] = body + end
        return
    raise SystemExit(f"{where}: no {table} record named {name!r}")


def main():
    root = os.path.join(os.path.dirname(__file__), "..", "data", "source")
    for period in sorted({p[2] for p in PICTURES}):
        path = os.path.join(root, period + ".kvs")
        with open(path, encoding="utf-8", newline="") as f:
            lines = f.readlines()
        for image, _, p, table, name in PICTURES:
            if p == period:
                set_image(lines, table, name, image, path)
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.writelines(lines)
        print(path)


if __name__ == "__main__":
    main()
