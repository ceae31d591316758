#!/usr/bin/python3
# Checks a printed mix table against the page layout, from the PDF alone:
# every expected text stands at its anchor (read with pdftotext -bbox-layout),
# no other text is on the page, and the grid's lines are where the cell
# blocks put them, with the pen widths of cells and frames (read from a
# 254 dpi grey rendering by pdftoppm: one pixel per tenth of a millimetre).
#
#   page_check.py layout PDF ORIGIN_X_MM ORIGIN_Y_MM ROWS [TURN] < EXPECTATIONS
#   page_check.py same PDF OTHER_PDF
#
# The origin is the printable area's top-left corner on the paper. Page
# units are tenths of a millimetre, y upwards (negative on the page). Each
# expectation line is "left|right|centre X Y TEXT": the text's left edge,
# right edge or middle at X, the top of its character cell at Y. ROWS is the
# table's number of rows below the header. "turned": the sheet holds a
# landscape page turned a quarter anticlockwise onto portrait paper (its
# top on the paper's left edge), as the print server puts a page wider than
# the paper; the checks then read the page in the reader's orientation.
# "upside": a page turned half round on its sheet (reverse portrait);
# "turned-upside": a landscape page turned a quarter clockwise (reverse
# landscape, its top on the paper's right edge).
# "same" checks that two PDFs show one page: the same words in the same
# boxes (within 0.05 mm) and the same 254 dpi picture.
# Prints one line a check and "N passed, N failed"; exits 1 on a failure.
import os
import re
import subprocess
import sys
import tempfile

# PAGE_CHECK_TOLERANCE_MM="X Y" sets them tighter for a page written
# straight to a file, whose font keeps its metrics.
X_TOLERANCE_MM, Y_TOLERANCE_MM = (
    float(t) for t in os.environ.get("PAGE_CHECK_TOLERANCE_MM", "0.3 1.0").split())
MM_PER_POINT = 25.4 / 72

# The table: header row at -350..-410, body rows of 60 from -410 down, the
# label column 530..830, three value columns of 230 from 830.
HEADER_TOP, BODY_TOP, ROW_HEIGHT = -350, -410, 60
LABEL_LEFT, VALUES_LEFT, COLUMN_WIDTH, VALUES_RIGHT = 530, 830, 230, 1520
THIN, THICK = 1, 3


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def expect(self, ok, what):
        print(("PASS " if ok else "FAIL ") + what)
        if ok:
            self.passed += 1
        else:
            self.failed += 1


def words_of(pdf, turned=False):
    xhtml = subprocess.run(["pdftotext", "-f", "1", "-l", "1", "-bbox-layout", pdf, "-"],
                           check=True, capture_output=True, text=True).stdout
    sheet = re.search(r'<page width="([-0-9.]+)" height="([-0-9.]+)"', xhtml)
    sheet_width, sheet_height = float(sheet.group(1)), float(sheet.group(2))
    pattern = re.compile(r'<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" '
                         r'xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>')
    entities = [("&lt;", "<"), ("&gt;", ">"), ("&quot;", '"'), ("&apos;", "'"), ("&amp;", "&")]
    words = []
    for m in pattern.finditer(xhtml):
        text = m.group(5)
        for entity, char in entities:
            text = text.replace(entity, char)
        x0, y0, x1, y1 = (float(m.group(i)) for i in range(1, 5))
        if turned == "upside":  # the page half round on the sheet
            x0, y0, x1 = sheet_width - x1, sheet_height - y1, sheet_width - x0
        elif turned == "turned-upside":  # the page's x runs down the sheet, its y leftwards
            x0, y0, x1 = y0, sheet_width - x1, y1
        elif turned:  # the page's x runs up the sheet, its y across to the right
            x0, y0, x1 = sheet_height - y1, x0, sheet_height - y0
        words.append({"x0": x0 * MM_PER_POINT, "y0": y0 * MM_PER_POINT,
                      "x1": x1 * MM_PER_POINT, "text": text, "used": False})
    return words


def spans(words, text):
    """Runs of consecutive words on one line that spell the text (blanks
    aside: the reader may run narrow blanks together or split at them)."""
    wanted = text.replace(" ", "")
    for start in range(len(words)):
        spelt, end = "", start
        while end < len(words) and len(spelt) < len(wanted):
            if end > start and (abs(words[end]["y0"] - words[start]["y0"]) > 0.5 or
                                words[end]["x0"] - words[end - 1]["x1"] > 3):
                break
            spelt += words[end]["text"]
            end += 1
        if spelt == wanted:
            yield words[start:end]


