#!/usr/bin/env python3
"""Draws the face-down card of the memory game: data/24/pp.gif (60 x 80).

A blue card with a white frame, a lattice of small light diamonds and a yellow star in a
white ring in the middle. Plain Python, no libraries: a palette canvas written as a GIF89a
with transparent corners.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))  # finds image_files.py from any folder
from image_files import write_gif  # noqa: E402
from polygons import inside  # noqa: E402

W, H = 60, 80
CX, CY = W / 2, H / 2

PALETTE = [
    (255, 255, 255),  # 0 outside the card (transparent)
    (40, 70, 150),    # 1 border
    (60, 120, 210),   # 2 back blue
    (120, 170, 235),  # 3 light diamonds
    (255, 255, 255),  # 4 white frame and ring
    (255, 205, 40),   # 5 star yellow
    (225, 150, 20),   # 6 star shade
    (0, 0, 0),
]


def inside_card(x, y, r):
    cx = min(max(x, r), W - 1 - r)
    cy = min(max(y, r), H - 1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def star(r_out, r_in):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        r = r_out if k % 2 == 0 else r_in
        pts.append((CX + r * math.cos(a), CY + r * math.sin(a)))
    return pts


def draw():
    img = [[0] * W for _ in range(H)]
    points = star(10.5, 4.4)
    for y in range(H):
        for x in range(W):
            if not inside_card(x, y, 6):
                continue
            if not inside_card(x, y, 4) or not (1 <= x < W - 1 and 1 <= y < H - 1):
                img[y][x] = 1
                continue
            # a white frame line three pixels in from the edge
            if (x in (4, W - 5) and 4 <= y <= H - 5) or (y in (4, H - 5) and 4 <= x <= W - 5):
                img[y][x] = 4
                continue
            # small diamonds in rows, every other row shifted by half a step
            row = round((y - 2) / 8)
            shift = 4 if row % 2 else 0
            dx = x - 2 - shift - 8 * round((x - 2 - shift) / 8)
            dy = y - 2 - 8 * row
            img[y][x] = 3 if abs(dx) + abs(dy) <= 2 else 2
            d = math.hypot(x + 0.5 - CX, y + 0.5 - CY)
            if d <= 16:
                img[y][x] = 4 if d > 14 else 2
            if inside(x + 0.5, y + 0.5, points):
                img[y][x] = 6 if x + 0.5 > CX + 1 and y + 0.5 > CY - 2 else 5
    return img


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    write_gif(os.path.join(root, "data", "24", "pp.gif"), draw(), PALETTE, transparent=0)


if __name__ == "__main__":
    main()
