#!/usr/bin/env python3
"""Draws the program's icon (64 x 64) into data/icons/tavorin.png.

A rounded blue tile holding the four signs of arithmetic in white: plus and minus on
top, times and divide below. Pixels are supersampled 4 x 4 for smooth edges. Plain
Python, no libraries.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))  # finds image_files.py from any folder
from image_files import write_png  # noqa: E402

N = 64
SUB = 4
TILE = (40, 110, 200)
EDGE = (25, 70, 140)
WHITE = (255, 255, 255)
GOLD = (250, 205, 60)


def rounded(x, y, x0, y0, x1, y1, r):
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def bar(x, y, cx, cy, half_len, half_w, angle):
    """A bar centred at (cx, cy), turned by angle degrees."""
    a = math.radians(angle)
    dx, dy = x - cx, y - cy
    u = dx * math.cos(a) + dy * math.sin(a)
    v = -dx * math.sin(a) + dy * math.cos(a)
    return abs(u) <= half_len and abs(v) <= half_w


def disc(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def colour_at(x, y):
    if not rounded(x, y, 2, 2, 62, 62, 12):
        return None
    inner = rounded(x, y, 4, 4, 60, 60, 10)
    # The four signs, one per quarter.
    if bar(x, y, 19, 19, 10, 2.6, 0) or bar(x, y, 19, 19, 10, 2.6, 90):
        return WHITE
    if bar(x, y, 45, 19, 10, 2.6, 0):
        return WHITE
    if bar(x, y, 19, 45, 10, 2.6, 45) or bar(x, y, 19, 45, 10, 2.6, -45):
        return GOLD
    if bar(x, y, 45, 45, 10, 2.4, 0) or disc(x, y, 45, 37.5, 3) or disc(x, y, 45, 52.5, 3):
        return GOLD
    return TILE if inner else EDGE


def main():
    rows = []
    for py in range(N):
        row = []
        for px in range(N):
            acc = [0, 0, 0, 0]
            for sy in range(SUB):
                for sx in range(SUB):
                    c = colour_at(px + (sx + 0.5) / SUB, py + (sy + 0.5) / SUB)
                    if c is not None:
                        acc[0] += c[0]
                        acc[1] += c[1]
                        acc[2] += c[2]
                        acc[3] += 1
            n = acc[3]
            if n == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((acc[0] // n, acc[1] // n, acc[2] // n, 255 * n // (SUB * SUB)))
        rows.append(row)
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    write_png(os.path.join(root, "data", "icons", "tavorin.png"), rows)


if __name__ == "__main__":
    main()