def check_texts(checks, words, origin, expectations):
    largest = [0.0, 0.0]
    for anchor, x, y, text in expectations:
        if not text.strip():
            continue
        want_x = origin[0] + x / 10
        want_y = origin[1] - y / 10
        best = None
        for run in spans(words, text):
            left, right, top = run[0]["x0"], run[-1]["x1"], run[0]["y0"]
            at = {"left": left, "right": right, "centre": (left + right) / 2}[anchor]
            dx, dy = at - want_x, top - want_y
            if best is None or dx * dx + dy * dy < best[0] * best[0] + best[1] * best[1]:
                best = (dx, dy, run)
        what = f'"{text}" {anchor} at {x},{y}'
        if best is None:
            checks.expect(False, what + ": not on the page")
            continue
        dx, dy, run = best
        for word in run:
            word["used"] = True
        largest = [max(largest[0], abs(dx)), max(largest[1], abs(dy))]
        checks.expect(abs(dx) <= X_TOLERANCE_MM and abs(dy) <= Y_TOLERANCE_MM,
                      f"{what}: off by {dx:+.2f} mm across, {dy:+.2f} mm down")
    stray = [w["text"] for w in words if not w["used"]]
    checks.expect(not stray, "no other text on the page" + (f": {stray}" if stray else ""))
    print(f"largest text offsets: {largest[0]:.2f} mm across, {largest[1]:.2f} mm down")


def render(pdf, turned=False):
    with tempfile.TemporaryDirectory() as folder:
        base = os.path.join(folder, "page")
        subprocess.run(["pdftoppm", "-f", "1", "-l", "1", "-r", "254", "-gray", "-singlefile",
                        pdf, base], check=True)
        with open(base + ".pgm", "rb") as f:
            data = f.read()
    header = re.match(rb"P5\s+(\d+)\s+(\d+)\s+255\s", data)
    width, height = int(header.group(1)), int(header.group(2))
    pixels = data[header.end():]
    # A turned-back axis counts from the sheet's far edge, which lies inside
    # the last pixel: the page's pixels then start that fraction early.
    info = subprocess.run(["pdfinfo", pdf], check=True, capture_output=True, text=True).stdout
    points = re.search(r"Page size:\s+([0-9.]+) x ([0-9.]+)", info)
    spare_x = width - float(points.group(1)) * 254 / 72
    spare_y = height - float(points.group(2)) * 254 / 72
    shift = (0.0, 0.0)
    if turned == "upside":
        shift = (spare_x, spare_y)
    elif turned == "turned-upside":
        shift = (0.0, spare_x)
    if turned == "upside":  # half round: every row and column reversed
        pixels = pixels[:width * height][::-1]
    elif turned == "turned-upside":  # the page's row y is the sheet's column from the right
        pixels = b"".join(pixels[width - 1 - y::width] for y in range(width))
        width, height = height, width
    elif turned:  # the page's row y is the sheet's column y, read upwards
        pixels = b"".join(pixels[y::width][::-1] for y in range(width))
        width, height = height, width
    return width, height, pixels, shift


class Page:
    def __init__(self, pdf, origin, turned=False):
        self.width, self.height, self.pixels, shift = render(pdf, turned)
        # Pixel coordinates of page unit 0: one pixel per page unit.
        self.x0 = origin[0] * 10 + shift[0]
        self.y0 = origin[1] * 10 + shift[1]

    def ink(self, px, py):
        if 0 <= px < self.width and 0 <= py < self.height:
            return (255 - self.pixels[py * self.width + px]) / 255
        return 0.0

    def grey(self, x, y):
        px, py = int(self.x0 + x), int(self.y0 - y)
        return self.pixels[py * self.width + px]

    def across(self, horizontal, line, along):
        """Ink and its centre across a line (page units), 5 pixels either
        side; the paper's or the fill's own tone, taken at both ends, is
        not counted as ink."""
        middle = (self.y0 - line) if horizontal else (self.x0 + line)
        spot = int(self.x0 + along) if horizontal else int(self.y0 - along)
        first = int(middle) - 5
        profile = [self.ink(spot, p) if horizontal else self.ink(p, spot)
                   for p in range(first, first + 11)]
        ground = min(profile[0], profile[-1])
        total = moment = 0.0
        for offset, v in enumerate(profile):
            v = max(0.0, v - ground)
            total += v
            moment += v * (first + offset + 0.5)
        centre = moment / total if total else float("nan")
        return total, centre - middle


def check_line(checks, page, horizontal, line, along, pen):
    """A frame's line is three pixels of ink; a cell's line one, or two
    where it falls on the border between two pixels."""
    total, off = page.across(horizontal, line, along)
    kind = f"{'y' if horizontal else 'x'} = {line} at {'x' if horizontal else 'y'} = {along}"
    low, high = (pen - 0.6, pen + 0.6) if pen == THICK else (pen - 0.6, 2 * pen + 0.2)
    ok = low <= total <= high and abs(off) <= 1.0
    checks.expect(ok, f"line {kind}, pen {pen}: {total:.2f} px of ink, centred {off:+.2f} px off")


