#!/usr/bin/env python3
"""Draws the medal picture data/zimu/jb.gif: a gold medal with a star on a red ribbon.

Plain Python, no libraries: the picture is drawn into a palette canvas and written
as a GIF89a with a transparent background.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))  # finds image_files.py from any folder
from image_files import write_gif  # noqa: E402
from polygons import inside  # noqa: E402

W, H = 48, 64

PALETTE = [
    (255, 255, 255),  # 0 background (transparent)
    (200, 30, 40),    # 1 ribbon red
    (140, 15, 25),    # 2 ribbon shade
    (255, 255, 255),  # 3 ribbon stripe
    (255, 205, 40),   # 4 gold
    (220, 160, 20),   # 5 dark gold
    (160, 105, 10),   # 6 rim
    (255, 240, 150),  # 7 shine
    (250, 250, 250),  # 8 star light
    (230, 120, 10),   # 9 star orange
]

CX, CY, R = 24.0, 42.0, 19.0


def draw():
    img = [[0] * W for _ in range(H)]
    # Ribbon: two bands from the top corners down to the medal.
    for y in range(0, 30):
        for x in range(W):
            left = 6 + y * 0.45
            right = 42 - y * 0.45
            if left <= x <= left + 12:
                img[y][x] = 3 if abs(x - (left + 6)) < 1.2 else (1 if x < left + 10 else 2)
            if right - 12 <= x <= right:
                img[y][x] = 3 if abs(x - (right - 6)) < 1.2 else (1 if x > right - 10 else 2)
    # The medal: rim, gold disc, a lighter upper left.
    for y in range(H):
        for x in range(W):
            d = math.hypot(x + 0.5 - CX, y + 0.5 - CY)
            if d <= R:
                if d > R - 2:
                    img[y][x] = 6
                elif d > R - 4:
                    img[y][x] = 5
                else:
                    img[y][x] = 7 if (x - CX) + (y - CY) < -14 else 4
    # A five-pointed star in the middle.
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        r = 11 if k % 2 == 0 else 4.6
        pts.append((CX + r * math.cos(a), CY + r * math.sin(a)))
    for y in range(H):
        for x in range(W):
            if inside(x + 0.5, y + 0.5, pts):
                img[y][x] = 9 if x + 0.5 > CX + 1 else 8
    return img


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    path = os.path.join(root, "data", "zimu", "jb.gif")
    write_gif(path, draw(), PALETTE, transparent=0)


if __name__ == "__main__":
    main()
