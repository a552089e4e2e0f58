"""Point-in-polygon test shared by the drawing scripts."""


def inside(px, py, poly):
    """Whether (px, py) lies inside the polygon, by the even-odd rule."""
    hit = False
    j = len(poly) - 1
    for i in range(len(poly)):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit
