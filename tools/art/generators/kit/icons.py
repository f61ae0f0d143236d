"""The icons that all features share, each 128 units square."""

import math

from draw import *
from generators.kit.tones import AMBER, BLUE, GOLD, GREY, PURPLE, RED, SHINE, Tone, WOOD
from generators.kit.treasure import METAL, gilt, keyhole


def star_corner(i, radius):
    reach = radius * (0.52 if i % 2 else 1)
    return f"{reach * math.sin(i * math.pi / 5):.1f} {-reach * math.cos(i * math.pi / 5):.1f}"


def faceted_star(x, y, radius, tone=GOLD, turn=0):
    outline = "M" + "L".join(star_corner(i, 48) for i in range(10)) + "Z"
    paint = linear(tone.light, tone.light, tone.base)
    body = (path(outline, tone.dark, stroke=tone.dark, stroke_width=16)
            + path(outline, paint, stroke=paint, stroke_width=9))
    shaded = "".join(f"M0 0L{star_corner(i, 49)}L{star_corner(i + 1, 49)}Z" for i in range(0, 10, 2))
    facets = path(shaded, tone.base, opacity=0.5) + stroke("M-3-40L-11-22M-40-13L-24-16", WHITE, 4, opacity=0.75)
    return at(x, y, body + facets, scale=radius / 56, rotate=turn)


def wand():
    stick = rect(-8, 0, 16, 82, across(PURPLE.light, PURPLE.base, PURPLE.dark), 8, stroke=PURPLE.line, stroke_width=2.5)
    stripes = stroke("M-6 44L6 38M-6 58L6 52", WHITE, 3.5, opacity=0.7) + gilt(rect, -9.5, 70, 19, 17, r=6)
    glitter = sparkle(28, 30, 13, "#8fe3ff") + sparkle(108, 92, 11, "#ff9fd8") + sparkle(82, 108, 7, GOLD.light)
    return at(78, 46, stick + stripes, rotate=40) + faceted_star(80, 46, 40, turn=16) + glitter


def video():
    """A clapperboard with a play mark."""
    def slat(y):
        stripes = "".join(path(f"M{x} {y + 1.5}h14l-9 16h-14Z", WHITE) for x in (30, 58, 86))
        return rect(14, y, 100, 19, BLUE.dark, 5, stroke=BLUE.line, stroke_width=3) + stripes

    board = rect(14, 46, 100, 68, linear(WHITE, "#dbe9fb"), 12, stroke=BLUE.line, stroke_width=3)
    play = path("M54 73V102L79 87.5Z", BLUE.base, stroke=BLUE.base, stroke_width=7)
    return board + play + slat(43) + group(slat(26), transform="rotate(-11 16 45)")


def spinner():
    return "".join(at(64, 64, stroke("M0-28V-50", WHITE, 11, opacity=0.2 + 0.8 * i / 11),
                      rotate=i * 30) for i in range(12))


def clock():
    winder = (gilt(rect, 57, 12, 14, 16, r=2) + gilt(rect, 49, 5, 30, 12, r=5)
              + at(64, 71, gilt(rect, -7, -58, 14, 14, r=4), rotate=44))
    dial = gilt(circle, 64, 71, 48) + circle(64, 71, 37, linear("#eaf3ff", WHITE), stroke=GOLD.dark, stroke_width=2.5)
    marks = "".join(at(64, 71, stroke("M0-31V-27", "#8b97ad", 3.5), rotate=i * 45) for i in range(8))
    return (winder + dial + marks + stroke("M64 49V71", INK, 6) + stroke("M64 71L80 80", RED.base, 6)
            + circle(64, 71, 5.5, INK))


def lock():
    bow = "M41 60V40A23 23 0 0 1 87 40V60"
    shackle = stroke(bow, GREY.line, 17) + stroke(bow, across(WHITE, GREY.light, GREY.base), 12)
    return (shackle + gilt(rect, 22, 54, 84, 62, r=15) + stroke("M33 64H58", WHITE, 4, opacity=0.8)
            + keyhole(64, 80, WOOD.dark))


def hand():
    """A white glove; the fingertip is at the top."""
    glove = path("M42 70V17C42 3 62 3 62 17V46C64 37 78 38 79 50C82 42 94 44 95 56C99 50 110 52 110 64V80C110 92 104 98 100 106"
                 "H52C44 96 30 86 20 72C13 61 26 53 34 62Z", linear(WHITE, WHITE, "#d9e3f2"), stroke="#3b4763",
                 stroke_width=3.5)
    creases = stroke("M62 46V62M79 50V64M95 56V67", "#3b4763", 3)
    return glove + creases + rect(46, 102, 60, 18, linear(BLUE.light, BLUE.base), 8, stroke=BLUE.line, stroke_width=3.5)


