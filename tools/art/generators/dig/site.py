"""The dig site: a quarry under a desert evening, its timber-framed pit, the soil and the stones.

Origins are centres.
"""

import random

from draw import *
from generators.kit.tones import GOLD, GREY, SHINE, WOOD

WIDTH, HEIGHT = 768, 1674
LEFT, TOP = -WIDTH / 2, -HEIGHT / 2
STONE = ("#c9c2b4", "#9e968a", "#6e665c", "#4a443d")
EARTH = "#5a3a22"


def sky():
    glow = linear("#123a5a", "#2a6f8a", "#e7a86a", "#f6cf8e", start=(0, TOP), end=(0, -300), absolute=True)
    sun = halo(170, -520, 160, "#fff0c0", 0.6) + circle(170, -520, 46, radial("#fff8da", "#ffd27a"))
    clouds = [ellipse(x, y, rx, 16, WHITE, opacity=0.35) for x, y, rx in ((-220, -700, 120), (60, -640, 90),
                                                                           (260, -760, 110))]
    return [rect(LEFT, TOP, WIDTH, HEIGHT, glow), sun, clouds]


def cliffs(rng):
    far = path(smooth([(-420, -420), (-300, -520), (-180, -470), (-60, -560), (60, -500), (200, -580), (320, -500),
                       (420, -540)]) + "V-300H-420Z", "#c98a5e", opacity=0.8)
    near = path(smooth([(-420, -380), (-260, -440), (-120, -400), (20, -460), (170, -410), (300, -470), (420, -420)])
                + "V-280H-420Z", linear("#b2673c", "#8a4a2a"))
    mesas = [path(f"M{x - w} -300L{x - w + 20} {-300 - h}H{x + w - 20}L{x + w} -300Z", linear("#d9935e", "#a05a34"))
             for x, w, h in ((-250, 70, 150), (240, 60, 120))]
    return [far, mesas, near]


def strata(rng):
    """The layered walls of the pit, from the rim down."""
    bands = []
    colours = ["#c8884e", "#b06e3e", "#9a5c34", "#84502e", "#6e4428", "#5a3822", "#4a2e1c"]
    y = -300
    for index, colour in enumerate(colours * 3):
        height = rng.uniform(60, 140)
        wave = [(x, y + rng.uniform(-10, 10)) for x in range(-420, 421, 120)]
        bands.append(path(smooth(wave) + f"V{HEIGHT / 2}H-420Z", colour))
        y += height
        if y > HEIGHT / 2:
            break
    pebbles = [ellipse(rng.uniform(LEFT, -LEFT), rng.uniform(-280, HEIGHT / 2), rng.uniform(4, 12), rng.uniform(3, 7),
                       rng.choice(("#d8b48a", "#7a5236", "#3e2616")), opacity=0.7) for _ in range(110)]
    return [bands, pebbles]


def ladder(x, y, height):
    rails = [rect(x + dx, y, 10, height, across(WOOD.light, WOOD.base), 3, stroke=WOOD.line, stroke_width=2)
             for dx in (-30, 22)]
    rungs = [rect(x - 24, y + step, 50, 8, linear(WOOD.light, WOOD.dark), 2) for step in range(20, int(height), 44)]
    return [rungs, rails]


def tent(x, y):
    cloth = path(f"M{x - 110} {y}L{x} {y - 120}L{x + 110} {y}Z", linear("#f4e2b8", "#d4b47e"), stroke="#8a6a3a",
                 stroke_width=3)
    door = path(f"M{x - 22} {y}L{x} {y - 70}L{x + 22} {y}Z", "#6a4a2a")
    stripe = stroke(f"M{x - 60} {y - 54}L{x + 60} {y - 54}", "#c0503a", 6, opacity=0.7)
    return [ellipse(x, y + 4, 120, 10, BLACK, opacity=0.25), cloth, door, stripe, line(x, y - 120, x, y - 150, "#6a4a2a", 4),
            path(f"M{x} {y - 150}L{x + 30} {y - 140}L{x} {y - 130}Z", "#c0503a")]


def barrow(x, y):
    tray = path(f"M{x - 60} {y - 40}H{x + 50}L{x + 30} {y}H{x - 40}Z", linear("#7ab0c0", "#3e6e80"), stroke="#24404a",
                stroke_width=3)
    load = ellipse(x - 5, y - 42, 52, 16, linear("#9a6a42", "#5a3a22"))
    wheel = circle(x + 40, y + 14, 16, "#2a2a2a") + circle(x + 40, y + 14, 6, GREY.light)
    handles = line(x - 40, y - 6, x - 96, y + 6, WOOD.dark, 6)
    return [load, handles, tray, wheel]


def posts():
    rope = stroke("M-384 -296Q-280 -270 -180 -300Q-80 -270 20 -300Q120 -270 220 -300Q320 -270 384 -296", "#e8d2a0", 3)
    stakes = [rect(x - 5, -330, 10, 44, linear(WOOD.light, WOOD.dark), 2) for x in (-180, 20, 220)]
    return [stakes, rope]


def site():
    rng = random.Random(21)
    return [sky(), cliffs(rng), strata(rng), posts(), tent(-230, -292), barrow(250, -286), ladder(-330, -280, 260),
            halo(0, 200, 420, "#1a0e06", 0.35)]


