#!/usr/bin/python3
# Finds a window's title bar in a screenshot by its colour: prints "X Y END"
# of the first run of at least 200 pixels of the colour in a row, from the
# top (END: the first pixel after the run), or
# nothing. Usage: find_bar.py PICTURE.ppm RRGGBB
import sys

with open(sys.argv[1], "rb") as picture:
    data = picture.read()
# A binary PPM of 8-bit samples: "P6", width, height, 255, one blank, then
# the pixels.
fields = data.split(maxsplit=3)
width, height = int(fields[1]), int(fields[2])
if not fields[3].startswith(b"255"):
    sys.exit("find_bar.py: the picture's samples must have 8 bits")
pixels = fields[3][4:]
colour = bytes.fromhex(sys.argv[2])
row_bytes = width * 3
run = colour * 200
for y in range(height):
    row = pixels[y * row_bytes:(y + 1) * row_bytes]
    start = row.find(run)
    while start >= 0 and start % 3:
        start = row.find(run, start + 1)
    if start >= 0:
        end = start
        while row[end:end + 3] == colour:
            end += 3
        print(start // 3, y, end // 3)
        break
