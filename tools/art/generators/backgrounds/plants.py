"""Trees and smaller plants. Each stands on (x, y)."""

import math

from draw import *

from .canvas import *
from .land import height_at


def bend(start, control, end, steps=12):
    """Points along a quadratic curve."""
    return [
        tuple((1 - t)**2 * a + 2 * t * (1 - t) * b + t * t * c for a, b, c in zip(start, control, end))
        for t in (i / steps for i in range(steps + 1))]


def heading(start, end):
    return math.degrees(math.atan2(end[0] - start[0], start[1] - end[1]))


def limb(points, thick, thin, fill):
    """A trunk or stem that tapers along a line."""
    sides = ([], [])
    for i, point in enumerate(points):
        angle = heading(points[max(i - 1, 0)], points[min(i + 1, len(points) - 1)])
        half = (thick + (thin - thick) * i / (len(points) - 1)) / 2
        for side, turn in zip(sides, (-90, 90)):
            side.append(polar(half, angle + turn, *point))
    return polygon(sides[0] + sides[1][::-1], fill)


def leaf(x, y, length, angle, fill, width=0.3):
    return at(x, y, path(f"M0 0Q{num(-width * 100)}-45 0-100Q{num(width * 100)}-45 0 0Z", fill), rotate=angle,
              scale=length / 100)


def branches(rng, x, y, length, angle, thick, colour, depth, tips=None):
    """A forking bough; the ends of its twigs are added to `tips`."""
    end = polar(length, angle, x, y)
    drawing = [
        limb(bend((x, y), polar(length / 2, angle + rng.uniform(-28, 28), x, y), end, 6), thick, thick * 0.64, colour),
        circle(*end, thick * 0.32, colour)]
    if tips is not None and depth < 3:
        tips.append(end)
    for turn in (-1, 1) if depth else ():
        drawing.append(
            branches(rng, *end, length * rng.uniform(0.6, 0.8), angle + turn * rng.uniform(14, 42), thick * 0.62,
                     colour, depth - 1, tips))
    return drawing


def foliage(rng, x, y, rx, ry, colour, grain=None, light="#fff7b0"):
    """A leafy mass about (x, y), built up from its shade to its light."""
    grain = grain or rx * 0.2
    drawing = []
    for tone, shift, spread in ((darken(colour, 0.28), 0, 1), (colour, 0.14, 0.84), (mix(colour, light,
                                                                                         0.32), 0.36, 0.52)):
        cx, cy = x - rx * shift * 0.5, y - ry * shift
        dabs = [ellipse(cx, cy, rx * spread * 0.74, ry * spread * 0.7, None)]
        for _ in range(int(rx * spread / grain * 7)):
            dx, dy = polar(rng.uniform(0.62, 0.95) * spread, rng.uniform(0, 360))
            dabs.append(circle(cx + dx * rx, cy + dy * ry, grain * rng.uniform(0.5, 1.05), None))
        drawing.append(group(dabs, fill=tone))
    return drawing


def tree(rng, x, y, height, colour, bark="#5a3a28"):
    crowns = [
        foliage(rng, x + dx * height, y - dy * height, r * height, r * height * 0.82, colour)
        for dx, dy, r in ((0, 0.76, 0.25), (-0.19, 0.53, 0.21), (0.19, 0.55, 0.22))]
    return [
        halo(x, y, height * 0.4, BLACK, 0.25, ry=height * 0.06),
        branches(rng, x, y, height * 0.32, 0, height * 0.09, bark, 1), crowns]


def pine(x, y, height, colour, snow=None):
    tiers = [rect(-2.5, -14, 5, 14, darken(colour, 0.5))]
    needles = across(lighten(colour, 0.1), (0.45, colour), darken(colour, 0.3))
    for i in range(6):
        bough = [
            path("M0-34Q-10-12-28-2L-18-2L-19 2L-9 0L-6 4L0 1L7 4L10 0L20 2L18-2L28-2Q10-12 0-34Z", needles), snow
            and path("M0-34Q-10-12-25-4Q-16-3-12-8Q-7-2-1-8Q6-3 11-9Q16-4 24-5Q10-12 0-34Z",
                     across(snow, darken(snow, 0.16)))]
        tiers.append(at(0, -11 - i * 14.2, bough, scale=(1 - i * 0.14, 1 - i * 0.09)))
    return at(x, y, tiers, scale=height / 100)