def check_grid(checks, page, rows):
    bottom = BODY_TOP - ROW_HEIGHT * rows
    label_middle = (LABEL_LEFT + VALUES_LEFT) // 2
    value_middles = [VALUES_LEFT + COLUMN_WIDTH * c + COLUMN_WIDTH // 2 for c in range(3)]
    row_middles = [BODY_TOP - ROW_HEIGHT * r - ROW_HEIGHT // 2 for r in range(rows)]
    header_middle = (HEADER_TOP + BODY_TOP) // 2
    # Horizontal lines: the header's top and the table's top and bottom are
    # frames; the lines between body rows are cell edges.
    for x in value_middles:
        check_line(checks, page, True, HEADER_TOP, x, THICK)
    for x in [label_middle] + value_middles:
        check_line(checks, page, True, BODY_TOP, x, THICK)
        for r in range(1, rows):
            check_line(checks, page, True, BODY_TOP - ROW_HEIGHT * r, x, THIN)
        check_line(checks, page, True, bottom, x, THICK)
    # Vertical lines: the frames' sides and the value columns' inner edges.
    for y in [header_middle] + row_middles:
        for c, x in enumerate(range(VALUES_LEFT, VALUES_RIGHT + 1, COLUMN_WIDTH)):
            check_line(checks, page, False, x, y, THICK if c in (0, 3) else THIN)
    for y in row_middles:
        check_line(checks, page, False, LABEL_LEFT, y, THICK)
    # Grey label and header cells (probed clear of their texts), white value
    # cells, an empty corner, and white paper under the table.
    for y in row_middles:
        grey = page.grey(VALUES_LEFT - 15, y + 20)
        checks.expect(abs(grey - 240) <= 8, f"label cell at y = {y} is light grey ({grey})")
        grey = page.grey(VALUES_RIGHT - 15, y + 20)
        checks.expect(grey >= 250, f"value cell at y = {y} is white ({grey})")
    for x in value_middles:
        grey = page.grey(x + 100, header_middle + 20)
        checks.expect(abs(grey - 240) <= 8, f"header cell at x = {x} is light grey ({grey})")
    grey = page.grey(label_middle, header_middle)
    checks.expect(grey >= 250, f"corner above the labels is empty ({grey})")
    under = [page.across(True, bottom - ROW_HEIGHT, x)[0] for x in [label_middle] + value_middles]
    checks.expect(max(under) < 0.1, f"no row under y = {bottom} (ink {max(under):.2f} px)")


def check_layout(checks, pdf, origin_x, origin_y, rows, turned=None):
    origin = (float(origin_x), float(origin_y))
    expectations = []
    for line in sys.stdin.read().splitlines():
        if line.strip():
            anchor, x, y, text = (line.split(" ", 3) + [""])[:4]
            expectations.append((anchor, int(x), int(y), text))
    check_texts(checks, words_of(pdf, turned), origin, expectations)
    check_grid(checks, Page(pdf, origin, turned), int(rows))


def check_same(checks, pdf, other):
    mine, theirs = words_of(pdf), words_of(other)
    checks.expect([w["text"] for w in mine] == [w["text"] for w in theirs],
                  f"same words: {' '.join(w['text'] for w in mine)}")
    moved = max((abs(a[k] - b[k]) for a, b in zip(mine, theirs) for k in ("x0", "y0", "x1")),
                default=0.0)
    checks.expect(moved <= 0.05, f"same word boxes: largest difference {moved:.3f} mm")
    a, b = render(pdf), render(other)
    differing = sum(1 for p, q in zip(a[2], b[2]) if abs(p - q) > 32) if a[:2] == b[:2] else -1
    checks.expect(differing == 0, f"same picture: {differing} pixels differ")


def main():
    args = sys.argv[1:]
    checks = Checks()
    if len(args) in (5, 6) and args[0] == "layout" and args[5:] in ([], ["turned"], ["upside"], ["turned-upside"]):
        check_layout(checks, *args[1:])
    elif len(args) == 3 and args[0] == "same":
        check_same(checks, *args[1:])
    else:
        print("usage: page_check.py layout PDF ORIGIN_X_MM ORIGIN_Y_MM ROWS "
              "[turned|upside|turned-upside] < EXPECTATIONS\n"
              "       page_check.py same PDF OTHER_PDF", file=sys.stderr)
        return 2
    print(f"{checks.passed} passed, {checks.failed} failed")
    return 1 if checks.failed else 0


if __name__ == "__main__":
    sys.exit(main())
