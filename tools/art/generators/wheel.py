"""The prize wheel, its stage and its prizes."""

import random

from draw import *
from generators.kit.icons import faceted_star, wand
from generators.kit.tones import AMBER, BLUE, GOLD, GREEN, PURPLE, RED, SHINE, TEAL
from generators.kit.treasure import coin_piles

ATLAS = "SpriteAtlas/TurntableLayer"
METAL = linear(SHINE, GOLD.light, GOLD.base, GOLD.dark)
SEGMENTS = (BLUE, RED, AMBER, TEAL, PURPLE, GREEN)  # anticlockwise from the pointer
RADIUS = 262


def wedge(radius, fill, **attributes):
    (x1, y1), (x2, y2) = polar(radius, -30), polar(radius, 30)
    return path(f"M0 0L{x1} {y1}A{radius} {radius} 0 0 1 {x2} {y2}Z", fill, **attributes)


def disc():
    def segment(tone):
        paint = radial((0.1, tone.dark), (0.55, tone.base), (1, tone.light), centre=(0, 0), radius=RADIUS, absolute=True)
        return [wedge(RADIUS, paint), halo(0, -178, 78, WHITE, 0.55)]

    spoke = [line(0, 0, 0, -RADIUS, GOLD.line, 9), line(0, 0, 0, -RADIUS, GOLD.light, 5),
             circle(0, 20 - RADIUS, 10, rounded(GOLD.light), stroke=GOLD.line, stroke_width=2)]
    return [[at(0, 0, segment(tone), rotate=-60 * index) for index, tone in enumerate(SEGMENTS)],
            around(6, spoke, start=30)]


def hub(radius):
    return [circle(0, radius / 12, radius * 1.06, BLACK, opacity=0.3),
            circle(0, 0, radius, METAL, stroke=GOLD.line, stroke_width=radius / 20),
            circle(0, 0, radius * 0.76, rounded(RED.base)), faceted_star(0, 0, radius * 0.58)]


def rim():
    inner_shade = radial((0.86, BLACK, 0), (1, BLACK, 0.45))
    return [circle(0, 0, RADIUS, inner_shade),
            circle(0, 0, 286, stroke=GOLD.line, stroke_width=58), circle(0, 0, 286, stroke=METAL, stroke_width=53),
            circle(0, 0, 286, stroke=linear(RED.base, RED.line), stroke_width=34),
            around(24, circle(0, -286, 11, rounded("#e9b45a"), stroke=RED.line, stroke_width=2)), hub(56)]


def pointer():
    drop = "M0 58C-12 34-34 8-34-18A34 34 0 0 1 34-18C34 8 12 34 0 58Z"
    return shadow(path(drop, METAL, stroke=GOLD.line, stroke_width=3), circle(0, -18, 21, rounded(RED.base), stroke=GOLD.dark,
                  stroke_width=3), ellipse(-7, -27, 7, 4.5, WHITE, opacity=0.75), dy=5, radius=3, opacity=0.5)


def stand():
    return [halo(0, 118, 300, BLACK, 0.6, ry=34),
            path("M-80-100H80L170 86H-170Z", across(PURPLE.line, PURPLE.base, PURPLE.line), stroke=GOLD.base, stroke_width=6),
            rect(-236, 80, 472, 40, METAL, r=18, stroke=GOLD.line, stroke_width=3)]


def stage():
    """A night-time theatre between curtains, lit from behind the wheel."""
    chance = random.Random(6)
    beams = around(16, polygon([(0, 0), (-110, -1150), (110, -1150)], WHITE, opacity=0.045))
    stars = [sparkle(chance.uniform(-380, 380), chance.uniform(-900, 160), chance.uniform(4, 11), SHINE,
                     opacity=round(chance.uniform(0.25, 0.8), 2)) for _ in range(60)]
    folds = [path(f"M{-384 + i * 34} -925C{-384 + i * 34} -560 {-384 + i * 20} -260 {-384 + i * 5} -60"
                  f"C{-384 + i * 11} 40 {-384 + i * 14} 150 {-384 + i * 15} 250H-390V-925Z",
                  across(RED.line, RED.dark, RED.base, RED.line)) for i in range(5, 0, -1)]
    tie = rect(-392, -72, 40, 20, METAL, r=10)
    floor = [rect(-384, 236, 768, 700, linear("#3b1a6e", "#150830")), rect(-384, 232, 768, 6, across(GOLD.line, GOLD.light, GOLD.line)),
             halo(0, 290, 380, PURPLE.light, 0.3, ry=80)]
    return [rect(-384, -925, 768, 1850, radial("#7a3fd0", "#36166f", "#170835", centre=(0, -130), radius=820, absolute=True)),
            at(0, -130, beams), stars, floor, mirrored(folds, tie)]


def small_rim():
    return [circle(0, 0, 49, stroke=GOLD.line, stroke_width=11), circle(0, 0, 49, stroke=METAL, stroke_width=8.5),
            around(12, circle(0, -49, 2.4, WHITE)), hub(14), at(0, -50, pointer(), scale=0.3)]


def small_disc():
    return at(0, 0, disc(), scale=47 / RADIUS)


def wands(count):
    one = at(-64, -64, wand())
    return one if count == 1 else [at(-16, -2, one, rotate=-42, scale=0.92), at(12, 4, one, rotate=6, scale=0.92)]


def generate(out):
    def sprite(name, width, height, *drawing, **options):
        out.sprite(ATLAS, name, width, height, *drawing, centred=True, **options)

    sprite("stage", 768, 1850, stage())
    sprite("stand", 600, 310, stand(), scale=1)
    sprite("disc", 532, 532, disc(), scale=1.5)
    sprite("rim", 636, 636, rim(), scale=1.5)
    sprite("bulb", 64, 64, halo(0, 0, 32, GOLD.light, 0.9), circle(0, 0, 11, radial(WHITE, SHINE)))
    sprite("pointer", 90, 140, pointer())
    sprite("small_disc", 100, 100, small_disc())
    sprite("small_rim", 136, 136, small_rim())
    sprite("badge", 136, 136, shadow(small_disc(), small_rim()))
    for name, pile in (("rewardGold1", 1), ("rewardGold2", 3)):
        sprite(name, 150, 150, at(-78, -84, coin_piles()[pile], scale=0.65), scale=3)
    sprite("rewardStick1", 150, 150, shadow(wands(1)))
    sprite("rewardStick2", 150, 150, shadow(wands(2)))
    sprite("rewardStick1_big", 300, 300, at(0, 0, shadow(wands(1)), scale=2.1))
