"""The made-up products of the sandbox's ads, and the shield of its consent form."""

from draw import *
from generators.backgrounds.props import balloon

ATLAS = "SpriteAtlas/SampleAds"
CHINA = across("#ffffff", "#f3f6fa", "#c3cfdf")
GILT = "#f0b53c"


def saucer(y):
    return [halo(0, y + 26, 150, "#101830", 0.45, ry=26), ellipse(0, y + 7, 138, 32, "#aab8cc"),
            ellipse(0, y, 142, 32, CHINA, stroke=GILT, stroke_width=3), ellipse(0, y, 92, 18, "#d5deea")]


def leaf(x, y, turn, scale=1):
    return at(x, y, path("M0 0C-26-16-20-50 0-68C20-50 26-16 0 0Z", across("#8fdc5a", "#2c9440")),
              stroke("M0 4V-54M0-18L-10-30M0-30L9-41", "#1e7032", 2), rotate=turn, scale=scale)


def tea():
    steam = [stroke(f"M{x}-52C{x - 24}-80 {x + 24}-100 {x}-{top}", linear((WHITE, 0.1), (WHITE, 0.85)), 11)
             for x, top in ((-42, 134), (0, 154), (42, 134))]
    return [
        saucer(98), stroke("M92-2C156-14 150 66 70 66", "#dbe3ee", 17),
        path("M-104-22C-104 60-64 104 0 104C64 104 104 60 104-22Z", CHINA),
        stroke("M-100 12Q0 52 100 12", "#19a5a8", 12), stroke("M-95 30Q0 68 95 30", GILT, 3),
        ellipse(0, -22, 104, 27, "#eef2f8", stroke=GILT, stroke_width=4),
        ellipse(0, -17, 90, 19, linear("#9a4410", "#e8922c")), ellipse(-30, -14, 30, 5, WHITE, opacity=0.35),
        steam, leaf(-74, 112, -62), leaf(-74, 112, -14, 0.8),
    ]


def cake():
    pleats = [line(x, 20, x * 0.7, 104, "#1f7fc4", 3, opacity=0.6) for x in range(-66, 67, 22)]
    swirls = [[ellipse(0, y + 5, rx, ry, "#d9558a"), ellipse(0, y, rx, ry, rounded("#ffb3cf"))]
              for y, rx, ry in ((4, 104, 36), (-32, 80, 31), (-64, 52, 25))]
    sprinkles = [at(x, y, rect(-7, -2.5, 14, 5, colour, r=2.5), rotate=x * 3 + y) for x, y, colour in (
        (-70, 12, WHITE), (-24, 22, GOLD), (30, 20, "#6fd3ff"), (74, 8, WHITE), (-48, -24, "#6fd3ff"),
        (4, -16, WHITE), (50, -26, GOLD), (-20, -56, GOLD), (22, -54, WHITE))]
    return [
        saucer(104), path("M-92 14L-64 104Q0 120 64 104L92 14Z", across("#9ee0ff", "#4db4f2", "#2a86cc")), pleats,
        swirls, sprinkles, stroke("M2-116Q6-146 32-154", "#3f8a2c", 5),
        circle(0, -102, 25, rounded("#e01838")), ellipse(-9, -111, 7, 5, WHITE, opacity=0.7),
    ]


def balloon_ride():
    puffs = [circle(x, y, r, linear(WHITE, "#d6e9fb")) for x, y, r in ((-30, 4, 20), (30, 6, 18), (0, -6, 28))]
    cloud = [puffs, rect(-56, 4, 112, 22, "#e2effc", r=11)]
    return [at(104, 40, cloud, scale=0.85), balloon(0, -56, 190, "#f0463c", "#ffe9a8"), at(-98, 104, cloud)]


def poster(colour):
    frame = rect(0, 0, 560, 400, radial(lighten(colour, 0.45), colour, darken(colour, 0.35), radius=0.75), r=28)
    beams = at(280, 200, around(14, polygon([(0, 0), (-42, -380), (42, -380)], WHITE, opacity=0.09)))
    lights = [halo(x, y, r, WHITE, 0.35) for x, y, r in ((70, 80, 46), (490, 110, 34), (84, 320, 30), (478, 316, 52))]
    return [frame, clip(frame, beams, lights), rect(3, 3, 554, 394, r=25, stroke=WHITE, stroke_width=3, opacity=0.4)]


def strip(colour):
    return [rect(0, 0, 240, 84, linear(darken(colour, 0.35), darken(colour, 0.65))),
            rect(0, 0, 240, 2, lighten(colour, 0.3))]


def shield():
    outline = "M0-88C26-70 52-66 74-66C78 8 56 62 0 90C-56 62-78 8-74-66C-52-66-26-70 0-88Z"
    face = path(outline, linear("#62b8ff", "#1d63cf"))
    return [shadow(path(outline, linear("#ffe27a", "#f0a11e"))),
            at(0, 0, face, clip(face, rect(-90, -100, 90, 200, WHITE, opacity=0.14)), scale=0.84),
            shadow(stroke("M-30 0L-8 24L34-26", WHITE, 15), radius=2)]


def generate(out):
    for name, product, colour in (("tea", tea(), "#16a596"), ("balloon", balloon_ride(), "#3d9bee"),
                                  ("cake", cake(), "#9a5ae0")):
        out.sprite(ATLAS, f"{name}_product", 330, 330, product, centred=True)
        out.sprite(ATLAS, f"{name}_poster", 560, 400, poster(colour), scale=1)
        out.sprite(ATLAS, f"{name}_strip", 240, 84, strip(colour), slice=4)
    out.sprite(ATLAS, "shield", 200, 200, shield(), centred=True)
