"""Crepe paper and sweets."""

import random

from draw import *

PINK, ORANGE, YELLOW, LIME, AQUA, VIOLET = "#ff4f9e", "#ff8a24", "#ffd632", "#7bd63a", "#22c7e0", "#9a55f0"
RAINBOW = (PINK, ORANGE, YELLOW, LIME, AQUA, VIOLET)
OUTLINE = "#4a1848"


def fringe(rng, y, height, colour, reach=220):
    """A row of paper tabs, with the shadow that it casts on the row below."""
    width = height * 0.56
    tabs = [(i * width - reach - rng.uniform(0, 2), height * rng.uniform(1.2, 1.42)) for i in range(int(2 * reach / width))]
    return [[rect(x, y + 3.5, width, length, OUTLINE, r=width / 2.6, opacity=0.28) for x, length in tabs],
            [rect(x, y, width - 0.6, length, linear(darken(colour, 0.14), lighten(colour, rng.uniform(0.08, 0.3))),
                  r=width / 2.6) for x, length in tabs]]


def fringed(outline, top, bottom, colours, row=20, rows_a_colour=2):
    """A shape covered in rows of fringes, from the bottom up as a piñata is made."""
    rng = random.Random(outline)
    count = int((bottom - top) / row) + 1
    rows = [fringe(rng, top + (i - 0.5) * row, row, colours[i // rows_a_colour % len(colours)])
            for i in reversed(range(count))]
    volume = radial((0, WHITE, 0.3), (0.5, WHITE, 0), (0.62, OUTLINE, 0), (1, OUTLINE, 0.42), centre=(0.4, 0.32),
                    radius=0.78)
    return [path(outline, darken(colours[0], 0.4), stroke=OUTLINE, stroke_width=8),
            clip(path(outline, WHITE), rows), path(outline, volume)]


def tassel(x, y, colours, length=56, rotate=0):
    strands = [stroke(f"M0 0Q{spread * 1.1} {length * 0.4} {spread} {length - abs(spread) * 0.6}", paint, width)
               for index, spread in enumerate((-17, 17, -8, 8, 0))
               for paint, width in ((OUTLINE, 9), (colours[index % len(colours)], 6))]
    return at(x, y, strands, circle(0, 0, 8, rounded(YELLOW), stroke=OUTLINE, stroke_width=2.5), rotate=rotate)


def eye(x, y, r):
    return [ellipse(x, y, r, r * 1.14, WHITE, stroke=OUTLINE, stroke_width=3),
            circle(x - r * 0.12, y + r * 0.1, r * 0.6, "#2a1030"), circle(x - r * 0.32, y - r * 0.16, r * 0.22, WHITE)]


def smile(x, y, r):
    mouth = f"M{x - r} {y}Q{x} {y + r * 0.25} {x + r} {y}A{r} {r} 0 0 1 {x - r} {y}Z"
    return [path(mouth, "#7a1230"), clip(path(mouth, WHITE), circle(x, y + r * 1.15, r * 0.62, "#ff7a96")),
            stroke(mouth, OUTLINE, 3)]


def face(x, y, spread):
    return [mirrored(halo(x - spread * 1.5, y + 28, 20, PINK, 0.9), x=x), eye(x - spread, y, 17), eye(x + spread, y, 17),
            smile(x, y + 28, 19)]


def sweet(colour):
    edge = {"stroke": darken(colour, 0.45), "stroke_width": 2}
    twist = path("M-12 0L-30-13Q-25 0-30 13Z", shaded(lighten(colour, 0.3)), **edge)
    return [mirrored(twist), ellipse(0, 0, 17, 14, rounded(colour), **edge),
            stroke("M-6-11Q-1 0-6 11M5-11Q10 0 5 11", WHITE, 3, opacity=0.75)]


def lollipop(colour):
    swirl = "M0-10a3 3 0 0 1 6 0a7 7 0 0 1-14 0a10 10 0 0 1 20 0a13 13 0 0 1-13 13"
    return [line(0, 0, 0, 30, "#c9b8a8", 6), line(0, 0, 0, 30, WHITE, 3.5),
            circle(0, -10, 18, rounded(colour), stroke=darken(colour, 0.45), stroke_width=2), stroke(swirl, WHITE, 3)]


def treats(places):
    """Sweets and lollipops at (x, y, turn)."""
    return [at(x, y, (lollipop if i % 3 == 1 else sweet)(RAINBOW[i % 6]), rotate=turn) for i, (x, y, turn) in enumerate(places)]
