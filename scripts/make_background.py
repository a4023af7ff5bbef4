#!/usr/bin/env python3
"""Draws the main window's background picture, data/pictures/kvtback.png.

An evening sky over the skylines of the game's four periods, left to right:
pyramids (Ancient), a columned temple (Classic), a castle (Medieval) and tall
buildings (Modern). Drawn from scratch with the standard library only, so the
picture is ours and can be made again:

    python3 scripts/make_background.py [output.png]

The picture is the main window's designed size (480 x 360 pixels); the
window draws it unscaled at its top left corner.
"""

import random
import struct
import sys
import zlib

WIDTH, HEIGHT = 480, 360
HORIZON = 320
# The skylines were laid out for a horizon at 300; they stand this much lower,
# leaving the sky above them to the window's buttons.
BASE = 300
DY = HORIZON - BASE


def lerp(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def sky(y):
    # Deep blue at the top through violet to a warm glow at the horizon.
    stops = [(0, (12, 18, 52)), (150, (58, 44, 98)), (240, (170, 84, 86)), (HORIZON, (244, 164, 84))]
    for (y0, c0), (y1, c1) in zip(stops, stops[1:]):
        if y <= y1:
            return lerp(c0, c1, (y - y0) / (y1 - y0))
    return stops[-1][1]


def main(out_path):
    rng = random.Random(1120)
    pixels = [[sky(y) for _ in range(WIDTH)] for y in range(HEIGHT)]

    # Stars in the dark upper sky.
    for _ in range(70):
        x, y = rng.randrange(WIDTH), rng.randrange(0, 150)
        shade = rng.randrange(150, 256)
        pixels[y][x] = (shade, shade, min(255, shade + 20))

    silhouette = [[False] * WIDTH for _ in range(HEIGHT)]

    def rect(x0, y0, x1, y1, shift=True):
        if shift:
            y0, y1 = y0 + DY, y1 + DY
        for y in range(max(0, y0), min(HEIGHT, y1)):
            for x in range(max(0, x0), min(WIDTH, x1)):
                silhouette[y][x] = True

    def triangle(x_left, x_right, apex_y, base_y):
        # An isosceles triangle standing on its base.
        mid = (x_left + x_right) / 2
        half = (x_right - x_left) / 2
        for y in range(apex_y, base_y):
            w = half * (y - apex_y) / (base_y - apex_y)
            rect(round(mid - w), y + DY, round(mid + w) + 1, y + 1 + DY, shift=False)

    # Ground.
    rect(0, HORIZON, WIDTH, HEIGHT, shift=False)

    # Ancient: three pyramids.
    triangle(4, 104, 236, BASE)
    triangle(70, 140, 258, BASE)
    triangle(-10, 40, 272, BASE)

    # Classic: a temple with steps, columns and a pediment.
    rect(146, 292, 236, BASE)
    rect(150, 286, 232, 292)
    for i in range(7):
        x = 154 + i * 12
        rect(x, 246, x + 6, 286)
    rect(150, 240, 232, 246)
    triangle(146, 236, 218, 240)

    # Medieval: a castle wall with battlements and two towers.
    rect(252, 262, 352, BASE)
    for x in range(252, 352, 12):
        rect(x, 254, x + 7, 262)
    for tx in (246, 330):
        rect(tx, 226, tx + 28, BASE)
        for x in range(tx, tx + 28, 8):
            rect(x, 218, x + 5, 226)
    triangle(284, 320, 214, 262)   # a keep's roof behind the wall
    rect(290, 262, 314, 270)

    # Modern: buildings of different heights with an antenna.
    for x0, w, top in ((362, 22, 214), (386, 16, 244), (404, 26, 184), (432, 18, 232), (452, 28, 204)):
        rect(x0, top, x0 + w, BASE)
    rect(416, 150, 418, 184)

    lit = set()
    for x0, w, top in ((362, 22, 214), (404, 26, 184), (452, 28, 204)):
        for y in range(top + 6, BASE - 8, 9):
            for x in range(x0 + 4, x0 + w - 4, 6):
                if rng.random() < 0.35:
                    lit.add((x, y + DY))

    dark = (16, 14, 30)
    for y in range(HEIGHT):
        for x in range(WIDTH):
            if silhouette[y][x]:
                pixels[y][x] = dark
    window = (250, 214, 120)
    for x, y in lit:
        for dy in range(3):
            for dx in range(2):
                pixels[y + dy][x + dx] = window

    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = (b"\x89PNG\r\n\x1a\n"
           + chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(raw, 9))
           + chunk(b"IEND", b""))
    with open(out_path, "wb") as out:
        out.write(png)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "data/pictures/kvtback.png")
