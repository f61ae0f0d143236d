"""Skies, weather and light."""

from draw import *

from .canvas import *


def sky(horizon, *colours):
    return wash(linear(*colours, start=(0, -120), end=(0, horizon), absolute=True))


def stars(rng, count, bottom):
    dots = [
        circle(x, y, rng.uniform(0.6, 1.9), WHITE, opacity=rng.uniform(0.3, 0.9))
        for x, y in scatter(rng, count, TOP, bottom)]
    glints = [[halo(x, y, 14, "#cfe0ff", 0.4),
               sparkle(x, y, rng.uniform(4, 8), opacity=0.9)] for x, y in scatter(rng, count // 22, TOP, bottom - 80)]
    return [dots, glints]


def sun(x, y, r, core="#fffbe0", glare="#ffd98a"):
    return [halo(x, y, r * 6.5, glare, 0.6), halo(x, y, r * 2.2, core, 0.8), circle(x, y, r, core)]


def moon(x, y, r, colour="#fff6d8"):
    craters = ((-0.35, -0.3, 0.2), (0.3, 0.2, 0.26), (-0.25, 0.48, 0.13), (0.35, -0.48, 0.1), (-0.68, 0.12, 0.09))
    return [
        halo(x, y, r * 3.2, colour, 0.55),
        circle(x, y, r, rounded(colour, 0.1)),
        [circle(x + dx * r, y + dy * r, size * r, darken(colour, 0.4), opacity=0.16) for dx, dy, size in craters]]


def cloud(rng, x, y, width, light=WHITE, shade="#bcd8f2", opacity=0.9):
    """A heaped cloud whose base is centred on (x, y) and melts into the sky."""
    billows = []
    for rise, reach, count in ((24, 14, 3), (15, 30, 6), (7, 42, 9), (1, 52, 10)):
        fill = linear(light, (0.3, light), (0.85, mix(light, shade, 0.8)), shade, start=(0.35, 0), end=(0.6, 1))
        for along in rng.sample([2 * i / (count - 1) - 1 for i in range(count)], count):
            r = rng.uniform(7.5, 12) * (1.1 - along * along * 0.4)
            billows.append(ellipse(along * reach, -rise + along * along * 4 + rng.uniform(-2, 2), r * 1.2, r, fill))
    fade = rect(-70, -45, 140, 48, linear((0.62, WHITE, 1), (1, WHITE, 0)))
    return at(x, y, mask(fade, billows), scale=width / 100, opacity=opacity)


def streaks(rng, count, top, bottom, colour, opacity=0.5):
    """Long thin clouds."""
    return [
        halo(x + i * 50, y + i * 11, rng.uniform(110, 240), colour, opacity, ry=rng.uniform(7, 17))
        for x, y in scatter(rng, count, top, bottom, -60) for i in range(3)]


def mist(y, depth, colour, opacity=0.6):
    return band(y - depth, y + depth, linear((colour, 0), (colour, opacity), (colour, 0)))


def rays(rng, x, y, angles, length, colour=WHITE, opacity=0.16):
    fade = radial((colour, opacity), (colour, opacity * 0.6), (colour, 0), centre=(x, y), radius=length, absolute=True)
    beams = [(angle, rng.uniform(0.8, 2.4)) for angle in angles]
    return [
        polygon([(x, y), polar(length, angle - half * k, x, y),
                 polar(length, angle + half * k, x, y)], fade, opacity=0.45) for angle, half in beams
        for k in (0.6, 1, 1.4)]


def birds(rng, x, y, count, colour):
    wings = path("M0 2Q-6-7-16-3Q-7-3 0 5Q7-4 16-5Q6-8 0 2Z", colour)
    return [
        at(px, py, wings, scale=rng.uniform(0.55, 1.05), rotate=rng.uniform(-18, 18))
        for px, py in scatter(rng, count, y - 45, y + 45, x - 90, x + 90)]


def motes(rng, count, top, bottom, colour, size=2.5):
    """Fireflies, pollen or plankton."""
    return [[halo(x, y, r * 5, colour, 0.45), circle(x, y, r, lighten(colour, 0.6))]
            for x, y in scatter(rng, count, top, bottom) for r in [size * rng.uniform(0.4, 1)]]
