"""The ballroom: tall windows on a starry night, between columns, under chandeliers."""

import random

from draw import *
from generators.merge.materials import ROSE, gem, gold_wire

WIDTH = 768
CANDLE = "#ffe9a8"


def window(x, top, bottom):
    frame = f"M{x - 84} {bottom}V{top + 84}A84 84 0 0 1 {x + 84} {top + 84}V{bottom}Z"
    dice = random.Random(x)
    stars = "".join(sparkle(x + dice.uniform(-76, 76), dice.uniform(top, bottom - 90), dice.uniform(2, 6), opacity=0.85)
                    for _ in range(int(bottom - top) // 22))
    garden = "".join(circle(x + dx, bottom, dice.uniform(34, 62), "#2c2a72") for dx in (-70, -20, 36, 80))
    bars = (f"M{x - 28} {top}V{bottom}M{x + 28} {top}V{bottom}"
            + "".join(f"M{x - 84} {y}h168" for y in range(top + 84, bottom, 104)))
    view = clip(path(frame, WHITE), path(frame, linear("#171653", "#3b3ea6", "#a56ac8")), stars, garden,
                stroke(bars, "#e8b968", 3, opacity=0.75))
    return view + gold_wire(frame, 7)


def column(x, top, bottom):
    marble = across("#c987b4", "#ffe3e6", "#e9aec6", "#a35f9c")
    flutes = stroke("".join(f"M{x + dx} {top}V{bottom}" for dx in (-11, 0, 11)), "#9a5694", 2, opacity=0.35)
    blocks = "".join(rect(x - half, y, 2 * half, 15, linear(GOLD, GOLD_DARK), 5, stroke=GOLD_EDGE, stroke_width=1.5)
                     for y, half in ((top - 14, 34), (top, 27), (bottom - 28, 27), (bottom - 14, 34)))
    return rect(x - 21, top, 42, bottom - top, marble) + flutes + blocks


def chandelier(x, y, scale=1):
    def candle(dx, dy):
        drop = polygon([(dx, dy + 22), (dx + 5, dy + 33), (dx, dy + 44), (dx - 5, dy + 33)], linear(WHITE, "#b9d8ff"))
        return (gold_wire(f"M0 14Q{dx * 0.8} {dy + 52} {dx} {dy}", 3) + drop
                + rect(dx - 4, dy - 24, 8, 24, "#fff8e8", 2)
                + ellipse(dx, dy, 10, 3.5, GOLD) + halo(dx, dy - 33, 26, CANDLE, 0.8)
                + ellipse(dx, dy - 33, 4, 8, "#fff6c4"))

    stem = gold_wire("M0-900V30", 3) + ellipse(0, 8, 11, 20, rounded(GOLD_DARK)) + gem(0, 44, 7, ROSE)
    return at(x, y, halo(0, -10, 190, CANDLE, 0.4), mirrored(candle(-84, -8), candle(-54, 4), candle(-24, -14)), stem,
              scale=scale)


def floor(top, bottom):
    """Marble tiles that run away to the far wall."""
    def corner(across_index, row):
        depth = (row / 9) ** 1.7
        return WIDTH / 2 + across_index * (62 + 150 * depth), top + (bottom - top) * depth

    tiles = "".join(polygon([corner(i, row), corner(i + 1, row), corner(i + 1, row + 1), corner(i, row + 1)],
                            "#5e2a80", opacity=0.4)
                    for row in range(9) for i in range(-7, 7) if (i + row) % 2)
    height = bottom - top
    return (rect(0, top, WIDTH, height, linear("#f2bfc4", "#b56aa8", "#4d2170")) + tiles
            + halo(WIDTH / 2, top + height * 0.4, 420, CANDLE, 0.35, ry=height * 0.4))


def curtains(length):
    velvet = across(ROSE.line, ROSE.dark, ROSE.line, "#d63c82", ROSE.line, ROSE.dark)
    tie = length * 0.68
    side = (path(f"M0 0H104C100 {tie * 0.5} 70 {tie * 0.9} 26 {tie}Q56 {length * 0.85} 52 {length}H0Z", velvet)
            + gold_wire(f"M0 {tie + 8}Q18 {tie + 10} 30 {tie - 4}", 8))
    swags = "".join(path(f"M{x} -4v24q96 74 192 0v-24Z", linear(ROSE.line, "#d63c82", ROSE.dark))
                    + gold_wire(f"M{x} 20q96 74 192 0", 4) for x in range(0, WIDTH, 192))
    return mirrored(side, x=WIDTH / 2) + swags


def ballroom(height, horizon, windows_top):
    wall = rect(0, 0, WIDTH, horizon, linear("#3d1a66", "#7d3a96", "#c36fae"))
    windows = "".join(window(x, windows_top, horizon - 50) for x in (140, 384, 628))
    columns = "".join(column(x, windows_top - 10, horizon + 8) for x in (18, 262, 506, 750))
    cornice = rect(0, windows_top - 46, WIDTH, 22, linear(GOLD, GOLD_DARK, GOLD_EDGE))
    return (wall + windows + cornice + floor(horizon, height) + gold_wire(f"M0 {horizon - 2}H{WIDTH}", 5) + columns
            + chandelier(170, windows_top + 110, 0.75) + chandelier(598, windows_top + 110, 0.75)
            + chandelier(384, windows_top + 150) + curtains(horizon + 30))
