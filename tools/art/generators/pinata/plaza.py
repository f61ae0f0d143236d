"""A village square at dusk, dressed for a party. The origin is its centre."""

import random

from draw import *
from generators.backgrounds.props import arch
from generators.pinata.paper import *

WIDTH, HEIGHT = 768, 1674
LEFT, TOP = -WIDTH / 2, -HEIGHT / 2
GROUND = 90
DUSK = "#5a2a7a"
LAMP = "#ffe9a0"


def sky(rng):
    glow = linear("#1c1458", "#43209a", "#a63fb0", "#ff7a8a", "#ffc880", start=(0, -700), end=(0, 40), absolute=True)
    stars = [sparkle(rng.uniform(LEFT, -LEFT), rng.uniform(-660, -300), rng.uniform(3, 8), opacity=0.7) for _ in range(36)]
    hills = [path(smooth(zip(range(-400, 401, 160), heights)) + "V120H-400Z", colour) for heights, colour in
             (((-70, -110, -30, -10, -90, -50), "#d8689c"), ((-10, -30, 24, 30, -14, -30), "#a8488e"))]
    return [rect(LEFT, TOP, WIDTH, HEIGHT, glow), stars, halo(0, -150, 380, "#ffe2b0", 0.55), hills]


def house(x, width, height, colour, haze):
    wall, top = mix(colour, DUSK, haze), GROUND - height
    lit, trim = linear(LAMP, "#ffae45"), mix("#fff1dc", DUSK, haze)
    tiles = [rect(x - 8 + i * (width + 16) / 8, top - 16, (width + 16) / 8, 26, shaded(mix("#d8502e", DUSK, haze)), r=7)
             for i in range(8)]
    windows = [[halo(x + width * side, y - 18, 40, LAMP, 0.35),
                arch(x + width * side, y, width * 0.19, width * 0.3, lit, stroke=trim, stroke_width=4)]
               for side in (0.28, 0.72) for y in range(top + int(width * 0.52), GROUND - int(width * 0.45), 78)]
    return [rect(x, top, width, height, linear(wall, darken(wall, 0.25))), rect(x, top, width, 20, BLACK, opacity=0.18),
            tiles, windows, arch(x + width / 2, GROUND, width * 0.3, width * 0.42, darken(wall, 0.55), stroke=trim, stroke_width=4)]


def village():
    return [house(-190, 84, 96, YELLOW, 0.55), house(110, 80, 104, AQUA, 0.55), house(-290, 112, 170, AQUA, 0.38),
            house(180, 112, 160, PINK, 0.38), house(-410, 134, 270, ORANGE, 0.22), house(282, 134, 280, YELLOW, 0.25)]


def paving():
    joints = [line(x * 56, GROUND, x * 300, -TOP, OUTLINE, 2.5, opacity=0.22) for x in range(-7, 8)]
    courses = [rect(LEFT, GROUND + 9 * i * i, WIDTH, 2.5, OUTLINE, opacity=0.22) for i in range(10)]
    return [rect(LEFT, GROUND, WIDTH, HEIGHT / 2, linear("#d9786c", "#8a3a70", "#3a1858")), joints, courses,
            halo(0, GROUND + 30, 330, LAMP, 0.5, ry=60)]


def hanging(left_y, right_y, sag, count, ornament):
    """A cord across the square with `ornament(index)` hung along it."""
    def place(t):
        return LEFT + WIDTH * t, left_y + (right_y - left_y) * t + 4 * sag * t * (1 - t)

    def tilt(t):
        return (right_y - left_y + 4 * sag * (1 - 2 * t)) / WIDTH * 54

    stops = [(i + 0.5) / count for i in range(count)]
    return [stroke(smooth(place(i / 12) for i in range(13)), "#2a1040", 3),
            [at(*place(t), ornament(i), rotate=tilt(t)) for i, t in enumerate(stops)]]


def cut_paper_flag(index):
    sheet = path("M-32 0H32V62" + "l-8 10l-8-10" * 4 + "Z", shaded(RAINBOW[index % 6], 0.15))
    cuts = [at(0, 32, around(6, ellipse(0, -11, 3.6, 7, BLACK))),
            [star(x, y, 5, BLACK, points=4) for x in (-22, 22) for y in (12, 52)]]
    return mask([rect(-40, -4, 80, 84, WHITE), cuts], sheet)


def bulb(index):
    colour = lighten(RAINBOW[index % 6], 0.55)
    return [halo(0, 14, 34, colour, 0.7), rect(-3, 0, 6, 8, "#2a1040"), ellipse(0, 15, 7, 9, radial(WHITE, colour))]


def balloons():
    def one(x, y, colour):
        return [stroke(f"M{x} {y + 44}Q{x} {y + 110} -330 {GROUND + 60}", "#ffe9d0", 1.5),
                polygon(((x, y + 38), (x - 6, y + 50), (x + 6, y + 50)), darken(colour, 0.2)),
                ellipse(x, y, 34, 42, rounded(colour)), ellipse(x - 12, y - 18, 6, 10, WHITE, opacity=0.6)]

    return [one(-352, -30, VIOLET), one(-292, -6, YELLOW), one(-334, 30, PINK)]


def plaza():
    rng = random.Random(5)
    confetti = [at(rng.uniform(LEFT, -LEFT), rng.uniform(GROUND + 10, -TOP), rect(-6, -2.5, 12, 5, rng.choice(RAINBOW), r=1),
                   rotate=rng.uniform(-40, 40), opacity=0.7) for _ in range(130)]
    return [sky(rng), village(), paving(), confetti, hanging(-310, -310, 70, 13, bulb),
            hanging(-640, -600, 40, 11, bulb), hanging(-462, -462, 66, 10, cut_paper_flag), mirrored(balloons())]
