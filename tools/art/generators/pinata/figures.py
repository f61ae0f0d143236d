"""The three piñatas. Each fits 440 units about its centre."""

from draw import *
from generators.pinata.paper import *

EDGE = {"stroke": OUTLINE, "stroke_width": 4}
BALL = "M-104 0A104 104 0 0 1 104 0A104 104 0 0 1-104 0Z"


def party_star():
    def point(index):
        colour = (AQUA, PINK, LIME, VIOLET, ORANGE)[index]
        cone = "M-52-80L-5-184Q0-192 5-184L52-80Z"
        stripes = [stroke(f"M-60 {y}Q0 {y - 22} 60 {y - 14}", lighten(colour, 0.75), 8) for y in (-100, -124, -148)]
        sheen = path(cone, across((OUTLINE, 0.15), (WHITE, 0.35), (WHITE, 0), (OUTLINE, 0.4)))
        return at(0, 0, path(cone, colour), clip(path(cone, WHITE), stripes), sheen, path(cone, **EDGE), rotate=72 * index)

    tassels = [tassel(*polar(186, 72 * index), RAINBOW[index:] + RAINBOW[:index]) for index in range(1, 5)]
    frill = around(16, circle(0, -66, 13, shaded(WHITE, 0.1), stroke=OUTLINE, stroke_width=2.5))
    return [[point(index) for index in range(5)], tassels, fringed(BALL, -104, 104, RAINBOW, row=18), frill,
            circle(0, 0, 64, rounded(YELLOW, 0.22), **EDGE), face(0, -12, 25)]


def sombrero():
    zigzag = straight((x, -14 - 12 * (x // 12 % 2)) for x in range(-48, 49, 12))
    crown = "M-52 0C-44-40-34-78 0-78C34-78 44-40 52 0Z"
    pompoms = [circle(x, 36 - x * x / 520, 8, rounded(RAINBOW[i % 6]), stroke=OUTLINE, stroke_width=2.5)
               for i, x in enumerate(range(-105, 106, 30))]
    return [ellipse(0, -8, 126, 22, darken(ORANGE, 0.15), **EDGE), path(crown, rounded(YELLOW, 0.25)),
            clip(path(crown, WHITE), rect(-60, -34, 120, 28, PINK), stroke(zigzag, WHITE, 4)), path(crown, **EDGE), pompoms,
            path("M-126-8Q0 20 126-8Q112 30 0 30Q-112 30-126-8Z", shaded(YELLOW), **EDGE),
            stroke("M-104 7Q0 30 104 7", AQUA, 6, stroke_dasharray="1 13")]


def flower(x, y, colour):
    return at(x, y, around(6, ellipse(0, -15, 9, 12, shaded(colour), stroke=OUTLINE, stroke_width=2.5)),
              circle(0, 0, 9, rounded(YELLOW), stroke=OUTLINE, stroke_width=2.5))


def cactus():
    greens = ("#4cc43c", "#a4e63c", "#1fb57a")
    trunk = "M-68 130V-80A68 68 0 0 1 68-80V130Z"
    left = "M-60 86H-100Q-166 86-166 20V-22A32 32 0 0 1-102-22V10Q-102 26-86 26H-60Z"
    right = "M60 62H100Q166 62 166-4V-50A32 32 0 0 0 102-50V-14Q102 2 86 2H60Z"
    pot = "M-92 112H92Q98 112 96 122L78 196Q75 206 64 206H-64Q-75 206-78 196L-96 122Q-98 112-92 112Z"
    return [fringed(left, -54, 86, greens), fringed(right, -82, 62, greens), fringed(trunk, -148, 130, greens),
            fringed(pot, 112, 206, (PINK, YELLOW, VIOLET), row=17), flower(-136, -56, PINK), flower(136, -84, ORANGE),
            face(0, -42, 27), at(6, -130, sombrero(), rotate=7)]


def donkey():
    body = ("M-128-120Q-124-146-94-146Q-58-146-54-112L-46-46Q-44-34-30-34H112Q158-34 158 14V172H98V118Q98 100 80 100H-24"
            "Q-42 100-42 118V172H-104V40Q-108-10-118-44Z")
    head = "M-92-152Q-52-150-52-108Q-52-58-104-46L-166-36Q-204-34-204-72Q-204-96-178-110L-134-140Q-116-152-92-152Z"

    def ear(x, turn):
        return at(x, -140, path("M-16 6C-30-30-16-62 0-76C16-62 30-30 16 6Z", shaded(VIOLET), **EDGE),
                  path("M-6-2C-14-26-8-44 0-54C8-44 14-26 6-2Z", shaded("#ffb3d6")), rotate=turn)

    def hoof(x, width, colour):
        return rect(x, 166, width, 28, shaded(colour), r=9, **EDGE)

    far_legs = [[fringed(f"M{x} 80h50v88h-50Z", 80, 168, (darken(AQUA, 0.3), darken(VIOLET, 0.3))),
                 at(0, -8, hoof(x - 3, 56, darken(GOLD_DARK, 0.25)))] for x in (-52, 56)]
    mane = [at(-58 + i * 4, -136 + i * 22, ellipse(12, 0, 22, 12, shaded(RAINBOW[i]), stroke=OUTLINE, stroke_width=3),
               rotate=-24) for i in range(5)]
    muzzle = [clip(path(head, WHITE), ellipse(-186, -62, 48, 58, rounded("#fff1dc", 0.2), stroke=OUTLINE, stroke_width=3)),
              ellipse(-184, -82, 4.5, 7, OUTLINE), stroke("M-192-58Q-170-48-154-66", OUTLINE, 4),
              stroke("M-150-128Q-118-96-128-44", OUTLINE, 13), stroke("M-150-128Q-118-96-128-44", RED, 8)]
    saddle = [[circle(x, 52, 9, rounded(YELLOW), stroke=OUTLINE, stroke_width=2.5) for x in range(-6, 100, 20)],
              path("M-16-38H104V22Q104 46 80 46H8Q-16 46-16 22Z", shaded(RED), **EDGE),
              stroke("M-5-32V20Q-5 35 10 35H78Q93 35 93 20V-32", GOLD, 5),
              star(44, -2, 27, shaded(GOLD), stroke=GOLD_EDGE, stroke_width=2.5)]
    return [tassel(160, -6, RAINBOW, length=84, rotate=-24), far_legs, mane, ear(-108, -16),
            fringed(body, -146, 172, RAINBOW), hoof(-108, 70, GOLD_DARK), hoof(94, 68, GOLD_DARK), ear(-76, 14),
            fringed(head, -152, -34, (PINK, ORANGE, YELLOW), row=17), muzzle, eye(-100, -106, 19), saddle]


# By level: the drawing, and how far above its centre the rope holds it.
FIGURES = {1: (party_star, 170), 2: (cactus, 186), 3: (donkey, 26)}