def stone(seed, backed=True):
    """A block of rock filling one cell, with a chip or a crack of its own."""
    rng = random.Random(seed)
    body = rect(-48, -48, 96, 96, linear(STONE[0], STONE[1], STONE[2]), r=16, stroke=STONE[3], stroke_width=3)
    bevel = rect(-40, -40, 80, 72, "none", r=12, stroke=WHITE, stroke_width=3, opacity=0.35)
    specks = [circle(rng.uniform(-36, 36), rng.uniform(-36, 36), rng.uniform(1.5, 4), rng.choice(STONE[2:]), opacity=0.6)
              for _ in range(9)]
    cracks = [stroke(rng.choice(("M-30-20L-14-8L-18 6", "M20 26L8 14L14 0", "M-22 30L-6 20L0 30")), STONE[3], 2.5,
                     opacity=0.7)]
    moss = ellipse(rng.uniform(-20, 20), 36, rng.uniform(10, 18), 5, "#7a9a4a", opacity=0.6)
    # The joint between stones is packed earth, so that nothing under a stone shows.
    return [rect(-50, -50, 100, 100, "#3a2414") if backed else "", rect(-48, -44, 96, 96, BLACK, r=16, opacity=0.3), body, bevel, specks,
            cracks, moss,
            ellipse(-18, -26, 16, 8, WHITE, opacity=0.35)]


def chunk(side):
    """The half of a broken stone, left (-1) or right (1) of its crack."""
    crack = [(4, -50), (-8, -10), (8, 12), (-4, 50)]
    edge = -50 if side < 0 else 50
    outline = polygon([*crack, (edge, 50), (edge, -50)], WHITE)
    seam = stroke("M4-50L-8-10L8 12L-4 50", STONE[3], 4)
    return [clip(outline, stone(2, backed=False)), seam]


def shard():
    return polygon([(-8, -6), (6, -9), (9, 4), (-3, 8)], linear(STONE[0], STONE[2]), stroke=STONE[3], stroke_width=1.5)


def soil():
    """The floor of the pit, under the stones: packed earth with pebbles, wide enough for the largest board."""
    rng = random.Random(5)
    ground = rect(-350, -300, 700, 600, radial("#6e4a2e", "#4e321e", "#3a2414", radius=0.7))
    grains = [ellipse(rng.uniform(-350, 350), rng.uniform(-300, 300), rng.uniform(3, 10), rng.uniform(2, 6),
                      rng.choice(("#7e5a3a", "#2e1c10", "#8a6a48")), opacity=0.6) for _ in range(220)]
    return [ground, grains]


def board():
    """The timber frame round the pit; its border is 8 units."""
    frame = rect(1, 1, 158, 158, linear(WOOD.light, WOOD.base, WOOD.dark), r=12, stroke=WOOD.line, stroke_width=2)
    inner = rect(8, 8, 144, 144, "#2a170a", r=6)
    nails = [circle(x, y, 2.2, GOLD.light) for x in (5, 155) for y in (5, 155)]
    return [frame, inner, nails]


def pickaxe():
    """A miner's pickaxe, leaning: a steel head with two points on a wooden handle."""
    handle = rect(-7, -38, 14, 104, across(WOOD.dark, WOOD.light, WOOD.base), 6, stroke=WOOD.line, stroke_width=2.5)
    grip = rect(-8, 36, 16, 30, linear("#3a6a8a", "#1e3e56"), 5)
    head = path("M-58-18Q-30-50 0-52Q30-50 58-18Q28-36 8-36V-30H-8V-36Q-28-36-58-18Z",
                linear("#f2f6fc", "#a8b2c2", "#6e7888"), stroke="#3e4658", stroke_width=3)
    socket = rect(-11, -52, 22, 24, linear("#8e98a8", "#4e5666"), 4, stroke="#3e4658", stroke_width=2)
    shine = stroke("M-44-26Q-22-44 0-46", WHITE, 3, opacity=0.7)
    return at(0, 4, shadow([handle, grip, head, socket]), shine, rotate=38)


def no_sign():
    ring = circle(0, 0, 52, "none", stroke="#9c1429", stroke_width=16) + circle(0, 0, 52, "none", stroke="#e23a4a",
                                                                              stroke_width=10)
    bar = stroke("M-36-36L36 36", "#9c1429", 16) + stroke("M-36-36L36 36", "#e23a4a", 10)
    return shadow([ring, bar])


def panel():
    """The plank that holds the level's progress and its kinds of treasure."""
    plank = rect(2, 2, 196, 156, linear("#7a4a26", "#5a3418", "#44260f"), r=24, stroke="#2e1808", stroke_width=3)
    edge = rect(10, 10, 180, 140, "none", r=18, stroke=GOLD.light, stroke_width=2, opacity=0.5)
    return [plank, edge]


def chip():
    return [rect(3, 3, 106, 106, radial("#4a3020", "#2a170a", radius=0.7), r=20, stroke="#9a6a3a", stroke_width=3)]


def plate():
    return [circle(0, 0, 56, radial("#fff2b8", GOLD.base, GOLD.dark, centre=(0.4, 0.35)), stroke=GOLD.line,
                   stroke_width=3), circle(0, 0, 46, radial("#6a3a18", "#3a1e0a"), stroke=SHINE, stroke_width=2)]
