#!/usr/bin/env python3
"""Draws the level game's pictures beside the program (data/):

jindu.gif        one progress star, shown once per right answer
g1.gif .. g3.gif the level-up cards: one, two or three stars on a sky card

Plain Python, no libraries: palette canvases written as GIF89a (tools/image_files.py)
with a transparent background colour 0.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from image_files import write_gif  # noqa: E402
from polygons import inside  # noqa: E402

PALETTE = [
    (255, 255, 255),  # 0 transparent
    (255, 205, 40),   # 1 star gold
    (230, 140, 10),   # 2 star shade
    (160, 95, 10),    # 3 star rim
    (255, 245, 170),  # 4 star shine
    (170, 220, 250),  # 5 sky
    (90, 160, 225),   # 6 card rim
    (235, 90, 90),    # 7 confetti red
    (110, 200, 120),  # 8 confetti green
    (200, 120, 230),  # 9 confetti violet
    (255, 255, 255),  # 10 white
]
while len(PALETTE) < 16:
    PALETTE.append((0, 0, 0))


def star_points(cx, cy, outer, inner):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        r = outer if k % 2 == 0 else inner
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def draw_star(img, cx, cy, outer):
    """A gold star with a darker rim and a lighter upper left."""
    rim = star_points(cx, cy, outer, outer * 0.42)
    core = star_points(cx, cy, outer - 1.6, (outer - 1.6) * 0.42)
    h, w = len(img), len(img[0])
    for y in range(max(0, int(cy - outer - 1)), min(h, int(cy + outer + 2))):
        for x in range(max(0, int(cx - outer - 1)), min(w, int(cx + outer + 2))):
            px, py = x + 0.5, y + 0.5
            if not inside(px, py, rim):
                continue
            if not inside(px, py, core):
                img[y][x] = 3
            elif (px - cx) + (py - cy) < -outer * 0.45:
                img[y][x] = 4
            elif px > cx + 1:
                img[y][x] = 2
            else:
                img[y][x] = 1


def progress_star():
    w = h = 22
    img = [[0] * w for _ in range(h)]
    draw_star(img, 11.0, 11.8, 10.5)
    return w, h, img


def level_card(stars):
    w, h = 150, 90
    img = [[0] * w for _ in range(h)]
    radius = 12
    # A rounded sky card with a rim.
    for y in range(h):
        for x in range(w):
            dx = max(radius - x, 0, x - (w - 1 - radius))
            dy = max(radius - y, 0, y - (h - 1 - radius))
            d = math.hypot(dx, dy)
            if d <= radius:
                img[y][x] = 6 if d > radius - 3 or x < 3 or y < 3 or x > w - 4 or y > h - 4 else 5
    # Confetti in fixed places, so the pictures never change between runs.
    seed = 7 + stars
    for i in range(26):
        seed = (seed * 1103515245 + 12345) % (1 << 31)
        x = 8 + seed % (w - 20)
        seed = (seed * 1103515245 + 12345) % (1 << 31)
        y = 8 + seed % (h - 20)
        colour = 7 + i % 3
        for yy in range(y, y + 3):
            for xx in range(x, x + 4):
                if img[yy][xx] == 5:
                    img[yy][xx] = colour
    # The stars in a row, the middle one highest when there are three.
    size = 24 if stars < 3 else 21
    gap = w / (stars + 1)
    for k in range(stars):
        lift = -6 if stars == 3 and k == 1 else 0
        draw_star(img, gap * (k + 1), h / 2 + 2 + lift, size)
    return w, h, img


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    # The game pages are written into help.htm's document, so the pictures lie beside it.
    out = os.path.join(root, "data")
    pictures = {"jindu.gif": progress_star()}
    for n in (1, 2, 3):
        pictures["g%d.gif" % n] = level_card(n)
    for name, (w, h, img) in pictures.items():
        write_gif(os.path.join(out, name), img, PALETTE, transparent=0)


if __name__ == "__main__":
    main()
