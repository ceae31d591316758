#!/usr/bin/python3
# Reads which lines of text a window picture shows cut with "…": the lines
# are the rows in which two pictures of the same window differ, right of a
# given column (the results a change of the input redrew); each is "cut"
# when its last three glyphs are the dots of an ellipsis (small blobs low on
# the line, side by side), "whole" otherwise. Prints one word a line, top to
# bottom. The pictures are plain PGM (convert X.png -compress none X.pgm).
# Usage: cut_text.py BEFORE.pgm AFTER.pgm FROM-COLUMN
import sys


def read_pgm(path):
    words = []
    with open(path, encoding="ascii") as picture:
        for line in picture:
            words.extend(line.split("#")[0].split())
    if words[0] != "P2":
        raise SystemExit(f"{path}: not a plain PGM")
    width, height, top = int(words[1]), int(words[2]), int(words[3])
    values = [int(w) * 255 // top for w in words[4:4 + width * height]]
    return width, height, [values[y * width:(y + 1) * width] for y in range(height)]


def runs(flags):
    """(first, last) of each run of true flags."""
    found, start = [], None
    for i, flag in enumerate(flags + [False]):
        if flag and start is None:
            start = i
        elif not flag and start is not None:
            found.append((start, i - 1))
            start = None
    return found


def verdict(rows, first, last, column):
    band = [row[column:] for row in rows[first:last + 1]]
    counts = {}
    for row in band:
        for value in row:
            counts[value] = counts.get(value, 0) + 1
    background = max(counts, key=counts.get)
    strongest = max(abs(v - background) for row in band for v in row)
    if strongest == 0:
        return "empty"
    ink = [[2 * abs(v - background) >= strongest for v in row] for row in band]
    height = len(ink)
    glyphs = []  # (columns, top row, bottom row) of each group of inked columns
    for left, right in runs([any(row[x] for row in ink) for x in range(len(ink[0]))]):
        inked = [y for y in range(height) if any(ink[y][left:right + 1])]
        glyphs.append((right - left + 1, inked[0], inked[-1]))
    if len(glyphs) < 4:
        return "whole"
    # The baseline: the foot most glyphs stand on (a comma reaches below).
    feet = [g[2] for g in glyphs[:-3]]
    baseline = max(set(feet), key=feet.count)
    text_height = baseline - min(g[1] for g in glyphs) + 1
    dots = glyphs[-3:]
    # A dot: no taller than a third of the text and about as wide as tall,
    # its foot on the baseline.
    is_dot = all(bottom - top + 1 <= text_height / 3 and width <= 2 * (bottom - top + 1)
                 and abs(bottom - baseline) <= 1 for width, top, bottom in dots)
    return "cut" if is_dot else "whole"


def main():
    before, after, column = sys.argv[1], sys.argv[2], int(sys.argv[3])
    width, height, old = read_pgm(before)
    width2, height2, new = read_pgm(after)
    if (width, height) != (width2, height2):
        raise SystemExit("the pictures differ in size")
    changed = [any(old[y][x] != new[y][x] for x in range(column, width)) for y in range(height)]
    for first, last in runs(changed):
        print(verdict(new, first, last, column))
    return 0


if __name__ == "__main__":
    sys.exit(main())
