#!/usr/bin/env python3
"""Draws the program's cursor and icon and writes them as PNG files beside this script.

TOPLEFT_CURSOR.png: 32 x 32, black and white on transparent: a corner mark of two lines along
the top and left edges, so that the hot spot (0, 0) is where a pile's top-left corner goes.
ICON_1.png: 32 x 32, a playing card with a red heart, half covering a second card.
Only the standard library is used; run it again after changing a drawing.
"""
import os
import struct
import zlib

SIZE = 32
CLEAR = (0, 0, 0, 0)
BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)


def write_png(path, pixels):
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
                  + chunk(b"IEND", b""))


def cursor():
    px = [[CLEAR] * SIZE for _ in range(SIZE)]
    arm = 20
    # White border one pixel around the black lines, so the mark shows on any board colour.
    for y in range(0, 5):
        for x in range(0, arm + 1):
            px[y][x] = WHITE
            px[x][y] = WHITE
    for y in range(0, 3):
        for x in range(0, arm):
            px[y][x] = BLACK
            px[x][y] = BLACK
    return px


def in_rounded(x, y, left, top, right, bottom, r):
    if not (left <= x <= right and top <= y <= bottom):
        return False
    cx = min(max(x, left + r), right - r)
    cy = min(max(y, top + r), bottom - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def card(px, left, top, right, bottom, face):
    for y in range(SIZE):
        for x in range(SIZE):
            inside = in_rounded(x + 0.5, y + 0.5, left, top, right, bottom, 3)
            inner = in_rounded(x + 0.5, y + 0.5, left + 1, top + 1, right - 1, bottom - 1, 2)
            if inner:
                px[y][x] = face
            elif inside:
                px[y][x] = (40, 40, 40, 255)


def heart(px, cx, cy, r, colour):
    """Two round lobes of radius r above a point that lies 2.6 r below their centres."""
    for y in range(SIZE):
        for x in range(SIZE):
            fx, fy = x + 0.5, y + 0.5
            lobe = min((fx - (cx - r)) ** 2, (fx - (cx + r)) ** 2) + (fy - cy) ** 2 <= r * r
            depth = fy - cy
            point = 0 <= depth <= 2.6 * r and abs(fx - cx) <= 2 * r * (1 - depth / (2.6 * r)) + 0.2
            if lobe or point:
                px[y][x] = colour


def icon():
    px = [[CLEAR] * SIZE for _ in range(SIZE)]
    card(px, 2, 1, 20, 26, (40, 70, 160, 255))   # a card back behind
    card(px, 10, 5, 30, 31, (255, 255, 255, 255))  # the face in front
    heart(px, 20, 15, 3.2, (200, 20, 30, 255))
    return px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(here, "TOPLEFT_CURSOR.png"), cursor())
    write_png(os.path.join(here, "ICON_1.png"), icon())