def treeline(rng, heights, size, colour):
    """Distant conifers along a hill's edge."""
    shape = path("M0-100L9-72H5L15-44H9L22-12H3V20H-3V-12H-22L-9-44H-15L-5-72H-9Z", colour)
    return [
        at(x + rng.uniform(-4, 4),
           height_at(heights, x) + size * 0.22, shape, scale=size * rng.uniform(0.6, 1.15) / 100)
        for x in range(0, WIDTH + 10, int(size * 0.22))]


def frond(x, y, length, angle, colour, droop=0.45, blade=0.24):
    """A palm or fern leaf."""
    tip = polar(length, angle, x, y)
    rib = bend((x, y), polar(length * 0.6, angle, x, y - length * 0.12), (tip[0], tip[1] + length * droop), 20)
    blades = [
        leaf(*point, length * blade * math.sin(0.45 + i * 0.125),
             heading(point, after) + turn, tone, 0.17) for i, (point, after) in enumerate(zip(rib[1:], rib[2:]))
        for turn, tone in ((-48, colour), (48, darken(colour, 0.18)))]
    return [blades, limb(rib, length * 0.02, 1, lighten(colour, 0.15))]


def palm(x, y, height, lean, colour="#2c9a4a", bark="#9a6a3c"):
    trunk = bend((x, y), (x + lean * 0.1, y - height * 0.6), (x + lean, y - height), 18)
    rings = [
        limb(trunk[i:i + 2], height * (0.075 - i * 0.002), height * (0.082 - i * 0.002),
             across(lighten(bark, 0.2), darken(bark, 0.3))) for i in range(18)]
    leaves = [
        frond(*trunk[-1], height * 0.46, angle, darken(colour, 0.25 * (i % 2)), 0.36)
        for i, angle in enumerate((-12, 20, -42, 50, 78, -72, -105, 108))]
    nuts = [
        circle(trunk[-1][0] + dx * height, trunk[-1][1] + dy * height, height * 0.025, rounded(darken(bark, 0.3)))
        for dx, dy in ((-0.025, 0.025), (0.025, 0.03), (0, 0.05))]
    return [limb(trunk, height * 0.07, height * 0.04, bark), rings, leaves, nuts]


def tuft(rng, x, y, height, colour):
    return [
        limb(
            bend((x + i * height * 0.04, y), (x + i * height * 0.06, y - tall * 0.6),
                 (x + i * height * 0.16 + sway, y - tall), 4), height * 0.075, 0, darken(colour, rng.uniform(0, 0.2)))
        for i in range(-3, 4) for tall, sway in [(height * rng.uniform(0.55, 1), rng.uniform(-0.1, 0.1) * height)]]


def grass(rng, count, top, bottom, height, colour):
    return [
        tuft(rng, x, y, height * (0.6 + (y - top) / (bottom - top)), colour)
        for x, y in scatter(rng, count, top, bottom)]


def blossom(x, y, r, colour, heart="#ffd23c", petals=5):
    petal = ellipse(0, -0.56, 1.75 / petals, 0.46, colour)
    return at(x, y, around(petals, petal, start=x * 7 % 70), circle(0, 0, 0.24, heart), scale=r)


def flowers(rng, count, top, bottom, colours, stem="#2c7a34"):
    return [[
        stroke(smooth([(x, y), (x + r * 0.3, y + r * 2), (x, y + r * 4)]), stem, r * 0.2),
        blossom(x, y, r, rng.choice(colours), petals=rng.choice((5, 8)))] for x, y in scatter(rng, count, top, bottom)
            for r in [5 + 10 * (y - top) / (bottom - top)]]
