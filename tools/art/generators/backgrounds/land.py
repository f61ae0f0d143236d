"""Ground and water."""

from draw import *

from .canvas import *


def rugged(rng, points, roughness=0.12, depth=3):
    """Breaks a line up, by pushing the middle of each stretch aside."""
    for _ in range(depth):
        finer = [points[0]]
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            push = rng.uniform(-roughness, roughness)
            finer += [((x0 + x1) / 2 - (y1 - y0) * push, (y0 + y1) / 2 + (x1 - x0) * push), (x1, y1)]
        points = finer
    return points


def _skyline(heights):
    return [(-20 + (WIDTH + 40) * i / (len(heights) - 1), y) for i, y in enumerate(heights)]


def _ground(edge, heights, near, far, depth):
    fill = linear(near, far, start=(0, min(heights)), end=(0, min(heights) + depth), absolute=True)
    return path(f"{edge}V{BOTTOM}H-20Z", fill)


def hill(heights, crest, foot, depth=260, rim=None):
    """Rolling ground through evenly spaced heights; `rim` is the light along its top."""
    edge = smooth(_skyline(heights))
    return [rim and stroke(edge, rim, 6), _ground(edge, heights, crest, foot, depth)]


def ridge(rng, heights, crest, foot, depth=220):
    return _ground(straight(rugged(rng, _skyline(heights))), heights, crest, foot, depth)


def height_at(heights, x):
    """Roughly where a hill's edge is, to stand things on it."""
    place = min(max((x + 20) / (WIDTH + 40), 0), 0.999) * (len(heights) - 1)
    index = int(place)
    return heights[index] + (heights[index + 1] - heights[index]) * (place - index)


def mountain(rng, x, top, base, half, rock, haze, snow=None, snow_line=0.42):
    """A peak lit from the left, which fades into the haze at its foot."""
    tall = base - top

    def flank(side):
        return rugged(rng, [(x, top), (x + side * half * 0.36, top + tall * rng.uniform(0.38, 0.5)),
                            (x + side * half, base)])

    outline = polygon(flank(-1)[::-1] + flank(1), rock)
    spine = rugged(rng, [(x, top), (x - half * 0.07, top + tall * 0.3), (x + half * 0.16, top + tall * 0.6), (x, base)],
                   0.2)
    shades = [polygon([*spine, (x + half, base), (x + half, top)], "#1b2460", opacity=0.32)]
    for along in (0.2, 0.38, 0.55):
        start = (x - half * along * 0.75, top + tall * (along + 0.05))
        gully = [
            start, (start[0] - half * 0.05, start[1] + tall * 0.4), (start[0] + half * 0.1, start[1] + tall * 0.24),
            start]
        shades.append(polygon(rugged(rng, gully, 0.16, 2), "#1b2460", opacity=0.16))
    hem = [
        (x + half * i / 14, top + tall * (snow_line + (i % 2 - 0.5) * rng.uniform(0.04, 0.22))) for i in range(-9, 10)]
    cap = snow and polygon([(x - half, top), *rugged(rng, hem, 0.2, 2), (x + half, top)], snow)
    return [
        outline,
        clip(outline, cap, shades, rect(x - half, top, 2 * half, tall, linear((0.4, haze, 0), (1, haze, 0.9))))]


def rock(rng, x, y, size, colour):
    """A boulder resting on (x, y)."""
    crown = [polar(rng.uniform(0.85, 1.08) * 50, angle) for angle in (-92, -62, -25, 15, 55, 92)]
    outline = path(smooth([*crown, (20, 9), (-22, 9)], closed=True, tension=0.55), shaded(colour, 0.22))
    facets = [
        polygon([crown[3], (10, -18), (20, 12), (70, 12), (70, -60)], darken(colour, 0.6), opacity=0.28),
        polygon([crown[1], crown[2], crown[3], (10, -18), (-20, -16)], WHITE, opacity=0.13)]
    return at(x, y, halo(0, 8, 74, BLACK, 0.35, ry=16), outline, clip(outline, facets), scale=(size / 100, size / 125))


def glints(rng, count, top, bottom, colour=WHITE, opacity=0.35, left=0, right=WIDTH):
    """Ripples, which grow as they come nearer."""
    return [
        ellipse(x, y,
                rng.uniform(10, 34) * near, 1.1 * near, colour, opacity=opacity * rng.uniform(0.4, 1))
        for x, y in scatter(rng, count, top, bottom, left, right) for near in [0.6 + (y - top) / 330]]


def water(rng, horizon, far, near, mirror=None, depth=420):
    """Water from the horizon down, in which a drawing may be mirrored."""
    surface = linear(far, near, start=(0, horizon), end=(0, horizon + depth), absolute=True)
    veil = linear((near, 0), (near, 0.9), start=(0, horizon), end=(0, horizon + depth), absolute=True)
    image = mirror and clip(band(horizon, BOTTOM, BLACK), at(0, horizon * 1.8, mirror, scale=(1, -0.8), opacity=0.5))
    return [
        band(horizon, BOTTOM, surface), image, mirror and band(horizon, BOTTOM, veil),
        glints(rng, 130, horizon + 4, BOTTOM, lighten(far, 0.5), 0.3)]


def light_path(rng, x, top, bottom, colour, width=50):
    """The sun's or the moon's trail on water."""
    return [
        ellipse(x + rng.gauss(0, width * spread * 0.4), y,
                rng.uniform(0.3, 1) * width * spread, 1.2 + spread, colour, opacity=0.8 * (bottom - y) / (bottom - top))
        for y in range(top + 3, bottom, 6) for spread in [0.7 + (y - top) / (bottom - top)]]