def no_ads():
    """A loudhailer, struck out."""
    horn = path("M36 55H52L88 35V91L52 73H36Q28 64 36 55Z", linear(BLUE.light, BLUE.base), stroke=BLUE.line,
                stroke_width=3)
    hailer = stroke("M47 74L52 91", BLUE.line, 10) + horn + gilt(rect, 84, 32, 11, 62, r=5)
    sign = circle(64, 63, 51, "none", stroke=RED.dark, stroke_width=15) + stroke("M29 28L99 98", RED.dark, 13)
    paint = linear(RED.light, RED.base)
    lit = circle(64, 62, 51, "none", stroke=paint, stroke_width=11) + stroke("M29 27L99 97", paint, 9)
    return circle(64, 63, 50, linear(WHITE, PANEL_DARK)) + hailer + sign + lit


def gem(x, y, radius, tone):
    stone = circle(x, y, radius, radial(tone.light, tone.base, centre=(0.35, 0.3)), stroke=tone.dark, stroke_width=1.5)
    return stone + circle(x - radius / 3, y - radius / 3, radius / 4, WHITE, opacity=0.85)


def crown():
    velvet = path("M28 80C22 34 106 34 100 80Z", linear(RED.base, RED.dark))
    points = gilt(path, "M24 96L13 42Q30 66 42 66Q54 60 64 24Q74 60 86 66Q98 66 115 42L104 96Z")
    pearls = gilt(circle, 13, 39, 7.5) + gilt(circle, 64, 21, 9) + gilt(circle, 115, 39, 7.5)
    stones = gem(64, 73, 10, RED) + gem(37, 81, 6, BLUE) + gem(91, 81, 6, BLUE)
    return velvet + points + pearls + stones + gilt(rect, 19, 93, 90, 17, r=7)


def cup():
    ears = "M34 26H15Q12 60 44 64M94 26H113Q116 60 84 64"
    round_metal = across("#f8bd3c", SHINE, GOLD.light, GOLD.base, "#d98a16")
    bowl = path("M30 16H98C98 56 88 72 71 78Q70 92 84 98H44Q58 92 57 78C40 72 30 56 30 16Z", round_metal,
                stroke=GOLD.dark, stroke_width=2.5)
    plinth = rect(34, 97, 60, 21, linear(WOOD.light, WOOD.dark), 5, stroke=WOOD.line, stroke_width=2.5)
    return (stroke(ears, GOLD.dark, 11) + stroke(ears, GOLD.light, 6) + bowl + gilt(rect, 26, 9, 76, 11, r=5)
            + at(64, 45, path(SUIT_PATHS["spade"], "#cf7f10"), scale=0.32) + plinth + rect(50, 103, 28, 9, METAL, 2))


def arrow():
    """Points down, from one step of a help page to the next."""
    return gilt(path, "M48 12H80Q85 12 85 17V58H106Q113 58 108 65L69 112Q64 117 59 112L20 65Q15 58 22 58H43V17Q43 12 48 12Z")


def warning():
    outline = "M64 20L112 104H16Z"
    paint = linear(AMBER.light, AMBER.light, AMBER.base)
    sign = (path(outline, AMBER.dark, stroke=AMBER.dark, stroke_width=22)
            + path(outline, paint, stroke=paint, stroke_width=16))
    return sign + stroke("M57 27L32 71", WHITE, 4, opacity=0.6) + stroke("M64 46V75M64 95V95.1", WOOD.dark, 13)


def heart():
    return at(64, 63, path(SUIT_PATHS["heart"], radial(RED.light, RED.base, centre=(0.3, 0.25), radius=0.8),
                           stroke=RED.dark, stroke_width=3)
                 + stroke("M-37-16Q-37-32-24-34", WHITE, 6, opacity=0.7), scale=1.08)


def sprites():
    icons = {
        "star": faceted_star(64, 67, 58),
        "star_empty": faceted_star(64, 67, 58, Tone("#ecdcba", "#d9c193", "#bfa068", "#bfa068")),
        **{icon.__name__: icon() for icon in (wand, video, spinner, clock, lock, hand, no_ads, crown, cup, arrow,
                                              warning, heart)},
    }
    return {name: document(128, 128, shadow(body, dy=2.5, radius=1.6, opacity=0.3), scale=3) for name, body in icons.items()}
