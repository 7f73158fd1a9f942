#!/usr/bin/env python3
"""Writes an LDraw model of many bricks for timing large models.

    python3 bench/make_brick_model.py [--bricks N] [OUTPUT]

The bricks (200,000 unless told) stand in layers of a square wall block, each
cell one 2 x 4 brick's footprint, so that none overlaps another. A few part
kinds and colours take turns, as in a real model: the picture needs as many
meshes as there are part kinds and colours, however many bricks there are.
Without OUTPUT the model goes to standard output.
"""
import argparse
import math
import sys

# Part, and where its footprint sits in a 2 x 4 cell: every part fits one.
PARTS = ("3001.dat", "3003.dat", "3004.dat", "3010.dat")
COLOURS = (1, 4, 14, 15, 2, 0, 71, 72)
CELL_X = 80  # LDraw units: a 2 x 4 brick lying along x
CELL_Z = 40
LAYER_Y = 24  # one brick's height; y points down in LDraw


def brick_lines(count):
    side = max(1, math.isqrt(count // 8))  # cells per row and rows per layer
    per_layer = side * side
    for index in range(count):
        layer, rest = divmod(index, per_layer)
        row, column = divmod(rest, side)
        part = PARTS[(index // 7) % len(PARTS)]
        colour = COLOURS[(index // 3 + layer) % len(COLOURS)]
        x = column * CELL_X
        y = -layer * LAYER_Y
        z = row * CELL_Z
        yield f"1 {colour} {x} {y} {z} 1 0 0 0 1 0 0 0 1 {part}\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bricks", type=int, default=200000, help="how many bricks (200000)")
    parser.add_argument("output", nargs="?", help="the model file to write (standard output without)")
    args = parser.parse_args()
    if args.bricks < 1:
        parser.error("--bricks must be at least 1")
    out = open(args.output, "w", encoding="utf-8", newline="\n") if args.output else sys.stdout
    try:
        name = args.output.rsplit("/", 1)[-1] if args.output else "bricks.ldr"
        out.write(f"0 {args.bricks} bricks\n0 Name: {name}\n0 Author: make_brick_model.py\n")
        out.writelines(brick_lines(args.bricks))
    finally:
        if out is not sys.stdout:
            out.close()


if __name__ == "__main__":
    main()
