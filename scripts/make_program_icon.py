#!/usr/bin/env python3
"""Draws the program's window icon, resources/Vornik.ico: a red brick with
two studs seen from the side, 32 by 32 pixels, 32-bit colour with alpha, in
the BMP form of the ICO format that every icon reader takes.

Standard library only. Run it again after changing the picture:
    python3 scripts/make_program_icon.py
"""
import os
import struct

SIZE = 32
BRICK = (200, 40, 36, 255)
EDGE = (110, 16, 14, 255)
LIGHT = (236, 96, 80, 255)
CLEAR = (0, 0, 0, 0)


def pixel(x, y):
    """The colour at (x, y), y counted from the top."""
    # Two studs on top of the body.
    for left in (7, 19):
        if left <= x < left + 6 and 7 <= y < 12:
            edge = x in (left, left + 5) or y == 7
            return EDGE if edge else (LIGHT if x == left + 1 else BRICK)
    if 2 <= x < 30 and 12 <= y < 28:
        if x in (2, 29) or y in (12, 27):
            return EDGE
        return LIGHT if y == 13 else BRICK
    return CLEAR


def icon_bytes():
    rows = []
    # The bitmap is stored bottom row first, colours as blue, green, red, alpha.
    for y in reversed(range(SIZE)):
        for x in range(SIZE):
            r, g, b, a = pixel(x, y)
            rows.append(struct.pack("<BBBB", b, g, r, a))
    colours = b"".join(rows)
    # The AND mask: one bit per pixel, rows padded to 32 bits; alpha decides.
    mask = bytes(SIZE * SIZE // 8)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0, len(colours) + len(mask), 0, 0, 0, 0)
    image = header + colours + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


def main():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Vornik.ico")
    with open(path, "wb") as out:
        out.write(icon_bytes())


if __name__ == "__main__":
    main()
